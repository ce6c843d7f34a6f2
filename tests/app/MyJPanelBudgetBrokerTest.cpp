// The held-message budget against a real broker: a flood stops every tab at the budget with one box and
// a normal disconnect, what was held stays, and freed room lets a reopened tab receive again.
#include "app/MyJPanel.h"
#include "models/HeldMessageBudget.h"
#include "models/MessageModel.h"
#include "models/StatusModel.h"
#include "preferences/UserPreferences.h"
#include "support/FloodLines.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TopicViewDocks.h"
#include "support/WindowBoxes.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QFile>
#include <QProcess>
#include <QTableView>
#include <QTest>

using namespace tolvex::test;

class MyJPanelBudgetBrokerTest : public QObject {
    Q_OBJECT

    static constexpr qint64 ROOM = 1024 * 1024;

    MosquittoFixture broker;
    LanguageBundle::Ptr labels;
    int clients_ = 0;

    std::unique_ptr<MyJPanel> open(TopicViewDocks& docks, const QString& topic, QString* id) {
        *id = QStringLiteral("budget%1").arg(++clients_);
        auto profile = testProfile(broker.plainPort(), 4, *id);
        auto view =
            std::make_unique<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 0, 0, false), *profile,
                                       nullptr, &docks.mhm, &docks.mpm, &docks.sm, labels, nullptr, nullptr);
        view->show();
        if (!QTest::qWaitFor([&] { return !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }

    // Numbered lines "0".."count-1" on the topic, as fast as mosquitto_pub sends them.
    static constexpr const char* FLOOD_ID = "budget-flood";

    void flood(const QString& topic, int count, QProcess& pub) {
        QFile file(broker.path(QStringLiteral("budget-%1.txt").arg(count)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < count; ++i)
            file.write(QByteArray::number(i) + '\n');
        file.close();
        pub.setStandardInputFile(file.fileName());
        pub.start(QStringLiteral("mosquitto_pub"),
                  {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-i", FLOOD_ID, "-t", topic, "-l"});
        QVERIFY(pub.waitForStarted());
    }

    // Newest on top: row r holds line rows-1-r, with no gap and nothing changed.
    static bool heldInOrder(MessageModel* model) {
        const int rows = model->rowCount();
        for (int r = 0; r < rows; ++r)
            if (model->getMessage(r).value_or(QByteArray()) != QByteArray::number(rows - 1 - r))
                return false;
        return rows > 0;
    }

    static bool statusShows(const StatusModel& sm, const QString& value) {
        for (int row = 0; row < sm.rowCount(); ++row)
            if (sm.getValueAt(row, 1).toString() == value)
                return true;
        return false;
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
        UserPreferences().setNewMessageAtTop(true);
    }

    void defaultIsAQuarterOfPhysicalMemory() {
        const qint64 limit = HeldMessageBudget::defaultLimit();
        QVERIFY(limit >= 64LL * 1024 * 1024);
        QCOMPARE(HeldMessageBudget::instance().limit() > 0, true);
    }

    void floodStopsEveryTabAtTheBudget() {
        RecordingBoxes boxes;
        auto& budget = HeldMessageBudget::instance();
        budget.setLimit(budget.held() + ROOM);
        TopicViewDocks docks(labels), otherDocks(labels);
        QString idA, idB;
        auto flooded = open(docks, QStringLiteral("budget/a"), &idA);
        auto other = open(otherDocks, QStringLiteral("budget/b"), &idB);
        QVERIFY(flooded && other);

        QProcess pub;
        flood(QStringLiteral("budget/a"), 60000, pub);
        QTRY_VERIFY_WITH_TIMEOUT(!flooded->getStopNote().isEmpty(), 20000);
        const QString note =
            QStringLiteral("receiving stopped: held messages reached %1 MB").arg(budget.limitMegabytes());
        QCOMPARE(flooded->getStopNote(), note);
        QCOMPARE(other->getStopNote(), note);
        QVERIFY(budget.isReached());
        // Both workers said DISCONNECT (a lost connection is logged otherwise).
        QVERIFY(broker.waitForLog(QStringLiteral("Client ") + idA + QStringLiteral(" disconnected"), 3000));
        QVERIFY(broker.waitForLog(QStringLiteral("Client ") + idB + QStringLiteral(" disconnected"), 3000));
        QTRY_VERIFY(flooded->getWorkerThread() == nullptr);

        // Nothing more arrives, and what was held is whole and in order.
        QTest::qWait(300);
        const int held = flooded->getModel()->rowCount();
        QTest::qWait(500);
        QCOMPARE(flooded->getModel()->rowCount(), held);
        QVERIFY(held < 60000);
        QVERIFY(heldInOrder(flooded->getModel()));
        QVERIFY(flooded->getModel()->heldBytes() >= ROOM - 64 * 1024);

        // One box for the run; the status dock of each tab says why.
        QCOMPARE(boxes.texts(), QStringList{note});
        QVERIFY(statusShows(docks.sm, note));
        QVERIFY(statusShows(otherDocks.sm, note));
        // The flood must be over before the topic opens again, or its tail arrives there; on a loaded
        // machine the publisher may still be sending.
        if (pub.state() != QProcess::NotRunning && !pub.waitForFinished(30000)) {
            pub.kill();
            pub.waitForFinished(5000);
        }
        QCOMPARE(pub.state(), QProcess::NotRunning);
        // The broker may still be reading what the publisher wrote before it went: the end of its session
        // ("Client <id> disconnected", or "closed its connection" after a kill) is logged after its last message.
        QVERIFY(broker.waitForLog(QStringLiteral("Client ") + FLOOD_ID + QLatin1Char(' '), 30000));

        // Deleting the rows frees the room; the reopened topic receives again, and no second box.
        flooded->getTable()->selectAll();
        flooded->handleDeleteMessage();
        OptionPaneDialog* question = waitForBoxOf(flooded.get());
        QVERIFY(question);
        question->answer(OptionPaneDialog::YES_OPTION);
        QTRY_COMPARE(flooded->getModel()->rowCount(), 0);
        QVERIFY(!budget.isReached());
        flooded.reset();
        auto reopened = open(docks, QStringLiteral("budget/a"), &idA);
        QVERIFY(reopened);
        QVERIFY(reopened->getStopNote().isEmpty());
        QVERIFY2(broker.publishText(QStringLiteral("budget/a"), QStringLiteral("again"), 0, false),
                 qPrintable(broker.error()));
        QTRY_COMPARE(reopened->getModel()->rowCount(), 1);
        QCOMPARE(boxes.texts(), QStringList{note});
        budget.setLimit(HeldMessageBudget::defaultLimit());
    }

    // Closing a tab gives back its rows' bytes.
    void closingATabFreesItsRoom() {
        auto& budget = HeldMessageBudget::instance();
        const qint64 before = budget.held();
        TopicViewDocks docks(labels);
        QString id;
        auto view = open(docks, QStringLiteral("budget/close"), &id);
        QVERIFY(view);
        QVERIFY(broker.publishText(QStringLiteral("budget/close"), QStringLiteral("one"), 0, false));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        QVERIFY(budget.held() > before);
        QCOMPARE(budget.held() - before, view->getModel()->heldBytes());
        view.reset();
        QCOMPARE(budget.held(), before);
    }
};

TOLVEX_TEST_MAIN_GUI(MyJPanelBudgetBrokerTest)
#include "MyJPanelBudgetBrokerTest.moc"
