<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv">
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
        <translation>Simpen Kabeh</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Bukak</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ya kanggo &amp;Kabeh</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ora</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ora kanggo Ka&amp;beh</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Mandhegake</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Jajal Maneh</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Lirwakake</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buwang</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pitulung</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Trapake</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Balekake</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Balekake Gawan</translation>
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
        <translation>&amp;Batal</translation>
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
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Goleki ing:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Jeneng berkas:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Jinis berkas:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Bukak</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Bukak</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Simpen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Simpen Minangka</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Pilih</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Goleki Direktori</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Direktori Induk</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Gawe Folder Anyar</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Gawe Folder Anyar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder Anyar</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Folder Anyar</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Tampilan Dhaptar</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Tampilan Rinci</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Direktori:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kabeh Berkas (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kabeh Berkas (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Direktori</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ganti jeneng</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Busak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Busak</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Tampilake berkas &amp;ndhelik</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Panggonan Anyar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Bali mundur</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Menyang direktori induk</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Ganti menyang tampilan dhaptar</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ganti menyang tampilan rinci</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 wis ana.
Apa sampeyan arep ngganti?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Berkas ora ketemu.
Mangga priksa manawa jeneng berkas sing diwenehake wis bener.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Direktori ora ketemu.
Mangga priksa manawa jeneng direktori sing diwenehake wis bener.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Apa sampeyan yakin arep mbusak '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' direksa saka panulisan.
Apa sampeyan tetep arep mbusak?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Direktori ora bisa dibusak.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Singkirake</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Jeneng</translation>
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
        <translation>Tanggal Diowahi</translation>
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
        <translation>Lebokake nilai:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Wurung</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Baleni</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ke&amp;thok</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Busak</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Kabeh</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Wurung</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Baleni</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ke&amp;thok</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Busak</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Kabeh</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Pilih Kabeh</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Tampilake Rincian...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Umpetake Rincian...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Cithak</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Cithak</translation>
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
        <translation>Cithak menyang Berkas (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Berkas lokal</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Tulis berkas PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Kabeh Kaca</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Kaca Ganjil</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Kaca Genap</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 wis ana.
Apa sampeyan arep nimpa?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 iku direktori.
Mangga pilih jeneng berkas liyane.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Berkas %1 ora bisa ditulis.
Mangga pilih jeneng berkas liyane.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Cithak menyang Berkas ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Katrangan Kaca Ora Bener</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Nilai 'Saka' ora kena luwih gedhe tinimbang nilai 'Nganti'.</translation>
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
        <translation>&amp;Jeneng:</translation>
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
        <translation>&amp;Berkas asil:</translation>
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
        <translation>Cacahe salinan:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Jangkauan cithak</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Cithak kabeh</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Kaca saka</translation>
    </message>
    <message>
        <source>to</source>
        <translation>nganti</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Kaca Saiki</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Bagean Dipilih</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Pilihan</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Setelan Asil</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Urutake</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Kuwalik</translation>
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
        <translation>Werna abu-abu</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Cithak Bolak-balik</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Jilid sisih dawa</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Jilid sisih cendhak</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Klompok kaca:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Kaca</translation>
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
        <translation>Lanjut</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Kertas</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Ukuran kaca:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Jembar:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Dhuwur:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Sumber kertas:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Arah</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ngadeg</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Mlumah</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Pinggiran</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Tata Letak Kaca</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Kaca saben lembar:</translation>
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
        <translation>Milimeter (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inci (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Poin (pt)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Pratinjau Cithak</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cithak</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Kaca sabanjure</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Kaca sadurunge</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Kaca kapisan</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Kaca pungkasan</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Pas karo jembar</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Pas karo kaca</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Gedhekake</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Cilikake</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ngadeg</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Mlumah</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Setelan kaca</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Setelan kaca</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Ekspor menyang PDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Tampilake siji kaca</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Tampilake kaca adhep-adhepan</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Tampilake ringkesan kabeh kaca</translation>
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
        <translation>Pilihan Pagawean</translation>
    </message>
</context>
</TS>
