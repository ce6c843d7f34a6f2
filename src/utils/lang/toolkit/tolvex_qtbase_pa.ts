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
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>ਖੱਬੇ ਤੋਂ ਸੱਜੇ, ਉੱਪਰ ਤੋਂ ਹੇਠਾਂ</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>ਸੱਜੇ ਤੋਂ ਖੱਬੇ, ਹੇਠਾਂ ਤੋਂ ਉੱਪਰ</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;ਹਰ ਸ਼ੀਟ ਉੱਤੇ ਸਫ਼ੇ&apos; ਅਤੇ &apos;ਸਫ਼ਿਆਂ ਦਾ ਸਮੂਹ&apos; ਚੋਣਾਂ ਇਕੱਠੀਆਂ ਨਹੀਂ ਵਰਤੀਆਂ ਜਾ ਸਕਦੀਆਂ।
ਕਿਰਪਾ ਕਰਕੇ ਇਹਨਾਂ ਵਿੱਚੋਂ ਇੱਕ ਚੋਣ ਬੰਦ ਕਰੋ।</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>ਖੱਬੇ ਤੋਂ ਸੱਜੇ, ਹੇਠਾਂ ਤੋਂ ਉੱਪਰ</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>ਦੋਵੇਂ ਪਾਸੇ ਛਪਾਈ ਦੀਆਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਟਕਰਾਅ ਹੈ। ਕੀ ਤੁਸੀਂ ਇਹਨਾਂ ਨੂੰ ਠੀਕ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ਸਹੀ ਬਣਤਰ ਵਿੱਚ ਨਹੀਂ ਹੈ। ਰੇਂਜਾਂ ਅਤੇ ਸਫ਼ਿਆਂ ਨੂੰ ਵੱਖ ਕਰਨ ਲਈ &apos;,&apos; ਅਤੇ ਰੇਂਜ ਦੱਸਣ ਲਈ &apos;-&apos; ਵਰਤੋ, ਅਤੇ ਧਿਆਨ ਰੱਖੋ ਕਿ ਰੇਂਜਾਂ ਇੱਕ-ਦੂਜੇ ਵਿੱਚ ਨਾ ਆਉਣ।</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>ਸੱਜੇ ਤੋਂ ਖੱਬੇ, ਉੱਪਰ ਤੋਂ ਹੇਠਾਂ</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>ਹੇਠਾਂ ਤੋਂ ਉੱਪਰ, ਖੱਬੇ ਤੋਂ ਸੱਜੇ</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>ਦੋਵੇਂ ਪਾਸੇ ਛਪਾਈ ਦੀਆਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਟਕਰਾਅ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>ਹੇਠਾਂ ਤੋਂ ਉੱਪਰ, ਸੱਜੇ ਤੋਂ ਖੱਬੇ</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>ਉੱਪਰ ਤੋਂ ਹੇਠਾਂ, ਖੱਬੇ ਤੋਂ ਸੱਜੇ</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>ਉੱਪਰ ਤੋਂ ਹੇਠਾਂ, ਸੱਜੇ ਤੋਂ ਖੱਬੇ</translation>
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
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>ਕਾਮਿਆਂ ਨਾਲ ਵੱਖ ਕੀਤੇ ਸਫ਼ੇ ਜਾਂ ਰੇਂਜਾਂ ਦੱਸੋ। ਰੇਂਜ ਹਾਈਫ਼ਨ ਨਾਲ ਵੱਖ ਕੀਤੇ ਦੋ ਨੰਬਰਾਂ ਨਾਲ ਦੱਸੀ ਜਾਂਦੀ ਹੈ। ਜਿਵੇਂ: 3,5-7,9 ਸਫ਼ੇ 3, 5, 6, 7 ਅਤੇ 9 ਛਾਪਦਾ ਹੈ।</translation>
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
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>ਕੁਝ ਚੋਣਾਂ ਵਿੱਚ ਟਕਰਾਅ ਹੈ। ਕਿਰਪਾ ਕਰਕੇ ਇਹਨਾਂ ਨੂੰ ਠੀਕ ਕਰੋ।</translation>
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
    <message>
        <source>bottom margin</source>
        <translation>ਹੇਠਲਾ ਹਾਸ਼ੀਆ</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>ਸੱਜਾ ਹਾਸ਼ੀਆ</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>ਪਾਈਕਾ (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ਡੀਡੋ (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>ਉੱਪਰਲਾ ਹਾਸ਼ੀਆ</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ਖੱਬਾ ਹਾਸ਼ੀਆ</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>ਸਿਸੇਰੋ (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>ਉਲਟਾ ਖੜ੍ਹਾ</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>ਉਲਟਾ ਲੇਟਵਾਂ</translation>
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
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>ਉੱਨਤ ਚੋਣਾਂ ਵਿੱਚ ਟਕਰਾਅ</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>ਸਫ਼ਾ ਸੈੱਟਅੱਪ ਵਿੱਚ ਟਕਰਾਅ</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>ਕੁਝ ਉੱਨਤ ਚੋਣਾਂ ਵਿੱਚ ਟਕਰਾਅ ਹੈ। ਕੀ ਤੁਸੀਂ ਇਹਨਾਂ ਨੂੰ ਠੀਕ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>ਸਫ਼ਾ ਸੈੱਟਅੱਪ ਚੋਣਾਂ ਵਿੱਚ ਟਕਰਾਅ ਹੈ। ਕੀ ਤੁਸੀਂ ਇਹਨਾਂ ਨੂੰ ਠੀਕ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>ਕੰਮ</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>ਅੰਤ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ਕੋਈ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>ਬੈਨਰ ਸਫ਼ੇ</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>ਰਾਤ (18:00 ਤੋਂ 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>ਖ਼ਾਸ ਸਮਾਂ</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>ਬਿਲਿੰਗ ਜਾਣਕਾਰੀ:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>ਨਿਰਧਾਰਤ ਛਪਾਈ:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>ਗੁਪਤ</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>ਅਤਿ ਗੁਪਤ</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>ਸ਼ੁਰੂ:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>ਦਿਨ (06:00 ਤੋਂ 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>ਦੂਜੀ ਸ਼ਿਫ਼ਟ (16:00 ਤੋਂ 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>ਕੰਮ ਦਾ ਕੰਟਰੋਲ</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>ਹਫ਼ਤੇ ਦਾ ਅੰਤ (ਸ਼ਨਿੱਚਰਵਾਰ ਤੋਂ ਐਤਵਾਰ)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>ਮਿਆਰੀ</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>ਵਰਗੀਕ੍ਰਿਤ</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>ਤੀਜੀ ਸ਼ਿਫ਼ਟ (00:00 ਤੋਂ 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>ਅਣਮਿੱਥੇ ਸਮੇਂ ਲਈ ਰੋਕੋ</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>ਤੁਰੰਤ ਛਾਪੋ</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>ਗੋਪਨੀਯ</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>ਕੰਮ ਦੀ ਤਰਜੀਹ:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>ਗ਼ੈਰ-ਵਰਗੀਕ੍ਰਿਤ</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>ਨੋਟ</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>ਚਿੱਠੀ / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>ਕਾਨੂੰਨੀ</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Monarch ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>ਆਰਕੀਟੈਕਟ A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>ਆਰਕੀਟੈਕਟ B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>ਆਰਕੀਟੈਕਟ C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>ਆਰਕੀਟੈਕਟ D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>ਆਰਕੀਟੈਕਟ E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>ਵਾਧੂ ਚਿੱਠੀ</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>ਛੋਟੀ ਚਿੱਠੀ</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>You 4 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>US 10 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>US 11 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>US 12 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>US 14 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>PRC 1 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>PRC 2 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>PRC 3 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>PRC 4 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>PRC 5 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>PRC 6 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>PRC 7 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>PRC 8 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>PRC 9 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>C65 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>DL ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>B4 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>B5 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>B6 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>C0 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>C1 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>C2 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>C3 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>C4 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>C5 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>C6 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>C7 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>ਕਾਰਜਕਾਰੀ (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>ਆਪਣੀ ਮਰਜ਼ੀ ਦਾ</translation>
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
        <translation>ਕੁਆਰਟੋ</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>ਵੱਡਾ PRC 32K</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>ਕਾਰਜਕਾਰੀ (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>ਪੋਸਟਕਾਰਡ</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ਟੈਬਲਾਇਡ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>ਸੱਦਾ ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Chou 3 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Chou 4 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>ਬਿਆਨ</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>ਜਰਮਨ ਤਹਿਦਾਰ (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>PRC 10 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Kaku 2 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Kaku 3 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>US 9 ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>ਸੁਪਰ A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>ਸੁਪਰ B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>ਅਮਰੀਕੀ ਤਹਿਦਾਰ (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>ਜਰਮਨ ਕਾਨੂੰਨੀ ਤਹਿਦਾਰ (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>ਆਪਣੀ ਮਰਜ਼ੀ ਦਾ (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>ਆਪਣੀ ਮਰਜ਼ੀ ਦਾ (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>ਆਪਣੀ ਮਰਜ਼ੀ ਦਾ (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>ਆਪਣੀ ਮਰਜ਼ੀ ਦਾ (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>ਆਪਣੀ ਮਰਜ਼ੀ ਦਾ (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>ਆਪਣੀ ਮਰਜ਼ੀ ਦਾ (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>ਚਿੱਠੀ ਪਲੱਸ</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ਵਾਧੂ ਟੈਬਲਾਇਡ</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>ਇਤਾਲਵੀ ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>ਦੂਹਰਾ ਪੋਸਟਕਾਰਡ</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>ਵਾਧੂ ਕਾਨੂੰਨੀ</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ਫ਼ੋਲੀਓ (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>ਖਾਤਾ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>ਨਿੱਜੀ ਲਿਫ਼ਾਫ਼ਾ</translation>
    </message>
</context>
</TS>
