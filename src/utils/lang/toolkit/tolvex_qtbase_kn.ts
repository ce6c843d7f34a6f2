<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ಉಳಿಸು</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>ಎಲ್ಲವನ್ನೂ ಉಳಿಸು</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ತೆರೆ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ಹೌದು</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>ಎಲ್ಲಕ್ಕೂ ಹೌದು</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>ಎಲ್ಲಕ್ಕೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ನಿಲ್ಲಿಸು</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ಮತ್ತೆ ಪ್ರಯತ್ನಿಸು</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>ಕಡೆಗಣಿಸು</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ಮುಚ್ಚು</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ರದ್ದುಮಾಡು</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ತ್ಯಜಿಸು</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ನೆರವು</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>ಅನ್ವಯಿಸು</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ಮರುಹೊಂದಿಸು</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>ಪೂರ್ವನಿಯೋಜಿತಗಳನ್ನು ಮರಳಿ ತರು</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ಸರಿ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ಉಳಿಸು</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ಮುಚ್ಚು</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ರದ್ದುಮಾಡು</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>ಉಳಿಸದೆ ಮುಚ್ಚು</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ರದ್ದುಮಾಡು</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>ಇಲ್ಲಿ ನೋಡು:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ಫೈಲ್ ಹೆಸರು:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ಫೈಲ್ ಬಗೆಗಳು:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ತೆರೆ</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ತೆರೆ</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ಉಳಿಸು</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ಹೀಗೆ ಉಳಿಸು</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ಆರಿಸು</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ಕೋಶವನ್ನು ಹುಡುಕು</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ಹಿಂದೆ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ಮುಂದೆ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ಮೇಲಿನ ಕೋಶ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>ಹೊಸ ಫೋಲ್ಡರ್ ರಚಿಸು</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ಹೊಸ ಫೋಲ್ಡರ್ ರಚಿಸು</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>ಹೊಸ ಫೋಲ್ಡರ್</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>ಹೊಸ ಫೋಲ್ಡರ್</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>ಪಟ್ಟಿ ನೋಟ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>ವಿವರ ನೋಟ</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ಕೋಶ:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ಎಲ್ಲ ಫೈಲ್‌ಗಳು (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ಎಲ್ಲ ಫೈಲ್‌ಗಳು (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ಕೋಶಗಳು</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>ಹೆಸರು ಬದಲಿಸು</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ಅಳಿಸು</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ಅಳಿಸು</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>ಅಡಗಿಸಿದ ಫೈಲ್‌ಗಳನ್ನು ತೋರಿಸು</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>ಇತ್ತೀಚಿನ ಸ್ಥಳಗಳು</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ಹಿಂದಕ್ಕೆ ಹೋಗು</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>ಮುಂದಕ್ಕೆ ಹೋಗು</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ಮೇಲಿನ ಕೋಶಕ್ಕೆ ಹೋಗು</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>ಪಟ್ಟಿ ನೋಟಕ್ಕೆ ಬದಲಿಸು</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>ವಿವರ ನೋಟಕ್ಕೆ ಬದಲಿಸು</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ಈಗಾಗಲೇ ಇದೆ.
ಅದನ್ನು ಬದಲಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ಫೈಲ್ ಸಿಗಲಿಲ್ಲ.
ಸರಿಯಾದ ಫೈಲ್ ಹೆಸರು ನೀಡಲಾಗಿದೆಯೇ ಎಂದು ಪರಿಶೀಲಿಸಿ.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ಕೋಶ ಸಿಗಲಿಲ್ಲ.
ಸರಿಯಾದ ಕೋಶದ ಹೆಸರು ನೀಡಲಾಗಿದೆಯೇ ಎಂದು ಪರಿಶೀಲಿಸಿ.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>'%1' ಅನ್ನು ಖಚಿತವಾಗಿ ಅಳಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' ಬರೆಯುವುದರಿಂದ ರಕ್ಷಿತವಾಗಿದೆ.
ಆದರೂ ಅದನ್ನು ಅಳಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ಕೋಶವನ್ನು ಅಳಿಸಲಾಗಲಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ಫೈಲ್‌ಗಳು</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ತೆಗೆದುಹಾಕು</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>ಹೆಸರು</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ಗಾತ್ರ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ಬಗೆ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>ಬಗೆ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>ಬದಲಾದ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>ಗಣಕ</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>ಗಣಕ</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>ಒಂದು ಮೌಲ್ಯ ನಮೂದಿಸಿ:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ಹಿಂದಿನಂತೆ ಮಾಡು</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ಮತ್ತೆ ಮಾಡು</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ಕತ್ತರಿಸು</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ನಕಲಿಸು</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ಅಂಟಿಸು</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ಅಳಿಸು</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ಎಲ್ಲವನ್ನೂ ಆರಿಸು</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>ಹಿಂದಿನಂತೆ ಮಾಡು</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ಮತ್ತೆ ಮಾಡು</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ಕತ್ತರಿಸು</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ನಕಲಿಸು</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ಅಂಟಿಸು</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ಅಳಿಸು</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>ಎಲ್ಲವನ್ನೂ ಆರಿಸು</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>ಎಲ್ಲವನ್ನೂ ಆರಿಸು</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>ವಿವರಗಳನ್ನು ತೋರಿಸು...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>ವಿವರಗಳನ್ನು ಮರೆಮಾಡು...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>ಆಯ್ಕೆಗಳು &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>ಆಯ್ಕೆಗಳು &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ಫೈಲ್‌ಗೆ ಮುದ್ರಿಸು (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>ಸ್ಥಳೀಯ ಫೈಲ್</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ಫೈಲ್ ಬರೆ</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>ಎಲ್ಲ ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>ಬೆಸ ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>ಸಮ ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ಈಗಾಗಲೇ ಇದೆ.
ಅದರ ಮೇಲೆ ಬರೆಯಬೇಕೇ?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ಒಂದು ಕೋಶ.
ದಯವಿಟ್ಟು ಬೇರೆ ಫೈಲ್ ಹೆಸರು ಆರಿಸಿ.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ಫೈಲ್ %1 ಕ್ಕೆ ಬರೆಯಲಾಗದು.
ದಯವಿಟ್ಟು ಬೇರೆ ಫೈಲ್ ಹೆಸರು ಆರಿಸಿ.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ಫೈಲ್‌ಗೆ ಮುದ್ರಿಸು ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>ಪುಟಗಳ ಅಮಾನ್ಯ ವ್ಯಾಖ್ಯಾನ</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'ಇಂದ' ಮೌಲ್ಯವು 'ವರೆಗೆ' ಮೌಲ್ಯಕ್ಕಿಂತ ದೊಡ್ಡದಾಗಿರಬಾರದು.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>ಎಡದಿಂದ ಬಲಕ್ಕೆ, ಮೇಲಿನಿಂದ ಕೆಳಕ್ಕೆ</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>ಬಲದಿಂದ ಎಡಕ್ಕೆ, ಕೆಳಗಿನಿಂದ ಮೇಲಕ್ಕೆ</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;ಪ್ರತಿ ಹಾಳೆಗೆ ಪುಟಗಳು&apos; ಮತ್ತು &apos;ಪುಟಗಳ ಗುಂಪು&apos; ಆಯ್ಕೆಗಳನ್ನು ಒಟ್ಟಿಗೆ ಬಳಸಲಾಗದು.
ದಯವಿಟ್ಟು ಅವುಗಳಲ್ಲಿ ಒಂದನ್ನು ಆಫ್ ಮಾಡಿ.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>ಎಡದಿಂದ ಬಲಕ್ಕೆ, ಕೆಳಗಿನಿಂದ ಮೇಲಕ್ಕೆ</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>ಎರಡು ಬದಿಯ ಮುದ್ರಣ ಸಿದ್ಧತೆಗಳಲ್ಲಿ ಸಂಘರ್ಷಗಳಿವೆ. ಅವುಗಳನ್ನು ಸರಿಪಡಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 ಸರಿಯಾದ ವಾಕ್ಯರಚನೆಯಲ್ಲಿಲ್ಲ. ವ್ಯಾಪ್ತಿಗಳು ಮತ್ತು ಪುಟಗಳನ್ನು ಬೇರ್ಪಡಿಸಲು &apos;,&apos; ಬಳಸಿ, ವ್ಯಾಪ್ತಿಯನ್ನು ಸೂಚಿಸಲು &apos;-&apos; ಬಳಸಿ, ಮತ್ತು ವ್ಯಾಪ್ತಿಗಳು ಒಂದರ ಮೇಲೊಂದು ಬರದಂತೆ ನೋಡಿಕೊಳ್ಳಿ.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>ಬಲದಿಂದ ಎಡಕ್ಕೆ, ಮೇಲಿನಿಂದ ಕೆಳಕ್ಕೆ</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>ಕೆಳಗಿನಿಂದ ಮೇಲಕ್ಕೆ, ಎಡದಿಂದ ಬಲಕ್ಕೆ</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>ಎರಡು ಬದಿಯ ಮುದ್ರಣ ಸಿದ್ಧತೆಗಳ ಸಂಘರ್ಷ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>ಕೆಳಗಿನಿಂದ ಮೇಲಕ್ಕೆ, ಬಲದಿಂದ ಎಡಕ್ಕೆ</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>ಮೇಲಿನಿಂದ ಕೆಳಕ್ಕೆ, ಎಡದಿಂದ ಬಲಕ್ಕೆ</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>ಮೇಲಿನಿಂದ ಕೆಳಕ್ಕೆ, ಬಲದಿಂದ ಎಡಕ್ಕೆ</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>ಮುದ್ರಕ</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>ಹೆಸರು:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ಸ್ಥಳ:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ಬಗೆ:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>ಔಟ್‌ಪುಟ್ ಫೈಲ್:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>ಗುಣಲಕ್ಷಣಗಳು</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ಮುನ್ನೋಟ</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>ಪ್ರತಿಗಳು</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>ಪ್ರತಿಗಳು:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>ಮುದ್ರಣ ವ್ಯಾಪ್ತಿ</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>ಎಲ್ಲವನ್ನೂ ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>ಈಗಿನ ಪುಟ</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>ಆರಿಸಿದ ಭಾಗ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ಆಯ್ಕೆಗಳು</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>ಔಟ್‌ಪುಟ್ ಸಿದ್ಧತೆಗಳು</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ಕ್ರಮವಾಗಿ ಜೋಡಿಸು</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>ಹಿಮ್ಮುಖ ಕ್ರಮ</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>ಬಣ್ಣದ ವಿಧಾನ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ಬಣ್ಣ</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>ಬೂದು ಛಾಯೆ</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>ಎರಡು ಬದಿಯ ಮುದ್ರಣ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>ಆಫ್</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>ಉದ್ದ ಬದಿಯಲ್ಲಿ ಬೈಂಡಿಂಗ್</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>ಗಿಡ್ಡ ಬದಿಯಲ್ಲಿ ಬೈಂಡಿಂಗ್</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>ಪುಟಗಳ ಗುಂಪು:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>ಅಲ್ಪವಿರಾಮಗಳಿಂದ ಬೇರ್ಪಡಿಸಿದ ಪುಟಗಳು ಅಥವಾ ವ್ಯಾಪ್ತಿಗಳನ್ನು ನೀಡಿ. ವ್ಯಾಪ್ತಿಯನ್ನು ಹೈಫನ್‌ನಿಂದ ಬೇರ್ಪಡಿಸಿದ ಎರಡು ಸಂಖ್ಯೆಗಳಿಂದ ಸೂಚಿಸಲಾಗುತ್ತದೆ. ಉದಾ: 3,5-7,9 ಪುಟಗಳು 3, 5, 6, 7 ಮತ್ತು 9 ಅನ್ನು ಮುದ್ರಿಸುತ್ತದೆ.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>ಪುಟ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ಸುಧಾರಿತ</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>ಕೆಲವು ಆಯ್ಕೆಗಳಲ್ಲಿ ಸಂಘರ್ಷಗಳಿವೆ. ದಯವಿಟ್ಟು ಅವುಗಳನ್ನು ಸರಿಪಡಿಸಿ.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>ಕಾಗದ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>ಪುಟದ ಗಾತ್ರ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>ಅಗಲ:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ಎತ್ತರ:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>ಕಾಗದದ ಮೂಲ:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>ದಿಕ್ಕು</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ನಿಲುವು</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ಅಡ್ಡ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>ಅಂಚುಗಳು</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>ಪುಟ ವಿನ್ಯಾಸ</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>ಪ್ರತಿ ಹಾಳೆಗೆ ಪುಟಗಳು:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>ಪುಟಗಳ ಕ್ರಮ:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>ಇಚ್ಛೆಯ</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>ಮಿಲಿಮೀಟರ್ (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>ಅಂಗುಲ (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>ಬಿಂದು (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>ಕೆಳಗಿನ ಅಂಚು</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>ಬಲ ಅಂಚು</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>ಪೈಕಾ (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ಡಿಡೋ (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>ಮೇಲಿನ ಅಂಚು</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ಎಡ ಅಂಚು</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>ಸಿಸೆರೊ (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>ತಲೆಕೆಳಗಾದ ನಿಲುವು</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>ತಲೆಕೆಳಗಾದ ಅಡ್ಡ</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>ಮುದ್ರಣ ಮುನ್ನೋಟ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>ಮುಂದಿನ ಪುಟ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>ಹಿಂದಿನ ಪುಟ</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>ಮೊದಲ ಪುಟ</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>ಕೊನೆಯ ಪುಟ</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>ಅಗಲಕ್ಕೆ ಹೊಂದಿಸು</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>ಪುಟಕ್ಕೆ ಹೊಂದಿಸು</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ಹಿಗ್ಗಿಸು</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ಕುಗ್ಗಿಸು</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ನಿಲುವು</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>ಅಡ್ಡ</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>ಪುಟ ಸಿದ್ಧತೆ</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>ಪುಟ ಸಿದ್ಧತೆ</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF ಆಗಿ ರಫ್ತು ಮಾಡು</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>ಒಂದು ಪುಟ ತೋರಿಸು</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>ಎದುರುಬದುರು ಪುಟಗಳನ್ನು ತೋರಿಸು</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>ಎಲ್ಲ ಪುಟಗಳ ಅವಲೋಕನ ತೋರಿಸು</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>ಮುದ್ರಕದ ಗುಣಲಕ್ಷಣಗಳು</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>ಕೆಲಸದ ಆಯ್ಕೆಗಳು</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>ಸುಧಾರಿತ ಆಯ್ಕೆಗಳ ಸಂಘರ್ಷ</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>ಪುಟ ಸಿದ್ಧತೆಯ ಸಂಘರ್ಷ</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>ಕೆಲವು ಸುಧಾರಿತ ಆಯ್ಕೆಗಳಲ್ಲಿ ಸಂಘರ್ಷಗಳಿವೆ. ಅವುಗಳನ್ನು ಸರಿಪಡಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>ಪುಟ ಸಿದ್ಧತೆಯ ಆಯ್ಕೆಗಳಲ್ಲಿ ಸಂಘರ್ಷಗಳಿವೆ. ಅವುಗಳನ್ನು ಸರಿಪಡಿಸಬೇಕೇ?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>ಕೆಲಸ</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>ಅಂತ್ಯ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>ಬ್ಯಾನರ್ ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>ರಾತ್ರಿ (18:00 ರಿಂದ 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>ನಿರ್ದಿಷ್ಟ ಸಮಯ</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>ಬಿಲ್ಲಿಂಗ್ ಮಾಹಿತಿ:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>ನಿಗದಿತ ಮುದ್ರಣ:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>ರಹಸ್ಯ</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>ಅತಿ ರಹಸ್ಯ</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>ಆರಂಭ:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>ಹಗಲು (06:00 ರಿಂದ 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>ಎರಡನೇ ಪಾಳಿ (16:00 ರಿಂದ 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>ಕೆಲಸದ ನಿಯಂತ್ರಣ</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>ವಾರಾಂತ್ಯ (ಶನಿವಾರದಿಂದ ಭಾನುವಾರ)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>ಪ್ರಮಾಣಿತ</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>ವರ್ಗೀಕೃತ</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>ಮೂರನೇ ಪಾಳಿ (00:00 ರಿಂದ 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>ಅನಿರ್ದಿಷ್ಟವಾಗಿ ತಡೆಹಿಡಿ</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>ತಕ್ಷಣ ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>ಗೋಪ್ಯ</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>ಕೆಲಸದ ಆದ್ಯತೆ:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>ವರ್ಗೀಕರಿಸದ</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>ಟಿಪ್ಪಣಿ</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>ಲೆಟರ್ / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>ಲೀಗಲ್</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>ಲಕೋಟೆ Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>ಆರ್ಕಿಟೆಕ್ಟ್ A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>ಆರ್ಕಿಟೆಕ್ಟ್ B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>ಆರ್ಕಿಟೆಕ್ಟ್ C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>ಆರ್ಕಿಟೆಕ್ಟ್ D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>ಆರ್ಕಿಟೆಕ್ಟ್ E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>ಲೆಟರ್ ಹೆಚ್ಚುವರಿ</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>ಲೆಟರ್ ಸಣ್ಣ</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>ಲಕೋಟೆ You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>ಲಕೋಟೆ US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>ಲಕೋಟೆ US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>ಲಕೋಟೆ US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>ಲಕೋಟೆ US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>ಲಕೋಟೆ PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>ಲಕೋಟೆ PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>ಲಕೋಟೆ PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>ಲಕೋಟೆ PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>ಲಕೋಟೆ PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>ಲಕೋಟೆ PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>ಲಕೋಟೆ PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>ಲಕೋಟೆ PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>ಲಕೋಟೆ PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>ಲಕೋಟೆ C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>ಲಕೋಟೆ DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>ಲಕೋಟೆ B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>ಲಕೋಟೆ B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>ಲಕೋಟೆ B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>ಲಕೋಟೆ C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>ಲಕೋಟೆ C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>ಲಕೋಟೆ C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>ಲಕೋಟೆ C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>ಲಕೋಟೆ C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>ಲಕೋಟೆ C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>ಲಕೋಟೆ C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>ಲಕೋಟೆ C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>ಎಕ್ಸಿಕ್ಯೂಟಿವ್ (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>ಇಚ್ಛೆಯ</translation>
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
        <translation>ಕ್ವಾರ್ಟೊ</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K ದೊಡ್ಡ</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>ಎಕ್ಸಿಕ್ಯೂಟಿವ್ (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>ಅಂಚೆ ಕಾರ್ಡ್</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ಟ್ಯಾಬ್ಲಾಯ್ಡ್ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>ಲಕೋಟೆ ಆಮಂತ್ರಣ</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>ಲಕೋಟೆ Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>ಲಕೋಟೆ Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>ಸ್ಟೇಟ್‌ಮೆಂಟ್</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>ಮಡಿಕೆ ಜರ್ಮನ್ (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>ಲಕೋಟೆ PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>ಲಕೋಟೆ Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>ಲಕೋಟೆ Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>ಲಕೋಟೆ US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>ಸೂಪರ್ A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>ಸೂಪರ್ B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>ಮಡಿಕೆ US (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>ಮಡಿಕೆ ಜರ್ಮನ್ ಲೀಗಲ್ (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>ಇಚ್ಛೆಯ (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>ಇಚ್ಛೆಯ (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>ಇಚ್ಛೆಯ (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>ಇಚ್ಛೆಯ (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>ಇಚ್ಛೆಯ (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>ಇಚ್ಛೆಯ (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>ಲೆಟರ್ ಪ್ಲಸ್</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ಟ್ಯಾಬ್ಲಾಯ್ಡ್ ಹೆಚ್ಚುವರಿ</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>ಲಕೋಟೆ ಇಟಾಲಿಯನ್</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>ಎರಡು ಅಂಚೆ ಕಾರ್ಡ್</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>ಲೀಗಲ್ ಹೆಚ್ಚುವರಿ</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ಫೋಲಿಯೊ (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>ಲೆಡ್ಜರ್ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>ಲಕೋಟೆ ವೈಯಕ್ತಿಕ</translation>
    </message>
</context>
</TS>
