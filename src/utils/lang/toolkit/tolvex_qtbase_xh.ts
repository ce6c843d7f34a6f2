<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xh">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Kulungile</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gcina</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gcina Konke</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Vula</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ewe</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ewe kuko &amp;Konke</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayi</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Hayi kuko K&amp;onke</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Yeka</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Zama Kwakhona</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ungakhathali</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vala</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Rhoxisa</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Lahla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Uncedo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Sebenzisa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Misela Kwakhona</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Buyisela Okuqhelekileyo</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Kulungile</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Kulungile</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gcina</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Vala</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Rhoxisa</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Vala ngaphandle kokugcina</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Rhoxisa</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Jonga ku:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Igama lefayile:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Iintlobo zeefayile:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Vula</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Vula</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gcina</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gcina Njenge</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Khetha</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Fumana Uvimba</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Emva</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Phambili</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Uvimba Ongentla</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yenza Isiqulathi Esitsha</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Yenza Isiqulathi Esitsha</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Isiqulathi Esitsha</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Isiqulathi Esitsha</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Umboniso Woluhlu</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Umboniso Oneenkcukacha</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Uvimba:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Zonke Iifayile (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Zonke Iifayile (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Oovimba</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Thiya ngokutsha</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Cima</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Bonisa iifayile &amp;ezifihliweyo</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Iindawo Zakutshanje</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Buyela emva</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Yiya phambili</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Yiya kuvimba ongentla</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Tshintshela kumboniso woluhlu</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Tshintshela kumboniso oneenkcukacha</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 sele ikhona.
Ufuna ukuyithatha indawo yayo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Ifayile ayifumaneki.
Nceda uqinisekise ukuba igama lefayile elichanekileyo linikiwe.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Uvimba akafumaneki.
Nceda uqinisekise ukuba igama likavimba elichanekileyo linikiwe.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Uqinisekile ukuba ufuna ukucima '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' ikhuselwe ekubhaleni.
Usafuna ukuyicima?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Uvimba akakwazanga ukucinywa.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Iifayile</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Susa</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Igama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ubungakanani</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Uhlobo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Uhlobo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Umhla Wotshintsho</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ikhompyutha</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Ikhompyutha</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Faka ixabiso:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Buyisa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Phinda wenze</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Sika</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ncamathisela</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Khetha Konke</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Buyisa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Phinda wenze</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Sika</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopa</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ncamathisela</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Khetha Konke</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Khetha Konke</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Bonisa Iinkcukacha...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Fihla Iinkcukacha...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Printa</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Printa</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Ukhetho &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Ukhetho &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Printa kwiFayile (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Ifayile yalapha</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Bhala ifayile yePDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Onke Amaphepha</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Amaphepha 1, 3, 5…</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Amaphepha 2, 4, 6…</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 sele ikhona.
Ufuna ukubhala phezu kwayo?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 nguvimba.
Nceda ukhethe elinye igama lefayile.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Ifayile %1 ayinakubhalwa.
Nceda ukhethe elinye igama lefayile.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Printa kwiFayile ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Inkcazo Yamaphepha Engasebenziyo</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Ixabiso elithi 'Ukusuka' alinakuba likhulu kunexabiso elithi 'Ukuya'.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Ekhohlo ukuya ekunene, phezulu ukuya ezantsi</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Ekunene ukuya ekhohlo, ezantsi ukuya phezulu</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Ukhetho &apos;Amaphepha Ngephepha Ngalinye&apos; kunye &apos;neSeti Yamaphepha&apos; alunakusetyenziswa kunye.
Nceda ucime olunye lwezo khetho.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Ekhohlo ukuya ekunene, ezantsi ukuya phezulu</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Kukho ukungqubana kwiisetingi zokuprinta macala omabini. Ngaba ufuna ukukulungisa?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>I-%1 ayilandeli isintaksi esichanekileyo. Nceda usebenzise &apos;,&apos; ukwahlula amaqela namaphepha, &apos;-&apos; ukuchaza amaqela, uqinisekise ukuba amaqela akangqubani.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Ekunene ukuya ekhohlo, phezulu ukuya ezantsi</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ezantsi ukuya phezulu, ekhohlo ukuya ekunene</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ukungqubana Kweesetingi Zokuprinta Macala Omabini</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ezantsi ukuya phezulu, ekunene ukuya ekhohlo</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Phezulu ukuya ezantsi, ekhohlo ukuya ekunene</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Phezulu ukuya ezantsi, ekunene ukuya ekhohlo</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Iprinta</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Igama:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Indawo:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Uhlobo:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Ifayile yesiphumo:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Iimpawu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Jonga kuqala</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Iikopi</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Inani leekopi:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Amaphepha okuprinta</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Printa konke</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Amaphepha ukusuka ku</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ukuya ku</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Iphepha Langoku</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Okukhethiweyo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ukhetho</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Iisetingi Zesiphumo</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Lungelelanisa</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Buyisela umva</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Indlela Yombala</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Umbala</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Ungwevu</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Ukuprinta Kumacala Omabini</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Icinyiwe</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Ukubopha kwicala elide</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Ukubopha kwicala elifutshane</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Iqela lamaphepha:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Amaphepha</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Chaza amaphepha okanye amaqela ahlulwe ngeekoma. Iqela lichazwa ngamanani amabini ahlulwe ngehayifeni. Umzekelo: 3,5-7,9 iprinta amaphepha 3, 5, 6, 7 no-9.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Iphepha</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Okuphambili</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Kukho ukungqubana kolunye ukhetho. Nceda ukulungise.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Iphepha</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Ubungakanani bephepha:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ububanzi:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ukuphakama:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Umthombo wephepha:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ukujonga</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ngobude</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ngobubanzi</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Imida</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Uyilo Lwephepha</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Amaphepha kwiphepha ngalinye:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Ulandelelwano lwamaphepha:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Okwenziwe ngokwakho</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Iimilimitha (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Ii-intshi (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Amanqaku (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>umda ongezantsi</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>umda wasekunene</translation>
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
        <translation>umda ongaphezulu</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>umda wasekhohlo</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Ngobude obujikiweyo</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Ngobubanzi obujikiweyo</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Jonga Phambi Kokuprinta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Printa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Iphepha elilandelayo</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Iphepha elingaphambili</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Iphepha lokuqala</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Iphepha lokugqibela</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Lingana nobubanzi</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Lingana nephepha</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Sondeza</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Khuphisa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ngobude</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Ngobubanzi</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Ukuseta iphepha</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Ukuseta iphepha</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Thumela kwiPDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Bonisa iphepha elinye</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Bonisa amaphepha ajongeneyo</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Bonisa isishwankathelo samaphepha onke</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Iimpawu Zeprinta</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Ukhetho Lomsebenzi</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Ukungqubana Kokhetho Oluphambili</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Ukungqubana Kokuseta Iphepha</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Kukho ukungqubana kolunye ukhetho oluphambili. Ngaba ufuna ukukulungisa?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Kukho ukungqubana kukhetho lokuseta iphepha. Ngaba ufuna ukukulungisa?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Umsebenzi</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Isiphelo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Akukho</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Amaphepha Ebhena</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Ebusuku (18:00 ukuya 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Ixesha Elithile</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Ulwazi lokuhlawula:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Ukuprinta okucwangcisiweyo:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Imfihlo</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Imfihlo Enkulu</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Ukuqala:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Emini (06:00 ukuya 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Ishifti Yesibini (16:00 ukuya 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Ulawulo Lomsebenzi</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Impelaveki (NgoMgqibelo ukuya NgeCawa)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Okuqhelekileyo</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Okuthintelweyo</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Ishifti Yesithathu (00:00 ukuya 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Bamba Ngokungapheliyo</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Printa Ngoko Nangoko</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Okwabucala</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Ukubaluleka komsebenzi:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Okungathintelwanga</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Inqaku</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Ileta / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Ezomthetho</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Imvulophu Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Izakhiwo A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Izakhiwo B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Izakhiwo C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Izakhiwo D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Izakhiwo E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Ileta Eyongezelelweyo</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Ileta Encinci</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Imvulophu You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Imvulophu US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Imvulophu US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Imvulophu US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Imvulophu US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Imvulophu PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Imvulophu PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Imvulophu PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Imvulophu PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Imvulophu PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Imvulophu PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Imvulophu PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Imvulophu PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Imvulophu PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Imvulophu C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Imvulophu DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Imvulophu B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Imvulophu B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Imvulophu B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Imvulophu C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Imvulophu C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Imvulophu C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Imvulophu C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Imvulophu C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Imvulophu C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Imvulophu C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Imvulophu C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Isigqeba (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Okwenziwe ngokwakho</translation>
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
        <translation>Ikhwatho</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Enkulu</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Isigqeba (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Ikhadi Leposi</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Ithebhuloyidi / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Imvulophu Yesimemo</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Imvulophu Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Imvulophu Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Isitatimende</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Iphepha Elisongwayo LaseJamani (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Imvulophu PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Imvulophu Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Imvulophu Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Imvulophu US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Ephezulu A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Ephezulu B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Iphepha Elisongwayo LaseMelika (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Iphepha Lomthetho Elisongwayo LaseJamani (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Okwenziwe ngokwakho (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Okwenziwe ngokwakho (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Okwenziwe ngokwakho (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Okwenziwe ngokwakho (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Okwenziwe ngokwakho (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Okwenziwe ngokwakho (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Ileta Enkudlwana</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Ithebhuloyidi Eyongezelelweyo</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Imvulophu YaseItali</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Ikhadi Leposi Eliphindiweyo</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Ezomthetho Eyongezelelweyo</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Ifoliyo (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Ileja / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Imvulophu Yobuqu</translation>
    </message>
</context>
</TS>
