<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ps">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>سمه ده</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>خوندي کړئ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>ټول خوندي کړئ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>پرانیزئ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>هو</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>ټولو ته هو</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>نه</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>ټولو ته نه</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ودروئ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>بیا هڅه وکړئ</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>پرېږدئ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کړئ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغوه کړئ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>وغورځوئ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مرسته</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>پلي کړئ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بیا تنظیم کړئ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>تلواله ارزښتونه بېرته راولئ</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>سمه ده</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>سمه ده</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>خوندي کړئ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بند کړئ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>لغوه کړئ</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>له خوندي کولو پرته بند کړئ</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>لغوه کړئ</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>په دې کې وګورئ:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>د دوتنې نوم:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>د دوتنې ډولونه:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>پرانیزئ</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>پرانیزئ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>خوندي کړئ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>په بل نوم خوندي کړئ</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>وټاکئ</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>لارښود ومومئ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>شاته</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>مخکې</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>پورتنی لارښود</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>نوې پوښۍ جوړه کړئ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>نوې پوښۍ جوړه کړئ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>نوې پوښۍ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>نوې پوښۍ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>د لړلیک ښکارېدنه</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>د جزئیاتو ښکارېدنه</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>لارښود:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ټولې دوتنې (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ټولې دوتنې (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>لارښودونه</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>نوم بدل کړئ</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ړنګ کړئ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ړنګ کړئ</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>پټې دوتنې ښکاره کړئ</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>وروستي ځایونه</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>شاته لاړ شئ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>مخکې لاړ شئ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>پورتني لارښود ته لاړ شئ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>د لړلیک ښکارېدنې ته واوړئ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>د جزئیاتو ښکارېدنې ته واوړئ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 له وړاندې شته.
غواړئ چې ځای یې ونیسئ؟</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
دوتنه ونه موندل شوه.
مهرباني وکړئ وګورئ چې د دوتنې سم نوم ورکړل شوی.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
لارښود ونه موندل شو.
مهرباني وکړئ وګورئ چې د لارښود سم نوم ورکړل شوی.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>ایا ډاډه یاست چې '%1' ړنګ کړئ؟</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' له لیکلو خوندي دی.
ایا بیا هم غواړئ چې ړنګ یې کړئ؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>لارښود ړنګ نه شو.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>دوتنې</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>لرې کړئ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>نوم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>کچه</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ډول</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>ډول</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>د بدلون نېټه</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>کمپیوټر</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>کمپیوټر</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>یو ارزښت ولیکئ:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>بېرته راګرځوئ</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>بیا یې وکړئ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>پرې کړئ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>کاپي کړئ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ونښلوئ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ړنګ کړئ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ټول وټاکئ</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>بېرته راګرځوئ</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>بیا یې وکړئ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>پرې کړئ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>کاپي کړئ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ونښلوئ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ړنګ کړئ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ټول وټاکئ</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>ټول وټاکئ</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>جزئیات ښکاره کړئ...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>جزئیات پټ کړئ...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>چاپ کړئ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>چاپ کړئ</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>غوراوي &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>غوراوي &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>دوتنې ته چاپ کړئ (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>سیمه ییزه دوتنه</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>د PDF دوتنه ولیکئ</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>ټولې پاڼې</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>طاق پاڼې</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>جفت پاڼې</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 له وړاندې شته.
غواړئ چې پرې ولیکئ؟</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 یو لارښود دی.
مهرباني وکړئ د دوتنې بل نوم وټاکئ.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>په %1 دوتنه کې لیکل نه شي کېدای.
مهرباني وکړئ د دوتنې بل نوم وټاکئ.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>دوتنې ته چاپ کړئ ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>د پاڼو ناسم تعریف</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>د «له» ارزښت د «تر» له ارزښت څخه لوی نه شي کېدای.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>له کیڼ څخه ښي ته، له پورته څخه ښکته</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>له ښي څخه کیڼ ته، له ښکته څخه پورته</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>د &apos;په هره پاڼه کې پاڼې&apos; او &apos;د پاڼو ټولګه&apos; غوراوي یوځای نشي کارېدای.
مهرباني وکړئ له دې غوراویو یو بند کړئ.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>له کیڼ څخه ښي ته، له ښکته څخه پورته</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>د دوه مخیز چاپ په امستنو کې ټکر شته. غواړئ چې سم یې کړئ؟</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 سمه بڼه نه لري. مهرباني وکړئ د ساحو او پاڼو د بېلولو لپاره &apos;,&apos; او د ساحو د ټاکلو لپاره &apos;-&apos; وکاروئ او ډاډ ترلاسه کړئ چې ساحې یو بل سره ټکر نه کوي.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>له ښي څخه کیڼ ته، له پورته څخه ښکته</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>له ښکته څخه پورته، له کیڼ څخه ښي ته</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>د دوه مخیز چاپ د امستنو ټکرونه</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>له ښکته څخه پورته، له ښي څخه کیڼ ته</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>له پورته څخه ښکته، له کیڼ څخه ښي ته</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>له پورته څخه ښکته، له ښي څخه کیڼ ته</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>چاپګر</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>نوم:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ځای:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ډول:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>د پایلې دوتنه:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>ځانګړتیاوې</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>مخکتنه</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>نقلونه</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>د نقلونو شمېر:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>د چاپ پراخوالی</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>ټول چاپ کړئ</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>پاڼې له</translation>
    </message>
    <message>
        <source>to</source>
        <translation>تر</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>اوسنۍ پاڼه</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>ټاکل شوې برخه</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>غوراوي</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>د پایلې امستنې</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>په ترتیب سره یوځای کړئ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>سرچپه ترتیب</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>د رنګ حالت</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنګه</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>خړ رنګونه</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>دوه مخیز چاپ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>په اوږده اړخ ټوکول</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>په لنډ اړخ ټوکول</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>د پاڼو ټولګه:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>پاڼې</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>پاڼې یا ساحې په کامو سره بېلې وټاکئ. ساحه د دوو شمېرو په واسطه ټاکل کېږي چې د لنډې کرښې په واسطه بېلې شوې وي. د بېلګې په توګه: 3,5-7,9 پاڼې 3، 5، 6، 7 او 9 چاپوي.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>پاڼه</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>پرمختللی</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>په ځینو غوراویو کې ټکر شته. مهرباني وکړئ سم یې کړئ.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>کاغذ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>د پاڼې کچه:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>سور:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>لوړوالی:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>د کاغذ سرچینه:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>لوري</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ولاړ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>پروت</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>څنډې</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>د پاڼې ترتیب</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>په هره پاڼه کې پاڼې:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>د پاڼو ترتیب:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>دودیز</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>ملي متر (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>انچ (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>ټکي (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>ښکته څنډه</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>ښي څنډه</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>پایکا (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ډیډو (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>پورته څنډه</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>کیڼه څنډه</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>سیسرو (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>سرچپه ولاړ</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>سرچپه پروت</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>د چاپ مخکتنه</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چاپ کړئ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>بله پاڼه</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>مخکینۍ پاڼه</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>لومړۍ پاڼه</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>وروستۍ پاڼه</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>له سور سره برابر</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>له پاڼې سره برابر</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>لوی کړئ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>کوچنی کړئ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ولاړ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>پروت</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>د پاڼې امستنه</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>د پاڼې امستنه</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF ته صادر کړئ</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>یوه پاڼه ښکاره کړئ</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>مخامخ پاڼې ښکاره کړئ</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>د ټولو پاڼو لنډیز ښکاره کړئ</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>د چاپګر ځانګړتیاوې</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>د دندې غوراوي</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>د پرمختللو غوراویو ټکرونه</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>د پاڼې د امستنې ټکرونه</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>په ځینو پرمختللو غوراویو کې ټکر شته. غواړئ چې سم یې کړئ؟</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>د پاڼې د امستنې په غوراویو کې ټکر شته. غواړئ چې سم یې کړئ؟</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>دنده</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>پای:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هېڅ</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>بینر پاڼې</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>شپه (18:00 څخه تر 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>ټاکلی وخت</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>د بل مالومات:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>مهالوېشل شوی چاپ:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>پټ</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>ډېر پټ</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>پیل:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>ورځ (06:00 څخه تر 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>دویمه بدله (16:00 څخه تر 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>د دندې کنټرول</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>د اونۍ پای (شنبه څخه تر یکشنبه)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>معیاري</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>طبقه بندي شوی</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>درېیمه بدله (00:00 څخه تر 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>تر نامعلومې مودې وساتئ</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>سمدستي چاپ کړئ</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>محرمانه</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>د دندې لومړیتوب:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>غیر محرمانه</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>یادښت</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>لیک / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>حقوقي</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>لفافه Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>معمار A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>معمار B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>معمار C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>معمار D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>معمار E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>لیک اضافي</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>لیک کوچنی</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>لفافه You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>لفافه US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>لفافه US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>لفافه US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>لفافه US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>لفافه PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>لفافه PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>لفافه PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>لفافه PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>لفافه PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>لفافه PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>لفافه PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>لفافه PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>لفافه PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>لفافه C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>لفافه DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>لفافه B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>لفافه B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>لفافه B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>لفافه C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>لفافه C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>لفافه C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>لفافه C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>لفافه C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>لفافه C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>لفافه C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>لفافه C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>اجرائیوي (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>دودیز</translation>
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
        <translation>کوارټو</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K لوی</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>اجرائیوي (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>پوسټ کارت</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ټبلوئډ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>د بلنې لفافه</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>لفافه Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>لفافه Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>بیانیه</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>الماني قات شوی (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>لفافه PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>لفافه Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>لفافه Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>لفافه US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>سوپر A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>سوپر B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>امریکايي قات شوی (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>الماني حقوقي قات شوی (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>دودیز (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>دودیز (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>دودیز (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>دودیز (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>دودیز (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>دودیز (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>لیک پلس</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ټبلوئډ اضافي</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>ایټالوي لفافه</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>دوه ګونی پوسټ کارت</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>حقوقي اضافي</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>فولیو (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>دفتر / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>شخصي لفافه</translation>
    </message>
</context>
</TS>
