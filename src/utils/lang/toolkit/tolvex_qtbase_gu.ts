<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ઠીક છે</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>બધું સાચવો</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ખોલો</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>હા</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>બધા માટે હા</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ના</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>બધા માટે ના</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>અટકાવો</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ફરી પ્રયાસ કરો</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>અવગણો</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>બંધ કરો</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>છોડી દો</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>મદદ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>લાગુ કરો</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ફરી સેટ કરો</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>મૂળભૂત મૂલ્યો પાછાં લાવો</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ઠીક છે</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ઠીક છે</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>સાચવો</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>બંધ કરો</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>સાચવ્યા વિના બંધ કરો</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>આમાં જુઓ:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ફાઇલનું નામ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ફાઇલના પ્રકાર:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ખોલો</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ખોલો</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>સાચવો</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>આ નામે સાચવો</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>પસંદ કરો</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ડિરેક્ટરી શોધો</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>પાછળ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>આગળ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ઉપરની ડિરેક્ટરી</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>નવું ફોલ્ડર બનાવો</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>નવું ફોલ્ડર બનાવો</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>નવું ફોલ્ડર</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>નવું ફોલ્ડર</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>યાદી દૃશ્ય</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>વિગત દૃશ્ય</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ડિરેક્ટરી:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>બધી ફાઇલો (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>બધી ફાઇલો (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ડિરેક્ટરીઓ</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>નામ બદલો</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>છુપાયેલી ફાઇલો બતાવો</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>તાજેતરનાં સ્થાનો</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>પાછળ જાઓ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>આગળ જાઓ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ઉપરની ડિરેક્ટરીમાં જાઓ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>યાદી દૃશ્ય પર જાઓ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>વિગત દૃશ્ય પર જાઓ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 પહેલેથી અસ્તિત્વમાં છે.
શું તમે તેને બદલવા માંગો છો?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ફાઇલ મળી નથી.
કૃપા કરીને ફાઇલનું સાચું નામ આપ્યું છે કે નહીં તે ચકાસો.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ડિરેક્ટરી મળી નથી.
કૃપા કરીને ડિરેક્ટરીનું સાચું નામ આપ્યું છે કે નહીં તે ચકાસો.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>શું તમે ખરેખર '%1' કાઢી નાખવા માંગો છો?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' લખાણથી સુરક્ષિત છે.
શું તમે તેમ છતાં તેને કાઢી નાખવા માંગો છો?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ડિરેક્ટરી કાઢી નાખી શકાઈ નહીં.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ફાઇલો</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>દૂર કરો</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>નામ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>કદ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>પ્રકાર</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>પ્રકાર</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>ફેરફારની તારીખ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>કમ્પ્યુટર</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>કમ્પ્યુટર</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>એક મૂલ્ય દાખલ કરો:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>પૂર્વવત્ કરો</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ફરી કરો</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>કાપો</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>નકલ કરો</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ચોંટાડો</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>બધું પસંદ કરો</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>પૂર્વવત્ કરો</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ફરી કરો</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>કાપો</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>નકલ કરો</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ચોંટાડો</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>બધું પસંદ કરો</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>બધું પસંદ કરો</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>વિગતો બતાવો...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>વિગતો છુપાવો...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>છાપો</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>છાપો</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>વિકલ્પો &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>વિકલ્પો &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ફાઇલમાં છાપો (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>સ્થાનિક ફાઇલ</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ફાઇલ લખો</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>બધાં પાનાં</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>એકી પાનાં</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>બેકી પાનાં</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 પહેલેથી અસ્તિત્વમાં છે.
શું તમે તેના પર લખવા માંગો છો?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 એક ડિરેક્ટરી છે.
કૃપા કરીને બીજું ફાઇલ નામ પસંદ કરો.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ફાઇલ %1 માં લખી શકાતું નથી.
કૃપા કરીને બીજું ફાઇલ નામ પસંદ કરો.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ફાઇલમાં છાપો ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>પાનાંની અમાન્ય વ્યાખ્યા</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'થી' મૂલ્ય 'સુધી' મૂલ્ય કરતાં મોટું હોઈ શકે નહીં.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>પ્રિન્ટર</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>નામ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>સ્થાન:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>પ્રકાર:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>આઉટપુટ ફાઇલ:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>ગુણધર્મો</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>પૂર્વાવલોકન</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>નકલો</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>નકલો:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>છાપવાની શ્રેણી</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>બધું છાપો</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>પાનાં</translation>
    </message>
    <message>
        <source>to</source>
        <translation>થી</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>વર્તમાન પાનું</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>પસંદ કરેલો ભાગ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>વિકલ્પો</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>આઉટપુટ સેટિંગ્સ</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ક્રમમાં ગોઠવો</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>ઊલટો ક્રમ</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>રંગ મોડ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>રંગીન</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>ભૂખરી છાયા</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>બંને બાજુ છાપવું</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>બંધ</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>લાંબી બાજુએ બાંધણી</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>ટૂંકી બાજુએ બાંધણી</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>પાનાંનો સમૂહ:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>પાનાં</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>પાનું</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>અદ્યતન</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>કાગળ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>પાનાનું કદ:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>પહોળાઈ:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>ઊંચાઈ:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>કાગળનો સ્રોત:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>દિશા</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ઊભું</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>આડું</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>હાંસિયા</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>પાના ગોઠવણી</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>દરેક શીટ પર પાનાં:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>પાનાંનો ક્રમ:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>વૈવિધ્યપૂર્ણ</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>મિલીમીટર (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>ઇંચ (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>પોઇન્ટ (pt)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>છાપ પૂર્વાવલોકન</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>છાપો</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>આગલું પાનું</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>પાછલું પાનું</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>પહેલું પાનું</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>છેલ્લું પાનું</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>પહોળાઈમાં બંધબેસાડો</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>પાનામાં બંધબેસાડો</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>મોટું કરો</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>નાનું કરો</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ઊભું</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>આડું</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>પાના સેટઅપ</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>પાના સેટઅપ</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF માં નિકાસ કરો</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>એક પાનું બતાવો</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>સામસામેનાં પાનાં બતાવો</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>બધાં પાનાંનું વિહંગાવલોકન બતાવો</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>પ્રિન્ટરના ગુણધર્મો</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>કાર્યના વિકલ્પો</translation>
    </message>
</context>
</TS>
