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
</context>
</TS>
