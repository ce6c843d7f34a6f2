/*
 * Tests how MQTTToolLauncher chooses between a window in this process and a separate process, and
 * what the tool table and the tools menu contain. Factories registered here put plain widgets into
 * a shared list, which the tests read to see what was opened. The executable has a second role:
 * when the environment variable set by the separate process test is present, main() acts as the
 * child and writes its command line to a file that the parent polls. init() resets the window list
 * and the master property between tests, but not the launcher's table with its factories and
 * numbers.
 */
#include "handlers/ToolLaunchTable.h"
#include "support/TestMain.h"
#include "utils/lang/LanguageBundle.h"

#include "objects/TolvexConstants.h"
#include "tools/launch/MQTTToolWindows.h"
#include "tools/utils/CreateMQTTToolsMenu.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include <stdexcept>

namespace {

// Windows the launcher opens here: titled with their instance number.
QList<QPointer<QWidget>> opened;

// Replaces the tool's factory in the launcher's shared table, so the change lasts beyond the
// calling test. The lambda copies the name because it runs long after this call has returned.
void registerWindow(const QString& tool) {
    MQTTToolLauncher::table().setWindowFactory(tool, [tool](int instance, bool) {
        auto* window = new QWidget;
        // A closed window is deleted later by Qt, which turns its QPointer in the list into null.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(tool + " " + QString::number(instance));
        window->show();
        opened.append(window);
        return window;
    });
}

struct NoOpListener : ActionListener {
    void actionPerformed(const ActionEvent&) override {}
};

} // namespace

class MQTTToolLauncherGuiTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void init() {
        SystemProperties::clearProperty(UtilsConstants::BRANTWICK_MASTER_PROGRAM);
        // Deleting is harmless for windows that were closed and destroyed already, since their
        // QPointer then yields null.
        for (const QPointer<QWidget>& w : opened)
            delete w.data();
        opened.clear();
    }

    // Expects numbering to start at 1, so it must run before another test opens one of these two
    // tools in this process. Closing "PingBroker 2" does not free its number: the next window is
    // 4, while BrokerStatusMonitor counts on its own from 1.
    void windowsAreNumberedPerTool() {
        registerWindow("PingBroker");
        registerWindow("BrokerStatusMonitor");
        for (int i = 0; i < 3; ++i)
            QVERIFY(MQTTToolLauncher::launchIt(false, "PingBroker"));
        QVERIFY(MQTTToolLauncher::launchIt(false, "BrokerStatusMonitor"));
        opened.at(1)->close();
        QVERIFY(MQTTToolLauncher::launchIt(false, "PingBroker"));
        QStringList titles;
        for (const QPointer<QWidget>& w : opened)
            titles << (w && w->isVisible() ? w->windowTitle() : QString("closed"));
        QCOMPARE(titles,
                 (QStringList{"PingBroker 1", "closed", "PingBroker 3", "BrokerStatusMonitor 1", "PingBroker 4"}));
    }

    // Separate processes only while the main window runs here; the child gets the code alone.
    void separateProcessStartsThisExecutable() {
        registerWindow("VisualMessageCount");
        const QString record = dir_.filePath("child.txt");
        // The child inherits this variable, and main() takes it as the sign to record and leave.
        // Setting it does not disturb the parent, whose main() has already passed that check.
        qputenv("TOLVEX_CHILD_RECORD", record.toLocal8Bit());
        SystemProperties::setProperty(UtilsConstants::BRANTWICK_MASTER_PROGRAM, "YES");
        const int before = MQTTToolLauncher::table().peekInstance("VisualMessageCount");
        QVERIFY(MQTTToolLauncher::launchIt(true, "VisualMessageCount"));
        // Gives an empty string while the child has not yet created the file, so the polling
        // comparison below retries instead of failing.
        const auto recorded = [&record] {
            QFile f(record);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QTRY_COMPARE(recorded(), QCoreApplication::applicationFilePath() + "\nVMC\n");
        // A separate process uses up no window number here.
        QCOMPARE(MQTTToolLauncher::table().peekInstance("VisualMessageCount"), before);
        QVERIFY(opened.isEmpty());

        // Without the master flag (a tool started alone) the same request opens a window here.
        SystemProperties::clearProperty(UtilsConstants::BRANTWICK_MASTER_PROGRAM);
        QVERIFY(MQTTToolLauncher::launchIt(true, "VisualMessageCount"));
        QCOMPARE(opened.size(), 1);
    }

    void processThatCannotStartOpensHere() {
        QVERIFY(!MQTTToolLauncher::startNative(dir_.filePath("no-such-program"), "BSM"));
    }

    void unknownAndUnbuiltTools() {
        // Tool names are case sensitive, and a name missing from the table gives false instead of
        // an exception, whichever way the flag is set.
        QVERIFY(!MQTTToolLauncher::launchIt(false, "pingbroker"));
        QVERIFY(!MQTTToolLauncher::launchIt(true, "TextEditor"));
        for (const ToolEntry& tool : MQTTToolLauncher::table().entries())
            QVERIFY2(MQTTToolLauncher::table().isAvailable(tool.name), qPrintable(tool.name));
        // A tool of the table without its window is refused with the name its menu shows.
        ToolLaunchTable table({{TolvexConstants::VisualizeMessageDataCmd, TolvexConstants::VisualizeMessageDataAbbrv,
                                "menu.visualizemessagedata", "images/16/visualize_message_data.png"}},
                              QStringLiteral("test: "), LanguageBundle::MAIN);
        QVERIFY(!table.isAvailable("VisualizeMessageData"));
        try {
            table.launchIt(false, "VisualizeMessageData", true);
            QFAIL("a tool without its window must be refused");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QString("The tool Visualize Message Data is not available in this version of Tolvex yet."));
        }
    }

    // Fixes both the order of the table and the codes. A child process is told its tool by the
    // code, as in "VMC" above, not by the name.
    void codes() {
        const ToolLaunchTable& table = MQTTToolLauncher::table();
        QStringList pairs;
        for (const ToolEntry& e : table.entries())
            pairs << e.name + "=" + e.code;
        QCOMPARE(pairs, (QStringList{"FindDeleteRetainedMessages=FDRM", "SubscribeServer=SUB", "PublishServer=PUB",
                                     "BrokerStatusMonitor=BSM", "PingBroker=PB", "VisualMessageCount=VMC",
                                     "MessageMovingAverage=MMA", "VisualizeMessageData=VMD"}));
    }

    // Flattens the menu to text: "|" for a separator, "(off)" after a disabled item, then the
    // action command. No "(off)" is expected, so each tool must be enabled.
    void menuOrderAndStates() {
        registerWindow("PingBroker");
        NoOpListener listener;
        QMenu menu;
        CreateMQTTToolsMenu(LanguageBundle::load(LanguageBundle::MAIN)).createIt(&menu, &listener);
        QStringList items;
        for (QAction* a : menu.actions())
            items << (a->isSeparator() ? QString("|")
                                       : a->text() + (a->isEnabled() ? "" : "(off)") + "=" + ActionCommand::get(a));
        QCOMPARE(items,
                 (QStringList{"Find Retained Messages=FindDeleteRetainedMessages", "|",
                              "Visualize Message Data=VisualizeMessageData", "|",
                              "Message Moving Average=MessageMovingAverage", "Visual Message Count=VisualMessageCount",
                              "|", "Ping Broker=PingBroker", "Broker Status Monitor=BrokerStatusMonitor", "|",
                              "Subscribe Server=SubscribeServer", "Publish Server=PublishServer"}));
    }
};

// Started again as a tool process by the launcher: record the command line and end.
int main(int argc, char** argv) {
    // Comes before the application and the tests are set up; otherwise the child would go on to
    // run this test class itself.
    if (argc > 1 && qEnvironmentVariableIsSet("TOLVEX_CHILD_RECORD")) {
        QFile f(qEnvironmentVariable("TOLVEX_CHILD_RECORD"));
        if (f.open(QIODevice::WriteOnly))
            for (int i = 0; i < argc; ++i)
                f.write(QByteArray(i == 0 ? QFile::decodeName(argv[0]).toUtf8() : QByteArray(argv[i])) + "\n");
        return 0;
    }
    // Declared first, so it is in place before the QApplication and is destroyed after it.
    tolvex::test::IsolatedHome home;
    QApplication app(argc, argv);
    // Must precede the tests, because unknownAndUnbuiltTools() expects each table entry to have a
    // window.
    MQTTToolWindows::install();
    MQTTToolLauncherGuiTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "MQTTToolLauncherGuiTest.moc"
