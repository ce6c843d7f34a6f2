// The ping tool's 100,000 message test at QoS 0 against the bare client library doing the same round
// trips in the same run: one publisher connection (deliveries under way as the tool's bulk road allows
// at QoS 0) and one subscriber connection counting arrivals, timed from the first publish to the last
// arrival. The tool's figure is the time its window shows.
#include "BarePublishers.h"
#include "BenchReport.h"
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/TestMain.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/PahoGlobalState.h"
#include "mqttcmn/BulkPublishWindow.h"
#include "mqtttools/core/PingTests.h"
#include "support/NamedChild.h"
#include "tools/broker/PingBrokerFrame.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <atomic>
#include <condition_variable>
#include <functional>

namespace {

using tolvex::test::namedChild;

constexpr int COUNT = 100000;
constexpr int SIZE = 100;

// A bare subscriber that notes when its count of messages on the topic is reached.
class BareCounter : public mqtt::callback {
public:
    explicit BareCounter(quint16 port) : client(bare::url(port), "bare-ping-sub", mqtt::create_options(4), nullptr) {
        client.set_callback(*this);
        mqtt::connect_options options;
        options.set_mqtt_version(4);
        client.connect(options)->wait();
    }
    ~BareCounter() override {
        try {
            client.disconnect()->wait();
        } catch (const std::exception&) {
        }
    }
    void subscribe(const std::string& topic) { client.subscribe(topic, 0)->wait(); }
    void message_arrived(mqtt::const_message_ptr) override {
        if (++count == COUNT) {
            const std::lock_guard<std::mutex> lock(mutex);
            doneAt = clock.nsecsElapsed();
            done.notify_all();
        }
    }
    // Nanoseconds from start() to the last arrival; -1 when it did not come.
    qint64 waitForAll(int timeoutMs) {
        std::unique_lock<std::mutex> lock(mutex);
        done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return doneAt >= 0; });
        return doneAt;
    }
    void start() { clock.start(); }

    mqtt::async_client client;
    std::atomic<int> count{0};
    QElapsedTimer clock;
    std::mutex mutex;
    std::condition_variable done;
    qint64 doneAt = -1;
};

double bareSeconds(quint16 port) {
    BareCounter counter(port);
    counter.subscribe("bench/bare/hundredthousand");
    const QByteArray payload = PingTests::payload(SIZE);
    counter.start();
    const qint64 published = bare::cppAsync(port, "bench/bare/hundredthousand", 4, 0, COUNT,
                                            BulkPublishWindow::QOS0_WINDOW, [&](int) { return payload; });
    const qint64 ns = counter.waitForAll(60000);
    return published < 0 || ns < 0 ? -1 : ns / 1e9;
}

void spinUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer wait;
    wait.start();
    while (!done() && wait.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// As a user runs it: Select, the profile and QoS 0 in the dialog, only the 100,000 message test, Start.
double toolSeconds() {
    auto* frame = new PingBrokerFrame(1);
    namedChild<QPushButton>(frame, TopicFormFrame::SelectCmd)->click();
    spinUntil([frame] { return frame->findChild<OpenTopicForPingDialog*>() != nullptr; }, 5000);
    auto* d = frame->findChild<OpenTopicForPingDialog*>();
    if (!d || !BrkrGroupPanel::listOf(d->chooser()->section("default"))->selectProfile("bench"))
        return -1;
    namedChild<MyJComboBox>(d, "cb.qualityofservice")->setCurrentIndex(0);
    namedChild<QPushButton>(d, "Go")->click();
    spinUntil([frame] { return namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->isEnabled(); }, 5000);
    for (int row = 1; row < PingBrokerFrame::ROWS - 1; ++row)
        frame->checkBox(row)->setChecked(row == 6);
    namedChild<QLineEdit>(frame, "lbl.pingmsgsize")->setText(QString::number(SIZE));
    namedChild<QPushButton>(frame, MQTTToolFrame::StartCmd)->click();
    spinUntil([frame] { return !frame->isRunning(); }, 120000);
    const QString shown = frame->resultField(6)->text();
    const qint64 received = frame->totalMsgReceived();
    frame->close();
    bool ok = false;
    const double seconds = QLocale().toDouble(shown.startsWith(QLocale().decimalPoint()) ? '0' + shown : shown, &ok);
    return ok && received == COUNT ? seconds : -1;
}
} // namespace

int main(int argc, char** argv) {
    const PahoGlobalState paho;
    tolvex::test::IsolatedHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::keepConsole(home.path());
    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        bench::say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();
    BrokerProfileObject profile = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("bench"), "127.0.0.1");
    profile.portNumber = broker.plainPort();
    profile.mqttVersion = 4;
    profile.timeout = 10;
    db->addBroker(profile, "default");
    bench::say(QStringLiteral("ping: %1 round trips of %2 bytes at QoS 0").arg(COUNT).arg(SIZE));
    double ours = 0;
    double theirs = 0;
    // Alternating, best of three each, so neither side gets the warm broker alone.
    for (int round = 0; round < 3; ++round) {
        const double t = toolSeconds();
        const double b = bareSeconds(broker.plainPort());
        if (t < 0 || b < 0) {
            bench::say(QStringLiteral("incomplete run"));
            return 1;
        }
        ours = round == 0 ? t : std::min(ours, t);
        theirs = round == 0 ? b : std::min(theirs, b);
        bench::say(
            QStringLiteral("round %1: tool %2 s, bare loop %3 s").arg(round + 1).arg(t, 0, 'f', 3).arg(b, 0, 'f', 3));
    }
    bench::say(QStringLiteral("ping tool: %1 s; bare publish/subscribe loop: %2 s; ratio %3 (target <= 1.3)")
                   .arg(ours, 0, 'f', 3)
                   .arg(theirs, 0, 'f', 3)
                   .arg(ours / theirs, 0, 'f', 2));
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(3000));
    return ours / theirs <= 1.3 ? 0 : 1;
}
