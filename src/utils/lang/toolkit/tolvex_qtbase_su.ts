<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="su">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Simpen Sadayana</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Enya</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Enya pikeun &amp;Sadayana</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Henteu</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Henteu pikeun Sa&amp;dayana</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Eureunkeun</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Cobian Deui</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Antepkeun</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Bolay</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Piceun</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pitulung</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Terapkeun</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Setél Deui</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Balikkeun Standar</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Bolay</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Tutup tanpa Nyimpen</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Bolay</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Milarian di:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ngaran koropak:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Jinis koropak:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Buka</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Simpen Salaku</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Pilih</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Milarian Diréktori</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Mundur</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Diréktori Indung</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Jieun Polder Anyar</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Jieun Polder Anyar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Polder Anyar</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Polder Anyar</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Tampilan Daptar</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Tampilan Rinci</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Diréktori:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sadaya Koropak (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sadaya Koropak (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Diréktori</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ganti ngaran</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Témbongkeun koropak &amp;nyumput</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Tempat Anyar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Mundur</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ka diréktori indung</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Ganti ka tampilan daptar</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ganti ka tampilan rinci</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 tos aya.
Badé digentos?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Koropak teu kapendak.
Mangga pariksa yén ngaran koropak anu dipasihkeun leres.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Diréktori teu kapendak.
Mangga pariksa yén ngaran diréktori anu dipasihkeun leres.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Leres badé ngahapus '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' ditangtayungan tina nyerat.
Badé tetep dihapus?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Diréktori teu tiasa dihapus.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Koropak</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Piceun tina daptar</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ngaran</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jinis</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Jinis</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tanggal Dirobah</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Komputer</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Lebetkeun niléy:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Bolaykeun</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Malikan deui</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Tiron</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempelkeun</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Sadayana</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Bolaykeun</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Malikan deui</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Tiron</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempelkeun</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Sadayana</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Pilih Sadayana</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Témbongkeun Rincian...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Sumputkeun Rincian...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Citak</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Citak</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Pilihan &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Pilihan &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Citak ka Koropak (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Koropak lokal</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Serat koropak PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Sadaya Kaca</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Kaca Ganjil</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Kaca Genep</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 tos aya.
Badé ditimpa?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 téh diréktori.
Mangga pilih ngaran koropak séjén.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Koropak %1 teu tiasa diserat.
Mangga pilih ngaran koropak séjén.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Citak ka Koropak ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Watesan Kaca Teu Valid</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Niléy 'Ti' teu kénging langkung ageung tibatan niléy 'Dugi ka'.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Kénca ka Katuhu, Luhur ka Handap</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Katuhu ka Kénca, Handap ka Luhur</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Pilihan &apos;Kaca per Lambar&apos; jeung &apos;Set Kaca&apos; teu bisa dipaké babarengan.
Mangga pareuman salah sahiji pilihan éta.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Kénca ka Katuhu, Handap ka Luhur</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Aya patentangan dina setélan citak dua sisi. Badé dibenerkeun?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 henteu nuturkeun sintaksis anu bener. Mangga paké &apos;,&apos; pikeun misahkeun rentang jeung kaca, &apos;-&apos; pikeun nangtukeun rentang, sarta pastikeun rentang henteu silih tumpang.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Katuhu ka Kénca, Luhur ka Handap</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Handap ka Luhur, Kénca ka Katuhu</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Patentangan Setélan Dua Sisi</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Handap ka Luhur, Katuhu ka Kénca</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Luhur ka Handap, Kénca ka Katuhu</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Luhur ka Handap, Katuhu ka Kénca</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ngaran:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokasi:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Jinis:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Koropak hasil:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Sipat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Salinan</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Jumlah salinan:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Rentang citak</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Citak sadayana</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Kaca ti</translation>
    </message>
    <message>
        <source>to</source>
        <translation>dugi ka</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Kaca Ayeuna</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Bagian Dipilih</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Pilihan</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Setélan Hasil</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Susun</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Tibalik</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode Warna</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala kulawu</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Citak Dua Beungeut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pareum</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Jilid sisi panjang</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Jilid sisi pondok</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Set kaca:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Kaca</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Tangtukeun kaca atawa rentang anu dipisahkeun ku koma. Rentang ditangtukeun ku dua angka anu dipisahkeun ku tanda hubung. Conto: 3,5-7,9 nyitak kaca 3, 5, 6, 7 jeung 9.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Kaca</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Aya patentangan dina sababaraha pilihan. Mangga benerkeun.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Keretas</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Ukuran kaca:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Lébar:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Jangkung:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Sumber keretas:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Arah</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Nangtung</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ngagolér</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Tata Perenah Kaca</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Kaca per lambar:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Urutan kaca:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Miliméter (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inci (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Poin (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>margin handap</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>margin katuhu</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pica (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>margin luhur</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>margin kénca</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Nangtung Tibalik</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Ngagolér Tibalik</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Pratinjau Citak</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Citak</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Kaca salajengna</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Kaca saméméhna</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Kaca kahiji</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Kaca pamungkas</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Pas kana lébar</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Pas kana kaca</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Gedékeun</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Leutikan</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Nangtung</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ngagolér</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Setélan kaca</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Setélan kaca</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Ékspor ka PDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Témbongkeun hiji kaca</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Témbongkeun kaca paadu-adu</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Témbongkeun ringkesan sadaya kaca</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Sipat Printer</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Pilihan Padamelan</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Patentangan Pilihan Lanjutan</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Patentangan Setélan Kaca</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Aya patentangan dina sababaraha pilihan lanjutan. Badé dibenerkeun?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Aya patentangan dina pilihan setélan kaca. Badé dibenerkeun?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Pagawéan</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Tungtung:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Euweuh</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Kaca Spanduk</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Peuting (18:00 dugi ka 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Waktu Husus</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Émbaran tagihan:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Nyitak terjadwal:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Rusiah</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Rusiah Pisan</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Mimiti:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Beurang (06:00 dugi ka 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Shift Kadua (16:00 dugi ka 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Kontrol Pagawéan</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Ahir Minggu (Saptu dugi ka Minggu)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Digolongkeun Rusiah</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Shift Katilu (00:00 dugi ka 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Tahan Salawasna</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Citak Langsung</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Konfidénsial</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prioritas pagawéan:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Teu Digolongkeun</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Catetan</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Surat / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Légal</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Amplop Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Arsiték A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Arsiték B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Arsiték C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Arsiték D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Arsiték E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Surat Ékstra</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Surat Leutik</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Amplop You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Amplop US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Amplop US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Amplop US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Amplop US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Amplop PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Amplop PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Amplop PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Amplop PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Amplop PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Amplop PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Amplop PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Amplop PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Amplop PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Amplop C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Amplop DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Amplop B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Amplop B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Amplop B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Amplop C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Amplop C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Amplop C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Amplop C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Amplop C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Amplop C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Amplop C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Amplop C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Éksékutif (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Kuarto</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Gedé</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Éksékutif (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Kartu Pos</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Amplop Ondangan</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Amplop Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Amplop Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Pernyataan</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Lipet Kipas Jérman (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Amplop PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Amplop Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Amplop Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Amplop US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Lipet Kipas AS (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Lipet Kipas Légal Jérman (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Kustom (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Kustom (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Kustom (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Kustom (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Kustom (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Kustom (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Surat Plus</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid Ékstra</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Amplop Italia</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Kartu Pos Ganda</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Légal Ékstra</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Buku Besar / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Amplop Pribadi</translation>
    </message>
</context>
</TS>
