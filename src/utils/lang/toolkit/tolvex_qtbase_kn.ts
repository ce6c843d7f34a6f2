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
</context>
</TS>
