<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sn">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Zvakanaka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chengeta</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Chengeta Zvese</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Vhura</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Hongu</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Hongu kune &amp;Zvese</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Kwete</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Kwete kune Z&amp;vese</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Mira</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Edza Zvakare</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Furatira</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vhara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanzura</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Rasa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Rubatsiro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Shandisa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Dzosera</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Dzosera Zvakajairika</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Zvakanaka</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Zvakanaka</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Chengeta</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Vhara</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Kanzura</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Vhara usina Kuchengeta</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Kanzura</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Tsvaga mu:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Zita refaira:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Mhando dzemafaira:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Vhura</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Vhura</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Chengeta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Chengeta Se</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Sarudza</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Tsvaga Dhairekitori</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Shure</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Mberi</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dhairekitori Riri Pamusoro</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Gadzira Foroda Itsva</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Gadzira Foroda Itsva</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Foroda Itsva</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Foroda Itsva</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Maonero eRunyorwa</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Maonero Akadzama</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dhairekitori:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Mafaira Ese (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Mafaira Ese (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Madhairekitori</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Chinja zita</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Dzima</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzima</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Ratidza mafaira &amp;akavanzika</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nzvimbo Dzichangobva</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Dzokera shure</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Enda mberi</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Enda kudhairekitori riri pamusoro</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Chinjira kumaonero erunyorwa</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Chinjira kumaonero akadzama</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 iripo kare.
Unoda kuitsiva here?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Faira haina kuwanikwa.
Ndapota ongorora kuti zita refaira rakapihwa nemazvo.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dhairekitori harina kuwanikwa.
Ndapota ongorora kuti zita redhairekitori rakapihwa nemazvo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Une chokwadi here kuti unoda kudzima '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' yakadzivirirwa pakunyorwa.
Unoda kuidzima zvakadaro here?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Dhairekitori harina kugona kudzimwa.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Mafaira</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Bvisa</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Zita</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saizi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Mhando</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Mhando</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Zuva Rakachinjwa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kombiyuta</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kombiyuta</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Isa kukosha:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Dzosa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Itazve</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Cheka</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Namira</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzima</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Sarudza Zvese</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Dzosa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Itazve</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Cheka</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Namira</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzima</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Sarudza Zvese</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Sarudza Zvese</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Ratidza Zvakadzama...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Viga Zvakadzama...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Dhinda</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Dhinda</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Sarudzo &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Sarudzo &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Dhinda kuFaira (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Faira riri pano</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Nyora faira rePDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Mapeji Ese</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Mapeji 1, 3, 5…</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Mapeji 2, 4, 6…</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 iripo kare.
Unoda kunyora pamusoro payo here?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 idhairekitori.
Ndapota sarudza rimwe zita refaira.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Faira %1 harigone kunyorwa.
Ndapota sarudza rimwe zita refaira.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Dhinda kuFaira ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Tsananguro yeMapeji Isiri Iyo</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Kukosha kwe'Kubva' hakungapfuuri kukosha kwe'Kusvika'.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Kuruboshwe kuenda Kurudyi, Kumusoro kuenda Pasi</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Kurudyi kuenda Kuruboshwe, Pasi kuenda Kumusoro</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Sarudzo &apos;Mapeji paPepa&apos; ne &apos;Seti yeMapeji&apos; hadzigoni kushandiswa pamwe chete.
Ndapota dzima imwe yesarudzo idzi.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Kuruboshwe kuenda Kurudyi, Pasi kuenda Kumusoro</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Pane kupesana mumarongero ekudhinda mativi maviri. Unoda kuzvigadzirisa here?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 haitevedzeri mutemo wakarurama wekunyora. Ndapota shandisa &apos;,&apos; kupatsanura zvikamu nemapeji, &apos;-&apos; kutsanangura zvikamu, uye ita kuti zvikamu zvisapindirana.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Kurudyi kuenda Kuruboshwe, Kumusoro kuenda Pasi</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Pasi kuenda Kumusoro, Kuruboshwe kuenda Kurudyi</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Kupesana kweMarongero eMativi Maviri</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Pasi kuenda Kumusoro, Kurudyi kuenda Kuruboshwe</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Kumusoro kuenda Pasi, Kuruboshwe kuenda Kurudyi</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Kumusoro kuenda Pasi, Kurudyi kuenda Kuruboshwe</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Purinda</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Zita:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Nzvimbo:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Mhando:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Faira rezvabuda:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Zvimiro</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ongorora pamberi</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Makopi</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Huwandu hwemakopi:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Mapeji ekudhinda</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Dhinda zvese</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Mapeji kubva pa</translation>
    </message>
    <message>
        <source>to</source>
        <translation>kusvika pa</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Peji Razvino</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zvasarudzwa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Sarudzo</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Marongero Ezvabuda</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Ronga makopi</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Kudzokera shure</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mamiriro eRuvara</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Ruvara</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grei</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kudhinda Kumativi Maviri</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Zvakadzimwa</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Kusunga kudivi refu</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kusunga kudivi pfupi</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Boka remapeji:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Mapeji</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Taura mapeji kana zvikamu zvakapatsanurwa nemakoma. Chikamu chinotaurwa nenhamba mbiri dzakapatsanurwa nekadhishi. Semuenzaniso: 3,5-7,9 inodhinda mapeji 3, 5, 6, 7 ne9.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Peji</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zvepamusoro</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Pane kupesana mune dzimwe sarudzo. Ndapota zvigadzirise.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Pepa</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Saizi yepeji:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Upamhi:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Urefu:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Kunobva pepa:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Kutarisa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kumira</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Kurara</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Micheto</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Marongerwo ePeji</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Mapeji papepa rimwe:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Kutevedzana kwemapeji:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Zvakagadzirwa</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Mamirimita (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Ma-inch (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Mapoindi (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>mucheto wepasi</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>mucheto wekurudyi</translation>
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
        <translation>mucheto wepamusoro</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>mucheto wekuruboshwe</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Kumira Kwakapindurwa</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Kurara Kwakapindurwa</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Ongorora Usati Wadhinda</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Dhinda</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Peji rinotevera</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Peji rapfuura</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Peji rekutanga</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Peji rekupedzisira</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Kwana upamhi</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Kwana peji</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Kudza</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Deredza</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kumira</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Kurara</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Marongero epeji</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Marongero epeji</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Tumira kuPDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Ratidza peji rimwe</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Ratidza mapeji akatarisana</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Ratidza mapeji ese</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Zvimiro zvePurinda</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Sarudzo dzeBasa</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Kupesana kweSarudzo Dzepamusoro</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Kupesana kweMarongero ePeji</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Pane kupesana mune dzimwe sarudzo dzepamusoro. Unoda kuzvigadzirisa here?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Pane kupesana musarudzo dzemarongero epeji. Unoda kuzvigadzirisa here?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Basa</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Magumo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hapana</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Mapeji eBhena</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Usiku (18:00 kusvika 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Nguva Yakatarwa</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Ruzivo rwekubhadhara:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Kudhinda kwakarongwa:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Chakavanzika</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Chakavanzika Zvikuru</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Kutanga:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Masikati (06:00 kusvika 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Shifiti Yechipiri (16:00 kusvika 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Kutonga Basa</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Kupera kwevhiki (Mugovera kusvika Svondo)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Zvakajairwa</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Zvakarambidzwa</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Shifiti Yechitatu (00:00 kusvika 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Bata Kusvika Rinhi Nerinhi</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Dhinda Ipapo Ipapo</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Zvepachivande</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Kukosha kwebasa:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Zvisina kurambidzwa</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Chinyorwa</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Tsamba / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Zvemutemo</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Hamvuropu Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Akitekiti A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Akitekiti B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Akitekiti C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Akitekiti D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Akitekiti E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Tsamba Yakawedzerwa</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Tsamba Diki</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Hamvuropu You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Hamvuropu US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Hamvuropu US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Hamvuropu US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Hamvuropu US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Hamvuropu PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Hamvuropu PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Hamvuropu PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Hamvuropu PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Hamvuropu PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Hamvuropu PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Hamvuropu PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Hamvuropu PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Hamvuropu PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Hamvuropu C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Hamvuropu DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Hamvuropu B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Hamvuropu B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Hamvuropu B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Hamvuropu C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Hamvuropu C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Hamvuropu C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Hamvuropu C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Hamvuropu C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Hamvuropu C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Hamvuropu C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Hamvuropu C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Yevakuru (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Zvakagadzirwa</translation>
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
        <translation>Kwato</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Hombe</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Yevakuru (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Kadhi rePosvo</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabhuloyidi / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Hamvuropu yeKukoka</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Hamvuropu Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Hamvuropu Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Chirevo</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Pepa Rinopetwa reGermany (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Hamvuropu PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Hamvuropu Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Hamvuropu Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Hamvuropu US 9</translation>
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
        <translation>Pepa Rinopetwa reAmerica (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Pepa Rinopetwa reMutemo reGermany (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Zvakagadzirwa (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Zvakagadzirwa (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Zvakagadzirwa (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Zvakagadzirwa (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Zvakagadzirwa (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Zvakagadzirwa (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Tsamba Yakakura</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabhuloyidi Yakawedzerwa</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Hamvuropu yeItaly</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Kadhi rePosvo Rakapetwa</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Zvemutemo Zvakawedzerwa</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Rejista / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Hamvuropu Yemunhu</translation>
    </message>
</context>
</TS>
