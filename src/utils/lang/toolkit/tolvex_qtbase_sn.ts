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
</context>
</TS>
