// The held-message budget lowered through the program's INI file ("HeldMessagesBudgetMB"), against a real
// broker and the main window's own commands: a flood stops the tab with its box, the rows are kept and in
// order, the window answers throughout; a copy of all rows that would pass the room left is refused with
// a box naming both sizes, and one that fits is made.
#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "models/HeldMessageBudget.h"
#include "models/MessageModel.h"
#include "preferences/PreferenceStore.h"
#include "preferences/UserPreferences.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tolvex::test;

class MainTableFrameBudgetSettingBrokerTest : public QObject {
    Q_OBJECT

    static constexpr qint64 SETTING_MB = 3;
    static constexpr int LINES = 100000;

    MosquittoFixture broker;

    void send(MainTableFrame& frame, const char* command) {
        QObject source;
        frame.actionPerformed(ActionEvent(&source, QLatin1String(command)));
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        UserPreferences().setNewMessageAtTop(false);
        // Written into the INI file by another hand, as a user would; the program reads it at start.
        PreferenceStore::flush();
        {
            QSettings ini(PreferenceStore::fileName(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Tolvex/HeldMessagesBudgetMB"), SETTING_MB);
        }
        PreferenceStore::flush();
        QCOMPARE(HeldMessageBudget::instance().limit(), SETTING_MB * 1024 * 1024);
    }

    void floodStopsAtTheSetting() {
        RecordingBoxes boxes;
        MainTableFrame frame;
        frame.show();
        auto profile = testProfile(broker.plainPort(), 4, QStringLiteral("budgetini"));
        frame.openTopic(*profile, OpenTopicAttributes("budget/ini", profile->brkrProfileName, 0, 0, false), false,
                        true);
        QPointer<MyJPanel> view = qobject_cast<MyJPanel*>(frame.currentView());
        QVERIFY(view);
        QVERIFY(QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 5000));

        QFile lines(broker.path("budget-ini.txt"));
        QVERIFY(lines.open(QIODevice::WriteOnly));
        for (int i = 0; i < LINES; ++i)
            lines.write(QByteArray::number(i).rightJustified(60, '0') + '\n');
        lines.close();
        // The window's answer time while the flood arrives: the largest gap between ticks of a 20 ms timer.
        qint64 largestGap = 0;
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticks;
        connect(&ticks, &QTimer::timeout, this, [&] { largestGap = std::max(largestGap, sinceTick.restart()); });
        ticks.start(20);
        QProcess pub;
        pub.setStandardInputFile(lines.fileName());
        pub.start("mosquitto_pub",
                  {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t", "budget/ini", "-l"});
        QVERIFY(pub.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!view->getStopNote().isEmpty(), 30000);
        const QString note = QStringLiteral("receiving stopped: held messages reached %1 MB").arg(SETTING_MB);
        QCOMPARE(view->getStopNote(), note);
        QTRY_COMPARE(boxes.texts(), QStringList{note});
        QVERIFY(pub.waitForFinished(30000));
        ticks.stop();
        qInfo("largest gap of the window's timer during the flood: %lld ms", largestGap);
        QVERIFY2(largestGap < timeLimitMs(1000), qPrintable(QString::number(largestGap)));

        // The rows are kept, whole and in the order sent, and no more come.
        QTest::qWait(500);
        MessageModel* model = view->getModel();
        const int held = model->rowCount();
        QVERIFY2(held > 1000 && held < LINES, qPrintable(QString::number(held)));
        for (int r = 0; r < held; ++r)
            QCOMPARE(model->getMessage(r).value_or(QByteArray()), QByteArray::number(r).rightJustified(60, '0'));
        QTest::qWait(300);
        QCOMPARE(model->rowCount(), held);
        QVERIFY(model->heldBytes() >= SETTING_MB * 1024 * 1024 - 64 * 1024);

        // Select All + Copy with no room left: a box with both sizes, the clipboard untouched.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        boxes.clear();
        send(frame, "SelectAll");
        QCOMPARE(view->getTable()->selectionModel()->selectedRows().size(), held);
        send(frame, "CopyMsg");
        const qint64 need = (qint64(held) * (sizeof(MyMqttMessage) + 32 + 120) + 1024 * 1024 - 1) / (1024 * 1024);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Copying the selected messages would need %1 MB of "
                                                           "memory, but only 0 MB are left for held messages. "
                                                           "Select fewer messages.")
                                                .arg(need)});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        // With room for it, the same copy is made.
        auto& budget = HeldMessageBudget::instance();
        budget.setLimit(budget.held() + 64 * 1024 * 1024);
        boxes.clear();
        send(frame, "CopyMsg");
        QVERIFY(boxes.texts().isEmpty());
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.size(), qsizetype(held) * 60);
        QVERIFY(copied.startsWith(QByteArray::number(0).rightJustified(60, '0')));
        budget.setLimit(HeldMessageBudget::defaultLimit());
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameBudgetSettingBrokerTest)
#include "MainTableFrameBudgetSettingBrokerTest.moc"
