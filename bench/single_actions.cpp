// The one-message actions a user waits for, each a new client against a local broker: the profile
// dialog's Test (click to its box and the buttons back), one publish on the Message Edit road (the tab's
// call into the worker factory, to its outcome) and one retained delete, 20 times each, next to
// mosquitto_pub connecting, publishing the same and disconnecting in the same run, turn about.
#include "BenchReport.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"

#include "dialogs/BrokerProfileDialog.h"
#include "dialogs/GeneralBPPanel.h"
#include "mqtt/MQTTHandler.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "mqtt/PahoGlobalState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int RUNS = 20;
constexpr int TIMEOUT_MS = 15000;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Milliseconds until done() holds, the event loop running; -1 when it did not in time.
double spinMs(const QElapsedTimer& t, const std::function<bool()>& done) {
    while (!done()) {
        if (t.elapsed() > TIMEOUT_MS)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return t.nsecsElapsed() / 1e6;
}

double testButtonMs(BrokerProfileDialog& dialog, tolvex::test::RecordingBoxes& boxes) {
    // Every page has its own Test button; the general page's is the one measured.
    auto* general = tolvex::test::onlyChild<GeneralBPPanel>(&dialog);
    QPushButton* test = tolvex::test::namedChild<QPushButton>(general, QStringLiteral("Test"));
    boxes.clear();
    QElapsedTimer t;
    t.start();
    test->click();
    return spinMs(t, [&] { return !dialog.isTestRunning() && !boxes.messages().isEmpty(); });
}

// One factory call as the tab makes it, timed to its outcome on the GUI thread; -1 on failure.
double factoryMs(const std::function<bool(MqttOutcome::Callback)>& start) {
    bool ended = false;
    bool ok = false;
    QElapsedTimer t;
    t.start();
    if (!start([&](const MqttOutcome& outcome) {
            ended = true;
            ok = outcome.kind() == MqttOutcome::SUCCEEDED;
        }))
        return -1;
    const double ms = spinMs(t, [&] { return ended; });
    return ok ? ms : -1;
}

double peerMs(quint16 port, const QStringList& args) {
    const qint64 ns = bench::timeProcess(QStringLiteral("mosquitto_pub"),
                                         QStringList{"-h", "127.0.0.1", "-p", QString::number(port)} + args, QString());
    return ns < 0 ? -1 : ns / 1e6;
}

void report(const char* what, const std::vector<double>& ours, const std::vector<double>& theirs) {
    const double o = median(ours);
    const double p = median(theirs);
    bench::say(QStringLiteral("%1: median %2 ms (min %3, max %4); mosquitto_pub %5 ms; ratio %6")
                   .arg(QLatin1String(what))
                   .arg(o, 0, 'f', 1)
                   .arg(*std::min_element(ours.begin(), ours.end()), 0, 'f', 1)
                   .arg(*std::max_element(ours.begin(), ours.end()), 0, 'f', 1)
                   .arg(p, 0, 'f', 1)
                   .arg(o / p, 0, 'f', 2));
}

// Runs ours and the peer in turn RUNS times; false when one failed.
bool measure(const char* what, const std::function<double()>& ours, const std::function<double()>& peer) {
    std::vector<double> a, b;
    for (int i = 0; i < RUNS; ++i) {
        const double x = ours();
        const double y = peer();
        if (x < 0 || y < 0) {
            bench::say(QStringLiteral("%1: run %2 failed").arg(QLatin1String(what)).arg(i + 1));
            return false;
        }
        a.push_back(x);
        b.push_back(y);
    }
    report(what, a, b);
    return true;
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
    const quint16 port = broker.plainPort();
    const auto labels = LanguageBundle::load(LanguageBundle::MAIN);
    tolvex::test::RecordingBoxes boxes;
    bool ok = true;
    for (int version : {4, 5}) {
        const QString v = version == 5 ? QStringLiteral("mqttv5") : QStringLiteral("mqttv311");
        bench::say(QStringLiteral("MQTT %1, %2 runs each, a new client per action")
                       .arg(version == 5 ? "5.0" : "3.1.1")
                       .arg(RUNS));
        const auto profile = tolvex::test::testProfile(port, version, QStringLiteral("bench-single"));

        BrokerProfileDialog dialog(labels, nullptr);
        dialog.setBrokerProfileValues(*profile);
        dialog.show();
        ok = measure(
                 "profile Test", [&] { return testButtonMs(dialog, boxes); },
                 [&] {
                     return peerMs(port, {"-V", v, "-q", "1", "-t", "bench/single/test", "-m", "x"});
                 }) &&
             ok;

        QObject receiver;
        const MQTTWorkerFactory workers(profile, labels, nullptr);
        const OpenTopicAttributes topic(QStringLiteral("bench/single/edit"), QString(), 1, 0, false);
        MessageHeaderAndPropertyOnly header(QStringLiteral("UTC"));
        header.setQoS(1);
        header.setRetained(true);
        const QByteArray payload = bench::payload(1, 100);
        ok = measure(
                 "publish from Message Edit (QoS 1, retained)",
                 [&] {
                     return factoryMs([&](MqttOutcome::Callback done) {
                         return workers.publish(topic, header, payload, &receiver, std::move(done));
                     });
                 },
                 [&] {
                     return peerMs(port, {"-V", v, "-q", "1", "-r", "-t", "bench/single/edit", "-m",
                                          QString::fromLatin1(payload)});
                 }) &&
             ok;
        ok = measure(
                 "delete of one retained message",
                 [&] {
                     return factoryMs([&](MqttOutcome::Callback done) {
                         return workers.deleteRetained({QStringLiteral("bench/single/edit")}, &receiver,
                                                       std::move(done));
                     });
                 },
                 [&] {
                     return peerMs(port, {"-V", v, "-q", "0", "-r", "-n", "-t", "bench/single/edit"});
                 }) &&
             ok;
    }
    bench::say(QStringLiteral("(target: ratio <= 5 for each action)"));
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(3000));
    return ok ? 0 : 1;
}
