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
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>डावीकडून उजवीकडे, वरून खाली</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>उजवीकडून डावीकडे, खालून वर</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;प्रति शीट पाने&apos; आणि &apos;पानांचा संच&apos; हे पर्याय एकत्र वापरता येत नाहीत.
कृपया त्यांपैकी एक पर्याय बंद करा.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>डावीकडून उजवीकडे, खालून वर</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>दोन्ही बाजूंच्या छपाईच्या सेटिंग्जमध्ये विसंगती आहेत. त्या दुरुस्त करायच्या का?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 योग्य वाक्यरचनेत नाही. श्रेणी आणि पाने वेगळी करण्यासाठी &apos;,&apos; वापरा, श्रेणी दर्शवण्यासाठी &apos;-&apos; वापरा आणि श्रेणी एकमेकांवर येणार नाहीत याची खात्री करा.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>उजवीकडून डावीकडे, वरून खाली</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>खालून वर, डावीकडून उजवीकडे</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>दोन्ही बाजूंच्या छपाईच्या सेटिंग्जमधील विसंगती</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>खालून वर, उजवीकडून डावीकडे</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>वरून खाली, डावीकडून उजवीकडे</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>वरून खाली, उजवीकडून डावीकडे</translation>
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
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>स्वल्पविरामाने वेगळी केलेली पाने किंवा श्रेणी द्या. श्रेणी ही संयोगचिन्हाने वेगळ्या केलेल्या दोन संख्यांनी दर्शवली जाते. उदा.: 3,5-7,9 पाने 3, 5, 6, 7 आणि 9 छापते.</translation>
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
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>काही पर्यायांमध्ये विसंगती आहेत. कृपया त्या दुरुस्त करा.</translation>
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
    <message>
        <source>bottom margin</source>
        <translation>खालचा समास</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>उजवा समास</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>पायका (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>डिडो (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>वरचा समास</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>डावा समास</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>सिसेरो (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>उलटे उभे</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>उलटे आडवे</translation>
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
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>प्रगत पर्यायांमधील विसंगती</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>पान मांडणीतील विसंगती</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>काही प्रगत पर्यायांमध्ये विसंगती आहेत. त्या दुरुस्त करायच्या का?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>पान मांडणीच्या पर्यायांमध्ये विसंगती आहेत. त्या दुरुस्त करायच्या का?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>काम</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>शेवट:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>बॅनर पाने</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>रात्र (18:00 ते 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>विशिष्ट वेळ</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>बिलिंग माहिती:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>नियोजित छपाई:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>गुप्त</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>अतिगुप्त</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>सुरुवात:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>दिवस (06:00 ते 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>दुसरी पाळी (16:00 ते 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>काम नियंत्रण</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>आठवड्याचा शेवट (शनिवार ते रविवार)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>मानक</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>वर्गीकृत</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>तिसरी पाळी (00:00 ते 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>अनिश्चित काळासाठी थांबवा</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>लगेच छापा</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>गोपनीय</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>कामाचे प्राधान्य:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>अवर्गीकृत</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>नोट</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>लेटर / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>लीगल</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>लिफाफा Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>आर्किटेक्ट A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>आर्किटेक्ट B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>आर्किटेक्ट C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>आर्किटेक्ट D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>आर्किटेक्ट E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>लेटर अतिरिक्त</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>लेटर लहान</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>लिफाफा You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>लिफाफा US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>लिफाफा US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>लिफाफा US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>लिफाफा US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>लिफाफा PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>लिफाफा PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>लिफाफा PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>लिफाफा PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>लिफाफा PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>लिफाफा PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>लिफाफा PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>लिफाफा PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>लिफाफा PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>लिफाफा C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>लिफाफा DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>लिफाफा B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>लिफाफा B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>लिफाफा B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>लिफाफा C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>लिफाफा C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>लिफाफा C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>लिफाफा C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>लिफाफा C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>लिफाफा C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>लिफाफा C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>लिफाफा C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>एक्झिक्युटिव्ह (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>सानुकूल</translation>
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
        <translation>क्वार्टो</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K मोठा</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>एक्झिक्युटिव्ह (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>पोस्टकार्ड</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>टॅब्लॉइड / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>लिफाफा निमंत्रण</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>लिफाफा Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>लिफाफा Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>स्टेटमेंट</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>घडीचा जर्मन (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>लिफाफा PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>लिफाफा Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>लिफाफा Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>लिफाफा US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>सुपर A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>सुपर B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>घडीचा US (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>घडीचा जर्मन लीगल (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>सानुकूल (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>सानुकूल (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>सानुकूल (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>सानुकूल (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>सानुकूल (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>सानुकूल (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>लेटर प्लस</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>टॅब्लॉइड अतिरिक्त</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>लिफाफा इटालियन</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>दुहेरी पोस्टकार्ड</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>लीगल अतिरिक्त</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>फोलिओ (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>लेजर / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>लिफाफा वैयक्तिक</translation>
    </message>
</context>
</TS>
