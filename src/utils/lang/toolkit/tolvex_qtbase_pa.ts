<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>ਸਭ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ਹਾਂ</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>ਸਭ ਲਈ ਹਾਂ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ਨਹੀਂ</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>ਸਭ ਲਈ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ਰੋਕੋ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ਮੁੜ ਕੋਸ਼ਿਸ਼ ਕਰੋ</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>ਅਣਡਿੱਠਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ਛੱਡ ਦਿਓ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ਮਦਦ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>ਲਾਗੂ ਕਰੋ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ਮੁੜ ਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>ਮੂਲ ਮੁੱਲ ਬਹਾਲ ਕਰੋ</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>ਸੰਭਾਲੇ ਬਿਨਾਂ ਬੰਦ ਕਰੋ</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>ਇਸ ਵਿੱਚ ਦੇਖੋ:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ਫ਼ਾਈਲ ਦਾ ਨਾਂ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ਫ਼ਾਈਲ ਦੀਆਂ ਕਿਸਮਾਂ:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ਇਸ ਨਾਂ ਨਾਲ ਸੰਭਾਲੋ</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ਡਾਇਰੈਕਟਰੀ ਲੱਭੋ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ਪਿੱਛੇ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ਅੱਗੇ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ਉੱਪਰਲੀ ਡਾਇਰੈਕਟਰੀ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>ਨਵਾਂ ਫੋਲਡਰ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ਨਵਾਂ ਫੋਲਡਰ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>ਨਵਾਂ ਫੋਲਡਰ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>ਨਵਾਂ ਫੋਲਡਰ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>ਸੂਚੀ ਝਲਕ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>ਵੇਰਵਾ ਝਲਕ</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ਡਾਇਰੈਕਟਰੀ:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ਸਾਰੀਆਂ ਫ਼ਾਈਲਾਂ (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ਸਾਰੀਆਂ ਫ਼ਾਈਲਾਂ (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ਡਾਇਰੈਕਟਰੀਆਂ</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>ਨਾਂ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>ਲੁਕੀਆਂ ਫ਼ਾਈਲਾਂ ਦਿਖਾਓ</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>ਹਾਲੀਆ ਥਾਵਾਂ</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ਪਿੱਛੇ ਜਾਓ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>ਅੱਗੇ ਜਾਓ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ਉੱਪਰਲੀ ਡਾਇਰੈਕਟਰੀ ਵਿੱਚ ਜਾਓ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>ਸੂਚੀ ਝਲਕ ਉੱਤੇ ਜਾਓ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>ਵੇਰਵਾ ਝਲਕ ਉੱਤੇ ਜਾਓ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ।
ਕੀ ਤੁਸੀਂ ਇਸ ਨੂੰ ਬਦਲਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ਫ਼ਾਈਲ ਨਹੀਂ ਲੱਭੀ।
ਕਿਰਪਾ ਕਰਕੇ ਜਾਂਚੋ ਕਿ ਫ਼ਾਈਲ ਦਾ ਸਹੀ ਨਾਂ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ਡਾਇਰੈਕਟਰੀ ਨਹੀਂ ਲੱਭੀ।
ਕਿਰਪਾ ਕਰਕੇ ਜਾਂਚੋ ਕਿ ਡਾਇਰੈਕਟਰੀ ਦਾ ਸਹੀ ਨਾਂ ਦਿੱਤਾ ਗਿਆ ਹੈ।</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>ਕੀ ਤੁਸੀਂ ਸੱਚਮੁੱਚ '%1' ਨੂੰ ਮਿਟਾਉਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' ਲਿਖਣ ਤੋਂ ਸੁਰੱਖਿਅਤ ਹੈ।
ਕੀ ਤੁਸੀਂ ਫਿਰ ਵੀ ਇਸ ਨੂੰ ਮਿਟਾਉਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ਡਾਇਰੈਕਟਰੀ ਮਿਟਾਈ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ਫ਼ਾਈਲਾਂ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ਹਟਾਓ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>ਨਾਂ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ਆਕਾਰ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ਕਿਸਮ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>ਕਿਸਮ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>ਸੋਧ ਦੀ ਮਿਤੀ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>ਕੰਪਿਊਟਰ</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>ਕੰਪਿਊਟਰ</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>ਇੱਕ ਮੁੱਲ ਦਰਜ ਕਰੋ:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ਵਾਪਸ ਕਰੋ</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ਮੁੜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ਕੱਟੋ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ਚਿਪਕਾਓ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ਸਭ ਚੁਣੋ</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ਵਾਪਸ ਕਰੋ</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ਮੁੜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ਕੱਟੋ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ਚਿਪਕਾਓ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ਸਭ ਚੁਣੋ</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>ਸਭ ਚੁਣੋ</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>ਵੇਰਵੇ ਦਿਖਾਓ...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>ਵੇਰਵੇ ਲੁਕਾਓ...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>ਛਾਪੋ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>ਛਾਪੋ</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>ਚੋਣਾਂ &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>ਚੋਣਾਂ &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ਫ਼ਾਈਲ ਵਿੱਚ ਛਾਪੋ (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>ਸਥਾਨਕ ਫ਼ਾਈਲ</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ਫ਼ਾਈਲ ਲਿਖੋ</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>ਸਾਰੇ ਸਫ਼ੇ</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>ਟਾਂਕ ਸਫ਼ੇ</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>ਜਿਸਤ ਸਫ਼ੇ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ਪਹਿਲਾਂ ਹੀ ਮੌਜੂਦ ਹੈ।
ਕੀ ਤੁਸੀਂ ਇਸ ਉੱਤੇ ਲਿਖਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ਇੱਕ ਡਾਇਰੈਕਟਰੀ ਹੈ।
ਕਿਰਪਾ ਕਰਕੇ ਕੋਈ ਹੋਰ ਫ਼ਾਈਲ ਨਾਂ ਚੁਣੋ।</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ਫ਼ਾਈਲ %1 ਵਿੱਚ ਲਿਖਿਆ ਨਹੀਂ ਜਾ ਸਕਦਾ।
ਕਿਰਪਾ ਕਰਕੇ ਕੋਈ ਹੋਰ ਫ਼ਾਈਲ ਨਾਂ ਚੁਣੋ।</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ਫ਼ਾਈਲ ਵਿੱਚ ਛਾਪੋ ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>ਸਫ਼ਿਆਂ ਦੀ ਗ਼ਲਤ ਪਰਿਭਾਸ਼ਾ</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'ਤੋਂ' ਦਾ ਮੁੱਲ 'ਤੱਕ' ਦੇ ਮੁੱਲ ਤੋਂ ਵੱਡਾ ਨਹੀਂ ਹੋ ਸਕਦਾ।</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>ਪ੍ਰਿੰਟਰ</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>ਨਾਂ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ਟਿਕਾਣਾ:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ਕਿਸਮ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>ਆਉਟਪੁੱਟ ਫ਼ਾਈਲ:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>ਗੁਣ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ਝਲਕ</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>ਕਾਪੀਆਂ</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>ਕਾਪੀਆਂ:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>ਛਪਾਈ ਦੀ ਹੱਦ</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>ਸਭ ਛਾਪੋ</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>ਸਫ਼ੇ</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ਤੋਂ</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>ਮੌਜੂਦਾ ਸਫ਼ਾ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>ਚੁਣਿਆ ਹਿੱਸਾ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ਚੋਣਾਂ</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>ਆਉਟਪੁੱਟ ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ਤਰਤੀਬ ਨਾਲ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>ਉਲਟ ਤਰਤੀਬ</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>ਰੰਗ ਮੋਡ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ਰੰਗਦਾਰ</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>ਸਲੇਟੀ</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>ਦੋਵੇਂ ਪਾਸੇ ਛਪਾਈ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ਬੰਦ</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>ਲੰਮੇ ਪਾਸੇ ਜਿਲਦ</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>ਛੋਟੇ ਪਾਸੇ ਜਿਲਦ</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>ਸਫ਼ਿਆਂ ਦਾ ਸਮੂਹ:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ਸਫ਼ੇ</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>ਸਫ਼ਾ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ਉੱਨਤ</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>ਕਾਗ਼ਜ਼</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>ਸਫ਼ੇ ਦਾ ਆਕਾਰ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>ਚੌੜਾਈ:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ਉਚਾਈ:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>ਕਾਗ਼ਜ਼ ਦਾ ਸਰੋਤ:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>ਦਿਸ਼ਾ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ਖੜ੍ਹਾ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ਲੇਟਵਾਂ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>ਹਾਸ਼ੀਏ</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>ਸਫ਼ਾ ਖਾਕਾ</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>ਹਰ ਸ਼ੀਟ ਉੱਤੇ ਸਫ਼ੇ:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>ਸਫ਼ਿਆਂ ਦੀ ਤਰਤੀਬ:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>ਆਪਣੀ ਮਰਜ਼ੀ ਦਾ</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>ਮਿਲੀਮੀਟਰ (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>ਇੰਚ (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>ਪੁਆਇੰਟ (pt)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>ਛਪਾਈ ਝਲਕ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ਛਾਪੋ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>ਅਗਲਾ ਸਫ਼ਾ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>ਪਿਛਲਾ ਸਫ਼ਾ</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>ਪਹਿਲਾ ਸਫ਼ਾ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>ਆਖ਼ਰੀ ਸਫ਼ਾ</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>ਚੌੜਾਈ ਮੁਤਾਬਕ</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>ਸਫ਼ੇ ਮੁਤਾਬਕ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ਵੱਡਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ਛੋਟਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ਖੜ੍ਹਾ</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ਲੇਟਵਾਂ</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>ਸਫ਼ਾ ਸੈੱਟਅੱਪ</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>ਸਫ਼ਾ ਸੈੱਟਅੱਪ</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF ਵਿੱਚ ਨਿਰਯਾਤ ਕਰੋ</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>ਇੱਕ ਸਫ਼ਾ ਦਿਖਾਓ</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>ਆਹਮੋ-ਸਾਹਮਣੇ ਸਫ਼ੇ ਦਿਖਾਓ</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>ਸਾਰੇ ਸਫ਼ਿਆਂ ਦਾ ਝਾਤ ਦਿਖਾਓ</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>ਪ੍ਰਿੰਟਰ ਦੇ ਗੁਣ</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>ਕੰਮ ਦੀਆਂ ਚੋਣਾਂ</translation>
    </message>
</context>
</TS>
