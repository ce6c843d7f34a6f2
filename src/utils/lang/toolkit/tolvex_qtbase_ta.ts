<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>அனைத்தையும் சேமி</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திற</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>அனைத்திற்கும் ஆம்</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>அனைத்திற்கும் இல்லை</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>நிறுத்து</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>புறக்கணி</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>நிராகரி</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>பயன்படுத்து</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>மீட்டமை</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>இயல்புநிலைகளை மீட்டமை</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>சேமிக்காமல் மூடு</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>இதில் தேடு:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>கோப்பின் பெயர்:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>கோப்பு வகைகள்:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திற</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>திற</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>இவ்வாறு சேமி</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>அடைவைக் கண்டுபிடி</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>முன்செல்</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>மேல் அடைவு</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>புதிய கோப்புறையை உருவாக்கு</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>புதிய கோப்புறையை உருவாக்கு</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>புதிய கோப்புறை</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>புதிய கோப்புறை</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>பட்டியல் காட்சி</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>விவரக் காட்சி</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>அடைவு:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>எல்லாக் கோப்புகளும் (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>எல்லாக் கோப்புகளும் (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>அடைவுகள்</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>பெயர் மாற்று</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>மறைந்த கோப்புகளைக் காட்டு</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>சமீபத்திய இடங்கள்</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>பின்னால் செல்</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>முன்னால் செல்</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>மேல் அடைவுக்குச் செல்</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>பட்டியல் காட்சிக்கு மாற்று</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>விவரக் காட்சிக்கு மாற்று</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ஏற்கனவே உள்ளது.
அதை மாற்ற வேண்டுமா?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
கோப்பு கிடைக்கவில்லை.
சரியான கோப்புப் பெயர் கொடுக்கப்பட்டதா எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
அடைவு கிடைக்கவில்லை.
சரியான அடைவுப் பெயர் கொடுக்கப்பட்டதா எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>'%1' ஐ நிச்சயமாக நீக்க வேண்டுமா?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' எழுதுவதிலிருந்து பாதுகாக்கப்பட்டுள்ளது.
இருந்தாலும் அதை நீக்க வேண்டுமா?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>அடைவை நீக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>கோப்புகள்</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>அகற்று</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>மாற்றிய தேதி</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>கணினி</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>கணினி</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>ஒரு மதிப்பை உள்ளிடவும்:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>செயல்தவிர்</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>மீண்டும் செய்</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>வெட்டு</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>நகலெடு</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ஒட்டு</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>செயல்தவிர்</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>மீண்டும் செய்</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>வெட்டு</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>நகலெடு</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ஒட்டு</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>விவரங்களைக் காட்டு...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>விவரங்களை மறை...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>அச்சிடு</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>அச்சிடு</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>விருப்பங்கள் &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>விருப்பங்கள் &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>கோப்பில் அச்சிடு (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>உள்ளூர் கோப்பு</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF கோப்பை எழுது</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>எல்லாப் பக்கங்களும்</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>ஒற்றைப்படைப் பக்கங்கள்</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>இரட்டைப்படைப் பக்கங்கள்</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ஏற்கனவே உள்ளது.
அதன் மேல் எழுத வேண்டுமா?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 ஒரு அடைவு.
வேறு கோப்புப் பெயரைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>%1 கோப்பில் எழுத முடியாது.
வேறு கோப்புப் பெயரைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>கோப்பில் அச்சிடு ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>பக்க வரையறை தவறானது</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>'முதல்' மதிப்பு 'வரை' மதிப்பை விடப் பெரியதாக இருக்கக்கூடாது.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>இடமிருந்து வலம், மேலிருந்து கீழ்</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>வலமிருந்து இடம், கீழிருந்து மேல்</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;ஒரு தாளுக்கான பக்கங்கள்&apos;, &apos;பக்கத் தொகுப்பு&apos; ஆகிய விருப்பங்களை ஒன்றாகப் பயன்படுத்த முடியாது.
அவற்றில் ஒன்றை அணைக்கவும்.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>இடமிருந்து வலம், கீழிருந்து மேல்</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>இருபக்க அச்சு அமைப்புகளில் முரண்பாடுகள் உள்ளன. அவற்றைச் சரிசெய்ய வேண்டுமா?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 சரியான தொடரியலைப் பின்பற்றவில்லை. வரம்புகளையும் பக்கங்களையும் பிரிக்க &apos;,&apos; ஐயும், வரம்புகளை வரையறுக்க &apos;-&apos; ஐயும் பயன்படுத்தவும்; வரம்புகள் ஒன்றுடன் ஒன்று மேற்பொருந்தாமல் பார்த்துக்கொள்ளவும்.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>வலமிருந்து இடம், மேலிருந்து கீழ்</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>கீழிருந்து மேல், இடமிருந்து வலம்</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>இருபக்க அமைப்பு முரண்பாடுகள்</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>கீழிருந்து மேல், வலமிருந்து இடம்</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>மேலிருந்து கீழ், இடமிருந்து வலம்</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>மேலிருந்து கீழ், வலமிருந்து இடம்</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>அச்சுப்பொறி</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>பெயர்:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>இருப்பிடம்:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>வகை:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>வெளியீட்டுக் கோப்பு:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>பண்புகள்</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>முன்னோட்டம்</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>நகல்கள்</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>நகல்கள்:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>அச்சு வரம்பு</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>அனைத்தையும் அச்சிடு</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>பக்கங்கள்</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>தற்போதைய பக்கம்</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>தேர்ந்தெடுத்த பகுதி</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>வெளியீட்டு அமைப்புகள்</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>வரிசைப்படி அடுக்கு</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>தலைகீழ் வரிசை</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>வண்ணப் பயன்முறை</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>வண்ணம்</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>சாம்பல் நிறம்</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>இருபக்க அச்சிடல்</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>முடக்கு</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>நீண்ட பக்கத்தில் கட்டுதல்</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>குறுகிய பக்கத்தில் கட்டுதல்</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>பக்கத் தொகுப்பு:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>பக்கங்கள்</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>காற்புள்ளிகளால் பிரிக்கப்பட்ட பக்கங்களையோ வரம்புகளையோ குறிப்பிடவும். ஒரு வரம்பு, இடைக்கோட்டால் பிரிக்கப்பட்ட இரண்டு எண்களால் குறிக்கப்படும். எ.கா: 3,5-7,9 என்பது 3, 5, 6, 7, 9 ஆகிய பக்கங்களை அச்சிடும்.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>பக்கம்</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>மேம்பட்டவை</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>சில விருப்பங்களில் முரண்பாடுகள் உள்ளன. அவற்றைச் சரிசெய்யவும்.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>தாள்</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>பக்க அளவு:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>அகலம்:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>உயரம்:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>தாள் மூலம்:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>திசையமைவு</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>நீளவாக்கு</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>அகலவாக்கு</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>ஓரங்கள்</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>பக்க அமைப்பு</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>ஒரு தாளில் பக்கங்கள்:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>பக்க வரிசை:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>தனிப்பயன்</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>மில்லிமீட்டர் (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>அங்குலம் (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>புள்ளிகள் (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>கீழ் ஓரம்</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>வலது ஓரம்</translation>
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
        <translation>மேல் ஓரம்</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>இடது ஓரம்</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>தலைகீழ் நீளவாக்கு</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>தலைகீழ் அகலவாக்கு</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>அச்சு முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>அச்சிடு</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>அடுத்த பக்கம்</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>முந்தைய பக்கம்</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>முதல் பக்கம்</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>கடைசிப் பக்கம்</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>அகலத்துக்குப் பொருத்து</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>பக்கத்துக்குப் பொருத்து</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>பெரிதாக்கு</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>சிறிதாக்கு</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>நீளவாக்கு</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>அகலவாக்கு</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>பக்க அமைவு</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>பக்க அமைவு</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF ஆக ஏற்றுமதி செய்</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>ஒரு பக்கத்தைக் காட்டு</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>எதிரெதிர்ப் பக்கங்களைக் காட்டு</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>எல்லாப் பக்கங்களின் மேலோட்டத்தைக் காட்டு</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>அச்சுப்பொறியின் பண்புகள்</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>பணி விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>மேம்பட்ட விருப்ப முரண்பாடுகள்</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>பக்க அமைவு முரண்பாடுகள்</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>சில மேம்பட்ட விருப்பங்களில் முரண்பாடுகள் உள்ளன. அவற்றைச் சரிசெய்ய வேண்டுமா?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>பக்க அமைவு விருப்பங்களில் முரண்பாடுகள் உள்ளன. அவற்றைச் சரிசெய்ய வேண்டுமா?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>பணி</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>முடிவு:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ஏதுமில்லை</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>பதாகைப் பக்கங்கள்</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>இரவு (18:00 முதல் 05:59 வரை)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>குறிப்பிட்ட நேரம்</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>கட்டணத் தகவல்:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>திட்டமிட்ட அச்சிடல்:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>இரகசியம்</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>மிக இரகசியம்</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>தொடக்கம்:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>பகல் (06:00 முதல் 17:59 வரை)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>இரண்டாம் பணிமுறை (16:00 முதல் 23:59 வரை)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>பணிக் கட்டுப்பாடு</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>வார இறுதி (சனி முதல் ஞாயிறு வரை)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>நிலையானது</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>வகைப்படுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>மூன்றாம் பணிமுறை (00:00 முதல் 07:59 வரை)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>காலவரையின்றி நிறுத்திவை</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>உடனே அச்சிடு</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>அந்தரங்கமானது</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>பணி முன்னுரிமை:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>வகைப்படுத்தப்படாதது</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>குறிப்புத் தாள்</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>கடிதத் தாள் / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>சட்டத் தாள்</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>உறை Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>கட்டடக்கலை A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>கட்டடக்கலை B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>கட்டடக்கலை C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>கட்டடக்கலை D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>கட்டடக்கலை E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>கடிதத் தாள் கூடுதல்</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>கடிதத் தாள் சிறியது</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>உறை You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>உறை US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>உறை US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>உறை US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>உறை US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>உறை PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>உறை PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>உறை PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>உறை PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>உறை PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>உறை PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>உறை PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>உறை PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>உறை PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>உறை C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>உறை DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>உறை B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>உறை B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>உறை B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>உறை C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>உறை C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>உறை C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>உறை C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>உறை C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>உறை C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>உறை C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>உறை C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>நிர்வாகத் தாள் (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>தனிப்பயன்</translation>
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
        <translation>குவார்ட்டோ</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K பெரியது</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>நிர்வாகத் தாள் (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>அஞ்சல் அட்டை</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>டேப்லாய்டு / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>அழைப்பிதழ் உறை</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>உறை Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>உறை Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>அறிக்கைத் தாள்</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>ஜெர்மன் மடிப்புத்தாள் (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>உறை PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>உறை Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>உறை Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>உறை US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>சூப்பர் A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>சூப்பர் B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>அமெரிக்க மடிப்புத்தாள் (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>ஜெர்மன் சட்ட மடிப்புத்தாள் (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>தனிப்பயன் (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>தனிப்பயன் (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>தனிப்பயன் (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>தனிப்பயன் (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>தனிப்பயன் (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>தனிப்பயன் (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>கடிதத் தாள் பிளஸ்</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>டேப்லாய்டு கூடுதல்</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>இத்தாலிய உறை</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>இரட்டை அஞ்சல் அட்டை</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>சட்டத் தாள் கூடுதல்</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ஃபோலியோ (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>பேரேடு / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>தனிப்பட்ட உறை</translation>
    </message>
</context>
</TS>
