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
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>ડાબેથી જમણે, ઉપરથી નીચે</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>જમણેથી ડાબે, નીચેથી ઉપર</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;દરેક શીટ પર પાનાં&apos; અને &apos;પાનાંનો સમૂહ&apos; વિકલ્પો એકસાથે વાપરી શકાતા નથી.
કૃપા કરી તેમાંથી એક વિકલ્પ બંધ કરો.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>ડાબેથી જમણે, નીચેથી ઉપર</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>ડુપ્લેક્સ સેટિંગ્સમાં વિરોધાભાસ છે. શું તમે તેને સુધારવા માંગો છો?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 સાચી વાક્યરચનામાં નથી. કૃપા કરી શ્રેણીઓ અને પાનાં અલગ કરવા &apos;,&apos; અને શ્રેણી દર્શાવવા &apos;-&apos; વાપરો, અને ખાતરી કરો કે શ્રેણીઓ એકબીજા પર ન આવે.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>જમણેથી ડાબે, ઉપરથી નીચે</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>નીચેથી ઉપર, ડાબેથી જમણે</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>ડુપ્લેક્સ સેટિંગ્સમાં વિરોધાભાસ</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>નીચેથી ઉપર, જમણેથી ડાબે</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>ઉપરથી નીચે, ડાબેથી જમણે</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>ઉપરથી નીચે, જમણેથી ડાબે</translation>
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
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>પાનાં અથવા શ્રેણીઓ અલ્પવિરામથી અલગ કરીને લખો. શ્રેણી હાઇફનથી અલગ કરેલી બે સંખ્યાઓથી લખાય છે. ઉદાહરણ: 3,5-7,9 પાનાં 3, 5, 6, 7 અને 9 છાપે છે.</translation>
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
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>કેટલાક વિકલ્પોમાં વિરોધાભાસ છે. કૃપા કરી તેને સુધારો.</translation>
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
    <message>
        <source>bottom margin</source>
        <translation>નીચેનો હાંસિયો</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>જમણો હાંસિયો</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>પાઇકા (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ડિડો (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>ઉપરનો હાંસિયો</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ડાબો હાંસિયો</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>સિસેરો (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>ઊલટું ઊભું</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>ઊલટું આડું</translation>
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
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>અદ્યતન વિકલ્પોમાં વિરોધાભાસ</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>પાના સેટઅપમાં વિરોધાભાસ</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>કેટલાક અદ્યતન વિકલ્પોમાં વિરોધાભાસ છે. શું તમે તેને સુધારવા માંગો છો?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>પાના સેટઅપના વિકલ્પોમાં વિરોધાભાસ છે. શું તમે તેને સુધારવા માંગો છો?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>કાર્ય</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>અંત:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>કોઈ નહીં</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>બેનર પાનાં</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>રાત (18:00 થી 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>ચોક્કસ સમય</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>બિલિંગ માહિતી:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>નિર્ધારિત સમયે છાપવું:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>ગુપ્ત</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>અતિ ગુપ્ત</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>શરૂઆત:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>દિવસ (06:00 થી 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>બીજી પાળી (16:00 થી 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>કાર્ય નિયંત્રણ</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>સપ્તાહાંત (શનિવારથી રવિવાર)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>પ્રમાણભૂત</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>વર્ગીકૃત</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>ત્રીજી પાળી (00:00 થી 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>અનિશ્ચિત સમય સુધી રોકી રાખો</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>તરત છાપો</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>ગોપનીય</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>કાર્યની પ્રાથમિકતા:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>અવર્ગીકૃત</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>નોટ</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>લેટર / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>લીગલ</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>મોનાર્ક પરબીડિયું</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>આર્કિટેક્ટ A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>આર્કિટેક્ટ B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>આર્કિટેક્ટ C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>આર્કિટેક્ટ D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>આર્કિટેક્ટ E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>લેટર એક્સ્ટ્રા</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>નાનું લેટર</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>પરબીડિયું You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>પરબીડિયું US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>પરબીડિયું US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>પરબીડિયું US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>પરબીડિયું US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>પરબીડિયું PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>પરબીડિયું PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>પરબીડિયું PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>પરબીડિયું PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>પરબીડિયું PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>પરબીડિયું PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>પરબીડિયું PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>પરબીડિયું PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>પરબીડિયું PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>પરબીડિયું C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>પરબીડિયું DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>પરબીડિયું B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>પરબીડિયું B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>પરબીડિયું B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>પરબીડિયું C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>પરબીડિયું C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>પરબીડિયું C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>પરબીડિયું C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>પરબીડિયું C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>પરબીડિયું C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>પરબીડિયું C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>પરબીડિયું C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>એક્ઝિક્યુટિવ (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>કસ્ટમ</translation>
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
        <translation>ક્વાર્ટો</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>મોટું PRC 32K</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>એક્ઝિક્યુટિવ (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>પોસ્ટકાર્ડ</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ટેબ્લોઇડ / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>આમંત્રણ પરબીડિયું</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>પરબીડિયું Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>પરબીડિયું Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>સ્ટેટમેન્ટ</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>જર્મન ફેન-ફોલ્ડ (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>પરબીડિયું PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>પરબીડિયું Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>પરબીડિયું Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>પરબીડિયું US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>સુપર A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>સુપર B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>US ફેન-ફોલ્ડ (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>જર્મન લીગલ ફેન-ફોલ્ડ (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>કસ્ટમ (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>કસ્ટમ (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>કસ્ટમ (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>કસ્ટમ (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>કસ્ટમ (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>કસ્ટમ (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>લેટર પ્લસ</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ટેબ્લોઇડ એક્સ્ટ્રા</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>ઇટાલિયન પરબીડિયું</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>બેવડું પોસ્ટકાર્ડ</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>લીગલ એક્સ્ટ્રા</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ફોલિયો (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>લેજર / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>વ્યક્તિગત પરબીડિયું</translation>
    </message>
</context>
</TS>
