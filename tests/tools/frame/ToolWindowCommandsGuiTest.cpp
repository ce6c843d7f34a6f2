/*
 * Builds tool windows offscreen of any user action and checks that their menus, buttons and popups
 * agree with their command tables. Two helpers gather what a window offers: one lists object names
 * in a fixed order, the other finds the objects behind a name. The first test compares those lists
 * with literal expectations, then looks the names up in the window's table. The other tests drive
 * menus and popup commands through the signals and events a click would cause. Windows are created
 * on the heap and watched through QPointer, because closing one is expected to delete it.
 */
#include "support/NamedChild.h"
#include "support/TestMain.h"

#include "tools/broker/BrkrStatusMonFrame.h"
#include "tools/broker/PingBrokerFrame.h"
#include "tools/find/FindRetainedMessagesFrame.h"
#include "tools/moving/avg/MessageMovingAvgFrame.h"
#include "tools/servers/PublishServerFrame.h"
#include "tools/servers/SubscribeServerFrame.h"
#include "tools/visual/VisualMessageCountFrame.h"
#include "tools/visual/VisualizeMessageDataFrame.h"
#include "utils/gui/components/ActionCommand.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// The File and Help items, the buttons and the popup items of a tool window, by object name. The
// launcher menus (MQTT Tools, Tools) dispatch outside the window's table and are left out.
QStringList entriesOf(MQTTToolFrame* window) {
    QStringList names;
    // An item that opens a submenu is skipped here, as it carries no command of its own.
    auto add = [&names](const QList<QAction*>& items) {
        for (QAction* item : items)
            if (!item->isSeparator() && !item->menu())
                names << item->objectName();
    };
    // File has to stay the first menu and Help the last one, since they are found by position and
    // not by name.
    const QList<QAction*> menus = window->menuBar()->actions();
    add(menus.first()->menu()->actions());
    add(menus.last()->menu()->actions());
    for (QPushButton* button : window->findChildren<QPushButton*>())
        names << button->objectName();
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        bool inMenuBar = false;
        // Walks up the parents, so a submenu nested deep in the menu bar is recognised as well.
        // What remains are popups such as the text area's, whose items are not yet in the list.
        for (QObject* up = menu->parent(); up && !inMenuBar; up = up->parent())
            inMenuBar = qobject_cast<QMenuBar*>(up) != nullptr;
        if (!inMenuBar)
            add(menu->actions());
    }
    return names;
}

// One command may sit on a menu item and on a button at once, StartCmd for example, so the result
// can hold several objects of both kinds.
QList<QObject*> carriersOf(MQTTToolFrame* window, const QString& name) {
    QList<QObject*> found;
    for (QAction* item : window->findChildren<QAction*>(name))
        found << item;
    for (QPushButton* button : window->findChildren<QPushButton*>(name))
        found << button;
    return found;
}

// These are both object names and commands, in popup order. The list is compared element by
// element, so ${TopicString} has to stay before ${Time}.
const QStringList TOKENS{"${BrokerName}",  "${Date}",   "${DateTime}",    "${FileName}", "${Hostname}",
                         "${LoopCounter}", "${Thread}", "${TopicString}", "${Time}",     "${UserId}"};

// The menu item of the command in the window's menu bar.
QAction* namedAction(MQTTToolFrame* window, const char* name) {
    // Searching below the menu bar keeps popup actions with the same name out of the result.
    return tolvex::test::namedChild<QAction>(window->menuBar(), QLatin1String(name));
}

} // namespace

class ToolWindowCommandsGuiTest : public QObject {
    Q_OBJECT

private slots:
    // Each entry of each tool window carries a row of the window's table as object name and as command,
    // and the row has a handler; no layout names a command the table lacks.
    void everyEntryOfEveryToolWindowIsATableCommand() {
        // The first four names come from the File and Help menus, the rest from the buttons.
        // Repeated names are intended: StartCmd is once a menu item and once a button.
        const QStringList toolBar{"StartCmd", "StopCmd", "CloseCmd", "Help", "StartCmd", "StopCmd"};
        // Compared with the tool-bar windows, the form adds a button to select the topic and one
        // to close.
        const QStringList topicForm{"StartCmd", "StopCmd",  "CloseCmd", "Help",
                                    "Select",   "StartCmd", "StopCmd",  "CloseCmd"};
        const QStringList publishServer =
            QStringList{"StartCmd", "StopCmd", "CloseCmd", "Help", "Select", "BrowseText", "BrowseBackUp",
                        "StartCmd", "StopCmd", "CloseCmd", "Cut",  "Copy",   "Paste"} +
            TOKENS;
        // Factories instead of finished windows, so that one window is built, checked and
        // destroyed before the next is made.
        const struct {
            const char* window;
            std::function<MQTTToolFrame*()> make;
            QStringList entries;
        } cases[] = {
            {"BrkrStatusMonFrame", [] { return new BrkrStatusMonFrame(1); }, toolBar},
            {"FindRetainedMessagesFrame", [] { return new FindRetainedMessagesFrame(1); }, toolBar},
            {"MessageMovingAvgFrame", [] { return new MessageMovingAvgFrame(1); }, toolBar},
            {"VisualMessageCountFrame", [] { return new VisualMessageCountFrame(1); }, toolBar},
            {"VisualizeMessageDataFrame", [] { return new VisualizeMessageDataFrame(1); }, toolBar},
            {"PingBrokerFrame", [] { return new PingBrokerFrame(1); }, topicForm},
            {"SubscribeServerFrame", [] { return new SubscribeServerFrame(1); }, topicForm},
            {"PublishServerFrame", [] { return new PublishServerFrame(1); }, publishServer},
        };
        for (const auto& c : cases) {
            QPointer<MQTTToolFrame> window(c.make());
            const CommandTable& table = window->commandTable();
            QVERIFY2(table.absentFromLayouts().isEmpty(), c.window);
            // Order and repetitions count in the comparison below; on a mismatch the message
            // prints the names actually found.
            const QStringList entries = entriesOf(window);
            QVERIFY2(entries == c.entries, qPrintable(QString(c.window) + ": " + entries.join(' ')));
            for (const QString& name : entries) {
                const QString where = QString(c.window) + ' ' + name;
                QVERIFY2(table.find(name) && table.find(name)->handler, qPrintable(where));
                // Checks the objects behind the name, menu item and button alike, so one of them
                // cannot carry a different command unnoticed.
                for (QObject* carrier : carriersOf(window, name))
                    QVERIFY2(ActionCommand::get(carrier) == name, qPrintable(where));
            }
            window->close();
            // The retrying check runs the event loop, which a deferred deletion needs before the
            // pointer turns null.
            QTRY_VERIFY2(window.isNull(), c.window);
        }
    }

    // The File and Help items take their icon as their menu first opens, and a form window's Start waits for
    // a topic while a tool-bar window's is ready.
    void fileAndHelpItemsShowTheirIconsOnceTheirMenuOpens() {
        QPointer<MQTTToolFrame> bar(new BrkrStatusMonFrame(1));
        QPointer<MQTTToolFrame> form(new PingBrokerFrame(1));
        for (MQTTToolFrame* window : {bar.data(), form.data()}) {
            const QList<QAction*> menus = window->menuBar()->actions();
            for (QMenu* menu : {menus.first()->menu(), menus.last()->menu()}) {
                // Emitting the signal runs whatever is connected to the menu's opening without
                // showing a popup that would have to be closed again.
                emit menu->aboutToShow();
                for (QAction* item : menu->actions())
                    QVERIFY2(item->isSeparator() || !item->icon().isNull(), qPrintable(item->objectName()));
            }
            // The expected value depends on the window: true for the tool-bar window, false for
            // the form, which was built without a topic.
            QCOMPARE(namedAction(window, "StartCmd")->isEnabled(), window == bar.data());
            QVERIFY(!namedAction(window, "StopCmd")->isEnabled());
            QVERIFY(namedAction(window, "CloseCmd")->isEnabled());
            QCOMPARE(namedAction(window, "Help")->shortcut(), QKeySequence(Qt::Key_F1));
            window->close();
        }
        QTRY_VERIFY(bar.isNull() && form.isNull());
    }

    // The popup's rows act on the text area: Copy and Paste through the table, a token at the caret.
    void thePublishServerPopupRowsEditTheTextArea() {
        auto* frame = new PublishServerFrame(1);
        QPointer<PublishServerFrame> guard(frame);
        auto* area = frame->findChild<QPlainTextEdit*>();
        QVERIFY(area);
        area->setPlainText("ab");
        area->selectAll();
        // The event has no source object, so the command string alone has to select the handler.
        frame->actionPerformed(ActionEvent(nullptr, PublishServerFrame::CopyCmd));
        QTextCursor cursor = area->textCursor();
        // Moving to the end drops the selection; otherwise Paste would replace "ab" instead of
        // adding to it. The cursor is a copy and takes effect only through setTextCursor.
        cursor.movePosition(QTextCursor::End);
        area->setTextCursor(cursor);
        frame->actionPerformed(ActionEvent(nullptr, PublishServerFrame::PasteCmd));
        frame->actionPerformed(ActionEvent(nullptr, "${Time}"));
        // "ab" plus the pasted "ab" gives "abab", and the token follows at the caret that Paste
        // left behind.
        QCOMPARE(area->toPlainText(), QString("abab${Time}"));
        frame->close();
        QTRY_VERIFY(guard.isNull());
    }
};

TOLVEX_TEST_MAIN_GUI(ToolWindowCommandsGuiTest)
#include "ToolWindowCommandsGuiTest.moc"
