<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yo">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fipamọ́</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Fi Gbogbo Rẹ̀ Pamọ́</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ṣí</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Bẹ́ẹ̀ni</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Bẹ́ẹ̀ni fún &amp;Gbogbo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Rárá</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Rárá fún G&amp;bogbo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Dá dúró</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tún Gbìyànjú</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Fojú fò ó</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa dé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Jù nù</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ìrànlọ́wọ́</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Lò ó</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tún Ṣètò</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Dá Àwọn Ìpìlẹ̀ Padà</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ó dáa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Fipamọ́</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Pa dé</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Fagilé</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Pa dé láìfipamọ́</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Wò nínú:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Orúkọ fáìlì:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Irú fáìlì:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ṣí</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ṣí</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Fipamọ́</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Fipamọ́ Bí</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Yàn</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Wá Àpò</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Síwájú</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Àpò Òkè</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ṣẹ̀dá Fódà Tuntun</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ṣẹ̀dá Fódà Tuntun</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Fódà Tuntun</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Fódà Tuntun</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Ìwò Àkójọ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ìwò Àlàyé</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Àpò:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Gbogbo Fáìlì (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Gbogbo Fáìlì (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Àwọn Àpò</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yí orúkọ padà</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Paarẹ́</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Paarẹ́</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Fi àwọn fáìlì &amp;tí a fi pamọ́ hàn</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Àwọn Ibi Àìpẹ́</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Padà sẹ́yìn</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Lọ síwájú</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Lọ sí àpò òkè</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Yí padà sí ìwò àkójọ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Yí padà sí ìwò àlàyé</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ti wà tẹ́lẹ̀.
Ṣé o fẹ́ rọ́pò rẹ̀?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
A kò rí fáìlì náà.
Jọ̀wọ́ ṣàyẹ̀wò pé orúkọ fáìlì tó tọ́ ni a fún.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
A kò rí àpò náà.
Jọ̀wọ́ ṣàyẹ̀wò pé orúkọ àpò tó tọ́ ni a fún.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Ṣé ó dá ọ lójú pé o fẹ́ paarẹ́ '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>A ti dáàbò bo '%1' kúrò lọ́wọ́ kíkọ.
Ṣé o ṣì fẹ́ paarẹ́ rẹ̀?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>A kò lè paarẹ́ àpò náà.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Àwọn Fáìlì</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Yọ kúrò</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Orúkọ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ìwọ̀n</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Irú</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Irú</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ọjọ́ Àyípadà</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kọ̀mpútà</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kọ̀mpútà</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Tẹ iye kan sí i:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ṣàtúnṣe sẹ́yìn</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tún ṣe</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gé</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Ṣẹ̀dà</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lẹ̀ ẹ́</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Paarẹ́</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Yan Gbogbo</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ṣàtúnṣe sẹ́yìn</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tún ṣe</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gé</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Ṣẹ̀dà</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lẹ̀ ẹ́</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Paarẹ́</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Yan Gbogbo</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Yan Gbogbo</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Fi Àlàyé Hàn...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Fi Àlàyé Pamọ́...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Tẹ̀ sórí ìwé</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tẹ̀ sórí ìwé</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Àwọn Àṣàyàn &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Àwọn Àṣàyàn &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Tẹ̀ sí Fáìlì (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Fáìlì orí ẹ̀rọ</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Kọ fáìlì PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Gbogbo Ojú Ìwé</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Ojú Ìwé 1, 3, 5…</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Ojú Ìwé 2, 4, 6…</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ti wà tẹ́lẹ̀.
Ṣé o fẹ́ kọ lé e lórí?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>Àpò ni %1.
Jọ̀wọ́ yan orúkọ fáìlì mìíràn.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>A kò lè kọ sínú fáìlì %1.
Jọ̀wọ́ yan orúkọ fáìlì mìíràn.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Tẹ̀ sí Fáìlì ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Àpèjúwe Ojú Ìwé Tí Kò Tọ́</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Iye 'Láti' kò lè tóbi ju iye 'Dé' lọ.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Òsì sí Ọ̀tún, Òkè sí Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Ọ̀tún sí Òsì, Ìsàlẹ̀ sí Òkè</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>A kò lè lo àwọn àṣàyàn &apos;Ojú Ìwé Fún Bébà Kan&apos; àti &apos;Àkójọ Ojú Ìwé&apos; papọ̀.
Jọ̀wọ́ pa ọ̀kan nínú àwọn àṣàyàn náà.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Òsì sí Ọ̀tún, Ìsàlẹ̀ sí Òkè</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Ìtakora wà nínú ètò ìtẹ̀wé ojú méjì. Ṣé o fẹ́ ṣàtúnṣe wọn?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 kò tẹ̀lé ìlànà tó tọ́. Jọ̀wọ́ lo &apos;,&apos; láti ya àwọn ààlà àti ojú ìwé sọ́tọ̀, &apos;-&apos; láti sọ ààlà, kí o sì rí i dájú pé àwọn ààlà kò kọjá ara wọn.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Ọ̀tún sí Òsì, Òkè sí Ìsàlẹ̀</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ìsàlẹ̀ sí Òkè, Òsì sí Ọ̀tún</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ìtakora Ètò Ìtẹ̀wé Ojú Méjì</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ìsàlẹ̀ sí Òkè, Ọ̀tún sí Òsì</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Òkè sí Ìsàlẹ̀, Òsì sí Ọ̀tún</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Òkè sí Ìsàlẹ̀, Ọ̀tún sí Òsì</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Ẹ̀rọ ìtẹ̀wé</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Orúkọ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ibùdó:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Irú:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Fáìlì àbájáde:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Àwọn Ànímọ́</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Àwòtẹ́lẹ̀</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Ẹ̀dà</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Iye ẹ̀dà:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Ààlà ìtẹ̀wé</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tẹ gbogbo rẹ̀ sórí ìwé</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Ojú ìwé láti</translation>
    </message>
    <message>
        <source>to</source>
        <translation>dé</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Ojú Ìwé Lọ́wọ́lọ́wọ́</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Ohun Tí A Yàn</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Àwọn Àṣàyàn</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Ètò Àbájáde</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Tò ẹ̀dà lẹ́sẹẹsẹ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Yí padà</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Ipò Àwọ̀</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Àwọ̀</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Eérú</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Ìtẹ̀wé Ẹ̀gbẹ́ Méjì</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ó ti pa</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Dídì ní ẹ̀gbẹ́ gígùn</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Dídì ní ẹ̀gbẹ́ kúkúrú</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Àkójọ ojú ìwé:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Àwọn Ojú Ìwé</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Sọ àwọn ojú ìwé tàbí ààlà tí a fi kọ́mà yà sọ́tọ̀. A máa ń sọ ààlà pẹ̀lú nọ́mbà méjì tí a fi àmì ìlà yà sọ́tọ̀. Àpẹẹrẹ: 3,5-7,9 máa tẹ ojú ìwé 3, 5, 6, 7 àti 9.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Ojú Ìwé</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Ìlọsíwájú</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Ìtakora wà nínú àwọn àṣàyàn kan. Jọ̀wọ́ ṣàtúnṣe wọn.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Ìwé</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Ìwọ̀n ojú ìwé:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Fífẹ̀:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Gíga:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Orísun ìwé:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ìdojúkọ</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ní Ìdúró</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ní Ìdùbúlẹ̀</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ààlà Etí</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Ìṣètò Ojú Ìwé</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Ojú ìwé lórí ìwé kọ̀ọ̀kan:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ètò ojú ìwé:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Àdáni</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimita (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Ínṣì (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Póòntì (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>ààlà ìsàlẹ̀</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>ààlà ọ̀tún</translation>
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
        <translation>ààlà òkè</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>ààlà òsì</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Ní Ìdúró Ìdàkejì</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Ní Ìdùbúlẹ̀ Ìdàkejì</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Àwòtẹ́lẹ̀ Ìtẹ̀wé</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tẹ̀ sórí ìwé</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Ojú ìwé tó kàn</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Ojú ìwé tó ṣáájú</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Ojú ìwé àkọ́kọ́</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ojú ìwé ìkẹyìn</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Bá fífẹ̀ mu</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Bá ojú ìwé mu</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Sún mọ́</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Sún sẹ́yìn</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ní Ìdúró</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ní Ìdùbúlẹ̀</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Ìṣètò ojú ìwé</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Ìṣètò ojú ìwé</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Gbé jáde sí PDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Fi ojú ìwé kan hàn</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Fi ojú ìwé tí ó dojú kọra hàn</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Fi àkópọ̀ gbogbo ojú ìwé hàn</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Àwọn Ànímọ́ Ẹ̀rọ Ìtẹ̀wé</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Àwọn Àṣàyàn Iṣẹ́</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Ìtakora Àṣàyàn Onípele</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Ìtakora Ìṣètò Ojú Ìwé</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Ìtakora wà nínú àwọn àṣàyàn onípele kan. Ṣé o fẹ́ ṣàtúnṣe wọn?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Ìtakora wà nínú àwọn àṣàyàn ìṣètò ojú ìwé. Ṣé o fẹ́ ṣàtúnṣe wọn?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Iṣẹ́</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ìparí:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kò sí</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Àwọn Ojú Ìwé Àsíá</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Alẹ́ (18:00 sí 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Àkókò Pàtó</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Ìwífún ìsanwó:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Ìtẹ̀wé tí a ṣètò:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Àṣírí</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Àṣírí Gíga</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Ìbẹ̀rẹ̀:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Ọ̀sán (06:00 sí 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Ìyípadà Kejì (16:00 sí 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Ìṣàkóso Iṣẹ́</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Òpin Ọ̀sẹ̀ (Àbámẹ́ta sí Àìkú)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Àṣà</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Ìhámọ́</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Ìyípadà Kẹta (00:00 sí 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Dá Dúró Títí Láé</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Tẹ̀ Lẹ́sẹ̀kẹsẹ̀</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Ìkọ̀kọ̀</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Ipò pàtàkì iṣẹ́:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Láìsí Ìhámọ́</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Ìwé Àkọsílẹ̀</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Lẹ́tà / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Òfin</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Àpòòwé Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Ayàwòrán Ilé A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Ayàwòrán Ilé B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Ayàwòrán Ilé C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Ayàwòrán Ilé D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Ayàwòrán Ilé E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Lẹ́tà Àfikún</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Lẹ́tà Kékeré</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Àpòòwé You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Àpòòwé US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Àpòòwé US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Àpòòwé US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Àpòòwé US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Àpòòwé PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Àpòòwé PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Àpòòwé PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Àpòòwé PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Àpòòwé PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Àpòòwé PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Àpòòwé PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Àpòòwé PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Àpòòwé PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Àpòòwé C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Àpòòwé DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Àpòòwé B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Àpòòwé B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Àpòòwé B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Àpòòwé C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Àpòòwé C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Àpòòwé C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Àpòòwé C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Àpòòwé C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Àpòòwé C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Àpòòwé C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Àpòòwé C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Aláṣẹ (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Àdáni</translation>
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
        <translation>Kúátò</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Ńlá</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Aláṣẹ (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Káàdì Ìfìwéránṣẹ́</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tábúlọ́ìdì / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Àpòòwé Ìpè</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Àpòòwé Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Àpòòwé Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Ìwé Ìṣirò Owó</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Ìwé Ìkáká Jámánì (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Àpòòwé PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Àpòòwé Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Àpòòwé Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Àpòòwé US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Gíga A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Gíga B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Ìwé Ìkáká Amẹ́ríkà (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Ìwé Ìkáká Òfin Jámánì (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Àdáni (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Àdáni (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Àdáni (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Àdáni (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Àdáni (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Àdáni (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Lẹ́tà Títóbi Díẹ̀</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tábúlọ́ìdì Àfikún</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Àpòòwé Ítálì</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Káàdì Ìfìwéránṣẹ́ Méjì</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Òfin Àfikún</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Fóliò (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Ìwé Ìṣirò / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Àpòòwé Ti Ara Ẹni</translation>
    </message>
</context>
</TS>
