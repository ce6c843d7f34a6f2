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
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>ഇടത്തുനിന്ന് വലത്തേക്ക്, മുകളിൽനിന്ന് താഴേക്ക്</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>വലത്തുനിന്ന് ഇടത്തേക്ക്, താഴെനിന്ന് മുകളിലേക്ക്</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;ഓരോ ഷീറ്റിലും പേജുകൾ&apos;, &apos;പേജ് കൂട്ടം&apos; എന്നീ ഐച്ഛികങ്ങൾ ഒരുമിച്ച് ഉപയോഗിക്കാനാവില്ല.
ദയവായി അവയിലൊന്ന് ഓഫ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>ഇടത്തുനിന്ന് വലത്തേക്ക്, താഴെനിന്ന് മുകളിലേക്ക്</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>ഇരുവശ അച്ചടി ക്രമീകരണങ്ങളിൽ പൊരുത്തക്കേടുകളുണ്ട്. അവ പരിഹരിക്കണോ?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ശരിയായ ഘടനയിലല്ല. പരിധികളും പേജുകളും വേർതിരിക്കാൻ &apos;,&apos; ഉം പരിധി നിർവചിക്കാൻ &apos;-&apos; ഉം ഉപയോഗിക്കുക, പരിധികൾ പരസ്പരം കവിയുന്നില്ലെന്ന് ഉറപ്പാക്കുക.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>വലത്തുനിന്ന് ഇടത്തേക്ക്, മുകളിൽനിന്ന് താഴേക്ക്</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>താഴെനിന്ന് മുകളിലേക്ക്, ഇടത്തുനിന്ന് വലത്തേക്ക്</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>ഇരുവശ അച്ചടി ക്രമീകരണങ്ങളിലെ പൊരുത്തക്കേടുകൾ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>താഴെനിന്ന് മുകളിലേക്ക്, വലത്തുനിന്ന് ഇടത്തേക്ക്</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>മുകളിൽനിന്ന് താഴേക്ക്, ഇടത്തുനിന്ന് വലത്തേക്ക്</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>മുകളിൽനിന്ന് താഴേക്ക്, വലത്തുനിന്ന് ഇടത്തേക്ക്</translation>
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
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>കോമ കൊണ്ട് വേർതിരിച്ച പേജുകളോ പരിധികളോ നൽകുക. ഹൈഫൻ കൊണ്ട് വേർതിരിച്ച രണ്ട് സംഖ്യകളാണ് ഒരു പരിധി. ഉദാ: 3,5-7,9 പേജുകൾ 3, 5, 6, 7, 9 അച്ചടിക്കുന്നു.</translation>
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
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>ചില ഐച്ഛികങ്ങളിൽ പൊരുത്തക്കേടുകളുണ്ട്. ദയവായി അവ പരിഹരിക്കുക.</translation>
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
    <message>
        <source>bottom margin</source>
        <translation>താഴത്തെ അരിക്</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>വലത്തെ അരിക്</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>പൈക്ക (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ഡിഡോ (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>മുകളിലെ അരിക്</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ഇടത്തെ അരിക്</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>സിസറോ (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>തലതിരിഞ്ഞ നീളത്തിൽ</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>തലതിരിഞ്ഞ വീതിയിൽ</translation>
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
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>വിപുലമായ ഐച്ഛികങ്ങളിലെ പൊരുത്തക്കേടുകൾ</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>പേജ് സജ്ജീകരണത്തിലെ പൊരുത്തക്കേടുകൾ</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>ചില വിപുലമായ ഐച്ഛികങ്ങളിൽ പൊരുത്തക്കേടുകളുണ്ട്. അവ പരിഹരിക്കണോ?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>പേജ് സജ്ജീകരണ ഐച്ഛികങ്ങളിൽ പൊരുത്തക്കേടുകളുണ്ട്. അവ പരിഹരിക്കണോ?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>ജോലി</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>അവസാനം:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>ബാനർ പേജുകൾ</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>രാത്രി (18:00 മുതൽ 05:59 വരെ)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>നിശ്ചിത സമയം</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>ബില്ലിംഗ് വിവരം:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>ഷെഡ്യൂൾ ചെയ്ത അച്ചടി:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>രഹസ്യം</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>അതീവ രഹസ്യം</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>ആരംഭം:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>പകൽ (06:00 മുതൽ 17:59 വരെ)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>രണ്ടാം ഷിഫ്റ്റ് (16:00 മുതൽ 23:59 വരെ)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>ജോലി നിയന്ത്രണം</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>വാരാന്ത്യം (ശനി മുതൽ ഞായർ വരെ)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>സാധാരണം</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>ക്ലാസിഫൈഡ്</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>മൂന്നാം ഷിഫ്റ്റ് (00:00 മുതൽ 07:59 വരെ)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>അനിശ്ചിതമായി തടഞ്ഞുവെക്കുക</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>ഉടൻ അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>രഹസ്യാത്മകം</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>ജോലിയുടെ മുൻഗണന:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>അൺക്ലാസിഫൈഡ്</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>നോട്ട്</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>ലെറ്റർ / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>ലീഗൽ</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>കവർ Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>ആർക്കിടെക്റ്റ് A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>ആർക്കിടെക്റ്റ് B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>ആർക്കിടെക്റ്റ് C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>ആർക്കിടെക്റ്റ് D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>ആർക്കിടെക്റ്റ് E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>ലെറ്റർ എക്സ്ട്രാ</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>ലെറ്റർ ചെറുത്</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>കവർ You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>കവർ US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>കവർ US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>കവർ US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>കവർ US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>കവർ PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>കവർ PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>കവർ PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>കവർ PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>കവർ PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>കവർ PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>കവർ PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>കവർ PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>കവർ PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>കവർ C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>കവർ DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>കവർ B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>കവർ B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>കവർ B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>കവർ C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>കവർ C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>കവർ C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>കവർ C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>കവർ C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>കവർ C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>കവർ C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>കവർ C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>എക്സിക്യൂട്ടീവ് (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>ഇഷ്ടാനുസൃതം</translation>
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
        <translation>ക്വാർട്ടോ</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K വലുത്</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>എക്സിക്യൂട്ടീവ് (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>പോസ്റ്റ്കാർഡ്</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ടാബ്ലോയിഡ് / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>കവർ ക്ഷണക്കത്ത്</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>കവർ Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>കവർ Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>സ്റ്റേറ്റ്മെന്റ്</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>ഫാൻ-ഫോൾഡ് ജർമൻ (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>കവർ PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>കവർ Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>കവർ Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>കവർ US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>സൂപ്പർ A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>സൂപ്പർ B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>ഫാൻ-ഫോൾഡ് US (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>ഫാൻ-ഫോൾഡ് ജർമൻ ലീഗൽ (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>ഇഷ്ടാനുസൃതം (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>ഇഷ്ടാനുസൃതം (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>ഇഷ്ടാനുസൃതം (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>ഇഷ്ടാനുസൃതം (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>ഇഷ്ടാനുസൃതം (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>ഇഷ്ടാനുസൃതം (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>ലെറ്റർ പ്ലസ്</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ടാബ്ലോയിഡ് എക്സ്ട്രാ</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>കവർ ഇറ്റാലിയൻ</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>ഇരട്ട പോസ്റ്റ്കാർഡ്</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>ലീഗൽ എക്സ്ട്രാ</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ഫോളിയോ (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>ലെഡ്ജർ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>കവർ വ്യക്തിഗതം</translation>
    </message>
</context>
</TS>
