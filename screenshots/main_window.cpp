// The main window as it first opens: side docks, toolbar, menus and the background picture.
#include "app/MainTableFrame.h"
#include "preferences/GuiPreferences.h"
#include "support/Screenshot.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/handlers/SystemUtils.h"

#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"
#include "mqtt/hdrs/InquireTopicAtrributes.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

namespace {

// Finds the table model inside a dock by the dock's id. The result is null if there is no such
// dock or it holds no table; qobject_cast passes a null on, so fillSideDocks then leaves that dock
// as it is.
QAbstractItemModel* dockModel(MainTableFrame& frame, const char* id) {
    QDockWidget* dock = frame.dockWidgetById(QString::fromLatin1(id));
    auto* table = dock ? dock->findChild<QTableView*>() : nullptr;
    return table ? table->model() : nullptr;
}

// The side docks as a topic tab fills them: its connection and the selected MQTT 5 message.
void fillSideDocks(MainTableFrame& frame) {
    InquireTopicAtrributes ita;
    ita.setClientId(QStringLiteral("Tolvex-Line 2 bro_04711")); // the longest a profile makes: 23 characters
    ita.setURL(QStringLiteral("tcp://localhost:1883"));
    ita.setMqttVersion(QStringLiteral("5.0"));
    ita.setCleanSession(QStringLiteral("Yes"));
    ita.setTimeout(QStringLiteral("60"));
    ita.setTopicString(QStringLiteral("plant/line2/#"));
    ita.setQoS(QStringLiteral("1"));
    // The cast also checks the type: a dock whose model is of another class is left unfilled.
    if (auto* status = qobject_cast<StatusModel*>(dockModel(frame, "status")))
        status->setTableData(ita);
    // The time is given in UTC just before midnight. In Berlin, one hour ahead in winter, it is
    // already 00:58:59.987 on 28 December, so a display in that zone shows another day than the
    // one written here.
    MyMqttMessage message(QStringLiteral("plant/line2/temp"), QByteArray("{\"celsius\": 21.5}"), 1, true, 4711, false,
                          QStringLiteral("Europe/Berlin"),
                          QDateTime(QDate(2026, 12, 27), QTime(23, 58, 59, 987), Qt::UTC));
    // The properties are attached before either model is filled, as the header and property tables
    // both read this one message. The expiry of 3600 seconds is one hour, and indicator 1 marks
    // the payload as UTF-8 text.
    auto props = std::make_shared<MqttProperties>();
    props->addString(MqttProperties::ContentType, QStringLiteral("application/json"));
    props->addNumber(MqttProperties::MessageExpiryInterval, 3600);
    props->addNumber(MqttProperties::PayloadFormatIndicator, 1);
    message.setProperties(props);
    if (auto* header = qobject_cast<MHModel*>(dockModel(frame, "mqmd")))
        header->setTableData(message);
    if (auto* properties = qobject_cast<MPModel*>(dockModel(frame, "named_prop")))
        properties->setTableData(message);
}

} // namespace

// Four blocks, each with its own frame, give eight shots. A stored setting is written before the
// frame that is to use it is built, and put back afterwards where another block follows.
static int shoot() {
    int failures = 0;
    SystemUtils::loadHNAndCHNasProperties(); // as start-up does; the About box shows them
    {
        MainTableFrame frame;
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window"));
        fillSideDocks(frame);
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window_docks_filled"));
        // The Message menu with its commands disabled while no topic is open.
        QMenu* message = frame.menuBar()->actions().at(2)->menu();
        // popup returns at once, where exec would wait for a choice, so the open menu can be saved
        // and then hidden.
        message->popup(QPoint(0, 0));
        failures += !tolvex::shot::save(message, QStringLiteral("main_window_message_menu"));
        message->hide();
        QObject source;
        // The About action has to run first: it brings up the box that getAboutBox then hands out.
        frame.actionPerformed(ActionEvent(&source, "About"));
        failures += !tolvex::shot::save(frame.getAboutBox(), QStringLiteral("main_window_about"));
    }
    {
        // Opened as wide as a 1366 x 768 screen holds (a stored size).
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainWindowSize(1366, 768);
        MainTableFrame frame;
        fillSideDocks(frame);
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window_docks_filled_wide"));
        // Back to the minimum size, or the frames of the next blocks would open wide as well.
        GuiPreferences(UserPreferences::MAIN_CLASS)
            .setMainWindowSize(MainTableFrame::MIN_WIDTH, MainTableFrame::MIN_HEIGHT);
    }
    {
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainToolbarPosition(3);
        MainTableFrame frame;
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window_toolbar_left"));
        // Back to position 0, so that the right-to-left frame below is built without the toolbar
        // position of this block.
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainToolbarPosition(0);
    }
    {
        // This block stays last: the locale and the stored language remain Arabic after it, and a
        // frame built later would be mirrored too.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        GuiPreferences(UserPreferences::MAIN_CLASS).setMyLocale("ar_EG");
        MainTableFrame frame;
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window_right_to_left"));
        fillSideDocks(frame);
        failures += !tolvex::shot::save(&frame, QStringLiteral("main_window_right_to_left_docks_filled"));
    }
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
