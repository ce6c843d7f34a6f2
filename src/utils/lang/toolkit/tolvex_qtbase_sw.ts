<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Hifadhi Zote</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Fungua</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ndiyo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ndiyo kwa &amp;Zote</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hapana</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Hapana kwa Z&amp;ote</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Komesha</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Jaribu Tena</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Puuza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tupa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Msaada</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tekeleza</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka Upya</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rejesha Chaguo-msingi</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Sawa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Hifadhi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Funga</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Ghairi</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Funga bila Kuhifadhi</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Tafuta katika:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Jina la faili:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Aina za faili:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Fungua</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Fungua</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Hifadhi</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Hifadhi Kama</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Chagua</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Tafuta Saraka</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Mbele</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Saraka Mzazi</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Unda Folda Mpya</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Unda Folda Mpya</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folda Mpya</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Folda Mpya</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Mwonekano wa Orodha</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Mwonekano wa Kina</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Saraka:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faili Zote (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili Zote (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Saraka</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Badilisha jina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Futa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Onyesha faili &amp;zilizofichwa</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Maeneo ya Karibuni</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Rudi nyuma</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Nenda mbele</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Nenda kwenye saraka mzazi</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Badili hadi mwonekano wa orodha</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Badili hadi mwonekano wa kina</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 tayari ipo.
Unataka kuibadilisha?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Faili haikupatikana.
Tafadhali hakikisha jina sahihi la faili limetolewa.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Saraka haikupatikana.
Tafadhali hakikisha jina sahihi la saraka limetolewa.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Una uhakika unataka kufuta '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' imelindwa dhidi ya kuandikwa.
Unataka kuifuta hata hivyo?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Imeshindwa kufuta saraka.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tarehe ya Kubadilishwa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompyuta</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kompyuta</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Weka thamani:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Tendua</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rudia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ka&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Nakili</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Bandika</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chagua Zote</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Tendua</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rudia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ka&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Nakili</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Bandika</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chagua Zote</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Chagua Zote</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Onyesha Maelezo...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ficha Maelezo...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Piga chapa</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Piga chapa</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Chaguo &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Chaguo &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Piga chapa kwenye faili (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Faili ya ndani</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Andika faili ya PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Kurasa Zote</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Kurasa za Witiri</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Kurasa za Shufwa</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 tayari ipo.
Unataka kuiandika upya?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ni saraka.
Tafadhali chagua jina jingine la faili.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Faili %1 haiwezi kuandikwa.
Tafadhali chagua jina jingine la faili.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Piga chapa kwenye faili ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Ufafanuzi Batili wa Kurasa</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Thamani ya 'Kuanzia' haiwezi kuwa kubwa kuliko thamani ya 'Hadi'.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Kushoto kwenda Kulia, Juu kwenda Chini</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Kulia kwenda Kushoto, Chini kwenda Juu</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Chaguo &apos;Kurasa kwa Karatasi&apos; na &apos;Seti ya Kurasa&apos; haziwezi kutumika pamoja.
Tafadhali zima mojawapo ya chaguo hizo.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Kushoto kwenda Kulia, Chini kwenda Juu</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Kuna migongano katika mipangilio ya kupiga chapa pande mbili. Je, unataka kuirekebisha?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 haifuati sintaksia sahihi. Tafadhali tumia &apos;,&apos; kutenganisha masafa na kurasa, &apos;-&apos; kubainisha masafa, na hakikisha kwamba masafa hayaingiliani.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Kulia kwenda Kushoto, Juu kwenda Chini</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Chini kwenda Juu, Kushoto kwenda Kulia</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Migongano ya Mipangilio ya Pande Mbili</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Chini kwenda Juu, Kulia kwenda Kushoto</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Juu kwenda Chini, Kushoto kwenda Kulia</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Juu kwenda Chini, Kulia kwenda Kushoto</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printa</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Jina:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Mahali:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Aina:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Faili ya matokeo:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Sifa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Onyesho la kukagua</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Nakala</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Nakala:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Kurasa za kupiga chapa</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Piga chapa zote</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Kurasa kuanzia</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hadi</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Ukurasa wa Sasa</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Uteuzi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Chaguo</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Mipangilio ya Matokeo</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Panga kwa mpangilio</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Kinyume</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Hali ya Rangi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Rangi</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Kijivu</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kupiga chapa pande mbili</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Imezimwa</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Kufunga upande mrefu</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kufunga upande mfupi</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Seti ya kurasa:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Kurasa</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Bainisha kurasa au masafa yaliyotenganishwa kwa koma. Masafa hubainishwa kwa namba mbili zilizotenganishwa kwa kistari. Mfano: 3,5-7,9 hupiga chapa kurasa 3, 5, 6, 7 na 9.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Ukurasa</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Mahiri</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Kuna migongano katika baadhi ya chaguo. Tafadhali irekebishe.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Karatasi</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Ukubwa wa ukurasa:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Upana:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Urefu:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Chanzo cha karatasi:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Mwelekeo</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Wima</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Mlalo</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Pambizo</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Mpangilio wa Ukurasa</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Kurasa kwa kila karatasi:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Mpangilio wa kurasa:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimita (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inchi (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Pointi (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>pambizo la chini</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>pambizo la kulia</translation>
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
        <translation>pambizo la juu</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>pambizo la kushoto</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Wima Kinyume</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Mlalo Kinyume</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Onyesho kabla ya kupiga chapa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Piga chapa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Ukurasa unaofuata</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Ukurasa uliotangulia</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Ukurasa wa kwanza</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ukurasa wa mwisho</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Tosheleza upana</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Tosheleza ukurasa</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Kuza</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Punguza</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Wima</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Mlalo</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Mpangilio wa ukurasa</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mpangilio wa ukurasa</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Hamisha kwenda PDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Onyesha ukurasa mmoja</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Onyesha kurasa zinazotazamana</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Onyesha muhtasari wa kurasa zote</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Sifa za Printa</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Chaguo za Kazi</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Migongano ya Chaguo Mahiri</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Migongano ya Mpangilio wa Ukurasa</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Kuna migongano katika baadhi ya chaguo mahiri. Je, unataka kuirekebisha?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Kuna migongano katika chaguo za mpangilio wa ukurasa. Je, unataka kuirekebisha?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Kazi</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Mwisho:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Kurasa za Bango</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Usiku (18:00 hadi 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Wakati Maalum</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Taarifa za malipo:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Kupiga chapa kulikopangwa:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Siri</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Siri Kuu</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Mwanzo:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Mchana (06:00 hadi 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Zamu ya Pili (16:00 hadi 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Udhibiti wa Kazi</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Wikendi (Jumamosi hadi Jumapili)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Kawaida</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Imeainishwa</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Zamu ya Tatu (00:00 hadi 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Shikilia Bila Kikomo</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Piga Chapa Mara Moja</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Ya Faragha</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Kipaumbele cha kazi:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Haijaainishwa</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Dokezo</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Barua / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Kisheria</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Bahasha Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Msanifu A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Msanifu B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Msanifu C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Msanifu D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Msanifu E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Barua Ziada</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Barua Ndogo</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Bahasha You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Bahasha US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Bahasha US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Bahasha US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Bahasha US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Bahasha PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Bahasha PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Bahasha PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Bahasha PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Bahasha PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Bahasha PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Bahasha PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Bahasha PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Bahasha PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Bahasha C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Bahasha DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Bahasha B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Bahasha B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Bahasha B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Bahasha C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Bahasha C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Bahasha C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Bahasha C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Bahasha C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Bahasha C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Bahasha C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Bahasha C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Kiofisi (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Maalum</translation>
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
        <translation>Robo</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Kubwa</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Kiofisi (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Postikadi</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloidi / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Bahasha ya Mwaliko</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Bahasha Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Bahasha Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Taarifa</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Mkunjo wa Kijerumani (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Bahasha PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Bahasha Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Bahasha Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Bahasha US 9</translation>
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
        <translation>Mkunjo wa Marekani (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Mkunjo wa Kisheria wa Kijerumani (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Maalum (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Maalum (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Maalum (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Maalum (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Maalum (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Maalum (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Barua Plasi</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloidi Ziada</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Bahasha ya Kiitaliano</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Postikadi Mbili</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Kisheria Ziada</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Leja / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Bahasha Binafsi</translation>
    </message>
</context>
</TS>
