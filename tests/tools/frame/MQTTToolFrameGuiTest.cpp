/*
 * Tests the window that the MQTT tools are built on, through a minimal subclass and without a
 * broker. FrameTool counts the calls that the base class makes to its hooks. The tests send
 * commands through buttons or actionPerformed, then compare the counters, the enabled states and
 * the stored preferences. A frame reads its place, font size and language direction while it is
 * built, so a test has to set these before it creates the frame.
 */
#include "support/NamedChild.h"
#include "support/TestMain.h"

#include "preferences/GuiPreferences.h"
#include "tools/frame/MQTTToolFrame.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "utils/handlers/StandardBoxes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using tolvex::test::namedChild;

// The tests open this same preference node to set what a frame will read, or to see what it has
// stored. Values stay there from one test to the next.
constexpr const char* NODE = "tests.FrameTool";

// The smallest tool on the frame: counts what the frame hands it.
class FrameTool : public MQTTToolFrame {
public:
    // finishConstruction comes last, when the bars and the central widget are in place. Its two
    // sizes, the smallest and the first one, are both 400 x 300 here. A Form tool gets no tool
    // bar.
    explicit FrameTool(int instance, Family family = Family::ToolBar) : MQTTToolFrame(instance, NODE, family) {
        setTitle(QStringLiteral("Frame Tool [FT") + QString::number(instance) + ']');
        buildMenuBar();
        if (family == Family::ToolBar)
            buildToolBar();
        setCentralWidget(new QWidget);
        finishConstruction(QSize(400, 300), QSize(400, 300), QString());
    }
    // Puts the frame into the running state and hands it a fresh receiver object, as a real tool
    // would do in handleStart.
    void startRun() {
        setIdle(false);
        run = beginRun(new QObject);
    }
    int starts = 0, stops = 0, workerStops = 0, releases = 0;
    // The frame deletes a receiver whose run is over, so this must be a guarded pointer that turns
    // null.
    QPointer<QObject> run;
    using MQTTToolFrame::extraWidth;
    using MQTTToolFrame::isCurrentRun;

protected:
    // Returning false passes the command on, first to the frame and then to the launchers.
    bool handleToolCommand(const ActionEvent& e) override { return e.getActionCommand() == "Own"; }
    // Only counts and begins no run, so the frame stays idle and Start can be used again.
    void handleStart() override { ++starts; }
    void handleStop() override {
        ++stops;
        setIdle(true);
    }
    void stopWorker() override { ++workerStops; }
    void releaseTool() override { ++releases; }
};

QPushButton* button(const MQTTToolFrame& frame, const char* name) {
    return namedChild<QPushButton>(&frame, name);
}
QAction* menuItem(const MQTTToolFrame& frame, const char* name) {
    return namedChild<QAction>(&frame, name);
}

// Puts text, order and enabled state into one list, so a disabled Stop reads "Stop(off)".
// Separators are left out.
QStringList itemTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text() + (a->isEnabled() ? "" : "(off)");
    return texts;
}

} // namespace

class MQTTToolFrameGuiTest : public QObject {
    Q_OBJECT

    QList<StandardBoxes::Message> boxes_;

private slots:
    // Runs before each test function, so no test sees the boxes of another.
    void init() {
        boxes_.clear();
        StandardBoxes::setMessageHandler([this](const StandardBoxes::Message& m) { boxes_ << m; });
    }

    // Start and Stop exist as menu items and as buttons, and both pairs must switch together. A
    // ToolBar tool can start at once, while a Form tool first needs a selection.
    void menusAndTheIdleStateOfBothFamilies() {
        FrameTool bar(1);
        QMenu* file = bar.menuBar()->actions().at(0)->menu();
        QCOMPARE(itemTexts(file), (QStringList{"Start", "Stop(off)", "Close"}));
        QStringList menus;
        for (QAction* menu : bar.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"File", "MQTT Tools", "Tools", "Help"}));
        QCOMPARE(menuItem(bar, MQTTToolFrame::HelpCmd)->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(button(bar, MQTTToolFrame::StartCmd)->isEnabled());
        QVERIFY(!button(bar, MQTTToolFrame::StopCmd)->isEnabled());
        bar.startRun();
        QVERIFY(bar.isRunning());
        QVERIFY(!menuItem(bar, MQTTToolFrame::StartCmd)->isEnabled());
        QVERIFY(menuItem(bar, MQTTToolFrame::StopCmd)->isEnabled());
        QVERIFY(!button(bar, MQTTToolFrame::StartCmd)->isEnabled());
        QVERIFY(button(bar, MQTTToolFrame::StopCmd)->isEnabled());

        FrameTool form(2, MQTTToolFrame::Family::Form);
        QVERIFY(!menuItem(form, MQTTToolFrame::StartCmd)->isEnabled()); // nothing selected yet
        QVERIFY(form.findChildren<QPushButton*>().isEmpty());
    }

    void commandsGoToTheToolThenTheFrameThenTheLaunchers() {
        FrameTool tool(1);
        tool.actionPerformed(ActionEvent(nullptr, "Own"));
        tool.actionPerformed(ActionEvent(nullptr, "StartCmd"));
        button(tool, MQTTToolFrame::StartCmd)->click();
        // One start came from the command and one from the button; "Own" was taken by the tool and
        // never got this far.
        QCOMPARE(tool.starts, 2);
        tool.startRun();
        button(tool, MQTTToolFrame::StopCmd)->click();
        QCOMPARE(tool.stops, 1);
        QVERIFY(!tool.isRunning());
        tool.actionPerformed(ActionEvent(nullptr, "NoSuchCommand")); // only logged
        QVERIFY(boxes_.isEmpty());
        // A tool without a window yet: the launcher's refusal is shown as the error box of the dispatcher.
        tool.actionPerformed(ActionEvent(nullptr, "SubscribeServer"));
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_.first().title, QString("Error"));
    }

    // The frame's File and Help items and its tool bar carry table commands by object name, and each
    // row reaches its handler (Help, which opens the user guide, only by presence).
    void theFramesEntriesAreItsTableCommands() {
        // On the heap because the close command at the end deletes the frame.
        auto* bar = new FrameTool(7);
        QPointer<FrameTool> guard(bar);
        const CommandTable& table = bar->commandTable();
        QVERIFY(table.absentFromLayouts().isEmpty());
        QStringList entries;
        for (QAction* item : bar->menuBar()->actions().at(0)->menu()->actions())
            entries << item->objectName();
        entries << bar->menuBar()->actions().at(3)->menu()->actions().at(0)->objectName();
        for (QPushButton* button : bar->findChildren<QPushButton*>())
            entries << button->objectName();
        // Start and Stop appear twice, first from the File menu and then from the tool bar.
        QCOMPARE(entries, (QStringList{"StartCmd", "StopCmd", "CloseCmd", "Help", "StartCmd", "StopCmd"}));
        for (const QString& name : entries)
            QVERIFY2(table.find(name) && table.find(name)->handler, qPrintable(name));

        bar->actionPerformed(ActionEvent(nullptr, MQTTToolFrame::StartCmd));
        bar->actionPerformed(ActionEvent(nullptr, MQTTToolFrame::StopCmd));
        QCOMPARE(bar->starts, 1);
        QCOMPARE(bar->stops, 1);
        bar->actionPerformed(ActionEvent(nullptr, MQTTToolFrame::CloseCmd));
        QTRY_VERIFY(!guard);
    }

    // handleStop only sets the frame idle, so it is the frame that ends the run on StopCmd. The
    // old receiver need not be gone when startRun returns, hence the wait at the end.
    void anOldRunsReceiverIsDroppedWhenTheNextBeginsOrTheRunEnds() {
        FrameTool tool(1);
        tool.startRun();
        QPointer<QObject> first = tool.run;
        QVERIFY(tool.isCurrentRun(first));
        tool.startRun();
        QVERIFY(!tool.isCurrentRun(first));
        QVERIFY(tool.isCurrentRun(tool.run));
        tool.actionPerformed(ActionEvent(nullptr, "StopCmd"));
        QVERIFY(!tool.isCurrentRun(tool.run));
        QTRY_VERIFY(first.isNull());
    }

    void closingStopsTheWorkerAndStoresThePlaceTheNextWindowOpensAt() {
        GuiPreferences node{QLatin1String(NODE)};
        // Overwrites a place that the window of an earlier test may have stored.
        node.setMainWindowLocation(0, 0);
        auto* tool = new FrameTool(1);
        QPointer<FrameTool> guard(tool);
        tool->startRun();
        tool->move(120, 140);
        tool->resize(500, 420);
        QVERIFY(tool->close());
        QCOMPARE(tool->workerStops, 1);
        QTRY_VERIFY(guard.isNull()); // released
        QCOMPARE(node.getMainWindowLocation(0, 0), QPoint(120, 140));

        // The place 120, 140 comes back, but the 500 x 420 of the closed window does not.
        FrameTool next(2);
        QCOMPARE(next.pos(), QPoint(120, 140));
        QCOMPARE(next.size(), QSize(400, 300)); // the size is not read back
    }

    // The stored place lies far outside the screen, so the frame must move its corner into the
    // available area or the user could not reach the window.
    void aPlaceOffEveryScreenIsBroughtBack() {
        GuiPreferences node{QLatin1String(NODE)};
        node.setMainWindowLocation(60000, 40000);
        FrameTool tool(1);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(tool.pos()), qPrintable(QString("%1,%2").arg(tool.x()).arg(tool.y())));
    }

    void aLargeFontWidensAndARightToLeftLanguageMirrors() {
        GuiPreferences node{QLatin1String(NODE)};
        node.setFontVariableWidthSize(12);
        QCOMPARE(FrameTool(1).extraWidth(), 0);
        // Size 12 adds no width and size 16 adds 100. The size goes back to 12 afterwards, because
        // the node is shared with the other tests.
        node.setFontVariableWidthSize(16);
        QCOMPARE(FrameTool(2).extraWidth(), 100);
        node.setFontVariableWidthSize(12);

        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
        FrameTool mirrored(3);
        // The default locale holds for the whole process, so it is restored as soon as the frame
        // is built; the frame keeps the direction it was built with.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(mirrored.layoutDirection(), Qt::RightToLeft);
        QVERIFY(mirrored.menuBar()->isRightToLeft());
        QCOMPARE(FrameTool(4).layoutDirection(), Qt::LeftToRight);
    }

    // The request for 100 x 100 ends at the smallest size given to finishConstruction.
    void theWindowIsNotMadeSmallerThanItsSmallestSize() {
        FrameTool tool(1);
        tool.resize(100, 100);
        QCOMPARE(tool.size(), QSize(400, 300));
    }
};

TOLVEX_TEST_MAIN_GUI(MQTTToolFrameGuiTest)
#include "MQTTToolFrameGuiTest.moc"
