<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saqlash</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Hammasini saqlash</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ochish</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ha</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Hammasiga &amp;ha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Yoʻq</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Hammasiga y&amp;oʻq</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Toʻxtatish</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Qayta urinish</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Eʼtiborsiz qoldirish</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Yopish</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tashlab yuborish</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yordam</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Qoʻllash</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tiklash</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standart qiymatlarni tiklash</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Saqlash</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Yopish</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Bekor qilish</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Saqlamasdan yopish</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Qidirish joyi:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Fayl nomi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fayl turi:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ochish</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ochish</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Saqlash</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Boshqacha saqlash</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Tanlash</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Jildni topish</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Orqaga</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Oldinga</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Yuqori jild</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yangi jild yaratish</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Yangi jild yaratish</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yangi jild</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Yangi jild</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Roʻyxat koʻrinishi</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Batafsil koʻrinish</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Jild:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Barcha fayllar (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Barcha fayllar (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Jildlar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Nomini oʻzgartirish</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Oʻchirish</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Yashirin fayllarni &amp;koʻrsatish</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Soʻnggi joylar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Orqaga qaytish</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Oldinga oʻtish</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Yuqori jildga oʻtish</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Roʻyxat koʻrinishiga oʻtish</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Batafsil koʻrinishga oʻtish</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 allaqachon mavjud.
Uni almashtirmoqchimisiz?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fayl topilmadi.
Fayl nomi toʻgʻri berilganini tekshiring.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Jild topilmadi.
Jild nomi toʻgʻri berilganini tekshiring.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Haqiqatan ham '%1' oʻchirilsinmi?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' yozishdan himoyalangan.
Baribir oʻchirmoqchimisiz?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Jildni oʻchirib boʻlmadi.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fayllar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Olib tashlash</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Hajmi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Turi</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Turi</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Oʻzgartirilgan sana</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompyuter</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kompyuter</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Qiymat kiriting:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ortga qaytarish</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Qaytadan bajarish</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kesish</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Nusxalash</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Qoʻyish</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hammasini belgilash</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ortga qaytarish</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Qaytadan bajarish</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kesish</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Nusxalash</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Qoʻyish</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Oʻchirish</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hammasini belgilash</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Hammasini belgilash</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Tafsilotlarni koʻrsatish...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Tafsilotlarni yashirish...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Chop etish</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Chop etish</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Parametrlar &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Parametrlar &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Faylga chop etish (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Mahalliy fayl</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF fayl yozish</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Barcha sahifalar</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Toq sahifalar</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Juft sahifalar</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 allaqachon mavjud.
Ustidan yozmoqchimisiz?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 jild hisoblanadi.
Boshqa fayl nomini tanlang.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>%1 fayliga yozib boʻlmaydi.
Boshqa fayl nomini tanlang.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Faylga chop etish ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Sahifalar notoʻgʻri koʻrsatilgan</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>"Boshlanish" qiymati "oxir" qiymatidan katta boʻlishi mumkin emas.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Chapdan oʻngga, yuqoridan pastga</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Oʻngdan chapga, pastdan yuqoriga</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>«Varaqdagi sahifalar» va «Sahifalar toʻplami» parametrlarini birga ishlatib boʻlmaydi.
Ulardan birini oʻchiring.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Chapdan oʻngga, pastdan yuqoriga</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Ikki tomonlama chop etish sozlamalarida ziddiyat bor. Ularni tuzatishni xohlaysizmi?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 sintaksisi notoʻgʻri. Oraliqlar va sahifalarni ajratish uchun &apos;,&apos; belgisidan, oraliqlarni belgilash uchun &apos;-&apos; belgisidan foydalaning va oraliqlar bir-biri bilan kesishmasligiga ishonch hosil qiling.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Oʻngdan chapga, yuqoridan pastga</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Pastdan yuqoriga, chapdan oʻngga</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ikki tomonlama chop etish sozlamalaridagi ziddiyatlar</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Pastdan yuqoriga, oʻngdan chapga</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Yuqoridan pastga, chapdan oʻngga</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Yuqoridan pastga, oʻngdan chapga</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nomi:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Joylashuvi:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Turi:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Natija &amp;fayli:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Xossalar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Oldindan koʻrish</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Nusxalar</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Nusxalar soni:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Chop etish oraligʻi</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Hammasini chop etish</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Sahifalar</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Joriy sahifa</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Belgilangan qism</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Parametrlar</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Natija sozlamalari</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Nusxalarni tartib bilan yigʻish</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Teskari tartib</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Rang rejimi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Rangli</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Kulrang tuslar</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Ikki tomonlama chop etish</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Oʻchiq</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Uzun tomondan muqovalash</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Qisqa tomondan muqovalash</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Sahifalar toʻplami:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sahifalar</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Sahifalar yoki oraliqlarni vergul bilan ajratib kiriting. Oraliq chiziqcha bilan ajratilgan ikki son bilan beriladi. Masalan: 3,5-7,9 — 3, 5, 6, 7 va 9-sahifalarni chop etadi.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Sahifa</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Qoʻshimcha</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Baʼzi parametrlarda ziddiyat bor. Ularni tuzating.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Qogʻoz</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Sahifa oʻlchami:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Eni:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Boʻyi:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Qogʻoz manbai:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yoʻnalish</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kitob</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Chekkalar</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Sahifa tartibi</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Har varaqdagi sahifalar:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Sahifalar tartibi:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maxsus</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimetr (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Dyuym (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punkt (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>pastki chekka</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>oʻng chekka</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pika (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Dido (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>yuqori chekka</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>chap chekka</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Sisero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Teskari kitob</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Teskari albom</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Chop etishdan oldin koʻrish</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Chop etish</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Keyingi sahifa</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Oldingi sahifa</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Birinchi sahifa</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Oxirgi sahifa</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Eniga moslash</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Sahifaga moslash</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Kattalashtirish</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kichraytirish</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kitob</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Sahifa sozlamalari</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Sahifa sozlamalari</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF sifatida eksport qilish</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Bitta sahifani koʻrsatish</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Yonma-yon sahifalarni koʻrsatish</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Barcha sahifalar sharhini koʻrsatish</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Printer xossalari</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Vazifa parametrlari</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Qoʻshimcha parametrlar ziddiyati</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Sahifa sozlamalari ziddiyati</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Baʼzi qoʻshimcha parametrlarda ziddiyat bor. Ularni tuzatishni xohlaysizmi?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Sahifa sozlamalarida ziddiyat bor. Ularni tuzatishni xohlaysizmi?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Vazifa</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Oxiri:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yoʻq</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Banner sahifalar</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Tun (18:00 dan 05:59 gacha)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Aniq vaqt</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Hisob-kitob maʼlumotlari:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Rejalashtirilgan chop etish:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Maxfiy</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Oʻta maxfiy</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Boshi:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Kunduz (06:00 dan 17:59 gacha)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Ikkinchi smena (16:00 dan 23:59 gacha)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Vazifani boshqarish</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Dam olish kunlari (shanbadan yakshanbagacha)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Tasniflangan</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Uchinchi smena (00:00 dan 07:59 gacha)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Muddatsiz ushlab turish</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Darhol chop etish</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Konfidensial</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Vazifa ustuvorligi:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Tasniflanmagan</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Qayd</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Xat / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Yuridik</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Konvert Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Arxitektura A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Arxitektura B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Arxitektura C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Arxitektura D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Arxitektura E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Kengaytirilgan xat</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Kichik xat</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Konvert You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Konvert US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Konvert US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Konvert US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Konvert US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Konvert PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Konvert PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Konvert PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Konvert PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Konvert PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Konvert PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Konvert PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Konvert PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Konvert PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Konvert C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Konvert DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Konvert B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Konvert B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Konvert B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Konvert C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Konvert C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Konvert C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Konvert C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Konvert C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Konvert C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Konvert C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Konvert C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Ijroiya (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maxsus</translation>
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
        <translation>Chorak varaq</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K katta</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Ijroiya (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Pochta kartasi</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Taklifnoma konverti</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Konvert Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Konvert Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Hisobot varaqasi</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Nemis buklanadigan qogʻoz (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Konvert PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Konvert Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Konvert Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Konvert US 9</translation>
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
        <translation>AQSh buklanadigan qogʻoz (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Nemis yuridik buklanadigan qogʻoz (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Maxsus (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Maxsus (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Maxsus (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Maxsus (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Maxsus (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Maxsus (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Kattalashtirilgan xat</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Kengaytirilgan tabloid</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Italyan konverti</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Qoʻsh pochta kartasi</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Kengaytirilgan yuridik</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Foliant (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Hisob daftari / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Shaxsiy konvert</translation>
    </message>
</context>
</TS>
