// The message edit dialog in each of its views, with sample messages and user formats.
#include "dialogs/msgedit/MessageEditDialog.h"
#include "dialogs/msgedit/MessageEditViewBar.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "preferences/UserPreferences.h"
#include "support/NamedChild.h"
#include "support/Screenshot.h"
#include "utils/db/UserFormatsDB.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/panels/viewers/PayloadTableViewerPanel.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QApplication>
#include <QDir>
#include <QMenu>

using FC = FormatColumnConstants;
using tolvex::test::namedChild;
using tolvex::test::onlyChild;

namespace {

// Stores one CSV and one fixed-width format in the settings directory. It has to run before the
// dialogs open, because their table views take the user formats from there.
void addSampleFormats() {
    const QString dir = UserPreferences().getSettingsDirectory();
    // Creates missing parent folders too and succeeds if the folder is already there, so it needs
    // no check beforehand.
    QDir().mkpath(dir);
    UserFormatsDB db(dir);
    db.createNewDB();
    db.openDB();
    // 0x0A is the line feed between records and 0x3B the semicolon between fields, which is how
    // the CSV sample in shoot is written. The pattern has a star where that sample's topic,
    // shop/7/prices, has 7.
    CSVFIXFormatObject prices(-1, "Shop prices", 0x0A, 0x3B, "shop/*/prices", true);
    db.addCSVFormat(prices);
    // The id is read after the format has been added, as the object was built with -1 in its
    // place. The columns are then stored under that id.
    db.saveCSVColumnsForAFormat(prices.getId(),
                                {CSVFIXColumnObject(-1, prices.getId(), "Item", FC::DISPLAY_TYPE_STRING),
                                 CSVFIXColumnObject(-1, prices.getId(), "Price", FC::DISPLAY_TYPE_DOUBLE),
                                 CSVFIXColumnObject(-1, prices.getId(), "Stock", FC::DISPLAY_TYPE_INTEGER)});
    FixedWidthFormatObject records(-1, "Shop records", 0x0A, "shop/*", false);
    db.addFixedWidthFormat(records);
    // Start positions count from 1 and the columns join without a gap: 1 to 4, 5 to 12 and 13 to
    // 16. A new width therefore moves the start of every column after it.
    db.saveFixedWidthColumnsForAFormat(records.getId(),
                                       {FixedWidthColumnObject(-1, -1, "Code", 8, 0, 1, 4, FC::DISPLAY_TYPE_STRING),
                                        FixedWidthColumnObject(-1, -1, "Name", 8, 0, 5, 8, FC::DISPLAY_TYPE_STRING),
                                        FixedWidthColumnObject(-1, -1, "Count", 8, 0, 13, 4, FC::DISPLAY_TYPE_STRING)});
    db.closeDB();
}

// Builds a message, hands it to a new dialog and shows that. The caller gets the open dialog and
// ends it with dialogCleanUp.
MessageEditDialog* openOn(const QString& topic, const QByteArray& payload) {
    MyMqttMessage msg(topic, payload, 1, false, 4711, false, QString(),
                      QDateTime(QDate(2026, 12, 24), QTime(10, 11, 12, 345)));
    auto props = std::make_shared<MqttProperties>();
    props->addString(MqttProperties::ContentType, QStringLiteral("text/plain"));
    props->addNumber(MqttProperties::MessageExpiryInterval, 3600);
    // Attached before the message goes to the dialog, so that the property panel has them from the
    // start.
    msg.setProperties(props);
    auto* dialog = new MessageEditDialog(LanguageBundle::load(LanguageBundle::MAIN), nullptr);
    dialog->setMyMqttMessage(msg);
    dialog->setBrokerProfileParameters(std::make_shared<BrokerProfileObject>());
    dialog->setOTA(OpenTopicAttributes(QStringLiteral("shop/#"), QStringLiteral("Local"), 1, 0, false));
    // Set to the minimum before the dialog is shown, so that all shots have the same size and the
    // tightest layout is the one pictured.
    dialog->resize(MessageEditDialog::MIN_WIDTH, MessageEditDialog::MIN_HEIGHT);
    dialog->showFrame();
    dialog->addDocksToCWArea();
    return dialog;
}

// Switches the dialog to the view behind the named button and saves it, giving 0 or 1 for the
// count. The dialog stays open, so one message can be shot in several views.
int shotIn(MessageEditDialog* dialog, const char* command, const QString& name) {
    if (ButtonBarButton* button = tolvex::test::onlyChild<MessageEditViewBar>(dialog)->button(command))
        button->click();
    // Asked for after the click, since the click changes the current view. For a table view all
    // rows are loaded, so the picture does not depend on how far loading has come; for another
    // kind of view the cast gives null and nothing is loaded.
    if (auto* table = qobject_cast<PayloadTableViewerPanel*>(dialog->getCurrentView()))
        table->loadAll();
    return tolvex::shot::save(dialog, name) ? 0 : 1;
}

} // namespace

// The formats are stored first. Then each message gets its own dialog, which is cleaned up before
// the next one opens; together they give ten shots.
static int shoot() {
    int failures = 0;
    addSampleFormats();

    MessageEditDialog* xml =
        openOn(QStringLiteral("shop/7/orders"),
               "<?xml version=\"1.0\"?>\n<order id=\"7\" shop=\"north\">\n  <item sku=\"n-1\">nut</item>\n"
               "  <item sku=\"b-2\">bolt</item>\n  <total currency=\"EUR\">1.75</total>\n</order>\n");
    // One dialog serves both shots, so the text and the XML view show the same message.
    failures += shotIn(xml, "String", QStringLiteral("message_edit_text"));
    failures += shotIn(xml, "XMLViewer", QStringLiteral("message_edit_xml"));
    xml->dialogCleanUp();

    // The payload is not strict JSON: names have no quotes and the string has single ones. It also
    // holds an empty array and a null, two values that a tree can easily show wrongly.
    MessageEditDialog* json =
        openOn(QStringLiteral("plant/line1/sensor"), "{sensor:'t-17', celsius:21.50, ok:true, alarms:[], last:null}");
    failures += shotIn(json, "JSONViewer", QStringLiteral("message_edit_json"));
    json->dialogCleanUp();

    MessageEditDialog* csv = openOn(QStringLiteral("shop/7/prices"), "item;price;stock\nnut;0.25;1200\nbolt;1.50;310\n"
                                                                     "washer;0.05;9000\n");
    failures += shotIn(csv, "CSVViewer", QStringLiteral("message_edit_csv"));
    // The menu opens without blocking, is saved on its own and is hidden again before the dialog
    // is cleaned up.
    namedChild<QMenu>(csv, "menu.applyformat")->popup(csv->mapToGlobal(QPoint(200, 40)));
    failures +=
        tolvex::shot::save(namedChild<QMenu>(csv, "menu.applyformat"), QStringLiteral("message_edit_apply_format")) ? 0
                                                                                                                    : 1;
    namedChild<QMenu>(csv, "menu.applyformat")->hide();
    csv->dialogCleanUp();

    // By the column positions above, "N001Nut     1200" splits into N001, Nut with five spaces,
    // and 1200. Each line must keep its 16 characters, so a longer name needs fewer spaces after
    // it.
    MessageEditDialog* fixed =
        openOn(QStringLiteral("shop/7/stock"), "N001Nut     1200\nB002Bolt    0310\nW003Washer  9000\n");
    failures += shotIn(fixed, "FixedWidthViewer", QStringLiteral("message_edit_fixed_width"));
    fixed->dialogCleanUp();

    // Each FIX field ends in the byte 01. The literals are split after it because a hex escape
    // takes the digits that follow, so "\x01" joined to "35=D" would be read as one larger number.
    MessageEditDialog* fix = openOn(QStringLiteral("fix/orders"), "8=FIX.4.2\x01"
                                                                  "35=D\x01"
                                                                  "55=ACME\x01"
                                                                  "54=1\x01"
                                                                  "38=100\x01\n");
    failures += shotIn(fix, "FIXViewer", QStringLiteral("message_edit_fix"));
    fix->dialogCleanUp();

    // 96 bytes in steps of 7 that wrap at 256: i = 37 gives 259, stored as 3, and the last byte is
    // 99 hex. No value repeats, so a byte shown in the wrong place would stand out.
    QByteArray binary(96, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7);
    MessageEditDialog* hex = openOn(QStringLiteral("plant/raw"), binary);
    failures += shotIn(hex, "HEXEDIT", QStringLiteral("message_edit_hex"));
    hex->dialogCleanUp();

    MessageEditDialog* header = openOn(QStringLiteral("plant/line1/sensor"), "21.5");
    // Docks are searched by what they contain: the one whose component is an ancestor of the
    // header panel comes to the front. The properties are brought forward in the same way below,
    // in the same dialog.
    for (Dockable* dock : header->getWorkingArea()->dockables())
        if (dock->getComponent()->isAncestorOf(tolvex::test::onlyChild<MessageHeaderPanel>(header)))
            dock->toFront();
    failures += tolvex::shot::save(header, QStringLiteral("message_edit_header")) ? 0 : 1;
    for (Dockable* dock : header->getWorkingArea()->dockables())
        if (dock->getComponent()->isAncestorOf(tolvex::test::onlyChild<MessagePropertyPanel>(header)))
            dock->toFront();
    failures += tolvex::shot::save(header, QStringLiteral("message_edit_properties")) ? 0 : 1;
    header->dialogCleanUp();
    // Runs the events still waiting after the cleanups before shoot returns.
    QApplication::processEvents();
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
