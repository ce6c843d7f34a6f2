<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sd">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ٺيڪ آهي</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ ڪريو</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>سڀ محفوظ ڪريو</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کوليو</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ها</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>سڀني لاءِ ها</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>نه</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>سڀني لاءِ نه</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>روڪيو</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ٻيهر ڪوشش ڪريو</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نظرانداز ڪريو</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند ڪريو</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>رد ڪريو</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ڇڏي ڏيو</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>لاڳو ڪريو</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ٻيهر ترتيب ڏيو</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>ڊيفالٽ قدر بحال ڪريو</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ٺيڪ آهي</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ٺيڪ آهي</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>محفوظ ڪريو</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بند ڪريو</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>رد ڪريو</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>محفوظ ڪرڻ کان سواءِ بند ڪريو</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>رد ڪريو</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>هن ۾ ڏسو:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>فائل جو نالو:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>فائل جا قسم:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کوليو</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>کوليو</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>محفوظ ڪريو</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>هن نالي سان محفوظ ڪريو</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>چونڊيو</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ڊائريڪٽري ڳوليو</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>پوئتي</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>اڳتي</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>مٿيون ڊائريڪٽري</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>نئون فولڊر ٺاهيو</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>نئون فولڊر ٺاهيو</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>نئون فولڊر</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>نئون فولڊر</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>فهرست جو نظارو</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>تفصيلي نظارو</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ڊائريڪٽري:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>سڀ فائلون (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>سڀ فائلون (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ڊائريڪٽريون</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>نالو بدلايو</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ڊاهيو</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ڊاهيو</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>لڪل فائلون ڏيکاريو</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>تازيون جايون</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>پوئتي وڃو</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>اڳتي وڃو</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>مٿين ڊائريڪٽري ۾ وڃو</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>فهرست جي نظاري ڏانهن وڃو</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>تفصيلي نظاري ڏانهن وڃو</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 اڳ ۾ ئي موجود آهي.
ڇا توهان ان کي بدلائڻ چاهيو ٿا؟</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
فائل نه ملي.
مهرباني ڪري تصديق ڪريو ته فائل جو صحيح نالو ڏنو ويو آهي.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ڊائريڪٽري نه ملي.
مهرباني ڪري تصديق ڪريو ته ڊائريڪٽري جو صحيح نالو ڏنو ويو آهي.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>ڇا توهان واقعي '%1' ڊاهڻ چاهيو ٿا؟</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' لکڻ کان محفوظ آهي.
ڇا توهان پوءِ به ان کي ڊاهڻ چاهيو ٿا؟</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ڊائريڪٽري ڊاهي نه سگهجي.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فائلون</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>هٽايو</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>نالو</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ماپ</translation>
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
        <translation>تبديلي جي تاريخ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>ڪمپيوٽر</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>ڪمپيوٽر</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>هڪ قدر داخل ڪريو:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>واپس ڪريو</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ٻيهر ڪريو</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ڪٽيو</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نقل ڪريو</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چنبڙايو</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ڊاهيو</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>سڀ چونڊيو</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>واپس ڪريو</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ٻيهر ڪريو</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ڪٽيو</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نقل ڪريو</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چنبڙايو</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ڊاهيو</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>سڀ چونڊيو</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>سڀ چونڊيو</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>تفصيل ڏيکاريو...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>تفصيل لڪايو...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>ڇاپيو</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>ڇاپيو</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>اختيار &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>اختيار &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>فائل ۾ ڇاپيو (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>مقامي فائل</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF فائل لکو</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>سڀ صفحا</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>ٽاڪ صفحا</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>ٻڪي صفحا</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 اڳ ۾ ئي موجود آهي.
ڇا توهان ان مٿان لکڻ چاهيو ٿا؟</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 هڪ ڊائريڪٽري آهي.
مهرباني ڪري ٻيو فائل نالو چونڊيو.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>فائل %1 ۾ لکي نٿو سگهجي.
مهرباني ڪري ٻيو فائل نالو چونڊيو.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>فائل ۾ ڇاپيو ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>صفحن جي غلط وضاحت</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'کان' جو قدر 'تائين' جي قدر کان وڏو نٿو ٿي سگهي.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>کاٻي کان ساڄي، مٿي کان هيٺ</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>ساڄي کان کاٻي، هيٺ کان مٿي</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;في شيٽ صفحا&apos; ۽ &apos;صفحن جو سيٽ&apos; اختيار گڏ استعمال نٿا ٿي سگهن.
مهرباني ڪري انهن مان هڪ اختيار بند ڪريو.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>کاٻي کان ساڄي، هيٺ کان مٿي</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>ٻنهي پاسن جي ڇپائي جي سيٽنگن ۾ ٽڪراءُ آهي. ڇا توهان انهن کي درست ڪرڻ چاهيو ٿا؟</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 صحيح نحو مطابق ناهي. مهرباني ڪري حدن ۽ صفحن کي الڳ ڪرڻ لاءِ &apos;,&apos;، حدون مقرر ڪرڻ لاءِ &apos;-&apos; استعمال ڪريو، ۽ پڪ ڪريو ته حدون هڪ ٻئي سان نه ٽڪرائين.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>ساڄي کان کاٻي، مٿي کان هيٺ</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>هيٺ کان مٿي، کاٻي کان ساڄي</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>ٻنهي پاسن جي سيٽنگن ۾ ٽڪراءُ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>هيٺ کان مٿي، ساڄي کان کاٻي</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>مٿي کان هيٺ، کاٻي کان ساڄي</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>مٿي کان هيٺ، ساڄي کان کاٻي</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>پرنٽر</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>نالو:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>جاءِ:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>قسم:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>نتيجي جي فائل:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>خاصيتون</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>اڳ نظارو</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>ڪاپيون</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>ڪاپين جو تعداد:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>ڇپائي جي حد</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>سڀ ڇاپيو</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>صفحا</translation>
    </message>
    <message>
        <source>to</source>
        <translation>کان</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>موجوده صفحو</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>چونڊيل حصو</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>نتيجي جون سيٽنگون</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ترتيب سان گڏ ڪريو</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>ابتڙ ترتيب</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>رنگ جو موڊ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>رنگين</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>ڀورا رنگ</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>ٻه طرفي ڇپائي</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>ڊگهي پاسي جلد بندي</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>ننڍي پاسي جلد بندي</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>صفحن جو سيٽ:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>صفحا</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>ڪاما سان الڳ ڪيل صفحا يا حدون ڄاڻايو. حد ٻن انگن سان ڄاڻائي ويندي آهي جن جي وچ ۾ ڊيش هجي. مثال: 3,5-7,9 صفحا 3، 5، 6، 7 ۽ 9 ڇاپيندو.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>صفحو</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ترقي يافته</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>ڪجهه اختيارن ۾ ٽڪراءُ آهي. مهرباني ڪري انهن کي درست ڪريو.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>ڪاغذ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>صفحي جي ماپ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>ويڪر:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>اوچائي:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>ڪاغذ جو ذريعو:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>رخ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>بيٺل</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ليٽيل</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>حاشيا</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>صفحي جي ترتيب</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>هر ورق تي صفحا:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>صفحن جي ترتيب:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>پنهنجي مرضي جو</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>مليميٽر (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>انچ (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>پوائنٽ (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>هيٺيون حاشيو</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>ساڄو حاشيو</translation>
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
        <translation>مٿيون حاشيو</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>کاٻو حاشيو</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>اُبتو بيٺل</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>اُبتو ليٽيل</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>ڇپائي جو اڳ نظارو</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ڇاپيو</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>ايندڙ صفحو</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>پويون صفحو</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>پهريون صفحو</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>آخري صفحو</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>ويڪر مطابق</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>صفحي مطابق</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>وڏو ڪريو</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ننڍو ڪريو</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>بيٺل</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ليٽيل</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>صفحي جي سيٽنگ</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>صفحي جي سيٽنگ</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF ۾ برآمد ڪريو</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>هڪ صفحو ڏيکاريو</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>آمهون سامهون صفحا ڏيکاريو</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>سڀني صفحن جو جائزو ڏيکاريو</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>پرنٽر جون خاصيتون</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>ڪم جا اختيار</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>ترقي يافته اختيارن ۾ ٽڪراءُ</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>صفحي جي سيٽنگ ۾ ٽڪراءُ</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>ڪجهه ترقي يافته اختيارن ۾ ٽڪراءُ آهي. ڇا توهان انهن کي درست ڪرڻ چاهيو ٿا؟</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>صفحي جي سيٽنگ جي اختيارن ۾ ٽڪراءُ آهي. ڇا توهان انهن کي درست ڪرڻ چاهيو ٿا؟</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>ڪم</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>پڇاڙي:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ڪو به نه</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>بينر صفحا</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>رات (18:00 کان 05:59 تائين)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>مقرر وقت</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>بل جي ڄاڻ:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>شيڊيول ٿيل ڇپائي:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>ڳجهو</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>انتهائي ڳجهو</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>شروعات:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>ڏينهن (06:00 کان 17:59 تائين)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>ٻي شفٽ (16:00 کان 23:59 تائين)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>ڪم جو ڪنٽرول</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>هفتي جي موڪل (ڇنڇر کان آچر تائين)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>معياري</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>درجه بند</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>ٽين شفٽ (00:00 کان 07:59 تائين)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>اڻ مقرر مدي تائين روڪيو</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>فوري ڇاپيو</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>رازداري</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>ڪم جي ترجيح:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>غير درجه بند</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>نوٽ</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>خط / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>قانوني</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>لفافو Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>آرڪيٽيڪٽ A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>آرڪيٽيڪٽ B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>آرڪيٽيڪٽ C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>آرڪيٽيڪٽ D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>آرڪيٽيڪٽ E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>خط اضافي</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>خط ننڍو</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>لفافو You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>لفافو US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>لفافو US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>لفافو US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>لفافو US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>لفافو PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>لفافو PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>لفافو PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>لفافو PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>لفافو PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>لفافو PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>لفافو PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>لفافو PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>لفافو PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>لفافو C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>لفافو DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>لفافو B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>لفافو B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>لفافو B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>لفافو C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>لفافو C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>لفافو C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>لفافو C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>لفافو C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>لفافو C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>لفافو C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>لفافو C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>ايگزيڪيوٽو (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>پنهنجي مرضي جو</translation>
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
        <translation>ڪوارٽو</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K وڏو</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>ايگزيڪيوٽو (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>پوسٽ ڪارڊ</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ٽيبلائيڊ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>دعوت جو لفافو</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>لفافو Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>لفافو Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>اسٽيٽمينٽ</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>جرمن ويڙهيل ڪاغذ (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>لفافو PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>لفافو Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>لفافو Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>لفافو US 9</translation>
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
        <translation>آمريڪي ويڙهيل ڪاغذ (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>جرمن قانوني ويڙهيل ڪاغذ (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>پنهنجي مرضي جو (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>پنهنجي مرضي جو (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>پنهنجي مرضي جو (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>پنهنجي مرضي جو (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>پنهنجي مرضي جو (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>پنهنجي مرضي جو (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>خط پلس</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ٽيبلائيڊ اضافي</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>اطالوي لفافو</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>ٻٽو پوسٽ ڪارڊ</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>قانوني اضافي</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>فوليو (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>کاتو / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>ذاتي لفافو</translation>
    </message>
</context>
</TS>
