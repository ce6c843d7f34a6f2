// The panels of the message dialogs with sample data.
#include "dialogs/msgedit/HexEditDialog.h"
#include "dialogs/msgedit/InsertMessageDialog.h"
#include "dialogs/msgedit/MasterEdit_JD.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "dialogs/msgedit/XMLEditorDialog.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "support/DockHolding.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"
#include "utils/gui/panels/editors/XmlEditorPanel.h"

#include <QFile>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

namespace {
// The smallest concrete form of the base dialog, there only because the header panels need an
// owner. It is never shown, and its notifyDirty does nothing because no edit is tracked here.
class SampleDialog : public MasterEdit_JD {
public:
    SampleDialog() : MasterEdit_JD(nullptr, QStringLiteral("sample"), false) {}
    void notifyDirty() override {}
};
// The insert dialog as the topic view opens it; with a file, loaded as through the file chooser.
int shootInsertDialog(const QString& name, const QByteArray& fileBytes, bool headerInFront = false) {
    auto profile = std::make_shared<BrokerProfileObject>();
    auto* dialog = new InsertMessageDialog(profile, LanguageBundle::load(LanguageBundle::MAIN), nullptr);
    dialog->setOTA(OpenTopicAttributes("plant/line1/sensor/temperature", "Local broker", 1, 0, false));
    // The dialog is shown before its docks are added, and the header data follows once the docks
    // are in place.
    dialog->showFrame();
    dialog->addDocksToCWArea();
    // A header with nothing but the profile's time zone, as for a new message.
    dialog->setMPData(MessageHeaderAndPropertyOnly(profile->timeZone));
    QTemporaryDir dir;
    if (!fileBytes.isEmpty()) {
        QFile file(dir.filePath("reading.json"));
        // A file that cannot be opened or is written only in part counts as a failed shot, so the
        // picture never shows half a message.
        if (!file.open(QIODevice::WriteOnly) || file.write(fileBytes) != fileBytes.size())
            return 1;
        // Closed before loading, so that the buffered bytes are on disk when the panel reads the
        // same path.
        file.close();
        tolvex::test::onlyChild<PlainTextPanel>(dialog)->getMyJPanelForJTA()->loadFile(file.fileName());
    }
    if (headerInFront)
        tolvex::test::dockHolding(tolvex::test::onlyChild<MessageHeaderPanel>(dialog))->toFront();
    const bool saved = tolvex::shot::save(dialog, name);
    // Deleted while the temporary folder still exists, as the text panel may have loaded its file
    // from there.
    delete dialog;
    return saved ? 0 : 1;
}
} // namespace

// The XML and hex edit dialogs over a sample message, as the topic view opens them.
static int shootXmlAndHexEditDialogs() {
    int failures = 0;
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN);
    auto* xml = new XMLEditorDialog(labels, nullptr);
    // The sample has nested elements, attributes and an escaped ampersand, so the tree and the
    // text have something different to show for the same data.
    xml->setData(QStringLiteral("<?xml version=\"1.0\"?>\n<order id=\"17\" date=\"2026-12-24\">\n"
                                "  <customer type=\"retail\" vip=\"yes\">Brick &amp; Co</customer>\n"
                                "  <line sku=\"A1\" qty=\"2\">Bolts, steel grade 8</line>\n"
                                "  <line sku=\"B7\" qty=\"40\">Washers</line>\n  <note>call first</note>\n</order>\n"));
    xml->addDocksToCWArea();
    XmlEditorPanel* editor = tolvex::test::onlyChild<XmlEditorPanel>(xml);
    editor->expandTree();
    // The customer element chosen, its attributes beside the tree.
    QStandardItem* customer = editor->getTreeModel()->item(0)->child(0);
    // The current tree item decides which attributes the table beside it lists, so the row is
    // selected afterwards. The customer has two, type and vip.
    editor->getTree()->setCurrentIndex(customer->index());
    tolvex::test::onlyChild<QTableView>(editor)->selectRow(0);
    failures += !tolvex::shot::save(xml, QStringLiteral("message_xml_edit_dialog"));
    delete xml;

    // 36 bytes of readable text, ending in a carriage return and line feed, are followed by 64
    // bytes in steps of 4 from 00 to FC, 100 in all. The hex view so shows printable and
    // unprintable bytes together.
    QByteArray payload("sensor=t-17;celsius=21.50;state=OK\r\n");
    for (int i = 0; i < 64; ++i)
        payload.append(char(i * 4));
    auto* hex = new HexEditDialog(nullptr, QString(), labels);
    hex->setByteData(payload);
    hex->addDocksToCWArea();
    failures += !tolvex::shot::save(hex, QStringLiteral("message_hex_edit_dialog"));
    delete hex;
    return failures;
}

// Saves single panels first, then the edit dialogs, the find dialog and the insert dialog, eleven
// shots in all. The panels are local objects with no parent, so this function alone destroys them.
static int shoot() {
    int failures = 0;
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN);
    // Declared before the header panels, which keep a pointer to it, and so destroyed after them.
    SampleDialog dialog;

    // The braces are needed: with round brackets the line would declare a function named header
    // instead of an object.
    MessageHeaderAndPropertyOnly header{QString()};
    header.setTopicString(QStringLiteral("plant/line1/sensor/temperature"));
    header.setQoS(1);
    header.setId(4711);
    header.setReceivedDate(QStringLiteral("2026-12-24"));
    header.setReceivedTime(QStringLiteral("10:11:12.345"));
    MessageHeaderPanel full(true, QString(), labels, &dialog);
    full.setParent(nullptr); // shown as a window of its own, not as a child of the hidden dialog
    full.setMHData(header);
    failures += !tolvex::shot::save(&full, QStringLiteral("message_header_panel"));
    // The same panel with false as its first argument and an empty header, for a message still to
    // be written. It leaves its parent for the same reason as the one above.
    MessageHeaderPanel compose(false, QString(), labels, &dialog);
    compose.setParent(nullptr);
    compose.setMHData(MessageHeaderAndPropertyOnly(QString()));
    failures += !tolvex::shot::save(&compose, QStringLiteral("message_header_panel_compose"));

    // One property of each value type: content type is a string, correlation data is binary and
    // the rest are numbers, so each way of showing a value is in the picture.
    auto props = std::make_shared<MqttProperties>();
    props->addString(MqttProperties::ContentType, QStringLiteral("application/json"));
    props->addBinary(MqttProperties::CorrelationData, QByteArray("req-42"));
    props->addNumber(MqttProperties::MessageExpiryInterval, 3600);
    props->addNumber(MqttProperties::PayloadFormatIndicator, 1);
    props->addNumber(MqttProperties::SubscriptionIdentifier, 7);
    MessagePropertyPanel properties(LanguageBundle::load(LanguageBundle::MAIN));
    properties.setMPData(props);
    failures += !tolvex::shot::save(&properties, QStringLiteral("message_property_panel"));

    PlainTextPanel text(nullptr, LanguageBundle::load(LanguageBundle::MAIN));
    text.setMessageData(QByteArray("{\n  \"sensor\": \"t-17\",\n  \"celsius\": 21.50,\n  \"ok\": true\n}\n"));
    failures += !tolvex::shot::save(&text, QStringLiteral("message_text_panel"));
    failures += shootXmlAndHexEditDialogs();

    // The find and replace dialog of the text views, on each of its tabs.
    for (const bool replace : {false, true}) {
        FindReplaceDialog find(nullptr, nullptr, replace);
        // The tab is chosen here as well, besides the flag given to the constructor, so the page
        // in front is certain to be the one that the shot is named after.
        tolvex::test::namedChild<QTabWidget>(&find, FindReplaceDialog::TABS_NAME)->setCurrentIndex(replace ? 1 : 0);
        QWidget* page = tolvex::test::namedChild<QWidget>(&find, replace ? FindReplaceDialog::REPLACE_TAB_NAME
                                                                         : FindReplaceDialog::FIND_TAB_NAME);
        // Searched for within the page and not the whole dialog, so that a field of the same name
        // on the other tab is not filled by mistake.
        tolvex::test::namedChild<QLineEdit>(page, "dialog.findwhat")->setText(QStringLiteral("celsius"));
        tolvex::test::namedChild<QLineEdit>(&find, "menu.replace")->setText(QStringLiteral("fahrenheit"));
        failures += !tolvex::shot::save(&find, replace ? QStringLiteral("find_replace_dialog_replace")
                                                       : QStringLiteral("find_replace_dialog_find"));
    }

    // Empty bytes mean that no file is loaded. The second call differs only in the dock that is in
    // front.
    failures += shootInsertDialog(QStringLiteral("insert_message_dialog"), {});
    failures += shootInsertDialog(QStringLiteral("insert_message_dialog_header"), {}, true);
    // The lines end in carriage return and line feed, so this shot also shows how text with such
    // ends looks after loading.
    failures += shootInsertDialog(QStringLiteral("insert_message_dialog_loaded_file"),
                                  QByteArray("{\r\n  \"sensor\": \"t-17\",\r\n  \"celsius\": 21.50,\r\n"
                                             "  \"samples\": [21.4, 21.5, 21.6],\r\n  \"ok\": true\r\n}\r\n"));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
