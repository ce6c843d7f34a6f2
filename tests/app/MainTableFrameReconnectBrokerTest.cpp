#include "support/MainTableFrameParts.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"

#include "app/MainTableFrame.h"
#include "app/MyJPanel.h"
#include "models/MessageModel.h"
#include "mqtt/MqttTimings.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QTableView>

using namespace tolvex::test;

// A tab whose broker goes away: no box, but its title and the Status dock say so within a second, and
// say again when the subscription stands anew and for how long it did not.
class MainTableFrameReconnectBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    int clients_ = 0;

    static Dockable* tabOf(MainTableFrame& frame, const MyJPanel* view) {
        for (Dockable* dock : workAreaOf(frame)->dockables())
            if (dock->getComponent() == view)
                return dock;
        return nullptr;
    }
    // The Status dock's value in the row of that title; none when it has no such row.
    static std::optional<QString> statusValue(MainTableFrame& frame, const QString& title) {
        const QAbstractItemModel* model = qobject_cast<QTableView*>(frame.dockById("status")->getComponent())->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == title)
                return model->index(row, 1).data().toString();
        return std::nullopt;
    }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        // The test setting for the wait before a reconnect; the program waits 30 s.
        QCOMPARE(MqttTimings::reconnectDelayMs(), 30000);
        MqttTimings::setReconnectDelayMsForTests(500);
    }

    void theTabSaysWhenItsBrokerIsGoneAndBack_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("killed");
        QTest::newRow("MQTT 3.1.1, broker stopped") << 4 << false;
        QTest::newRow("MQTT 3.1.1, broker killed") << 4 << true;
        QTest::newRow("MQTT 5, broker stopped") << 5 << false;
        QTest::newRow("MQTT 5, broker killed") << 5 << true;
    }

    void theTabSaysWhenItsBrokerIsGoneAndBack() {
        QFETCH(int, version);
        QFETCH(bool, killed);
        RecordingBoxes boxes;
        MainTableFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QString id = QStringLiteral("recon-%1").arg(++clients_);
        auto profile = testProfile(broker.plainPort(), version, id);
        frame.openTopic(*profile, OpenTopicAttributes("recon/t", profile->brkrProfileName, 1, 1, false), false, true);
        auto* view = qobject_cast<MyJPanel*>(frame.currentView());
        QVERIFY(view);
        QTRY_VERIFY(!view->getITA().getClientId().isEmpty());
        const QString title = QStringLiteral("recon/t @ Test ") + id;
        QCOMPARE(tabOf(frame, view)->getTitleText(), title);
        QVERIFY(!statusValue(frame, "Connection"));

        if (killed)
            broker.kill();
        else
            broker.stop();
        QTRY_COMPARE_WITH_TIMEOUT(tabOf(frame, view)->getTitleText(), title + " (disconnected)", 1000);
        QTRY_VERIFY_WITH_TIMEOUT(statusValue(frame, "Connection").value_or(QString()).startsWith("Disconnected since "),
                                 1000);
        QVERIFY(view->isDisconnected());

        // Down for a while: the tab keeps saying so, and the status the time it was lost.
        const QString lost = *statusValue(frame, "Connection");
        QTest::qWait(1500);
        QCOMPARE(*statusValue(frame, "Connection"), lost);
        QVERIFY(tabOf(frame, view)->getTitleText().endsWith(" (disconnected)"));

        QVERIFY2(broker.restart(), qPrintable(broker.error()));
        QTRY_COMPARE_WITH_TIMEOUT(tabOf(frame, view)->getTitleText(), title, 10000);
        const QString back = statusValue(frame, "Connection").value_or(QString());
        QVERIFY2(back.startsWith("Subscribed again at ") &&
                     back.endsWith(" seconds without a connection: messages sent meanwhile may be missing."),
                 qPrintable(back));
        const qsizetype after = back.indexOf(" after ");
        QVERIFY(after > 0);
        QVERIFY2(back.mid(after + 7).section(' ', 0, 0).toInt() >= 1, qPrintable(back));

        // The subscription stands again: what is published now arrives.
        QVERIFY2(broker.publishText("recon/t", "after the break", 1), qPrintable(broker.error()));
        QTRY_COMPARE(view->getModel()->rowCount(), 1);
        QVERIFY(boxes.messages().isEmpty());
    }
};

TOLVEX_TEST_MAIN_GUI(MainTableFrameReconnectBrokerTest)
#include "MainTableFrameReconnectBrokerTest.moc"
