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
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Kwesokunxele kuya kwesokudla, phezulu kuya phansi</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Kwesokudla kuya kwesokunxele, phansi kuya phezulu</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Izinketho &apos;Amakhasi Ngeshidi&apos; kanye &apos;neSethi Yamakhasi&apos; azikwazi ukusetshenziswa ndawonye.
Sicela ucishe enye yalezo zinketho.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Kwesokunxele kuya kwesokudla, phansi kuya phezulu</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Kukhona ukungqubuzana kuzilungiselelo zokuphrinta nhlangothi zombili. Ingabe ufuna ukukulungisa?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>I-%1 ayilandeli isintaksi esifanele. Sicela usebenzise &apos;,&apos; ukuhlukanisa amabanga namakhasi, &apos;-&apos; ukuchaza amabanga, futhi uqinisekise ukuthi amabanga awahlangani.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Kwesokudla kuya kwesokunxele, phezulu kuya phansi</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Phansi kuya phezulu, kwesokunxele kuya kwesokudla</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Ukungqubuzana Kwezilungiselelo Zokuphrinta Nhlangothi Zombili</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Phansi kuya phezulu, kwesokudla kuya kwesokunxele</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Phezulu kuya phansi, kwesokunxele kuya kwesokudla</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Phezulu kuya phansi, kwesokudla kuya kwesokunxele</translation>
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
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Cacisa amakhasi noma amabanga ahlukaniswe ngokhefana. Ibanga licaciswa ngezinombolo ezimbili ezihlukaniswe ngehayifeni. Isibonelo: 3,5-7,9 siphrinta amakhasi 3, 5, 6, 7 no-9.</translation>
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
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Kukhona ukungqubuzana kwezinye izinketho. Sicela ukulungise.</translation>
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
    <message>
        <source>bottom margin</source>
        <translation>umkhawulo ongezansi</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>umkhawulo wesokudla</translation>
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
        <translation>umkhawulo ongenhla</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>umkhawulo wesokunxele</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Kume mpo kuphendukile</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Kulele kuphendukile</translation>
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
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Ukungqubuzana Kwezinketho Ezithuthukisiwe</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Ukungqubuzana Kokusetha Ikhasi</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Kukhona ukungqubuzana kwezinye izinketho ezithuthukisiwe. Ingabe ufuna ukukulungisa?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Kukhona ukungqubuzana kuzinketho zokusetha ikhasi. Ingabe ufuna ukukulungisa?</translation>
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
        <translation>Ukuphela:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Lutho</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Amakhasi Esibhengezo</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Ebusuku (18:00 kuya 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Isikhathi Esithile</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Ulwazi lokukhokha:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Ukuphrinta okuhleliwe:</translation>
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
        <translation>Emini (06:00 kuya 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Ishifu Yesibili (16:00 kuya 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Ukulawula Umsebenzi</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Impelasonto (uMgqibelo kuya iSonto)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Okujwayelekile</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Okuvinjelwe</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Ishifu Yesithathu (00:00 kuya 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Bamba Unomphela</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Phrinta Manje</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Okuyimfihlakalo</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Ukubaluleka komsebenzi:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Okungavinjelwe</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Inothi</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Incwadi / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Ezomthetho</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Imvilophu Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Ezokwakha A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Ezokwakha B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Ezokwakha C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Ezokwakha D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Ezokwakha E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Incwadi Eyengeziwe</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Incwadi Encane</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Imvilophu You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Imvilophu US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Imvilophu US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Imvilophu US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Imvilophu US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Imvilophu PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Imvilophu PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Imvilophu PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Imvilophu PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Imvilophu PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Imvilophu PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Imvilophu PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Imvilophu PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Imvilophu PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Imvilophu C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Imvilophu DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Imvilophu B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Imvilophu B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Imvilophu B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Imvilophu C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Imvilophu C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Imvilophu C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Imvilophu C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Imvilophu C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Imvilophu C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Imvilophu C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Imvilophu C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Isigungu (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Okwakho</translation>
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
        <translation>Isigungu (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Ikhadi Leposi</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Ithebhulodi / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Imvilophu Yesimemo</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Imvilophu Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Imvilophu Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Isitatimende</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Iphepha Eligoqwayo LaseJalimane (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Imvilophu PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Imvilophu Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Imvilophu Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Imvilophu US 9</translation>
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
        <translation>Iphepha Eligoqwayo LaseMelika (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Iphepha Lomthetho Eligoqwayo LaseJalimane (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Okwakho (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Okwakho (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Okwakho (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Okwakho (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Okwakho (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Okwakho (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Incwadi Enkudlwana</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Ithebhulodi Eyengeziwe</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Imvilophu YaseNtaliyane</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Ikhadi Leposi Eliphindwe Kabili</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Ezomthetho Eyengeziwe</translation>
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
        <translation>Imvilophu Yomuntu Siqu</translation>
    </message>
</context>
</TS>
