<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>സംരക്ഷിക്കുക</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>എല്ലാം സംരക്ഷിക്കുക</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>തുറക്കുക</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>അതെ</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>എല്ലാറ്റിനും അതെ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ഇല്ല</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>എല്ലാറ്റിനും ഇല്ല</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>നിർത്തുക</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>അവഗണിക്കുക</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>അടയ്ക്കുക</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ഉപേക്ഷിക്കുക</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>സഹായം</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>പ്രയോഗിക്കുക</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>പുനഃസജ്ജമാക്കുക</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>സ്ഥിരസ്ഥിതികൾ പുനഃസ്ഥാപിക്കുക</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>സംരക്ഷിക്കുക</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>അടയ്ക്കുക</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>സംരക്ഷിക്കാതെ അടയ്ക്കുക</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>ഇവിടെ നോക്കുക:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ഫയലിന്റെ പേര്:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ഫയൽ തരങ്ങൾ:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>തുറക്കുക</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>തുറക്കുക</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>സംരക്ഷിക്കുക</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ഇങ്ങനെ സംരക്ഷിക്കുക</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ഡയറക്ടറി കണ്ടെത്തുക</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>പിന്നോട്ട്</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>മുന്നോട്ട്</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>മുകളിലെ ഡയറക്ടറി</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>പുതിയ ഫോൾഡർ സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>പുതിയ ഫോൾഡർ സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>പുതിയ ഫോൾഡർ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>പുതിയ ഫോൾഡർ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>പട്ടിക കാഴ്ച</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>വിശദ കാഴ്ച</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ഡയറക്ടറി:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>എല്ലാ ഫയലുകളും (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>എല്ലാ ഫയലുകളും (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ഡയറക്ടറികൾ</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>പേരുമാറ്റുക</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>മറച്ച ഫയലുകൾ കാണിക്കുക</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>സമീപകാല സ്ഥലങ്ങൾ</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>പിന്നോട്ട് പോകുക</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>മുന്നോട്ട് പോകുക</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>മുകളിലെ ഡയറക്ടറിയിലേക്ക് പോകുക</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>പട്ടിക കാഴ്ചയിലേക്ക് മാറുക</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>വിശദ കാഴ്ചയിലേക്ക് മാറുക</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ഇതിനകം നിലവിലുണ്ട്.
അത് മാറ്റിസ്ഥാപിക്കണോ?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ഫയൽ കണ്ടെത്തിയില്ല.
ശരിയായ ഫയൽ പേരാണോ നൽകിയതെന്ന് പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ഡയറക്ടറി കണ്ടെത്തിയില്ല.
ശരിയായ ഡയറക്ടറി പേരാണോ നൽകിയതെന്ന് പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>'%1' ഇല്ലാതാക്കണമെന്ന് ഉറപ്പാണോ?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' എഴുതുന്നതിൽനിന്ന് സംരക്ഷിച്ചിരിക്കുന്നു.
എന്നാലും അത് ഇല്ലാതാക്കണോ?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ഡയറക്ടറി ഇല്ലാതാക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ഫയലുകൾ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>നീക്കംചെയ്യുക</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>വലിപ്പം</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>മാറ്റിയ തീയതി</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>കമ്പ്യൂട്ടർ</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>കമ്പ്യൂട്ടർ</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>ഒരു മൂല്യം നൽകുക:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>പഴയപടിയാക്കുക</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>വീണ്ടും ചെയ്യുക</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>മുറിക്കുക</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>പകർത്തുക</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ഒട്ടിക്കുക</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>എല്ലാം തിരഞ്ഞെടുക്കുക</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>പഴയപടിയാക്കുക</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>വീണ്ടും ചെയ്യുക</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>മുറിക്കുക</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>പകർത്തുക</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ഒട്ടിക്കുക</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>എല്ലാം തിരഞ്ഞെടുക്കുക</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>എല്ലാം തിരഞ്ഞെടുക്കുക</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>വിശദാംശങ്ങൾ കാണിക്കുക...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>വിശദാംശങ്ങൾ മറയ്ക്കുക...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>ഐച്ഛികങ്ങൾ &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>ഐച്ഛികങ്ങൾ &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ഫയലിലേക്ക് അച്ചടിക്കുക (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>പ്രാദേശിക ഫയൽ</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ഫയൽ എഴുതുക</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>എല്ലാ പേജുകളും</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>ഒറ്റ പേജുകൾ</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>ഇരട്ട പേജുകൾ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ഇതിനകം നിലവിലുണ്ട്.
അതിനുമേൽ എഴുതണോ?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ഒരു ഡയറക്ടറിയാണ്.
ദയവായി മറ്റൊരു ഫയൽ പേര് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ഫയൽ %1 ലേക്ക് എഴുതാനാവില്ല.
ദയവായി മറ്റൊരു ഫയൽ പേര് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ഫയലിലേക്ക് അച്ചടിക്കുക ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>പേജുകളുടെ നിർവചനം അസാധു</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'മുതൽ' മൂല്യം 'വരെ' മൂല്യത്തെക്കാൾ വലുതാകരുത്.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>പ്രിന്റർ</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>പേര്:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>സ്ഥാനം:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>തരം:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>ഔട്ട്പുട്ട് ഫയൽ:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>ഗുണങ്ങൾ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>മുൻകാഴ്ച</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>പകർപ്പുകൾ</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>പകർപ്പുകൾ:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>അച്ചടി പരിധി</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>എല്ലാം അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>പേജുകൾ</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>നിലവിലെ പേജ്</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>തിരഞ്ഞെടുത്ത ഭാഗം</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ഐച്ഛികങ്ങൾ</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>ഔട്ട്പുട്ട് ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ക്രമത്തിൽ അടുക്കുക</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>വിപരീത ക്രമം</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>നിറ മോഡ്</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>നിറം</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>ചാരനിറം</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>ഇരുവശ അച്ചടി</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ഓഫ്</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>നീളമുള്ള വശത്ത് ബൈൻഡിംഗ്</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>നീളം കുറഞ്ഞ വശത്ത് ബൈൻഡിംഗ്</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>പേജ് കൂട്ടം:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>പേജുകൾ</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>പേജ്</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>വിപുലമായവ</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>കടലാസ്</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>പേജ് വലിപ്പം:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>വീതി:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ഉയരം:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>കടലാസ് ഉറവിടം:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>ദിശ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>നീളത്തിൽ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>വീതിയിൽ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>അരികുകൾ</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>പേജ് വിന്യാസം</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>ഓരോ ഷീറ്റിലും പേജുകൾ:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>പേജ് ക്രമം:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>ഇഷ്ടാനുസൃതം</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>മില്ലിമീറ്റർ (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>ഇഞ്ച് (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>പോയിന്റ് (pt)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>അച്ചടി മുൻകാഴ്ച</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>അടുത്ത പേജ്</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>മുമ്പത്തെ പേജ്</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>ആദ്യ പേജ്</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>അവസാന പേജ്</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>വീതിക്ക് ഒതുക്കുക</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>പേജിന് ഒതുക്കുക</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>വലുതാക്കുക</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ചെറുതാക്കുക</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>നീളത്തിൽ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>വീതിയിൽ</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>പേജ് സജ്ജീകരണം</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>പേജ് സജ്ജീകരണം</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF ആയി കയറ്റുമതി ചെയ്യുക</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>ഒരു പേജ് കാണിക്കുക</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>അഭിമുഖ പേജുകൾ കാണിക്കുക</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>എല്ലാ പേജുകളുടെയും അവലോകനം കാണിക്കുക</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>പ്രിന്ററിന്റെ ഗുണങ്ങൾ</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>ജോലിയുടെ ഐച്ഛികങ്ങൾ</translation>
    </message>
</context>
</TS>
