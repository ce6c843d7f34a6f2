/*
 * Drives the message edit dialog through its buttons, menus and view bar inside a host window,
 * with a recording listener in place of the code that would publish. Tests open a dialog on a
 * message, switch views or edit, then press Publish and compare the bytes and header handed over
 * during the SAVEIT callback. The rule behind most of them is that looking at a payload leaves its
 * bytes alone and only a real edit or Format changes them. User formats and the window size live
 * in the settings directory, so they outlast a single dialog.
 */
#include "support/DialogHost.h"
#include "support/DockHolding.h"
#include "support/NamedChild.h"
#include "support/TestMain.h"
#include "support/TestPayloads.h"

#include "dialogs/msgedit/MessageEditDialog.h"
#include "dialogs/msgedit/MessageEditViewBar.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "panels/msgdata/JSONViewerPanel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "preferences/UserPreferences.h"
#include "support/DescriptorsNearlyGone.h"
#include "support/FreshUserFormatsStore.h"
#include "support/HexTyping.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/ShownTable.h"
#include "utils/db/UserFormatsDB.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/components/FormatMenuItem.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/format/UserFormatsDialog.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"
#include "utils/gui/panels/viewers/CSVViewerPanel.h"
#include "utils/gui/panels/viewers/FIXViewerPanel.h"
#include "utils/gui/panels/viewers/FixedWidthViewerPanel.h"
#include "utils/gui/panels/viewers/XmlViewerPanel.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <optional>

using tolvex::test::DialogHost;
using tolvex::test::namedChild;
using tolvex::test::onlyChild;
using tolvex::test::OpenBoxes;
using tolvex::test::RecordingListener;
using FC = FormatColumnConstants;

using tolvex::test::allByteValues;

namespace {

// The flags are the same for each message built here; tests differ in topic and payload, and set
// properties on the result where they need them.
MyMqttMessage message(const QString& topic, const QByteArray& payload) {
    return MyMqttMessage(topic, payload, 1, false, 17, false, QString(), QDateTime::currentDateTime());
}

// A viewer holds one table at a time.
QTableView* tableOf(const PayloadTableViewerPanel* viewer) {
    return onlyChild<QTableView>(viewer);
}

MessageEditViewBar* viewBar(const MessageEditDialog* dialog) {
    return onlyChild<MessageEditViewBar>(dialog);
}

PlainTextPanel* textPanel(const MessageEditDialog* dialog) {
    return onlyChild<PlainTextPanel>(dialog);
}

MessageHeaderPanel* headerPanel(const MessageEditDialog* dialog) {
    return onlyChild<MessageHeaderPanel>(dialog);
}

MessagePropertyPanel* propertyPanel(const MessageEditDialog* dialog) {
    return onlyChild<MessagePropertyPanel>(dialog);
}

// The dock that shows the chosen view of the payload.
Dockable* dataDock(const MessageEditDialog* dialog) {
    // The lookup starts from the current view, so it has to be called again after a view change to
    // get the dock that is showing then.
    return tolvex::test::dockHolding(dialog->getCurrentView());
}

// The table as shown: header names, then each row's cells joined by "|".
QStringList shown(const PayloadTableViewerPanel* viewer) {
    return tolvex::test::shownTable(tableOf(viewer)->model());
}

// Marks a checked entry with "*" and a disabled one with "-", in that order: a checked, disabled
// None reads "None*-".
QStringList entryTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text() + (a->isChecked() ? "*" : "") + (a->isEnabled() ? "" : "-");
    return texts;
}

} // namespace

class MessageEditDialogGuiTest : public QObject {
    Q_OBJECT

    std::optional<DialogHost> host_;

    // Opened as the topic view opens it.
    QPointer<MessageEditDialog> open(const MyMqttMessage& msg, RecordingListener* recorder,
                                     const QString& tabTopic = QString()) {
        // The dialog deletes itself after it is closed or has published, so callers hold it in a
        // QPointer, which turns null at that moment.
        auto* dialog = new MessageEditDialog(LanguageBundle::load(LanguageBundle::MAIN), host_->window());
        dialog->setMyMqttMessage(msg);
        dialog->setBrokerProfileParameters(std::make_shared<BrokerProfileObject>());
        // Without a tab topic the tab counts as opened on the message's own topic. A test passes
        // one to make the two differ, as a wildcard subscription does.
        dialog->setOTA(OpenTopicAttributes(tabTopic.isEmpty() ? msg.getTopicString() : tabTopic, "P", 1, 0, false));
        dialog->setCallBackListener(recorder);
        dialog->showFrame();
        dialog->addDocksToCWArea();
        // A window that is not exposed is only warned about and still returned, so the failure
        // shows up in the checks of the calling test.
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("dialog not exposed");
        return dialog;
    }

    static void view(MessageEditDialog* dialog, const char* command) {
        // A real click goes through the same path as a user's. A failed QCOMPARE in this helper
        // marks the test as failed but returns only from the helper, so the caller carries on.
        viewBar(dialog)->button(command)->click();
        QCOMPARE(dialog->getPreviousTab(), QString(command));
    }

    // What the callback reads: the getters at the moment of "SAVEIT".
    struct Handed {
        QByteArray bytes;
        MessageHeaderAndPropertyOnly header{QString()};
        // Counts every event that arrives while publish() listens, including those that are not
        // SAVEIT.
        int events = 0;
    };
    // Presses Publish and returns what the getters gave at the moment of the event. The button
    // must be enabled, since a click on a disabled one does nothing and the result would stay
    // empty.
    static Handed publish(MessageEditDialog* dialog, RecordingListener& recorder) {
        Handed handed;
        recorder.onEvent = [&](const ActionEvent& e) {
            ++handed.events;
            // Events with another command or from another source are counted but not read, so the
            // bytes and header come from this dialog's own publish.
            if (e.getActionCommand() == "SAVEIT" && e.getSource() == dialog) {
                handed.bytes = dialog->getByteData();
                handed.header = dialog->getMPData();
            }
        };
        dialog->getToolbarButton("SaveQ")->click();
        // The handler holds references to local variables of this function, so it must not outlive
        // the call.
        recorder.onEvent = nullptr;
        return handed;
    }

    static MyJTextArea* textArea(MessageEditDialog* dialog) {
        return textPanel(dialog)->getMyJPanelForJTA()->getMyJTA();
    }

private slots:
    void initTestCase() {
        // The store below is created inside this directory, so the directory has to exist first.
        QDir().mkpath(UserPreferences().getSettingsDirectory());
        QVERIFY(tolvex::test::freshUserFormatsStore(UserPreferences().getSettingsDirectory()));
    }

    // Each test gets a host window of its own, which open() uses as the dialog's parent; it must
    // be exposed before a test starts.
    void init() {
        host_.emplace(QSize(900, 800));
        QVERIFY(host_->isExposed());
    }
    void cleanup() { host_.reset(); }

    // Without a free descriptor for the user formats store the dialog opens without formats, and one box
    // says why instead of a database error.
    void opensWithoutFormatsWhenNoDescriptorIsLeft() {
        // In place before the dialog is built, because the box under test comes up during
        // construction.
        tolvex::test::RecordingBoxes boxes;
        QPointer<MessageEditDialog> dialog;
        {
            // The limit lives only in this block, so just the construction runs short of
            // descriptors and the checks after it do not.
            tolvex::test::DescriptorsNearlyGone limit(2);
            QVERIFY(limit.lowered());
            dialog = new MessageEditDialog(LanguageBundle::load(LanguageBundle::MAIN), host_->window());
        }
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("The system allows this program no more open files or "
                                            "connections. Close some tabs or windows, then try again.")});
        // The recorded text must be the whole story: no further box may be left open on the
        // screen.
        QVERIFY(OpenBoxes::texts().isEmpty());
        // This dialog was never shown or closed, so nothing else deletes it here.
        delete dialog.data();
    }

    // Checks the state right after opening: title, size, text, properties, and which actions are
    // on before anything was edited. It ends with Close, which must not tell the listener
    // anything.
    void opensOnTheMessage() {
        RecordingListener recorder;
        auto props = std::make_shared<MqttProperties>();
        props->addString(MqttProperties::ContentType, "text/plain");
        MyMqttMessage msg = message("plant/a", "hello");
        msg.setProperties(props);
        QPointer<MessageEditDialog> dialog = open(msg, &recorder);
        QCOMPARE(dialog->windowTitle(), QString("Message Edit"));
        QVERIFY(dialog->width() >= MessageEditDialog::MIN_WIDTH && dialog->height() >= MessageEditDialog::MIN_HEIGHT);
        QCOMPARE(textArea(dialog)->getText(), QString("hello"));
        QCOMPARE(dataDock(dialog)->getTitleText(), QString("Message Data"));
        QCOMPARE(propertyPanel(dialog)->shownValue("dialog.contenttype"), QString("text/plain"));
        // Publish stays off until the payload or the header has been changed, in the toolbar and
        // in the menu alike.
        QVERIFY(!dialog->getToolbarButton("SaveQ")->isEnabled());
        QVERIFY(!dialog->getMenuItem("SaveQ")->isEnabled());
        QVERIFY(dialog->getMenuItem("Cut")->isEnabled());
        QVERIFY(!dialog->getMenuItem("FormatXML")->isEnabled());
        QCOMPARE(viewBar(dialog)->selectedCommand(), QString("String"));
        // the User Formats manager opens over the dialog
        dialog->getMenuItem("UserFormats")->trigger();
        // The manager may appear only after the event loop has run, so the check polls for it.
        QTRY_VERIFY(dialog->findChild<UserFormatsDialog*>() && dialog->findChild<UserFormatsDialog*>()->isVisible());
        dialog->findChild<UserFormatsDialog*>()->close();
        dialog->actionPerformed(ActionEvent(nullptr, "CloseCmd"));
        // Closing hides the dialog at once, while the object goes later from the event loop; hence
        // a plain check here and a polling one below.
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(!dialog);
        QVERIFY(recorder.commands.isEmpty());
    }

    // Every view, in and out, with payloads of each kind: the bytes handed back stay the bytes that arrived.
    void everyViewKeepsTheBytes_data() {
        QTest::addColumn<QByteArray>("payload");
        // The literal is split after \xB0 because a hex escape takes in all hex digits that
        // follow, and the C of "°C" is one.
        QTest::newRow("text") << QByteArray("temperature 21.5 \xC2\xB0"
                                            "C\r\nsecond line\n");
        QTest::newRow("xml") << QByteArray("<?xml version=\"1.0\"?>\n<order id=\"7\"><item>nut</item></order>");
        // Unquoted names, single quotes and 21.50 are here because a JSON writer would not put
        // them back as they stand; handing back rewritten text would show as a difference.
        QTest::newRow("json") << QByteArray("{ sensor: 't-17', \"celsius\": 21.50, missing: null, list: [null, 1e3] }");
        QTest::newRow("binary") << allByteValues();
        // 0xE9, 0xFF and 0xFE do not form valid UTF-8 here, so decoding and encoding again as
        // UTF-8 would replace them.
        QTest::newRow("invalid utf-8") << QByteArray("caf\xE9 au lait \xFF\xFE end");
        QTest::newRow("fixed width") << QByteArray("AB0007CD0012\nEF0099GH0100\n");
        QTest::newRow("empty") << QByteArray();
    }
    void everyViewKeepsTheBytes() {
        QFETCH(QByteArray, payload);
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = open(message("plant/a", payload), &recorder);
        // The text and hex views come twice, so they are also entered after other views have been
        // shown. The bytes are compared after each step, which tells which view changed them.
        for (const char* command : {"XMLViewer", "JSONViewer", "FixedWidthViewer", "CSVViewer", "FIXViewer", "HEXEDIT",
                                    "String", "HEXEDIT", "CSVViewer"}) {
            view(dialog, command);
            OpenBoxes::closeAll(); // an XML or JSON view of a payload that is neither says so in a box
            QCOMPARE(dialog->getByteData(), payload);
        }
        auto* hex = qobject_cast<HexEditorPanel*>(dialog->getCurrentView());
        QVERIFY(!hex); // the last view is CSV
        view(dialog, "HEXEDIT");
        hex = qobject_cast<HexEditorPanel*>(dialog->getCurrentView());
        QVERIFY(hex);
        QCOMPARE(hex->getByteData(), payload);
        // After all those switches Publish is still off: visiting a view does not count as an
        // edit.
        QVERIFY(!dialog->getToolbarButton("SaveQ")->isEnabled());
        view(dialog, "String");
        QVERIFY(dialog->getCurrentView() == textPanel(dialog));
        QCOMPARE(dialog->getByteData(), payload);
        dialog->close();
    }

    void eachViewShowsThePayload() {
        RecordingListener recorder;
        // The payload is valid XML on a single line, so it gives the XML view a tree and the CSV
        // view exactly one row.
        QPointer<MessageEditDialog> dialog =
            open(message("plant/a", "<order id=\"7\"><item>nut</item></order>"), &recorder);
        view(dialog, "XMLViewer");
        auto* xml = qobject_cast<XmlViewerPanel*>(dialog->getCurrentView());
        QVERIFY(xml);
        // The first top-level item of the tree is the root element of the payload.
        QCOMPARE(xml->getTreeModel()->item(0)->text(), QString("order"));
        QCOMPARE(dataDock(dialog)->getTitleText(), QString("XML Viewer"));
        QVERIFY(dialog->getMenuItem("ExpandAll")->isEnabled());
        QVERIFY(dialog->getMenuItem("FormatXML")->isEnabled());
        QVERIFY(!dialog->getMenuItem("Cut")->isEnabled());
        // the same button again changes nothing
        viewBar(dialog)->button("XMLViewer")->click();
        // The same panel object must still be current, which shows the view was not built anew.
        QCOMPARE(dialog->getCurrentView(), xml);

        view(dialog, "HEXEDIT");
        // The hex view allows Copy and Find but not Cut or loading a file, and the CSV view below
        // does not even allow Copy.
        QVERIFY(!dialog->getToolbarButton("Cut")->isEnabled());
        QVERIFY(dialog->getToolbarButton("Copy")->isEnabled());
        QVERIFY(dialog->getMenuItem("Find")->isEnabled());
        QVERIFY(!dialog->getMenuItem("LoadFile")->isEnabled());
        QCOMPARE(dataDock(dialog)->getTitleText(), QString("Hex Data"));

        view(dialog, "CSVViewer");
        QVERIFY(!dialog->getMenuItem("Copy")->isEnabled());
        auto* csv = qobject_cast<CSVViewerPanel*>(dialog->getCurrentView());
        QVERIFY(csv);
        // The rows are counted only after loadAll(), so the count does not depend on how far the
        // viewer had loaded by itself.
        csv->loadAll();
        QCOMPARE(tableOf(csv)->model()->rowCount(), 1);

        view(dialog, "String");
        QVERIFY(dialog->getMenuItem("Cut")->isEnabled());
        // The first-row choices belong to table views, so they must be off again once the text
        // view is back.
        QVERIFY(!dialog->getMenuItem("UseFirstRow")->isEnabled());
        QVERIFY(!dialog->getMenuItem("RemoveFirstRow")->isEnabled());
        dialog->close();
    }

    void jsonViewKeepsNullsAndFormatWritesTheText() {
        RecordingListener recorder;
        // Unquoted names and a single-quoted string are accepted on input. The payload also has a
        // null member, a null list entry and the characters <, & and >, each with its own expected
        // form below.
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "{x:1, a:null, b:[null], s:'<&>'}"), &recorder);
        view(dialog, "JSONViewer");
        auto* json = qobject_cast<JSONViewerPanel*>(dialog->getCurrentView());
        QVERIFY(json);
        const QString shownText = json->getMyJPanelForJTA()->getMyJTA()->getText();
        QCOMPARE(shownText, QString("{\n  \"x\": 1,\n  \"a\": null,\n  \"b\": [\n    null\n  ],\n"
                                    "  \"s\": \"\\u003c\\u0026\\u003e\"\n}"));
        QVERIFY(json->getMyJPanelForJTA()->getMyJTA()->isReadOnly());
        QVERIFY(OpenBoxes::all().isEmpty());
        QVERIFY(!dialog->getToolbarButton("SaveQ")->isEnabled());

        // The command is named for XML but formats JSON too. It writes the indented text into the
        // text view and switches there, and from then on that text is the payload.
        dialog->actionPerformed(ActionEvent(nullptr, "FormatXML"));
        QCOMPARE(dialog->getPreviousTab(), QString("String"));
        QCOMPARE(viewBar(dialog)->selectedCommand(), QString("String"));
        QCOMPARE(textArea(dialog)->getText(), shownText);
        QVERIFY(dialog->getToolbarButton("SaveQ")->isEnabled());
        const Handed handed = publish(dialog, recorder);
        QCOMPARE(handed.bytes, shownText.toUtf8());
    }

    void jsonViewOfWhatIsNotJsonShowsTheTextAndSaysWhy() {
        RecordingListener recorder;
        // Each {} is valid JSON, but two values one after the other are not a single document, so
        // parsing has to fail.
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "{} {}"), &recorder);
        view(dialog, "JSONViewer");
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        QCOMPARE(OpenBoxes::all().first()->windowTitle(), QString("Error"));
        auto* json = qobject_cast<JSONViewerPanel*>(dialog->getCurrentView());
        QCOMPARE(json->getMyJPanelForJTA()->getMyJTA()->getText(), QString("{} {}"));
        OpenBoxes::closeAll();
        // Format fails the same way and leaves the text as it was
        dialog->actionPerformed(ActionEvent(nullptr, "FormatXML"));
        QTRY_COMPARE(OpenBoxes::all().size(), 1);
        QCOMPARE(textArea(dialog)->getText(), QString("{} {}"));
        // A failed Format must not count as an edit, so Publish stays off.
        QVERIFY(!dialog->getToolbarButton("SaveQ")->isEnabled());
        dialog->close();
    }

    void formatInTheXmlViewIndentsTheText() {
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "<a><b>1</b></a>"), &recorder);
        view(dialog, "XMLViewer");
        // Works from the XML view as it does from the JSON one: the result lands in the text view,
        // which becomes the current one.
        dialog->getMenuItem("FormatXML")->trigger();
        QCOMPARE(dialog->getPreviousTab(), QString("String"));
        // Only blank space at the ends is ignored; the line breaks and the four-space indent
        // inside are compared exactly.
        QCOMPARE(textArea(dialog)->getText().trimmed(), QString("<a>\n    <b>1</b>\n</a>"));
        QVERIFY(dialog->getMenuItem("SaveQ")->isEnabled());
        dialog->close();
    }

    void editedTextIsHandedBackAndTheDialogGoes() {
        RecordingListener recorder;
        // A lone 0xE9 at the end is not valid UTF-8, so the text has to be read, and later
        // written, in a one-byte encoding.
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "caf\xE9"), &recorder);
        QVERIFY(dialog->getUserFormatsDB());
        // The name is kept now because it is needed after the dialog, and the store it owns, are
        // gone.
        const QString connection = dialog->getUserFormatsDB()->getConnectionName();
        // Passing false keeps database() from opening the connection itself, so the check sees
        // whether the dialog already had.
        QVERIFY(QSqlDatabase::database(connection, false).isOpen());
        MyJTextArea* area = textArea(dialog);
        area->setFocus();
        // The typed characters go in at the cursor, so it is moved behind the existing text first.
        area->moveCursor(QTextCursor::End);
        QTest::keyClicks(area, " ok");
        QVERIFY(dialog->getToolbarButton("SaveQ")->isEnabled());
        view(dialog, "HEXEDIT");
        auto* hex = qobject_cast<HexEditorPanel*>(dialog->getCurrentView());
        // the edited text, in the text's own encoding (one byte per character: the payload was not UTF-8)
        QCOMPARE(hex->getByteData(), QByteArray("caf\xE9 ok"));
        view(dialog, "String");
        const Handed handed = publish(dialog, recorder);
        QCOMPARE(recorder.commands, QStringList{"SAVEIT"});
        QCOMPARE(recorder.ids, QList<int>{1001});
        QCOMPARE(handed.bytes, QByteArray("caf\xE9 ok"));
        QCOMPARE(handed.header.getTopicString(), QString("plant/a"));
        QVERIFY(!dialog->isVisible());
        // Publishing alone, without a call to close(), is enough to hide the dialog and have it
        // deleted.
        QTRY_VERIFY(!dialog);
        QVERIFY(!QSqlDatabase::contains(connection)); // the store connection went with the dialog
    }

    void headerOnlyEditHandsBackTheBytesThatArrived() {
        RecordingListener recorder;
        const QByteArray payload = allByteValues();
        QPointer<MessageEditDialog> dialog = open(message("plant/raw", payload), &recorder);
        view(dialog, "JSONViewer"); // a view that re-encodes what it shows
        OpenBoxes::closeAll();
        view(dialog, "String");
        MyJComboBox* qos = headerPanel(dialog)->qosBox();
        // The list index equals the QoS, as the check on the handed header confirms. The payload
        // is not touched, yet Publish comes on.
        qos->setCurrentIndex(2);
        QVERIFY(dialog->getToolbarButton("SaveQ")->isEnabled());
        const Handed handed = publish(dialog, recorder);
        QCOMPARE(handed.bytes, payload);
        QCOMPARE(handed.header.getQoS(), 2);
        QCOMPARE(handed.header.getTopicString(), QString("plant/raw"));
        QVERIFY(!handed.header.getProperties());
    }

    // An edit made in the hex view is the payload from then on, in every view: Publish never sends the
    // bytes from before it.
    void hexEditsGoIntoTheOtherViews() {
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "ABCD"), &recorder);
        view(dialog, "HEXEDIT");
        auto* hex = qobject_cast<HexEditorPanel*>(dialog->getCurrentView());
        // Index 1 is the second byte: B (0x42) becomes z (0x7A), so ABCD turns into AzCD.
        tolvex::test::overtypeHexByte(hex->getHexTable(), 1, "7A");
        QTRY_COMPARE(dialog->getByteData(), QByteArray("AzCD"));
        QVERIFY(dialog->getToolbarButton("SaveQ")->isEnabled());
        view(dialog, "String");
        QCOMPARE(dialog->getByteData(), QByteArray("AzCD"));
        QCOMPARE(textArea(dialog)->getText(), QString("AzCD"));
        view(dialog, "CSVViewer");
        auto* csv = qobject_cast<CSVViewerPanel*>(dialog->getCurrentView());
        csv->loadAll();
        // The first entry of shown() is the header row, so the last one is the only data row.
        QCOMPARE(shown(csv).last(), QString("AzCD"));
        const Handed handed = publish(dialog, recorder);
        QCOMPARE(handed.bytes, QByteArray("AzCD"));
    }

    void applyFormatIsPreselectedByTheMessagesOwnTopic() {
        // The formats are written through a store of the test's own, before the dialog opens and
        // reads them.
        auto store = std::make_unique<UserFormatsDB>(UserPreferences().getSettingsDirectory());
        store->openDB();
        CSVFIXFormatObject blank(-1, "a blank target", 0x0A, 0x2C, "  ", false);
        CSVFIXFormatObject other(-1, "b other plant", 0x0A, 0x2C, "other/*", false);
        CSVFIXFormatObject first(-1, "c prices", 0x0A, 0x3B, "shop/*/prices", true);
        CSVFIXFormatObject second(-1, "d shop", 0x0A, 0x2C, "shop/*", false);
        for (CSVFIXFormatObject* f : {&blank, &other, &first, &second})
            QVERIFY(store->addCSVFormat(*f));
        // The columns refer to the format by its id, which is -1 until the format has been added,
        // so they are saved second.
        QVERIFY(store->saveCSVColumnsForAFormat(
            first.getId(), {CSVFIXColumnObject(-1, first.getId(), "item", FC::DISPLAY_TYPE_STRING),
                            CSVFIXColumnObject(-1, first.getId(), "price", FC::DISPLAY_TYPE_DOUBLE)}));
        FixedWidthFormatObject records(-1, "records", 0x0A, "shop/*", false);
        QVERIFY(store->addFixedWidthFormat(records));
        // The last two numbers of the position are the start, counted from 1, and the length: tag
        // takes characters 1 to 2 and n takes 3 to 6. The line "nut;0.25" therefore gives "nu" and
        // "t;0.".
        QVERIFY(store->saveFixedWidthColumnsForAFormat(
            records.getId(), {FixedWidthColumnObject(-1, -1, "tag", 8, 0, 1, 2, FC::DISPLAY_TYPE_STRING),
                              FixedWidthColumnObject(-1, -1, "n", 8, 0, 3, 4, FC::DISPLAY_TYPE_STRING)}));
        // Released before the dialog opens a store of its own on the same directory.
        store.reset();

        RecordingListener recorder;
        // a wildcard tab: its filter is "other/#", the message's own topic is shop/7/prices
        QPointer<MessageEditDialog> dialog =
            open(message("shop/7/prices", "header;row\nnut;0.25\nbolt;1.5\n"), &recorder, "other/#");
        // The text view has no formats to apply, so the menu starts disabled.
        QVERIFY(!namedChild<QMenu>(dialog, "menu.applyformat")->isEnabled());
        view(dialog, "CSVViewer");
        QMenu* menu = namedChild<QMenu>(dialog, "menu.applyformat");
        QVERIFY(menu->isEnabled());
        QCOMPARE(entryTexts(menu), QStringList({"a blank target", "b other plant", "c prices*", "d shop", "None"}));
        auto* csv = qobject_cast<CSVViewerPanel*>(dialog->getCurrentView());
        csv->loadAll();
        // The column names come from the format, and the payload's own first line, "header;row",
        // is gone; two data rows remain.
        QCOMPARE(shown(csv), QStringList({"item|price", "nut|0.25", "bolt|1.5"})); // first row removed
        QVERIFY(!dialog->getMenuItem("UseFirstRow")->isEnabled());
        QVERIFY(dialog->getMenuItem("RemoveFirstRow")->isChecked());

        // None: the preference delimiter (comma) and its first-row choice
        menu->actions().last()->trigger();
        QCOMPARE(entryTexts(menu), QStringList({"a blank target", "b other plant", "c prices", "d shop", "None*"}));
        csv->loadAll();
        // No line holds a comma, so without the semicolon format each line stays whole in one
        // column.
        QCOMPARE(tableOf(csv)->model()->columnCount(), 1);
        QVERIFY(dialog->getMenuItem("UseFirstRow")->isEnabled());
        QVERIFY(!dialog->getMenuItem("RemoveFirstRow")->isEnabled());
        // another format, chosen by hand
        menu->actions().at(1)->trigger();
        QCOMPARE(entryTexts(menu), QStringList({"a blank target", "b other plant*", "c prices", "d shop", "None"}));

        view(dialog, "FixedWidthViewer");
        QCOMPARE(entryTexts(menu), QStringList({"records*", "None"}));
        auto* fixed = qobject_cast<FixedWidthViewerPanel*>(dialog->getCurrentView());
        fixed->loadAll();
        // Only the header and the three lines of the payload are compared; anything after the
        // fourth entry is left out.
        QCOMPARE(shown(fixed).mid(0, 4), QStringList({"tag|n", "he|ader", "nu|t;0.", "bo|lt;1"}));

        // no FIX formats: only None, checked and disabled
        view(dialog, "FIXViewer");
        QCOMPARE(entryTexts(menu), QStringList({"None*-"}));
        QVERIFY(!menu->isEnabled());
        // Going back to the text view empties the menu, so no entry of the previous view can be
        // triggered.
        view(dialog, "String");
        QVERIFY(menu->actions().isEmpty());
        QVERIFY(!menu->isEnabled());
        dialog->close();
    }

    void printWritesTheTextViewsText() {
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "the payload line one\nsecond"), &recorder);
        view(dialog, "HEXEDIT"); // the text view's text is printed whichever view is shown
        dialog->actionPerformed(ActionEvent(nullptr, "Print"));
        QVERIFY(dialog->getPrintable());
        // The printable must belong to the main thread, as widgets may be used only there.
        QCOMPARE(dialog->getPrintable()->thread(), QCoreApplication::instance()->thread());
        // The print box opens without blocking the test, which finds it, redirects its printer to
        // a PDF file and accepts it in the user's place.
        QTRY_VERIFY(dialog->findChild<QPrintDialog*>());
        QPrintDialog* box = dialog->findChild<QPrintDialog*>();
        QTemporaryDir dir;
        const QString file = dir.filePath("message.pdf");
        box->printer()->setOutputFormat(QPrinter::PdfFormat);
        box->printer()->setOutputFileName(file);
        box->done(QDialog::Accepted);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(file).size() > 0, 10000);
        QProcess pdf;
        // A file with some bytes in it may still be half written, so pdftotext is run again until
        // the second payload line can be read.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                pdf.start("pdftotext", {"-layout", file, "-"});
                return pdf.waitForFinished(20000) && pdf.exitCode() == 0 &&
                       QString::fromUtf8(pdf.readAllStandardOutput()).contains("second");
            }(),
            10000);
        pdf.start("pdftotext", {"-layout", file, "-"});
        QVERIFY(pdf.waitForFinished(20000));
        const QString text = QString::fromUtf8(pdf.readAllStandardOutput());
        // -layout keeps what stands on one line of the page on one line of text, so the page count
        // and the title match with just spaces between them.
        QVERIFY2(text.contains(QRegularExpression("Page 1 of 1 +MQ Message")), qPrintable(text));
        QVERIFY2(text.contains("the payload line one"), qPrintable(text));
        // Unlike Publish, printing leaves the dialog open.
        QVERIFY(dialog->isVisible());
        dialog->close();
    }

    // Two dialogs are open at once and are published in the reverse order of opening. Anything
    // shared between them, such as a header or a listener, would show up as values of one in the
    // other.
    void twoDialogsKeepTheirOwnHeaders() {
        RecordingListener first;
        RecordingListener second;
        QPointer<MessageEditDialog> a = open(message("plant/a", "one"), &first);
        QPointer<MessageEditDialog> b = open(message("plant/b", "two"), &second);
        headerPanel(a)->qosBox()->setCurrentIndex(0);
        headerPanel(b)->qosBox()->setCurrentIndex(2);
        const Handed fromB = publish(b, second);
        const Handed fromA = publish(a, first);
        QCOMPARE(fromA.header.getTopicString(), QString("plant/a"));
        QCOMPARE(fromA.header.getQoS(), 0);
        QCOMPARE(fromA.bytes, QByteArray("one"));
        QCOMPARE(fromB.header.getTopicString(), QString("plant/b"));
        QCOMPARE(fromB.header.getQoS(), 2);
        QCOMPARE(fromB.bytes, QByteArray("two"));
        // Each listener hears its own dialog only, and only once.
        QCOMPARE(first.commands.size(), 1);
        QCOMPARE(second.commands.size(), 1);
        QTRY_VERIFY(!a && !b);
    }

    void viewBarStandsOnTheLeadingSide_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void viewBarStandsOnTheLeadingSide() {
        QFETCH(bool, rightToLeft);
        // A QLocale built without arguments is a copy of the current default, which makes it the
        // value to restore later.
        const QLocale before;
        // Locale and layout direction are both set before the dialog is built, so it is laid out
        // for them from the start.
        QLocale::setDefault(rightToLeft ? QLocale(QLocale::Arabic, QLocale::Egypt) : QLocale(QLocale::English));
        QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "x"), &recorder);
        QTest::qWait(50);
        // Both positions are taken in the dialog's coordinates, which makes them comparable
        // although the two widgets may have different parents.
        const int bar = viewBar(dialog)->mapTo(dialog, QPoint(0, 0)).x();
        const int work = dialog->getWorkingArea()->mapTo(dialog, QPoint(0, 0)).x();
        // Restored before the first check after the measurement, because a failing QCOMPARE
        // returns at once and would leave the setting to later tests.
        QLocale::setDefault(before);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // Leading means left in a left-to-right layout, so the bar has the smaller x there, and
        // the larger one in a right-to-left layout.
        QCOMPARE(bar > work, rightToLeft);
        // the bar is wide enough for its widest caption
        for (QAbstractButton* b : viewBar(dialog)->getGroup()->buttons())
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
        dialog->close();
    }

    // A window shorter than the bar shows a vertical scroll bar beside it: that bar's room must not be
    // taken from the captions (they were cut and scrolled sideways), at any desktop font.
    void viewBarIsNeverCutWhenItScrolls_data() {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("9 pt") << 9;
        QTest::newRow("11 pt") << 11;
        QTest::newRow("14 pt") << 14;
    }
    void viewBarIsNeverCutWhenItScrolls() {
        QFETCH(int, pointSize);
        const QFont before = QApplication::font();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(pointSize);
        // The font applies to the whole application, so it is set only while the dialog is opened
        // and put back before any check can end the test early.
        QApplication::setFont(font);
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "x"), &recorder);
        QApplication::setFont(before);
        QScrollArea* scroll = nullptr;
        // The bar is not a direct child of the scroll area, as Qt puts a viewport between them, so
        // the search climbs the parents until it finds one.
        for (QWidget* w = viewBar(dialog); w && !scroll; w = w->parentWidget())
            scroll = qobject_cast<QScrollArea*>(w);
        QVERIFY(scroll);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // as a short window shows it
        QTest::qWait(50);
        // A horizontal scroll bar would mean that the vertical one had taken its room from the
        // bar.
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        for (QAbstractButton* b : viewBar(dialog)->getGroup()->buttons()) {
            // The button's right edge is measured in the viewport, the part that can be seen; an
            // edge beyond its width would be cut off.
            const int right = b->mapTo(scroll->viewport(), QPoint(b->width(), 0)).x();
            QVERIFY2(right <= scroll->viewport()->width(), qPrintable(b->text()));
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
        }
        dialog->close();
    }

    void windowSizeIsKeptAndNeverBelowTheMinimum() {
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = open(message("plant/a", "x"), &recorder);
        dialog->resize(1000, 900);
        // A window manager may apply a new size with a delay, so the test waits for it before
        // closing stores the size.
        QTRY_COMPARE(dialog->size(), QSize(1000, 900));
        dialog->close(); // the close control stores the size like Close
        // The first dialog must be gone before the next opens, so the size found there can only
        // come from the stored value.
        QTRY_VERIFY(!dialog);
        dialog = open(message("plant/a", "x"), &recorder);
        QCOMPARE(dialog->size(), QSize(1000, 900));
        dialog->resize(400, 300);
        // The request for 400 by 300 has to end at no less than the minimum in both directions.
        QTRY_VERIFY(dialog->width() >= MessageEditDialog::MIN_WIDTH &&
                    dialog->height() >= MessageEditDialog::MIN_HEIGHT);
        dialog->close();
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output is included after it; without that
// include the test would not link.
TOLVEX_TEST_MAIN_GUI(MessageEditDialogGuiTest)
#include "MessageEditDialogGuiTest.moc"
