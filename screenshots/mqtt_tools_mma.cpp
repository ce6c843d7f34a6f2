// The message moving average window: idle with its logo, then counting a real broker's messages, with
// sums that differ across the windows because minutes of an injected clock pass between the bursts.
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/Screenshot.h"
#include "support/ShownChild.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/PahoGlobalState.h"
#include "mqtttools/core/MessageMovingAvgModel.h"
#include "support/NamedChild.h"
#include "support/ToolWindowParts.h"
#include "tools/moving/avg/MessageMovingAvgFrame.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "utils/gui/dialogs/CountDownTimerDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>

#include <atomic>
#include <memory>

namespace {

using namespace tolvex::test;

// Takes two pictures of the moving average window, one idle and one after it has counted real
// messages from a local broker. The window reads its time from an injected clock that is the real
// time shifted by a number of minutes. Moving that shift between bursts makes a few seconds of
// publishing look like 40 minutes of traffic. The messages are sent by the mosquitto_pub program,
// and between the steps the event loop is run by hand so that the window can receive and count
// them.
void spin(int ms) {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Sends count messages with the same payload by starting mosquitto_pub, whose -l option turns each
// line of its input into one message. A program that can't be started, takes more than 10 seconds
// or exits with an error gives false.
bool publish(quint16 port, const QString& topic, int count) {
    QProcess pub;
    pub.start(QStringLiteral("mosquitto_pub"),
              {"-h", "127.0.0.1", "-p", QString::number(port), "-q", "1", "-t", topic, "-l"});
    if (!pub.waitForStarted())
        return false;
    pub.write(QByteArray("21.5\n").repeated(count));
    // Ends the input. Without it mosquitto_pub would go on waiting for lines and waitForFinished
    // would run into its time limit.
    pub.closeWriteChannel();
    return pub.waitForFinished(10000) && pub.exitCode() == 0;
}
} // namespace

static int shoot() {
    // Declared first so that it outlives everything below that uses the MQTT library.
    const PahoGlobalState paho;
    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        qWarning() << broker.error();
        return 1;
    }
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    BrokerProfileObject profile = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("Line 2 broker"));
    profile.hostName = QStringLiteral("127.0.0.1");
    profile.portNumber = broker.plainPort();
    profile.mqttVersion = 4;
    db->addBroker(profile, QStringLiteral("default"));
    CountDownTimerDialog::tickMs = 1;

    int failures = 0;
    auto* frame = new MessageMovingAvgFrame(1);
    // Shift in minutes, held by a shared pointer so that the clock function keeps it alive for as
    // long as the window keeps the function. It starts at -40, the shift of the first burst, so
    // the window's time only moves forward from there.
    auto offset = std::make_shared<std::atomic<qint64>>(-40);
    // Minutes to milliseconds: a shift of -40 puts the clock 2,400,000 ms back.
    frame->setClock([offset] { return QDateTime::currentMSecsSinceEpoch() + offset->load() * 60000; });
    QApplication::processEvents();
    failures += !tolvex::shot::save(frame, QStringLiteral("tool_message_moving_average_idle"));

    namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
    spin(300);
    TopicToMonitorDialog* dialog = onlyShownChild<TopicToMonitorDialog>(frame);
    if (!dialog || !BrkrGroupPanel::listOf(dialog->chooser()->section(QStringLiteral("default")))
                        ->selectProfile(QStringLiteral("Line 2 broker")))
        return failures + 1;
    maskBox(dialog)->setEditText(QStringLiteral("plant/hamburg/#"));
    refreshRateField(dialog)->setText(QStringLiteral("1"));
    goButton(dialog)->click();
    // The subscription must stand before the first burst, since the messages are not retained.
    spin(1500);

    const QStringList topics{"plant/hamburg/line1/state",        "plant/hamburg/line2/temperature",
                             "plant/hamburg/line2/pressure",     "plant/hamburg/line2/flow",
                             "plant/hamburg/line3/temperature",  "plant/hamburg/alarms/last",
                             "plant/hamburg/energy/meter/total", "plant/hamburg/Config"};
    // Bursts 40, 25, 12, 7, 3 and 0 minutes before now: each window of the table holds a different share.
    const QList<int> minutesBack{40, 25, 12, 7, 3, 0};
    for (qsizetype step = 0; step < minutesBack.size(); ++step) {
        offset->store(-minutesBack.at(step));
        // Leaves out every fourth topic, a different pair in neighbouring bursts: topics 0 and 4
        // in step 0, topics 3 and 7 in step 1. The last burst goes to all eight, so each has
        // recent messages. The number grows with topic and step: topic 1 gets 10 messages in step
        // 0, topic 7 gets 107 in step 5.
        for (qsizetype t = 0; t < topics.size(); ++t)
            if ((t + step) % 4 != 0 || step == minutesBack.size() - 1)
                failures += !publish(broker.plainPort(), topics.at(t), int(3 + 7 * t + 11 * step));
        // Lets the burst be received under its own shift before the next turn moves the clock.
        spin(300);
    }
    spin(2200); // two refreshes
    if (QTableView* table = frame->findChild<QTableView*>(MessageMovingAvgFrame::TABLE_NAME))
        table->selectRow(2);
    frame->setWindowTitle(frame->windowTitle());
    QApplication::processEvents();
    failures += !tolvex::shot::save(frame, QStringLiteral("tool_message_moving_average"));
    // One row is expected for each published topic, eight in all. The picture is already saved by
    // then, so it can be looked at when this check fails.
    if (!frame->model() || frame->model()->rowCount() != topics.size()) {
        qWarning() << "moving average: the table does not hold every topic";
        ++failures;
    }
    frame->close();
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(3000));
    // Deferred deletes are normally handled by a running event loop, which is absent here. Sending
    // them now destroys the closed window while the broker and the store still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
