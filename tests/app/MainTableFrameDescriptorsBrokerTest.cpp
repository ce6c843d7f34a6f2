#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "dialogs/ExportMessageDialog.h"
#include "dialogs/ReportDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/objects/ActionEvent.h"

#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

using namespace tolvex::test;

namespace {

constexpr int DESCRIPTORS = 64;
constexpr int MOST_TABS = 100;

// The child: the main window under a low limit of open descriptors. It opens tabs until the program
// refuses one, asks once more, for the Open Topic dialog, a restore's file chooser, an export and a
// report, then chooses File > Exit. What it saw goes to standard output, one line each after "host: "
// (the log writes there too); its exit status is the program's.
int runHost(QApplication& app, quint16 port) {
    RecordingBoxes boxes;
    // The broker store the program's start-up makes; the window opens its own connection to it.
    BrokerStoreFixture store;
    store.createAndOpen()->closeDB();
    MainTableFrame frame;
    frame.show();
    QTextStream out(stdout);
    QTimer::singleShot(0, &frame, [&] {
        int opened = 0;
        for (int i = 0; i < MOST_TABS && boxes.messages().isEmpty(); ++i) {
            auto profile = testProfile(port, 4, QStringLiteral("fd-%1").arg(i));
            frame.openTopic(*profile, OpenTopicAttributes("fd/t", profile->brkrProfileName, 0, 0, false), false, true);
            if (!boxes.messages().isEmpty())
                break;
            auto* view = qobject_cast<MyJPanel*>(frame.currentView());
            if (!view || !QTest::qWaitFor([view] { return !view->getITA().getClientId().isEmpty(); },
                                          10000 * TOLVEX_TEST_TIME_FACTOR)) {
                out << "host: tab " << i << " never subscribed\n";
                break;
            }
            ++opened;
        }
        out << "host: opened " << opened << "\n";
        for (const QString& text : boxes.texts())
            out << "host: box " << text << "\n";
        boxes.clear();
        auto profile = testProfile(port, 4, QStringLiteral("fd-again"));
        frame.openTopic(*profile, OpenTopicAttributes("fd/t", profile->brkrProfileName, 0, 0, false), false, true);
        frame.actionPerformed(ActionEvent(&frame, QStringLiteral("OpenTopic")));
        out << "host: dialog " << (frame.getOpenTopicDialog() ? "open" : "none") << "\n";
        if (auto* view = qobject_cast<MyJPanel*>(frame.currentView())) {
            view->handleRestore();
            out << "host: chooser " << (frame.findChild<ShowFileChooserDialog*>() ? "open" : "none") << "\n";
            view->handleExportMessage();
            out << "host: export " << (frame.findChild<ExportMessageDialog*>() ? "open" : "none") << "\n";
            view->handleReportMessage();
            out << "host: report " << (frame.findChild<ReportDialog*>() ? "open" : "none") << "\n";
        }
        for (const QString& text : boxes.texts())
            out << "host: again " << text << "\n";
        out.flush();
        frame.actionPerformed(ActionEvent(&frame, QStringLiteral("Exit")));
    });
    return app.exec();
}

} // namespace

// The program meets the system's limit of open descriptors: opening one more tab, a chooser, an export
// or a report says so in one box and opens nothing, and File > Exit still ends the process with status 0.
class MainTableFrameDescriptorsBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void oneTabTooManyGivesABoxAndExitStillEnds() {
        QProcess child;
        child.setChildProcessModifier([] {
            const rlimit limit{DESCRIPTORS, DESCRIPTORS};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        });
        child.start(QCoreApplication::applicationFilePath(), {"--host", QString::number(broker.plainPort())});
        QVERIFY(child.waitForStarted());
        if (!child.waitForFinished(120000 * TOLVEX_TEST_TIME_FACTOR)) {
            child.kill();
            child.waitForFinished();
            QFAIL(qPrintable("the program did not end: " + QString::fromUtf8(child.readAllStandardOutput())));
        }
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QStringList lines;
        for (const QString& line : output.split('\n', Qt::SkipEmptyParts))
            if (line.startsWith("host: "))
                lines << line.mid(6);
        const QString box = "The system allows this program no more open files or connections. Close some tabs or "
                            "windows, then try again.";
        QVERIFY2(lines.size() == 11, qPrintable(lines.join('\n') + "\n" + output.right(3000)));
        QVERIFY2(lines[0].startsWith("opened ") && lines[0].mid(7).toInt() >= 3, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(1),
                 QStringList({"box " + box, "dialog none", "chooser none", "export none", "report none", "again " + box,
                              "again " + box, "again " + box, "again " + box, "again " + box}));
    }
};

int main(int argc, char** argv) {
    const PahoGlobalState paho;
    tolvex::test::IsolatedHome home;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tolvex::test::wireWindowsAsTheProgramDoes();
    if (argc == 3 && QByteArray(argv[1]) == "--host")
        return runHost(app, quint16(QByteArray(argv[2]).toUInt()));
    MainTableFrameDescriptorsBrokerTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "MainTableFrameDescriptorsBrokerTest.moc"
