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
</context>
</TS>
