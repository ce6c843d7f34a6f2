<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ig">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Chekwaa Niile</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mepee</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ee</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ee maka &amp;Niile</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Mba</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Mba maka N&amp;iile</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Kwụsị</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Nwaa Ọzọ</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Leghara anya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tụfuo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Enyemaka</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tinye n'ọrụ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Weghachi Ndabara</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ọ dị mma</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Chekwaa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Mechie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Kagbuo</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Mechie na-echekwaghị</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Lee n'ime:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Aha faịlụ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ụdị faịlụ:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mepee</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Mepee</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Chekwaa</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Chekwaa Dị Ka</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Họrọ</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Chọta Ndekọ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Ihu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ndekọ Nne</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Mepụta Folda Ọhụrụ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Mepụta Folda Ọhụrụ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folda Ọhụrụ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Folda Ọhụrụ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Nlele Ndepụta</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Nlele Nkọwa</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ndekọ:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faịlụ Niile (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faịlụ Niile (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ndekọ</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Gụgharịa aha</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hichapụ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Gosi faịlụ &amp;ezoro ezo</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ebe Ndị Na-adịbeghị Anya</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Laghachi azụ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gaa n'ihu</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gaa na ndekọ nne</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Gbanwee gaa na nlele ndepụta</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Gbanwee gaa na nlele nkọwa</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 dịlarị.
Ị chọrọ idochi ya?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Achọtaghị faịlụ.
Biko lelee na e nyere aha faịlụ ziri ezi.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Achọtaghị ndekọ.
Biko lelee na e nyere aha ndekọ ziri ezi.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Ị ji n'aka na ị chọrọ ihichapụ '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>E chebere '%1' pụọ n'ide ihe.
Ị ka chọrọ ihichapụ ya?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Enweghị ike ihichapụ ndekọ.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faịlụ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Wepụ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Aha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Nha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Ụdị</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Ụdị</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ụbọchị E Gbanwere</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kọmputa</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kọmputa</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Tinye uru:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Megharịa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Megharịa ọzọ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Bee</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Detuo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Mado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Họrọ Niile</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Megharịa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Megharịa ọzọ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Bee</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Detuo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Mado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Họrọ Niile</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Họrọ Niile</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Gosi Nkọwa...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Zoo Nkọwa...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Bipụta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Bipụta</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Nhọrọ &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Nhọrọ &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Bipụta na Faịlụ (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Faịlụ mpaghara</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Dee faịlụ PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Peeji Niile</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Peeji 1, 3, 5…</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Peeji 2, 4, 6…</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 dịlarị.
Ị chọrọ ide n'elu ya?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 bụ ndekọ.
Biko họrọ aha faịlụ ọzọ.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Enweghị ike ide na faịlụ %1.
Biko họrọ aha faịlụ ọzọ.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Bipụta na Faịlụ ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Nkọwa Peeji Na-ezighi Ezi</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Uru 'Site na' enweghị ike ịkarị uru 'Ruo'.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Aka ekpe gaa aka nri, Elu gaa ala</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Aka nri gaa aka ekpe, Ala gaa elu</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Enweghị ike iji nhọrọ &apos;Peeji n&apos;otu mpempe&apos; na &apos;Otu peeji&apos; ọnụ.
Biko gbanyụọ otu n&apos;ime ha.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Aka ekpe gaa aka nri, Ala gaa elu</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Esemokwu dị na ntọala mbipụta n&apos;akụkụ abụọ. Ị chọrọ idozi ha?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 esoghị usoro ziri ezi. Biko jiri &apos;,&apos; kewaa oke na peeji, jiri &apos;-&apos; kọwaa oke, ma hụ na oke anaghị agafe ibe ha.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Aka nri gaa aka ekpe, Elu gaa ala</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ala gaa elu, Aka ekpe gaa aka nri</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Esemokwu Ntọala Mbipụta N&apos;akụkụ Abụọ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ala gaa elu, Aka nri gaa aka ekpe</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Elu gaa ala, Aka ekpe gaa aka nri</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Elu gaa ala, Aka nri gaa aka ekpe</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Igwe mbipụta</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Aha:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ebe:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Ụdị:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Faịlụ mmepụta:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Njirimara</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Nlele mbụ</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Mbipụta</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Ọnụọgụ mbipụta:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Oke mbipụta</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Bipụta niile</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Peeji site na</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ruo</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Peeji Ugbu a</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Ihe A Họrọ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Nhọrọ</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ntọala Mmepụta</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Hazie n'usoro</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Tụgharịa</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Ọnọdụ Agba</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Agba</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Agba ntụ</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Mbipụta N'akụkụ Abụọ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gbanyụọ</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Njikọ n'akụkụ ogologo</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Njikọ n'akụkụ mkpụmkpụ</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Otu peeji:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Peeji</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Kọwaa peeji ma ọ bụ oke e ji rịkọm kewaa. A na-akọwa oke site na nọmba abụọ e ji akara njikọ kewaa. Dịka: 3,5-7,9 na-ebipụta peeji 3, 5, 6, 7 na 9.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Peeji</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Nke Dị Elu</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Esemokwu dị n&apos;ụfọdụ nhọrọ. Biko dozie ha.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Akwụkwọ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Nha peeji:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Obosara:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ogologo:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Isi akwụkwọ:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ntụziaka</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kwụ ọtọ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Dina ala</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Oke akụkụ</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Nhazi Peeji</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Peeji n'otu mpempe:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Usoro peeji:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nke ahaziri</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimita (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inch (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Ntụpọ (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>oke akụkụ ala</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>oke akụkụ aka nri</translation>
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
        <translation>oke akụkụ elu</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>oke akụkụ aka ekpe</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Kwụ ọtọ tụgharịrị</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Dina ala tụgharịrị</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Nlele Mbipụta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Bipụta</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Peeji na-esote</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Peeji gara aga</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Peeji mbụ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Peeji ikpeazụ</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Dabara obosara</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Dabara peeji</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mee ka ọ buo ibu</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Mee ka ọ dị obere</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kwụ ọtọ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Dina ala</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Ntọala peeji</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Ntọala peeji</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Bupụ gaa na PDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Gosi otu peeji</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Gosi peeji chere ihu</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Gosi nchịkọta peeji niile</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Njirimara Igwe Mbipụta</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Nhọrọ Ọrụ</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Esemokwu Nhọrọ Dị Elu</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Esemokwu Nhazi Peeji</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Esemokwu dị n&apos;ụfọdụ nhọrọ dị elu. Ị chọrọ idozi ha?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Esemokwu dị na nhọrọ nhazi peeji. Ị chọrọ idozi ha?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Ọrụ</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Njedebe:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ọ dịghị</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Peeji Ọkọlọtọ</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Abalị (18:00 ruo 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Oge A Kapịrị Ọnụ</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Ozi ịkwụ ụgwọ:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Mbipụta a haziri oge ya:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Nzuzo</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Nzuzo Kachasị</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Mmalite:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Ehihie (06:00 ruo 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Oge Ọrụ Nke Abụọ (16:00 ruo 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Njikwa Ọrụ</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Ngwụcha Izu (Satọdee ruo Sọnde)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Nke nkịtị</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Nke ekewapụtara</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Oge Ọrụ Nke Atọ (00:00 ruo 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Jide Ruo Mgbe Ebighi Ebi</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Bipụta Ozugbo</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Nke nzuzo</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Ọkwa ọrụ:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Nke ekewapụtaghị</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Ndetu</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Akwụkwọ Ozi / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Iwu</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Envelopu Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Onye Na-ese Ụlọ A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Onye Na-ese Ụlọ B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Onye Na-ese Ụlọ C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Onye Na-ese Ụlọ D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Onye Na-ese Ụlọ E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Akwụkwọ Ozi Karịrị</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Akwụkwọ Ozi Nta</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Envelopu You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Envelopu US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Envelopu US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Envelopu US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Envelopu US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Envelopu PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Envelopu PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Envelopu PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Envelopu PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Envelopu PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Envelopu PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Envelopu PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Envelopu PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Envelopu PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Envelopu C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Envelopu DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Envelopu B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Envelopu B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Envelopu B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Envelopu C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Envelopu C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Envelopu C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Envelopu C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Envelopu C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Envelopu C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Envelopu C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Envelopu C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Onye Isi (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Nke ahaziri</translation>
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
        <translation>Kwato</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Ukwu</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Onye Isi (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Kaadị Nzipu</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Envelopu Oku</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Envelopu Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Envelopu Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Nkwupụta</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Mpịachi Jamanị (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Envelopu PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Envelopu Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Envelopu Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Envelopu US 9</translation>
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
        <translation>Mpịachi US (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Mpịachi Jamanị Iwu (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Nke ahaziri (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Nke ahaziri (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Nke ahaziri (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Nke ahaziri (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Nke ahaziri (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Nke ahaziri (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Akwụkwọ Ozi Gbakwunyere</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid Karịrị</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Envelopu Ịtalịan</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Kaadị Nzipu Okpukpu Abụọ</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Iwu Karịrị</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Akwụkwọ Ndekọ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Envelopu Nke Onwe</translation>
    </message>
</context>
</TS>
