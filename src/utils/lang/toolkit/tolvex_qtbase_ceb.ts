<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ceb">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tipigi</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tipigi Tanan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ablihi</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oo sa &amp;Tanan</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Dili</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Dili sa T&amp;anan</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hunonga</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Sulayi Pag-usab</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ayaw Tagda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isira</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahon</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ilabay</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Tabang</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Ipadapat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ibalik ang Default</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tipigi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Isira</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Kanselahon</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Isira nga Dili Itipig</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Kanselahon</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Pangitaa sa:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ngalan sa payl:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Klase sa payl:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ablihi</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ablihi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tipigi</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tipigi Isip</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Pilia</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Pangitaa ang Direktoryo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Balik</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Abante</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ginikanang Direktoryo</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Paghimo og Bag-ong Folder</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Paghimo og Bag-ong Folder</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Bag-ong Folder</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Bag-ong Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listahan nga Tan-aw</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detalyadong Tan-aw</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Direktoryo:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tanang Payl (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tanang Payl (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mga Direktoryo</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ilisi ang ngalan</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Papasa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Papasa</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Ipakita ang mga &amp;tinagong payl</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Bag-ohay nga mga Dapit</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Balik</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Abante</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Adto sa ginikanang direktoryo</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Ibalhin sa listahan nga tan-aw</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ibalhin sa detalyadong tan-aw</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Naa na ang %1.
Gusto ba nimo kining ilisan?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Wala makit-i ang payl.
Palihog susiha kon husto ang ngalan sa payl nga gihatag.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Wala makit-i ang direktoryo.
Palihog susiha kon husto ang ngalan sa direktoryo nga gihatag.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Sigurado ka ba nga papason ang '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>Ang '%1' giprotektahan batok sa pagsulat.
Gusto ba nimo kini nga papason gihapon?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Dili mapapas ang direktoryo.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Mga Payl</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Tangtanga</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ngalan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Gidak-on</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Klase</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Klase</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Petsa sa Pagbag-o</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompyuter</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kompyuter</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Isulod ang bili:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;I-undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Buhata Pag-usab</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Putla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyaha</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Idikit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Papasa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilia Tanan</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;I-undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Buhata Pag-usab</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Putla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyaha</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Idikit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Papasa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilia Tanan</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Pilia Tanan</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Ipakita ang Detalye...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Itago ang Detalye...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>I-print</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;I-print</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Mga Pili &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Mga Pili &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>I-print sa Payl (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokal nga payl</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Isulat ang PDF nga payl</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Tanang Panid</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Mga Panid nga Gansal</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Mga Panid nga Parisan</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>Naa na ang %1.
Gusto ba nimo kining sapawan?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>Ang %1 usa ka direktoryo.
Palihog pagpili og laing ngalan sa payl.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Dili masulatan ang payl nga %1.
Palihog pagpili og laing ngalan sa payl.</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>I-print sa Payl ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Sayop nga Paghubit sa mga Panid</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Ang bili sa 'Gikan' dili mahimong mas dako kaysa sa 'Hangtod'.</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Wala ngadto sa tuo, ibabaw ngadto sa ubos</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Tuo ngadto sa wala, ubos ngadto sa ibabaw</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Ang mga pili nga &apos;Panid matag papel&apos; ug &apos;Hugpong sa panid&apos; dili magamit nga dungan.
Palihug palonga ang usa niini.</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Wala ngadto sa tuo, ubos ngadto sa ibabaw</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Adunay mga panagsumpaki sa mga setting sa duha ka bahin nga pag-print. Gusto ba nimo kining ayohon?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>Ang %1 wala mosunod sa husto nga syntax. Palihug gamita ang &apos;,&apos; aron bulagon ang mga sakop ug panid, ang &apos;-&apos; aron ipaila ang mga sakop, ug siguroha nga ang mga sakop dili magsapaw sa usag usa.</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Tuo ngadto sa wala, ibabaw ngadto sa ubos</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Ubos ngadto sa ibabaw, wala ngadto sa tuo</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Panagsumpaki sa mga Setting sa Duha ka Bahin</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Ubos ngadto sa ibabaw, tuo ngadto sa wala</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Ibabaw ngadto sa ubos, wala ngadto sa tuo</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Ibabaw ngadto sa ubos, tuo ngadto sa wala</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ngalan:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Dapit:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Klase:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>&amp;Payl sa resulta:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Mga Kinaiya</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Tan-awa daan</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>Mga Kopya</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Gidaghanon sa kopya:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Sakop sa pag-print</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>I-print tanan</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Mga panid gikan sa</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hangtod sa</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Kasamtangang Panid</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Gipili nga Bahin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mga Pili</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Mga Setting sa Resulta</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Han-aya</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Balihon</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Mode sa Kolor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Abuhon</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Pag-print sa Duha ka Kilid</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Gipalong</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Binding sa taas nga kilid</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Binding sa mubo nga kilid</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Hugpong sa panid:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Mga Panid</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Isulat ang mga panid o sakop nga gibulag sa koma. Ang sakop gipaila sa duha ka numero nga gibulag sa gitling. Pananglitan: ang 3,5-7,9 mag-print sa mga panid 3, 5, 6, 7 ug 9.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>Panid</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Abante nga Setting</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Adunay mga panagsumpaki sa pipila ka pili. Palihug ayoha kini.</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Gidak-on sa panid:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Gilapdon:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Gitas-on:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Tinubdan sa papel:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oryentasyon</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Patindog</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pahigda</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Mga Margin</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Layout sa Panid</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Panid matag papel:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Han-ay sa panid:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pinasadya</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetro (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Pulgada (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punto (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>margin sa ubos</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>margin sa tuo</translation>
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
        <translation>margin sa ibabaw</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>margin sa wala</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Baliskad nga patindog</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Baliskad nga pahigda</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>Tan-awa daan ang pag-print</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>I-print</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sunod nga panid</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Miaging panid</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Unang panid</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Katapusang panid</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ihaom sa gilapdon</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ihaom sa panid</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Padakoa</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pagamya</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Patindog</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pahigda</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Paghan-ay sa panid</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Paghan-ay sa panid</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>I-export ngadto sa PDF</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Ipakita ang usa ka panid</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Ipakita ang nag-atubangay nga mga panid</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Ipakita ang tanang panid</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Mga Kinaiya sa Printer</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Mga Pili sa Trabaho</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Panagsumpaki sa Abante nga mga Pili</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Panagsumpaki sa Setup sa Panid</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Adunay mga panagsumpaki sa pipila ka abante nga pili. Gusto ba nimo kining ayohon?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Adunay mga panagsumpaki sa mga pili sa setup sa panid. Gusto ba nimo kining ayohon?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Trabaho</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Katapusan:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Wala</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Mga Panid sa Banner</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Gabii (18:00 hangtod 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Piho nga Oras</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Impormasyon sa bayranan:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Giiskedyul nga pag-print:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Sekreto</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Labing Sekreto</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Sugod:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Adlaw (06:00 hangtod 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Ikaduhang Shift (16:00 hangtod 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Pagdumala sa Trabaho</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Katapusan sa Semana (Sabado hangtod Domingo)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Sumbanan</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Klasipikado</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Ikatulong Shift (00:00 hangtod 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Ihunong nga Walay Taming</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>I-print Dayon</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Kompidensyal</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prayoridad sa trabaho:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Dili Klasipikado</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Sulat / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Ligal</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Sobre Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Arkitekto A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Arkitekto B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Arkitekto C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Arkitekto D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Arkitekto E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Sulat Ekstra</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Sulat Gamay</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Sobre You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Sobre US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Sobre US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Sobre US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Sobre US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Sobre PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Sobre PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Sobre PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Sobre PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Sobre PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Sobre PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Sobre PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Sobre PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Sobre PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Sobre C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Sobre DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Sobre B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Sobre B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Sobre B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Sobre C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Sobre C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Sobre C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Sobre C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Sobre C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Sobre C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Sobre C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Sobre C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Ehekutibo (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pinasadya</translation>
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
        <translation>Kuwarto</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Dako</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Ehekutibo (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Postkard</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloyd / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Sobre sa Imbitasyon</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Sobre Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Sobre Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Pahayag</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Pilo-pilo nga Aleman (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Sobre PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Sobre Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Sobre Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Sobre US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Pilo-pilo nga US (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Pilo-pilo nga Aleman Ligal (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Pinasadya (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Pinasadya (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Pinasadya (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Pinasadya (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Pinasadya (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Pinasadya (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Sulat Dugang</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloyd Ekstra</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Sobre nga Italyano</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dobleng Postkard</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Ligal Ekstra</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Polyo (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Libro sa Kuwenta / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Personal nga Sobre</translation>
    </message>
</context>
</TS>
