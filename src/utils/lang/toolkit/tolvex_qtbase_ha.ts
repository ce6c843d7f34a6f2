<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ha">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Ajiye Duka</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buɗe</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ee</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ee ga &amp;Duka</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;A'a</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>A'a ga D&amp;uka</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Dakatar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Sake Gwadawa</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ƙyale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Yar da</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Taimako</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aiwatar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake Saiti</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Maido da Na Asali</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;To</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ajiye</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Rufe</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Soke</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Rufe ba tare da Ajiyewa ba</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Duba a cikin:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Sunan fayil:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Nau'in fayil:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buɗe</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Buɗe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ajiye</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Ajiye Da Suna</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Zaɓa</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Nemo Babban Fayil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Gaba</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Babban Fayil na Sama</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ƙirƙiri Sabon Babban Fayil</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ƙirƙiri Sabon Babban Fayil</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Sabon Babban Fayil</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Sabon Babban Fayil</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Duban Jeri</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Duban Cikakken Bayani</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Babban fayil:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Duk Fayiloli (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Duk Fayiloli (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Manyan Fayiloli</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Sake suna</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Share</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Nuna ɓoyayyun &amp;fayiloli</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Wuraren Kwanan Nan</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Koma baya</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ci gaba</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Je zuwa babban fayil na sama</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Canza zuwa duban jeri</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Canza zuwa duban cikakken bayani</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya riga ya kasance.
Kuna so ku maye gurbinsa?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Ba a sami fayil ba.
Don Allah a tabbatar an ba da sunan fayil daidai.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ba a sami babban fayil ba.
Don Allah a tabbatar an ba da sunan babban fayil daidai.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Kun tabbata kuna so ku share '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>An kare '%1' daga rubutu.
Kuna so ku share shi duk da haka?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Ba a iya share babban fayil ba.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fayiloli</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Cire</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Suna</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Girma</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Nau'i</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Nau'i</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ranar Gyara</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kwamfuta</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kwamfuta</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Shigar da ƙima:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Mayar</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Sake Yi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Yanke</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kwafa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Liƙa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaɓi Duka</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Mayar</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Sake Yi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Yanke</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kwafa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Liƙa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaɓi Duka</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Zaɓi Duka</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Nuna Cikakken Bayani...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ɓoye Cikakken Bayani...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Buga</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Buga</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Zaɓuɓɓuka &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Zaɓuɓɓuka &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Buga zuwa Fayil (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fayil na gida</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Rubuta fayil ɗin PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Duk Shafuka</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Shafuka Masu Mara</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Shafuka Masu Cika</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ya riga ya kasance.
Kuna so ku rubuta a kansa?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 babban fayil ne.
Don Allah a zaɓi wani sunan fayil.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Ba za a iya rubuta a fayil %1 ba.
Don Allah a zaɓi wani sunan fayil.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Buga zuwa Fayil ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Bayanin Shafuka Mara Inganci</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Ƙimar 'Daga' ba za ta iya fin ƙimar 'Zuwa' ba.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Daga Hagu zuwa Dama, daga Sama zuwa Ƙasa</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Daga Dama zuwa Hagu, daga Ƙasa zuwa Sama</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Ba za a iya amfani da zaɓuɓɓukan &apos;Shafuka a Kowace Takarda&apos; da &apos;Rukunin Shafuka&apos; tare ba.
Don Allah a kashe ɗaya daga cikinsu.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Daga Hagu zuwa Dama, daga Ƙasa zuwa Sama</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Akwai saɓani a saitunan bugu a fuska biyu. Kana so a gyara su?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 bai bi tsarin da ya dace ba. Da fatan za a yi amfani da &apos;,&apos; don raba iyakoki da shafuka, da &apos;-&apos; don ayyana iyaka, kuma a tabbata iyakoki ba su shiga juna ba.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Daga Dama zuwa Hagu, daga Sama zuwa Ƙasa</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Daga Ƙasa zuwa Sama, daga Hagu zuwa Dama</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Saɓani a Saitunan Bugu a Fuska Biyu</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Daga Ƙasa zuwa Sama, daga Dama zuwa Hagu</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Daga Sama zuwa Ƙasa, daga Hagu zuwa Dama</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Daga Sama zuwa Ƙasa, daga Dama zuwa Hagu</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Firinta</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Suna:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Wuri:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Nau'i:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fayil na fitarwa:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Kaddarori</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Samfoti</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Kwafe</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Yawan kwafe:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Iyakar bugawa</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Buga duka</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Shafuka daga</translation>
    </message>
    <message>
        <source>to</source>
        <translation>zuwa</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Shafin Yanzu</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Abin da aka Zaɓa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Zaɓuɓɓuka</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Saitunan Fitarwa</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Jera kwafe</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Juye</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Yanayin Launi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Launi</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Launin toka</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Bugawa a Fuska Biyu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Ɗaure a gefe mai tsawo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Ɗaure a gefe mai gajarta</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Rukunin shafuka:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Shafuka</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Rubuta shafuka ko iyakoki, a raba su da waƙafi. Ana ayyana iyaka da lambobi biyu da aka raba da alamar sarƙa (-). Misali: 3,5-7,9 yana buga shafuka 3, 5, 6, 7 da 9.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Shafi</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Na Ci Gaba</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Akwai saɓani a wasu zaɓuɓɓuka. Don Allah a gyara su.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Takarda</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Girman shafi:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Faɗi:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Tsayi:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Tushen takarda:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Fuskantarwa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>A tsaye</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>A kwance</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Gefuna</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Tsarin Shafi</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Shafuka a kowace takarda:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Jerin shafuka:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Na musamman</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimita (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inci (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Maki (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>gefen ƙasa</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>gefen dama</translation>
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
        <translation>gefen sama</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>gefen hagu</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>A tsaye a juye</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>A kwance a juye</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Samfotin Bugawa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Buga</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Shafi na gaba</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Shafi na baya</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Shafi na farko</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Shafi na ƙarshe</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Dace da faɗi</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Dace da shafi</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ƙara girma</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Rage girma</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>A tsaye</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>A kwance</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Saitin shafi</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Saitin shafi</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Fitar zuwa PDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Nuna shafi ɗaya</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Nuna shafuka masu fuskantar juna</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Nuna taƙaitaccen duk shafuka</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Kaddarorin Firinta</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Zaɓuɓɓukan Aiki</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Saɓani a Zaɓuɓɓuka Na Ci Gaba</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Saɓani a Saitin Shafi</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Akwai saɓani a wasu zaɓuɓɓuka na ci gaba. Kana so a gyara su?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Akwai saɓani a zaɓuɓɓukan saitin shafi. Kana so a gyara su?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Aiki</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ƙarshe:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Babu</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Shafukan Tuta</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Dare (18:00 zuwa 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Takamaiman Lokaci</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Bayanan biyan kuɗi:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Bugawa a lokacin da aka tsara:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Sirri</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Babban Sirri</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Farawa:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Rana (06:00 zuwa 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Sauyi na Biyu (16:00 zuwa 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Sarrafa Aiki</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Ƙarshen Mako (Asabar zuwa Lahadi)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Daidaitacce</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Keɓaɓɓe</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Sauyi na Uku (00:00 zuwa 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Dakatar Har Sai An Sake Umarni</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Buga Nan Take</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Na Asiri</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Fifikon aiki:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Ba a Keɓe Ba</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Takardar Rubutu</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Wasiƙa / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Takardar Shari&apos;a</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Ambulan Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Zanen Gini A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Zanen Gini B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Zanen Gini C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Zanen Gini D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Zanen Gini E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Wasiƙa Babba</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Wasiƙa Ƙarama</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Ambulan You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Ambulan US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Ambulan US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Ambulan US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Ambulan US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Ambulan PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Ambulan PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Ambulan PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Ambulan PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Ambulan PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Ambulan PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Ambulan PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Ambulan PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Ambulan PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Ambulan C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Ambulan DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Ambulan B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Ambulan B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Ambulan B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Ambulan C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Ambulan C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Ambulan C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Ambulan C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Ambulan C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Ambulan C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Ambulan C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Ambulan C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Takardar Shugaba (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Na Musamman</translation>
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
        <translation>Kwarto</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Babba</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Takardar Shugaba (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Katin Gidan Waya</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Jarida / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Ambulan na Gayyata</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Ambulan Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Ambulan Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Takardar Bayani</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Takarda Mai Ninki ta Jamus (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Ambulan PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Ambulan Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Ambulan Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Ambulan US 9</translation>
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
        <translation>Takarda Mai Ninki ta US (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Takarda Mai Ninki ta Shari&apos;a ta Jamus (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Na Musamman (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Na Musamman (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Na Musamman (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Na Musamman (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Na Musamman (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Na Musamman (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Wasiƙa da Ƙari</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Jarida Babba</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Ambulan na Italiya</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Katin Gidan Waya Biyu</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Takardar Shari&apos;a Babba</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Littafin Lissafi / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Ambulan na Kai</translation>
    </message>
</context>
</TS>
