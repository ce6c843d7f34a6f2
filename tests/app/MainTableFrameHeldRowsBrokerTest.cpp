// Closing a tab that holds a million rows, and leaving the program with it and four more tabs open,
// through the main window's own commands: neither waits for the rows to be freed, and the held-message
// budget is given back in full.
#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "app/ProgramExit.h"
#include "models/HeldMessageBudget.h"
#include "models/HeldRowsDisposal.h"
#include "models/MessageModel.h"
#include "support/MosquittoFixture.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "support/TimeLimit.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

using namespace tolvex::test;

class MainTableFrameHeldRowsBrokerTest : public QObject {
    Q_OBJECT

    static constexpr int MILLION = 1000000;
    // The design's bound for the exit: one bounded wait for the workers of about 2 s.
    static constexpr qint64 BOUND_MS = 2000;

    MosquittoFixture broker;
    int tabs_ = 0;

    QPointer<MyJPanel> openTab(MainTableFrame& frame, const QString& topic) {
        auto profile = testProfile(broker.plainPort(), 4, QStringLiteral("held%1").arg(++tabs_));
        frame.openTopic(*profile, OpenTopicAttributes(topic, profile->brkrProfileName, 0, 0, false), false, true);
        QPointer<MyJPanel> view = qobject_cast<MyJPanel*>(frame.currentView());
        if (!view || !QTest::qWaitFor([&] { return view && !view->getITA().getClientId().isEmpty(); }, 5000))
            return nullptr;
        return view;
    }

    // Rows handed over as the tab's worker hands them: batches of records made on arrival.
    static void fill(MyJPanel& view, const QString& topic, int rows) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QString sharedTopic = topic;
        for (int done = 0; done < rows; done += 10000) {
            QList<std::shared_ptr<MyMqttMessage>> records;
            records.reserve(10000);
            for (int i = 0; i < 10000; ++i)
                records << std::make_shared<MyMqttMessage>(sharedTopic, QByteArray(100, char('a' + i % 26)), 0, false,
                                                           0, false, QStringLiteral("UTC"), now);
            view.addTopicMessages(std::move(records));
        }
        QTRY_COMPARE_WITH_TIMEOUT(view.getModel()->rowCount(), rows, 60000);
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void closingATabOfAMillionRowsIsQuick() {
        auto& budget = HeldMessageBudget::instance();
        const qint64 before = budget.held();
        MainTableFrame frame;
        frame.show();
        const QPointer<MyJPanel> view = openTab(frame, QStringLiteral("held/close"));
        QVERIFY(view);
        fill(*view, QStringLiteral("held/close"), MILLION);
        QCOMPARE(budget.held() - before, view->getModel()->heldBytes());
        // The rows count what they hold: a 100-byte payload and a few words, the topic once.
        QVERIFY2(view->getModel()->heldBytes() < qint64(MILLION) * 250,
                 qPrintable(QString::number(view->getModel()->heldBytes())));

        QObject source;
        QElapsedTimer timer;
        timer.start();
        frame.actionPerformed(ActionEvent(&source, QStringLiteral("CloseTopic")));
        QTRY_VERIFY_WITH_TIMEOUT(view.isNull(), 10000);
        const qint64 took = timer.elapsed();
        qInfo("tab of a million rows closed in %lld ms", took);
        QVERIFY2(took < timeLimitMs(BOUND_MS), qPrintable(QString::number(took)));
        QCOMPARE(budget.held(), before);
        HeldRowsDisposal::waitUntilFreed();
    }

    void exitWithAMillionRowsIsQuick() {
        QList<int> statuses;
        ProgramExit::setEndHandlerForTests([&statuses](int status) { statuses << status; });
        auto& budget = HeldMessageBudget::instance();
        const qint64 before = budget.held();
        auto frame = std::make_unique<MainTableFrame>();
        frame->show();
        QList<QPointer<MyJPanel>> views;
        for (int i = 0; i < 5; ++i) {
            views << openTab(*frame, QStringLiteral("held/exit%1").arg(i));
            QVERIFY(views.last());
        }
        fill(*views.first(), QStringLiteral("held/exit0"), MILLION);
        for (int i = 1; i < 5; ++i)
            fill(*views.at(i), QStringLiteral("held/exit%1").arg(i), 10000);

        QObject source;
        QElapsedTimer timer;
        timer.start();
        frame->actionPerformed(ActionEvent(&source, QStringLiteral("Exit")));
        // What the program does after its event loop ended: the window and what it still holds go.
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 took = timer.elapsed();
        qInfo("exit with five tabs, one of a million rows, in %lld ms", took);
        QVERIFY2(took < timeLimitMs(BOUND_MS), qPrintable(QString::number(took)));
        QCOMPARE(statuses, QList<int>{0});
        for (const auto& view : views)
            QVERIFY(view.isNull());
        QCOMPARE(budget.held(), before);
        HeldRowsDisposal::waitUntilFreed();
        ProgramExit::setEndHandlerForTests({});
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameHeldRowsBrokerTest)
#include "MainTableFrameHeldRowsBrokerTest.moc"
