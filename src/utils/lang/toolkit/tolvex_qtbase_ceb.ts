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
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Ang bili sa 'Gikan' dili mahimong mas dako kaysa sa 'Hangtod'.</translation>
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
</context>
</TS>
