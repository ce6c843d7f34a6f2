/*
 * Exercises the topic discovery window with no broker running, by triggering its menu actions and
 * keys and reading back what it shows or stores. A database is opened once for the class, and each
 * test builds its own window and closes it. The topic list is tested by calling updateMsgCount
 * directly, in place of messages from a connection. Preferences outlive the window that wrote
 * them, which lets one window's place be found by the next and also carries settings from test to
 * test.
 */
#include "support/BrokerStoreFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "filetools/handlers/ToolLauncher.h"
#include "frames/DiscoverTopicsFrame.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace tolvex::test;

// The Discover Topics window's menus, keys and kept place, without a broker.
class DiscoverTopicsFrameGuiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BrokerStoreFixture> store;
    std::unique_ptr<BrokerInfoDB> db;

    static QMenu* toolsMenu(DiscoverTopicsFrame* frame) { return namedChild<QMenu>(frame, "menu.tools"); }
    static QPlainTextEdit* listOfTopics(DiscoverTopicsFrame* frame) {
        return namedChild<QPlainTextEdit>(frame, "dialog.topicsdiscovered");
    }
    // Command names in menu order, from the top level alone; separators are left out because they
    // are no command.
    static QStringList commandsOf(const QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                out << ActionCommand::get(a);
        return out;
    }

private slots:
    void initTestCase() {
        store = std::make_unique<BrokerStoreFixture>();
        db = store->createAndOpen();
    }

    // The Tools menu offers the MQTT tools, then the file tools, and hands a pick to the launcher.
    void toolsMenuLaunchesTools() {
        QList<QPointer<QWidget>> opened;
        // Swaps the window factory of one table entry, so picking it in the menu makes a plain
        // widget that lands in opened. The lambda refers to that local list, so it may run only
        // while this test does.
        MQTTToolLauncher::table().setWindowFactory("PingBroker", [&opened](int, bool) {
            auto* w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            opened << w;
            return w;
        });
        auto* frame = new DiscoverTopicsFrame;
        QStringList expected;
        for (const ToolEntry& e : MQTTToolLauncher::table().entries())
            expected << e.name;
        for (const ToolEntry& e : ToolLauncher::table().entries())
            expected << e.name;
        QStringList offered = commandsOf(toolsMenu(frame));
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()), QSet<QString>(expected.begin(), expected.end()));
        // Two sets are equal even if a command is offered twice: A, A, B against A, B. The sizes,
        // 3 and 2, tell them apart.
        QCOMPARE(offered.size(), expected.size());
        for (QAction* a : toolsMenu(frame)->actions())
            if (ActionCommand::get(a) == "PingBroker")
                a->trigger();
        QCOMPARE(opened.size(), 1);
        for (const QPointer<QWidget>& w : opened)
            delete w.data();
        frame->close();
    }

    void helpOpensGuideOrSaysWhy() {
        RecordingBoxes boxes;
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_USER_GUIDE, "/nonexistent/guide.pdf");
        auto* frame = new DiscoverTopicsFrame;
        QAction* help = namedChild<QAction>(frame, "Help");
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        help->trigger();
        const auto labels = LanguageBundle::load(LanguageBundle::MAIN);
        // The expected text comes from the language bundle, so rewording it does not break the
        // test; the one-element list also requires exactly one message.
        QCOMPARE(boxes.texts(), QStringList{labels->format("popup.userguidemissing", {"/nonexistent/guide.pdf"})});
        frame->close();
    }

    // Closing stores place and size; the next window opens at that place, at its minimum size.
    void placeKeptAcrossWindows() {
        auto* first = new DiscoverTopicsFrame;
        first->move(140, 90);
        first->resize(900, 700);
        // The window system may apply a move late, and closing stores the place, so the position
        // has to arrive first.
        QTRY_COMPARE(first->pos(), QPoint(140, 90));
        first->close();
        const GuiPreferences gP{QLatin1String(DiscoverTopicsFrame::CLASS_NAME)};
        QCOMPARE(gP.getMainWindowLocation(-1, -1), QPoint(140, 90));
        QCOMPARE(gP.getMainWindowSize(-1, -1), QSize(900, 700));
        auto* second = new DiscoverTopicsFrame;
        QCOMPARE(second->pos(), QPoint(140, 90));
        QCOMPARE(second->size(), QSize(DiscoverTopicsFrame::MIN_WIDTH, DiscoverTopicsFrame::MIN_HEIGHT));
        second->resize(400, 300);
        QTRY_COMPARE(second->size(), QSize(DiscoverTopicsFrame::MIN_WIDTH, DiscoverTopicsFrame::MIN_HEIGHT));
        second->close();
    }

    // A topic seen again keeps its one line with the time of its first message; the newest line goes
    // on top when new messages are shown on top.
    void eachTopicOnceInArrivalOrder_data() {
        QTest::addColumn<bool>("newAtTop");
        QTest::addColumn<QStringList>("lines");
        const QString t1 = "2026/12/26 09:15:02.125 a/1", t2 = "2026/12/26 09:15:03.250 a/2";
        QTest::newRow("appended") << false << QStringList{t1, t2};
        QTest::newRow("on top") << true << QStringList{t2, t1};
    }
    void eachTopicOnceInArrivalOrder() {
        QFETCH(bool, newAtTop);
        QFETCH(QStringList, lines);
        UserPreferences().setNewMessageAtTop(newAtTop);
        auto* frame = new DiscoverTopicsFrame;
        const QDateTime t0 = QDateTime::fromString("2026-12-26T09:15:02.125", Qt::ISODateWithMs);
        frame->updateMsgCount("a/1", t0);
        // 09:15:02.125 plus 1125 ms is 09:15:03.250, the time in the second expected line.
        frame->updateMsgCount("a/2", t0.addMSecs(1125));
        // The repeat would read 09:15:04.125, a time in neither expected line, so it must not add
        // a line or change the first.
        frame->updateMsgCount("a/1", t0.addMSecs(2000));
        QCOMPARE(listOfTopics(frame)->toPlainText().split('\n', Qt::SkipEmptyParts), lines);
        // The run's topics stay in order of first arrival in both data rows, even when the list
        // shows the newest on top.
        QCOMPARE(frame->topicsOfRun(), (QStringList{"a/1", "a/2"}));
        frame->close();
    }

    // Enter on Start opens the selection dialog; cancelling it leaves the window idle as built.
    void enterOnStartAndCancel() {
        auto* frame = new DiscoverTopicsFrame;
        const QString title = frame->windowTitle();
        QVERIFY(frame->startButton()->isEnabled());
        QVERIFY(!frame->stopButton()->isEnabled());
        QTest::keyClick(frame->startButton(), Qt::Key_Return);
        // Looked up without waiting: the window has to create the dialog as its child during the
        // key press and return without blocking, or the Escape below would not be sent.
        QPointer<SelectForTopicTreeDialog> d = frame->findChild<SelectForTopicTreeDialog*>();
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        QTest::keyClick(d.data(), Qt::Key_Escape);
        QTRY_VERIFY(!d); // a new dialog per run: the cancelled one goes
        QVERIFY(!frame->isRunning());
        QCOMPARE(frame->windowTitle(), title);
        QVERIFY(listOfTopics(frame)->toPlainText().isEmpty());
        frame->close();
    }
};

TOLVEX_TEST_MAIN_GUI(DiscoverTopicsFrameGuiTest)
#include "DiscoverTopicsFrameGuiTest.moc"
