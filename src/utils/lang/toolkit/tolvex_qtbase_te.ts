<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>సేవ్ చేయి</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>అన్నీ సేవ్ చేయి</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>తెరువు</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>అవును</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>అన్నింటికీ అవును</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>కాదు</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>అన్నింటికీ కాదు</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>నిలిపివేయి</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>మళ్లీ ప్రయత్నించు</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>విస్మరించు</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>మూసివేయి</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>వదిలివేయి</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>సహాయం</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>వర్తింపజేయి</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>రీసెట్ చేయి</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>డిఫాల్ట్‌లను పునరుద్ధరించు</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>సేవ్ చేయి</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>మూసివేయి</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>సేవ్ చేయకుండా మూసివేయి</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>ఇందులో చూడు:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ఫైల్ పేరు:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ఫైల్ రకాలు:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>తెరువు</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>తెరువు</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>సేవ్ చేయి</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ఇలా సేవ్ చేయి</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ఎంచుకో</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>డైరెక్టరీని కనుగొను</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>వెనుకకు</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ముందుకు</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>పై డైరెక్టరీ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>కొత్త ఫోల్డర్ సృష్టించు</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>కొత్త ఫోల్డర్ సృష్టించు</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>కొత్త ఫోల్డర్</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>కొత్త ఫోల్డర్</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>జాబితా వీక్షణ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>వివరాల వీక్షణ</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>డైరెక్టరీ:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>డైరెక్టరీలు</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>పేరు మార్చు</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>దాచిన ఫైళ్లను చూపు</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>ఇటీవలి స్థానాలు</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>వెనుకకు వెళ్లు</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>ముందుకు వెళ్లు</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>పై డైరెక్టరీకి వెళ్లు</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>జాబితా వీక్షణకు మార్చు</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>వివరాల వీక్షణకు మార్చు</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ఇప్పటికే ఉంది.
దాన్ని భర్తీ చేయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ఫైల్ కనుగొనబడలేదు.
సరైన ఫైల్ పేరు ఇచ్చారో లేదో సరిచూడండి.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
డైరెక్టరీ కనుగొనబడలేదు.
సరైన డైరెక్టరీ పేరు ఇచ్చారో లేదో సరిచూడండి.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>మీరు నిజంగా '%1' ను తొలగించాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' వ్రాయకుండా రక్షించబడింది.
అయినా దాన్ని తొలగించాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>డైరెక్టరీని తొలగించలేకపోయాము.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ఫైళ్లు</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>తీసివేయి</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>పరిమాణం</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>రకం</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>రకం</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>మార్చిన తేదీ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>కంప్యూటర్</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>కంప్యూటర్</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>ఒక విలువను నమోదు చేయండి:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>రద్దుచేసి వెనక్కి</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>మళ్లీ చేయి</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>కత్తిరించు</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>కాపీ చేయి</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>అతికించు</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>అన్నీ ఎంచుకో</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>రద్దుచేసి వెనక్కి</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>మళ్లీ చేయి</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>కత్తిరించు</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>కాపీ చేయి</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>అతికించు</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>అన్నీ ఎంచుకో</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>అన్నీ ఎంచుకో</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>వివరాలు చూపు...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>వివరాలు దాచు...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>ముద్రించు</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>ముద్రించు</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>ఎంపికలు &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>ఎంపికలు &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ఫైల్‌కు ముద్రించు (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>స్థానిక ఫైల్</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ఫైల్ వ్రాయి</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>అన్ని పేజీలు</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>బేసి పేజీలు</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>సరి పేజీలు</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ఇప్పటికే ఉంది.
దాని మీద వ్రాయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ఒక డైరెక్టరీ.
దయచేసి వేరే ఫైల్ పేరు ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ఫైల్ %1 లో వ్రాయలేము.
దయచేసి వేరే ఫైల్ పేరు ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ఫైల్‌కు ముద్రించు ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>పేజీల నిర్వచనం చెల్లదు</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'నుండి' విలువ 'వరకు' విలువ కంటే పెద్దదిగా ఉండకూడదు.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>ప్రింటర్</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>పేరు:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>స్థానం:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>రకం:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>అవుట్‌పుట్ ఫైల్:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>లక్షణాలు</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ముందుగా చూడు</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>కాపీలు</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>కాపీలు:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>ముద్రణ పరిధి</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>అన్నీ ముద్రించు</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>పేజీలు</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>ప్రస్తుత పేజీ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>ఎంచుకున్న భాగం</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ఎంపికలు</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>అవుట్‌పుట్ సెట్టింగ్‌లు</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>క్రమంలో కూర్చు</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>వ్యతిరేక క్రమం</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>రంగు మోడ్</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>రంగు</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>బూడిద రంగు</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>రెండు వైపుల ముద్రణ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ఆఫ్</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>పొడవైన వైపు బైండింగ్</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>పొట్టి వైపు బైండింగ్</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>పేజీ సమితి:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>పేజీలు</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>పేజీ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>అధునాతనం</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>కాగితం</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>పేజీ పరిమాణం:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>వెడల్పు:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ఎత్తు:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>కాగితం మూలం:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>దిశ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>నిలువు</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>అడ్డం</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>అంచులు</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>పేజీ లేఅవుట్</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>ఒక్కో షీట్‌కు పేజీలు:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>పేజీల క్రమం:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>అనుకూలం</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>మిల్లీమీటర్లు (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>అంగుళాలు (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>పాయింట్లు (pt)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>ముద్రణ ముందుచూపు</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ముద్రించు</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>తదుపరి పేజీ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>మునుపటి పేజీ</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>మొదటి పేజీ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>చివరి పేజీ</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>వెడల్పుకు సరిపెట్టు</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>పేజీకి సరిపెట్టు</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>పెద్దదిగా చూపు</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>చిన్నదిగా చూపు</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>నిలువు</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>అడ్డం</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>పేజీ సెటప్</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>పేజీ సెటప్</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF కి ఎగుమతి చేయి</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>ఒక పేజీ చూపు</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>ఎదురెదురు పేజీలు చూపు</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>అన్ని పేజీల అవలోకనం చూపు</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>ప్రింటర్ లక్షణాలు</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>పని ఎంపికలు</translation>
    </message>
</context>
</TS>
