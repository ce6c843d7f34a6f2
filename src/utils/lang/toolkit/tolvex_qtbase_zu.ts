<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zu">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Kulungile</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Londoloza</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Londoloza Konke</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Vula</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yebo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yebo kukho &amp;Konke</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Cha</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Cha kukho K&amp;onke</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Yeka</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Zama Futhi</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ziba</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vala</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Khansela</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Lahla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Usizo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Sebenzisa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Setha Kabusha</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Buyisela Okujwayelekile</translation>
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
        <translation>&amp;Londoloza</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Vala</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Khansela</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Vala ngaphandle kokulondoloza</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Khansela</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Bheka ku:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Igama lefayela:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Izinhlobo zamafayela:</translation>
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
        <translation>&amp;Londoloza</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Londoloza Njenge</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Khetha</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Thola Uhla Lwemibhalo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Emuva</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Phambili</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Uhla Olungenhla</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Dala Ifolda Entsha</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Dala Ifolda Entsha</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ifolda Entsha</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ifolda Entsha</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Ukubuka Kohlu</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ukubuka Imininingwane</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Uhla lwemibhalo:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wonke Amafayela (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wonke Amafayela (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Izinhla Zemibhalo</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Qamba kabusha</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Cisha</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cisha</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Bonisa amafayela &amp;afihliwe</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Izindawo Zakamuva</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Buyela emuva</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Iya phambili</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Iya ohlwini olungenhla</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Shintshela ekubukeni kohlu</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Shintshela ekubukeni imininingwane</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>I-%1 isivele ikhona.
Ufuna ukuyishintsha?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Ifayela alitholakalanga.
Sicela uqinisekise ukuthi kunikezwe igama lefayela elifanele.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Uhla lwemibhalo alutholakalanga.
Sicela uqinisekise ukuthi kunikezwe igama elifanele.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Uqinisekile ukuthi ufuna ukucisha '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>I-'%1' ivikelwe ekubhalweni.
Usafuna ukuyicisha?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Uhla lwemibhalo aluzange lucishwe.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Amafayela</translation>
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
        <translation>Usayizi</translation>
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
        <translation>Usuku Lokushintshwa</translation>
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
        <translation>Faka inani:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Hlehlisa</translation>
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
        <translation>&amp;Kopisha</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Namathisela</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cisha</translation>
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
        <translation>&amp;Hlehlisa</translation>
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
        <translation>&amp;Kopisha</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Namathisela</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cisha</translation>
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
        <translation>Bonisa Imininingwane...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Fihla Imininingwane...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Phrinta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Phrinta</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Izinketho &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Izinketho &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Phrinta Efayeleni (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Ifayela lendawo</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Bhala ifayela le-PDF</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Wonke Amakhasi</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Amakhasi 1, 3, 5…</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Amakhasi 2, 4, 6…</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>I-%1 isivele ikhona.
Ufuna ukubhala phezu kwayo?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>I-%1 iwuhla lwemibhalo.
Sicela ukhethe elinye igama lefayela.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Ifayela %1 alinakubhalwa.
Sicela ukhethe elinye igama lefayela.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Phrinta Efayeleni ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Incazelo Yamakhasi Engavumelekile</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Inani elithi 'Kusukela' alinakuba likhulu kunenani elithi 'Kuya'.</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Iphrinta</translation>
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
        <translation>&amp;Ifayela lomphumela:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Izici</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Buka kuqala</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Amakhophi</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Inani lamakhophi:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Amakhasi okuphrinta</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Phrinta konke</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Amakhasi kusukela ku</translation>
    </message>
    <message>
        <source>to</source>
        <translation>kuya ku</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Ikhasi Lamanje</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Okukhethiwe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Izinketho</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Izilungiselelo Zomphumela</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Hlela amakhophi</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Hlehlisela emuva</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Imodi Yombala</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Umbala</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Okumpunga</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Ukuphrinta Nhlangothi Zombili</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kuvaliwe</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Ukubopha ngohlangothi olude</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Ukubopha ngohlangothi olufushane</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Iqoqo lamakhasi:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Amakhasi</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Ikhasi</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Okuthuthukile</translation>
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
        <translation>Usayizi wekhasi:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ububanzi:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ubude:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Umthombo wephepha:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ukuma</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kume mpo</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Kulele</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Imikhawulo</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Ukwakheka Kwekhasi</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Amakhasi ephepheni ngalinye:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Uhlelo lwamakhasi:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Okwakho</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Amamilimitha (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Ama-intshi (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Amaphoyinti (pt)</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Buka Ngaphambi Kokuphrinta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Phrinta</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Ikhasi elilandelayo</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Ikhasi elidlule</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Ikhasi lokuqala</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ikhasi lokugcina</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Linganisa nobubanzi</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Linganisa nekhasi</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Sondeza</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Nciphisa</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Kume mpo</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Kulele</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Ukusetha ikhasi</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Ukusetha ikhasi</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Thumela ku-PDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Bonisa ikhasi elilodwa</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Bonisa amakhasi abhekene</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Bonisa uhlolojikelele lwawo wonke amakhasi</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Izici Zephrinta</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Izinketho Zomsebenzi</translation>
    </message>
</context>
</TS>
