<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="am">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>አስቀምጥ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>ሁሉንም አስቀምጥ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ክፈት</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>አዎ</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>ለሁሉም አዎ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>አይ</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>ለሁሉም አይ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>አቋርጥ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>እንደገና ሞክር</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>ተው</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ዝጋ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ይቅር</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>አስወግድ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>እገዛ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>ተግብር</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ዳግም አስጀምር</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>ነባሪዎችን መልስ</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>እሺ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>አስቀምጥ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ዝጋ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ይቅር</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>ሳታስቀምጥ ዝጋ</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ይቅር</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>የሚፈለግበት ቦታ፦</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>የፋይል ስም፦</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>የፋይል ዓይነት፦</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ክፈት</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ክፈት</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>አስቀምጥ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>አስቀምጥ እንደ</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ምረጥ</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ማውጫ ፈልግ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ተመለስ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ወደፊት</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>የወላጅ ማውጫ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>አዲስ አቃፊ ፍጠር</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>አዲስ አቃፊ ፍጠር</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>አዲስ አቃፊ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>አዲስ አቃፊ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>የዝርዝር እይታ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>ዝርዝር መረጃ እይታ</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ማውጫ፦</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ሁሉም ፋይሎች (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ሁሉም ፋይሎች (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ማውጫዎች</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>ስም ቀይር</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ሰርዝ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ሰርዝ</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>የተደበቁ ፋይሎችን አሳይ</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>የቅርብ ጊዜ ቦታዎች</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ወደ ኋላ ሂድ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>ወደፊት ሂድ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ወደ ወላጅ ማውጫ ሂድ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>ወደ ዝርዝር እይታ ቀይር</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>ወደ ዝርዝር መረጃ እይታ ቀይር</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 አስቀድሞ አለ።
ሊተኩት ይፈልጋሉ?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ፋይሉ አልተገኘም።
እባክዎ ትክክለኛው የፋይል ስም መሰጠቱን ያረጋግጡ።</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ማውጫው አልተገኘም።
እባክዎ ትክክለኛው የማውጫ ስም መሰጠቱን ያረጋግጡ።</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>'%1'ን መሰረዝ እንደሚፈልጉ እርግጠኛ ነዎት?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' ከመጻፍ የተጠበቀ ነው።
ቢሆንም ሊሰርዙት ይፈልጋሉ?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ማውጫውን መሰረዝ አልተቻለም።</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ፋይሎች</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>አስወግድ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>ስም</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>መጠን</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ዓይነት</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>ዓይነት</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>የተቀየረበት ቀን</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>ኮምፒውተር</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>ኮምፒውተር</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>እሴት ያስገቡ፦</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ቀልብስ</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ድገም</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ቁረጥ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ቅዳ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ለጥፍ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ሰርዝ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ሁሉንም ምረጥ</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ቀልብስ</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ድገም</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ቁረጥ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ቅዳ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ለጥፍ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ሰርዝ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ሁሉንም ምረጥ</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>ሁሉንም ምረጥ</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>ዝርዝሮችን አሳይ...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>ዝርዝሮችን ደብቅ...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>አትም</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>አትም</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>አማራጮች &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>አማራጮች &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ወደ ፋይል አትም (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>አካባቢያዊ ፋይል</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>የPDF ፋይል ጻፍ</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>ሁሉም ገጾች</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>ጎዶሎ ገጾች</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>ሙሉ ገጾች</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 አስቀድሞ አለ።
ሊተኩት ይፈልጋሉ?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ማውጫ ነው።
እባክዎ ሌላ የፋይል ስም ይምረጡ።</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ፋይል %1 ሊጻፍበት አይችልም።
እባክዎ ሌላ የፋይል ስም ይምረጡ።</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ወደ ፋይል አትም ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>ልክ ያልሆነ የገጾች ፍቺ</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>የ«ከ» እሴት ከ«እስከ» እሴት ሊበልጥ አይችልም።</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>ከግራ ወደ ቀኝ፣ ከላይ ወደ ታች</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>ከቀኝ ወደ ግራ፣ ከታች ወደ ላይ</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>«ገጾች በአንድ ወረቀት» እና «የገጽ ስብስብ» አማራጮች አብረው ሊሠሩ አይችሉም።
እባክዎ ከእነዚህ አማራጮች አንዱን ያጥፉ።</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>ከግራ ወደ ቀኝ፣ ከታች ወደ ላይ</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>በባለሁለት ገጽ ቅንብሮች ውስጥ ግጭቶች አሉ። ሊያስተካክሏቸው ይፈልጋሉ?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ትክክለኛውን አገባብ አይከተልም። እባክዎ ክልሎችንና ገጾችን ለመለየት &apos;,&apos; ን፣ ክልሎችን ለመግለጽ &apos;-&apos; ን ይጠቀሙ፤ ክልሎቹም እርስ በርስ እንዳይደራረቡ ያረጋግጡ።</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>ከቀኝ ወደ ግራ፣ ከላይ ወደ ታች</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>ከታች ወደ ላይ፣ ከግራ ወደ ቀኝ</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>የባለሁለት ገጽ ቅንብሮች ግጭት</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>ከታች ወደ ላይ፣ ከቀኝ ወደ ግራ</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>ከላይ ወደ ታች፣ ከግራ ወደ ቀኝ</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>ከላይ ወደ ታች፣ ከቀኝ ወደ ግራ</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>አታሚ</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>ስም፦</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ቦታ፦</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ዓይነት፦</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>የውጤት ፋይል፦</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>ባሕሪያት</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ቅድመ እይታ</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>ቅጂዎች</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>ቅጂዎች፦</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>የሚታተሙ ገጾች</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>ሁሉንም አትም</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>ገጾች ከ</translation>
    </message>
    <message>
        <source>to</source>
        <translation>እስከ</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>የአሁኑ ገጽ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>የተመረጠው</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>አማራጮች</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>የውጤት ቅንብሮች</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>በቅደም ተከተል አሰባስብ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>ተገላቢጦሽ</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>የቀለም ሁኔታ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ቀለም</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>ግራጫ</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>በሁለቱም ገጽ ማተም</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ጠፍቷል</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>በረጅሙ ጎን መጠረዝ</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>በአጭሩ ጎን መጠረዝ</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>የገጽ ስብስብ፦</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ገጾች</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>ገጾችን ወይም ክልሎችን በኮማ ለይተው ይጥቀሱ። ክልል በሰረዝ በተለዩ ሁለት ቁጥሮች ይገለጻል። ለምሳሌ፦ 3,5-7,9 ገጾች 3፣ 5፣ 6፣ 7 እና 9ን ያትማል።</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>ገጽ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>የላቀ</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>በአንዳንድ አማራጮች ውስጥ ግጭቶች አሉ። እባክዎ ያስተካክሏቸው።</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>ወረቀት</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>የገጽ መጠን፦</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>ስፋት፦</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ቁመት፦</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>የወረቀት ምንጭ፦</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>አቀማመጥ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ቁም</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>አግድም</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>ህዳጎች</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>የገጽ አቀማመጥ</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>ገጾች በአንድ ወረቀት፦</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>የገጾች ቅደም ተከተል፦</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>ብጁ</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>ሚሊሜትር (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>ኢንች (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>ነጥብ (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>የታች ህዳግ</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>የቀኝ ህዳግ</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>ፓይካ (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ዲዶ (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>የላይ ህዳግ</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>የግራ ህዳግ</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>ሲሴሮ (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>የተገለበጠ ቁም</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>የተገለበጠ አግድም</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>የህትመት ቅድመ እይታ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>አትም</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>ቀጣይ ገጽ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>ቀዳሚ ገጽ</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>የመጀመሪያ ገጽ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>የመጨረሻ ገጽ</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>ከስፋቱ ጋር አስማማ</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>ከገጹ ጋር አስማማ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>አጉላ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>አሳንስ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ቁም</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>አግድም</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>የገጽ ቅንብር</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>የገጽ ቅንብር</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>ወደ PDF ላክ</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>አንድ ገጽ አሳይ</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>ተቃራኒ ገጾችን አሳይ</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>የሁሉንም ገጾች አጠቃላይ እይታ አሳይ</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>የአታሚ ባሕሪያት</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>የሥራ አማራጮች</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>የላቁ አማራጮች ግጭት</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>የገጽ ቅንብር ግጭት</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>በአንዳንድ የላቁ አማራጮች ውስጥ ግጭቶች አሉ። ሊያስተካክሏቸው ይፈልጋሉ?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>በገጽ ቅንብር አማራጮች ውስጥ ግጭቶች አሉ። ሊያስተካክሏቸው ይፈልጋሉ?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>ሥራ</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>መጨረሻ፦</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ምንም</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>የሽፋን ገጾች</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>ማታ (18:00 እስከ 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>የተወሰነ ሰዓት</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>የክፍያ መረጃ፦</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>የታቀደ ኅትመት፦</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>ሚስጥር</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>ከፍተኛ ሚስጥር</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>መጀመሪያ፦</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>ቀን (06:00 እስከ 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>ሁለተኛ ፈረቃ (16:00 እስከ 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>የሥራ ቁጥጥር</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>ቅዳሜና እሁድ (ከቅዳሜ እስከ እሁድ)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>መደበኛ</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>የተመደበ</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>ሦስተኛ ፈረቃ (00:00 እስከ 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>ላልተወሰነ ጊዜ ያዝ</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>ወዲያውኑ አትም</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>ምስጢራዊ</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>የሥራ ቅድሚያ፦</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>ያልተመደበ</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>ማስታወሻ</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>ደብዳቤ / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>ሕጋዊ</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>ሞናርክ ፖስታ</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>አርክቴክት A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>አርክቴክት B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>አርክቴክት C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>አርክቴክት D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>አርክቴክት E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>ደብዳቤ ተጨማሪ</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>ደብዳቤ ትንሽ</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>ፖስታ You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>ፖስታ US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>ፖስታ US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>ፖስታ US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>ፖስታ US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>ፖስታ PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>ፖስታ PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>ፖስታ PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>ፖስታ PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>ፖስታ PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>ፖስታ PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>ፖስታ PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>ፖስታ PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>ፖስታ PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>ፖስታ C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>ፖስታ DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>ፖስታ B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>ፖስታ B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>ፖስታ B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>ፖስታ C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>ፖስታ C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>ፖስታ C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>ፖስታ C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>ፖስታ C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>ፖስታ C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>ፖስታ C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>ፖስታ C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>ኤክዜኪዩቲቭ (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>ብጁ</translation>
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
        <translation>ኳርቶ</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K ትልቅ</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>ኤክዜኪዩቲቭ (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>የፖስታ ካርድ</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ታብሎይድ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>የግብዣ ፖስታ</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>ፖስታ Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>ፖስታ Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>መግለጫ</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>የጀርመን ተጣጣፊ (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>ፖስታ PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>ፖስታ Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>ፖስታ Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>ፖስታ US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>ሱፐር A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>ሱፐር B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>የአሜሪካ ተጣጣፊ (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>የጀርመን ሕጋዊ ተጣጣፊ (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>ብጁ (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>ብጁ (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>ብጁ (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>ብጁ (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>ብጁ (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>ብጁ (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>ደብዳቤ ፕላስ</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ታብሎይድ ተጨማሪ</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>የጣሊያን ፖስታ</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>ድርብ የፖስታ ካርድ</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>ሕጋዊ ተጨማሪ</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ፎሊዮ (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>መዝገብ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>የግል ፖስታ</translation>
    </message>
</context>
</TS>
