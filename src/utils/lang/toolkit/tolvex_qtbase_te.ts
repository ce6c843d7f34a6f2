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
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>ఎడమ నుండి కుడికి, పై నుండి కిందికి</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>కుడి నుండి ఎడమకు, కింది నుండి పైకి</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;ఒక్కో షీట్‌కు పేజీలు&apos;, &apos;పేజీ సమితి&apos; ఎంపికలను కలిపి ఉపయోగించలేరు.
వాటిలో ఒకదాన్ని ఆపివేయండి.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>ఎడమ నుండి కుడికి, కింది నుండి పైకి</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>ద్విపార్శ్వ ముద్రణ అమరికలలో వైరుధ్యాలు ఉన్నాయి. వాటిని సరిచేయాలా?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 సరైన వాక్యనిర్మాణాన్ని పాటించడం లేదు. పరిధులను, పేజీలను వేరు చేయడానికి &apos;,&apos; ను, పరిధులను నిర్వచించడానికి &apos;-&apos; ను ఉపయోగించండి, పరిధులు ఒకదానితో ఒకటి కలవకుండా చూసుకోండి.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>కుడి నుండి ఎడమకు, పై నుండి కిందికి</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>కింది నుండి పైకి, ఎడమ నుండి కుడికి</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>ద్విపార్శ్వ అమరికల వైరుధ్యాలు</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>కింది నుండి పైకి, కుడి నుండి ఎడమకు</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>పై నుండి కిందికి, ఎడమ నుండి కుడికి</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>పై నుండి కిందికి, కుడి నుండి ఎడమకు</translation>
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
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>కామాలతో వేరు చేసిన పేజీలు లేదా పరిధులను పేర్కొనండి. పరిధిని హైఫన్‌తో వేరు చేసిన రెండు సంఖ్యలతో పేర్కొంటారు. ఉదా: 3,5-7,9 అనేది 3, 5, 6, 7, 9 పేజీలను ముద్రిస్తుంది.</translation>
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
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>కొన్ని ఎంపికలలో వైరుధ్యాలు ఉన్నాయి. వాటిని సరిచేయండి.</translation>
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
    <message>
        <source>bottom margin</source>
        <translation>కింది అంచు</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>కుడి అంచు</translation>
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
        <translation>పై అంచు</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ఎడమ అంచు</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>తిరగబడిన నిలువు</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>తిరగబడిన అడ్డం</translation>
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
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>అధునాతన ఎంపికల వైరుధ్యాలు</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>పేజీ సెటప్ వైరుధ్యాలు</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>కొన్ని అధునాతన ఎంపికలలో వైరుధ్యాలు ఉన్నాయి. వాటిని సరిచేయాలా?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>పేజీ సెటప్ ఎంపికలలో వైరుధ్యాలు ఉన్నాయి. వాటిని సరిచేయాలా?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>పని</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>ముగింపు:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>బ్యానర్ పేజీలు</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>రాత్రి (18:00 నుండి 05:59 వరకు)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>నిర్దిష్ట సమయం</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>బిల్లింగ్ సమాచారం:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>షెడ్యూల్ చేసిన ముద్రణ:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>రహస్యం</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>అతి రహస్యం</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>ప్రారంభం:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>పగలు (06:00 నుండి 17:59 వరకు)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>రెండవ షిఫ్ట్ (16:00 నుండి 23:59 వరకు)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>పని నియంత్రణ</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>వారాంతం (శనివారం నుండి ఆదివారం వరకు)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>ప్రామాణికం</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>వర్గీకృతం</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>మూడవ షిఫ్ట్ (00:00 నుండి 07:59 వరకు)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>నిరవధికంగా నిలిపి ఉంచు</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>వెంటనే ముద్రించు</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>గోప్యం</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>పని ప్రాధాన్యత:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>వర్గీకరించనిది</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>నోట్</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>లేఖ / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>లీగల్</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>కవరు Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>ఆర్కిటెక్ట్ A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>ఆర్కిటెక్ట్ B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>ఆర్కిటెక్ట్ C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>ఆర్కిటెక్ట్ D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>ఆర్కిటెక్ట్ E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>లేఖ అదనపు</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>లేఖ చిన్నది</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>కవరు You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>కవరు US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>కవరు US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>కవరు US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>కవరు US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>కవరు PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>కవరు PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>కవరు PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>కవరు PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>కవరు PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>కవరు PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>కవరు PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>కవరు PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>కవరు PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>కవరు C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>కవరు DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>కవరు B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>కవరు B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>కవరు B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>కవరు C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>కవరు C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>కవరు C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>కవరు C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>కవరు C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>కవరు C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>కవరు C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>కవరు C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>ఎగ్జిక్యూటివ్ (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>అనుకూలం</translation>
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
        <translation>క్వార్టో</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K పెద్దది</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>ఎగ్జిక్యూటివ్ (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>పోస్ట్‌కార్డ్</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>టాబ్లాయిడ్ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>ఆహ్వాన కవరు</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>కవరు Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>కవరు Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>స్టేట్‌మెంట్</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>జర్మన్ మడత కాగితం (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>కవరు PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>కవరు Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>కవరు Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>కవరు US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>సూపర్ A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>సూపర్ B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>US మడత కాగితం (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>జర్మన్ లీగల్ మడత కాగితం (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>అనుకూలం (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>అనుకూలం (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>అనుకూలం (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>అనుకూలం (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>అనుకూలం (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>అనుకూలం (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>లేఖ ప్లస్</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>టాబ్లాయిడ్ అదనపు</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>ఇటాలియన్ కవరు</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>డబుల్ పోస్ట్‌కార్డ్</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>లీగల్ అదనపు</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ఫోలియో (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>లెడ్జర్ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>వ్యక్తిగత కవరు</translation>
    </message>
</context>
</TS>
