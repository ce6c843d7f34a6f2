<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>سب محفوظ کریں</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>سب کے لیے ہاں</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>سب کے لیے نہیں</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>روک دیں</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نظر انداز کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>رد کریں</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>لاگو کریں</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>دوبارہ ترتیب دیں</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>طے شدہ اقدار بحال کریں</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>محفوظ کیے بغیر بند کریں</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>اس میں دیکھیں:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>فائل کا نام:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>فائل کی قسم:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>اس نام سے محفوظ کریں</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ڈائریکٹری تلاش کریں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>پیچھے</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>آگے</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>اوپر والی ڈائریکٹری</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>نیا فولڈر بنائیں</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>نیا فولڈر بنائیں</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>نیا فولڈر</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>نیا فولڈر</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>فہرست کا منظر</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>تفصیلی منظر</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ڈائریکٹری:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ڈائریکٹریاں</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>نام بدلیں</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>چھپی ہوئی فائلیں دکھائیں</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>حالیہ مقامات</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>پیچھے جائیں</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>آگے جائیں</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>اوپر والی ڈائریکٹری میں جائیں</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>فہرست کے منظر پر جائیں</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>تفصیلی منظر پر جائیں</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 پہلے سے موجود ہے۔
کیا آپ اسے بدلنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
فائل نہیں ملی۔
براہ کرم تصدیق کریں کہ فائل کا درست نام دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ڈائریکٹری نہیں ملی۔
براہ کرم تصدیق کریں کہ ڈائریکٹری کا درست نام دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>کیا آپ واقعی '%1' کو حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' لکھنے سے محفوظ ہے۔
کیا آپ پھر بھی اسے حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ڈائریکٹری حذف نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فائلیں</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>سائز</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تبدیلی کی تاریخ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>کمپیوٹر</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>کمپیوٹر</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>ایک قدر درج کریں:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>کالعدم کریں</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>دوبارہ کریں</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>کاٹیں</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نقل کریں</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چسپاں کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>سب منتخب کریں</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>کالعدم کریں</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>دوبارہ کریں</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>کاٹیں</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نقل کریں</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چسپاں کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>سب منتخب کریں</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>سب منتخب کریں</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>تفصیلات دکھائیں...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>تفصیلات چھپائیں...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>اختیارات &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>اختیارات &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>فائل میں پرنٹ کریں (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>مقامی فائل</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF فائل لکھیں</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>تمام صفحات</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>طاق صفحات</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>جفت صفحات</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 پہلے سے موجود ہے۔
کیا آپ اس پر لکھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ایک ڈائریکٹری ہے۔
براہ کرم کوئی اور فائل نام منتخب کریں۔</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>فائل %1 میں لکھا نہیں جا سکتا۔
براہ کرم کوئی اور فائل نام منتخب کریں۔</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>فائل میں پرنٹ کریں ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>صفحات کی غلط تعریف</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'سے' کی قدر 'تک' کی قدر سے بڑی نہیں ہو سکتی۔</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>بائیں سے دائیں، اوپر سے نیچے</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>دائیں سے بائیں، نیچے سے اوپر</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>اختیارات &apos;فی شیٹ صفحات&apos; اور &apos;صفحات کا سیٹ&apos; ایک ساتھ استعمال نہیں ہو سکتے۔
براہ کرم ان میں سے ایک اختیار بند کریں۔</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>بائیں سے دائیں، نیچے سے اوپر</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>دو طرفہ پرنٹنگ کی ترتیبات میں تضاد ہے۔ کیا آپ انہیں درست کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 درست نحو کے مطابق نہیں ہے۔ براہ کرم حدود اور صفحات کو الگ کرنے کے لیے &apos;,&apos; اور حد بتانے کے لیے &apos;-&apos; استعمال کریں، اور یقینی بنائیں کہ حدود ایک دوسرے سے نہ ملیں۔</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>دائیں سے بائیں، اوپر سے نیچے</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>نیچے سے اوپر، بائیں سے دائیں</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>دو طرفہ پرنٹنگ کی ترتیبات میں تضاد</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>نیچے سے اوپر، دائیں سے بائیں</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>اوپر سے نیچے، بائیں سے دائیں</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>اوپر سے نیچے، دائیں سے بائیں</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>پرنٹر</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>مقام:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>قسم:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>آؤٹ پٹ فائل:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>خصوصیات</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پیش نظارہ</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>نقول</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>نقول کی تعداد:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>پرنٹ کی حد</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>سب پرنٹ کریں</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>صفحات</translation>
    </message>
    <message>
        <source>to</source>
        <translation>تا</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>موجودہ صفحہ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>منتخب حصہ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>اختیارات</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>آؤٹ پٹ کی ترتیبات</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ترتیب سے جمع کریں</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>الٹی ترتیب</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>رنگ کا موڈ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگین</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>سرمئی</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>دو طرفہ پرنٹنگ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>لمبی طرف سے جلد بندی</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>چھوٹی طرف سے جلد بندی</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>صفحات کا مجموعہ:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>صفحات</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>صفحات یا حدود کوما سے الگ کر کے بتائیں۔ حد دو اعداد سے بتائی جاتی ہے جن کے درمیان خط فاصل ہو۔ مثال: 3,5-7,9 سے صفحات 3، 5، 6، 7 اور 9 پرنٹ ہوں گے۔</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>صفحہ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>اعلیٰ</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>کچھ اختیارات میں تضاد ہے۔ براہ کرم انہیں درست کریں۔</translation>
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
        <translation>صفحے کا سائز:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>چوڑائی:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>اونچائی:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>کاغذ کا ماخذ:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>رخ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودی</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>حاشیے</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>صفحے کی ترتیب</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>فی ورق صفحات:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>صفحات کی ترتیب:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>حسب ضرورت</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>ملی میٹر (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>انچ (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>پوائنٹ (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>نچلا حاشیہ</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>دایاں حاشیہ</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>پیکا (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ڈیڈو (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>اوپری حاشیہ</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>بایاں حاشیہ</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>سسرو (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>الٹا عمودی</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>الٹا افقی</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>پرنٹ کا پیش نظارہ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>اگلا صفحہ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>پچھلا صفحہ</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>پہلا صفحہ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>آخری صفحہ</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>چوڑائی کے مطابق</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>صفحے کے مطابق</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>بڑا کریں</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>چھوٹا کریں</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودی</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>صفحے کا سیٹ اپ</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>صفحے کا سیٹ اپ</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF میں برآمد کریں</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>ایک صفحہ دکھائیں</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>آمنے سامنے صفحات دکھائیں</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>تمام صفحات کا جائزہ دکھائیں</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>پرنٹر کی خصوصیات</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>کام کے اختیارات</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>اعلیٰ اختیارات میں تضاد</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>صفحے کے سیٹ اپ میں تضاد</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>کچھ اعلیٰ اختیارات میں تضاد ہے۔ کیا آپ انہیں درست کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>صفحے کے سیٹ اپ کے اختیارات میں تضاد ہے۔ کیا آپ انہیں درست کرنا چاہتے ہیں؟</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>کام</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>اختتام:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>بینر صفحات</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>رات (18:00 تا 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>مخصوص وقت</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>بلنگ کی معلومات:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>طے شدہ پرنٹنگ:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>خفیہ</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>انتہائی خفیہ</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>آغاز:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>دن (06:00 تا 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>دوسری شفٹ (16:00 تا 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>کام کا کنٹرول</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>ہفتہ وار تعطیل (ہفتہ تا اتوار)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>معیاری</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>درجہ بند</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>تیسری شفٹ (00:00 تا 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>غیر معینہ مدت تک روکیں</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>فوراً پرنٹ کریں</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>رازدارانہ</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>کام کی ترجیح:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>غیر درجہ بند</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>نوٹ</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>خط / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>قانونی</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>لفافہ Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>معماری A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>معماری B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>معماری C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>معماری D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>معماری E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>اضافی خط</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>چھوٹا خط</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>لفافہ You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>لفافہ US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>لفافہ US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>لفافہ US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>لفافہ US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>لفافہ PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>لفافہ PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>لفافہ PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>لفافہ PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>لفافہ PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>لفافہ PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>لفافہ PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>لفافہ PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>لفافہ PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>لفافہ C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>لفافہ DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>لفافہ B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>لفافہ B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>لفافہ B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>لفافہ C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>لفافہ C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>لفافہ C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>لفافہ C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>لفافہ C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>لفافہ C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>لفافہ C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>لفافہ C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>انتظامی (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>حسب ضرورت</translation>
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
        <translation>چہار ورقی</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K بڑا</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>انتظامی (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>پوسٹ کارڈ</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>اخباری / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>دعوتی لفافہ</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>لفافہ Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>لفافہ Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>گوشوارہ</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>جرمن تہ دار (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>لفافہ PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>لفافہ Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>لفافہ Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>لفافہ US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>سپر A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>سپر B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>امریکی تہ دار (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>جرمن قانونی تہ دار (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>حسب ضرورت (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>حسب ضرورت (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>حسب ضرورت (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>حسب ضرورت (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>حسب ضرورت (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>حسب ضرورت (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>بڑا خط</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>اضافی اخباری</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>اطالوی لفافہ</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>دوہرا پوسٹ کارڈ</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>اضافی قانونی</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>دو ورقی (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>کھاتہ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>ذاتی لفافہ</translation>
    </message>
</context>
</TS>
