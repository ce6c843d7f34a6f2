<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>जतन करा</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>सर्व जतन करा</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>उघडा</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>होय</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>सर्वांसाठी होय</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नाही</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>सर्वांसाठी नाही</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>थांबवा</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुन्हा प्रयत्न करा</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>दुर्लक्ष करा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>टाकून द्या</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करा</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>पुन्हा सेट करा</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>मूळ मूल्ये पुनर्स्थापित करा</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>जतन करा</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>जतन न करता बंद करा</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>यात पहा:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फाइलचे नाव:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फाइलचे प्रकार:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>उघडा</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>उघडा</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>जतन करा</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>या नावाने जतन करा</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>निवडा</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>निर्देशिका शोधा</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>पुढे</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>वरची निर्देशिका</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नवीन फोल्डर तयार करा</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>नवीन फोल्डर तयार करा</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>नवीन फोल्डर</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>नवीन फोल्डर</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>यादी दृश्य</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>तपशील दृश्य</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>निर्देशिका:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सर्व फाइल्स (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सर्व फाइल्स (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>निर्देशिका</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाव बदला</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटवा</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटवा</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>लपवलेल्या फाइल्स दाखवा</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>अलीकडील ठिकाणे</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>मागे जा</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>पुढे जा</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>वरच्या निर्देशिकेत जा</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>यादी दृश्यावर जा</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>तपशील दृश्यावर जा</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 आधीपासून अस्तित्वात आहे.
तुम्हाला ते बदलायचे आहे का?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
फाइल सापडली नाही.
कृपया फाइलचे योग्य नाव दिले आहे का ते तपासा.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
निर्देशिका सापडली नाही.
कृपया निर्देशिकेचे योग्य नाव दिले आहे का ते तपासा.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>तुम्हाला खरोखर '%1' हटवायचे आहे का?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' लेखनापासून संरक्षित आहे.
तरीही तुम्हाला ते हटवायचे आहे का?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>निर्देशिका हटवता आली नाही.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फाइल्स</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>काढून टाका</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>बदलाची तारीख</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>संगणक</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>संगणक</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>एक मूल्य प्रविष्ट करा:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करा</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>पुन्हा करा</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>कापा</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करा</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिकटवा</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटवा</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सर्व निवडा</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करा</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>पुन्हा करा</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>कापा</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करा</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिकटवा</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटवा</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सर्व निवडा</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>सर्व निवडा</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>तपशील दाखवा...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>तपशील लपवा...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>छापा</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>छापा</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>पर्याय &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>पर्याय &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>फाइलमध्ये छापा (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>स्थानिक फाइल</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF फाइल लिहा</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>सर्व पाने</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>विषम पाने</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>सम पाने</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 आधीपासून अस्तित्वात आहे.
तुम्हाला त्यावर अधिलेखन करायचे आहे का?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ही एक निर्देशिका आहे.
कृपया दुसरे फाइल नाव निवडा.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>फाइल %1 मध्ये लिहिता येत नाही.
कृपया दुसरे फाइल नाव निवडा.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>फाइलमध्ये छापा ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>पानांची अवैध व्याख्या</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'पासून' मूल्य 'पर्यंत' मूल्यापेक्षा मोठे असू शकत नाही.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>प्रिंटर</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>नाव:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>स्थान:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>आउटपुट फाइल:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>गुणधर्म</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>प्रती</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>प्रती:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>छपाईची व्याप्ती</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>सर्व छापा</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>पाने</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ते</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>सध्याचे पान</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>निवडलेला भाग</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>पर्याय</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>आउटपुट सेटिंग्ज</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>क्रमाने जुळवा</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>उलट क्रम</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>रंग मोड</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंगीत</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>करड्या छटा</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>दोन्ही बाजूंनी छपाई</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>लांब बाजूने बांधणी</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>लहान बाजूने बांधणी</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>पानांचा संच:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>पाने</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>पान</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>प्रगत</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>कागद</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>पानाचा आकार:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>रुंदी:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>उंची:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>कागदाचा स्रोत:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>दिशा</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>उभे</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>आडवे</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>समास</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>पान मांडणी</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>प्रति शीट पाने:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>पानांचा क्रम:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>सानुकूल</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>मिलिमीटर (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>इंच (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>पॉइंट (pt)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>छपाई पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>छापा</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>पुढचे पान</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>मागचे पान</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>पहिले पान</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>शेवटचे पान</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>रुंदीत बसवा</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>पानात बसवा</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>मोठे करा</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>लहान करा</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>उभे</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>आडवे</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>पान सेटअप</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>पान सेटअप</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF मध्ये निर्यात करा</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>एक पान दाखवा</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>समोरासमोरची पाने दाखवा</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>सर्व पानांचे विहंगावलोकन दाखवा</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>प्रिंटरचे गुणधर्म</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>कामाचे पर्याय</translation>
    </message>
</context>
</TS>
