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
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Kiwa menyang Tengen, Ndhuwur menyang Ngisor</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Tengen menyang Kiwa, Ngisor menyang Ndhuwur</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Pilihan &apos;Kaca saben lembar&apos; lan &apos;Klompok kaca&apos; ora bisa dienggo bebarengan.
Mangga pateni salah siji pilihan kasebut.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Kiwa menyang Tengen, Ngisor menyang Ndhuwur</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Ana tabrakan ing setelan cithak bolak-balik. Apa sampeyan arep mbenerake?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ora manut sintaks sing bener. Mangga enggo &apos;,&apos; kanggo misahake jangkauan lan kaca, &apos;-&apos; kanggo nemtokake jangkauan, lan priksa manawa jangkauan ora tumpang-tindih.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Tengen menyang Kiwa, Ndhuwur menyang Ngisor</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ngisor menyang Ndhuwur, Kiwa menyang Tengen</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Tabrakan Setelan Cithak Bolak-balik</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ngisor menyang Ndhuwur, Tengen menyang Kiwa</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Ndhuwur menyang Ngisor, Kiwa menyang Tengen</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Ndhuwur menyang Ngisor, Tengen menyang Kiwa</translation>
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
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Tulis kaca utawa jangkauan sing dipisah nganggo koma. Jangkauan ditulis nganggo rong angka sing dipisah tandha sambung. Tuladha: 3,5-7,9 nyithak kaca 3, 5, 6, 7 lan 9.</translation>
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
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Ana tabrakan ing sawetara pilihan. Mangga dibenerake.</translation>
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
    <message>
        <source>bottom margin</source>
        <translation>pinggiran ngisor</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>pinggiran tengen</translation>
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
        <translation>pinggiran ndhuwur</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>pinggiran kiwa</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Ngadeg kuwalik</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Mlumah kuwalik</translation>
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
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Tabrakan Pilihan Lanjutan</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Tabrakan Setelan Kaca</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Ana tabrakan ing sawetara pilihan lanjutan. Apa sampeyan arep mbenerake?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Ana tabrakan ing pilihan setelan kaca. Apa sampeyan arep mbenerake?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Gawean</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Rampung:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ora ana</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Kaca Spanduk</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Wengi (18:00 nganti 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Wektu Tartamtu</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Informasi tagihan:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Cithakan kajadwal:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Rahasia</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Rahasia Banget</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Wiwit:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Awan (06:00 nganti 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Sif Kapindho (16:00 nganti 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Kontrol Gawean</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Pungkasan Minggu (Setu nganti Minggu)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Kaklasifikasi</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Sif Katelu (00:00 nganti 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Tahan Tanpa Wates Wektu</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Cithak Saiki Uga</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Wadi</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prioritas gawean:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Ora Kaklasifikasi</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Cathetan</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Layang / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Amplop Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Arsitek A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Arsitek B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Arsitek C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Arsitek D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Arsitek E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Layang Ekstra</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Layang Cilik</translation>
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
        <translation>Eksekutif (7.5 x 10 in)</translation>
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
        <translation>PRC 32K Gedhe</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Eksekutif (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Kertu Pos</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Amplop Undhangan</translation>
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
        <translation>Pratelan</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Lempitan Kipas Jerman (8.5 x 12 in)</translation>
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
        <translation>Lempitan Kipas US (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Lempitan Kipas Jerman Legal (8.5 x 13 in)</translation>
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
        <translation>Layang Plus</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid Ekstra</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Amplop Italia</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Kertu Pos Dobel</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal Ekstra</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Buku Gedhe / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Amplop Pribadi</translation>
    </message>
</context>
</TS>
