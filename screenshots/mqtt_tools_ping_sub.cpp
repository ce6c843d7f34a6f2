// The ping tool and the subscribe server during a run against a real broker.
#include "support/BrokerStoreFixture.h"
#include "support/MosquittoFixture.h"
#include "support/Screenshot.h"

#include "mqtt/MQTTHandler.h"
#include "support/NamedChild.h"
#include "tools/broker/PingBrokerFrame.h"
#include "tools/servers/SubscribeServerFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

using tolvex::test::namedChild;

// Takes pictures of the ping tool and the subscribe server at work against a local broker. No
// event loop runs in the background, so every wait goes through this function, which handles
// events until a condition holds or the time is up. The ping window is caught in the middle of its
// run and closed before the subscribe server starts. That one must be subscribed before the sample
// messages are published, and its picture is taken once they have been counted.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the time, so one that already holds gives true whatever the
    // limit.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending, so this short sleep keeps the
        // loop from taking a whole processor core.
        QThread::msleep(5);
    }
    return true;
}

// Both tools use the same broker under the same name and differ only in the version passed: 4 for
// the ping tool, 5 for the subscribe server.
BrokerProfileObject profileOn(quint16 port, int version) {
    BrokerProfileObject p = tolvex::test::BrokerStoreFixture::profile(QStringLiteral("Line 2 broker"), "127.0.0.1");
    p.portNumber = port;
    p.mqttVersion = version;
    p.timeout = 5;
    return p;
}
} // namespace

static int shoot() {
    int failures = 0;
    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        std::fprintf(stderr, "no broker: %s\n", qPrintable(broker.error()));
        return 1;
    }
    tolvex::test::BrokerStoreFixture store;
    auto db = store.createAndOpen();

    auto* ping = new PingBrokerFrame(profileOn(broker.plainPort(), 4), 1);
    // Ticks the rows from 1 to ROWS - 2. The first and the last row stay as the window set them.
    for (int row = 1; row < PingBrokerFrame::ROWS - 1; ++row)
        ping->checkBox(row)->setChecked(true);
    namedChild<QPushButton>(ping, MQTTToolFrame::StartCmd)->click();
    // Shown while the 10,000 and 100,000 message tests still run.
    if (!waitUntil([ping] { return !ping->resultField(4)->text().isEmpty(); }, 20000)) {
        // The run goes on after this, so a picture of the unfinished state is still saved for
        // inspection.
        std::fprintf(stderr, "ping run did not get to its 1000 message test\n");
        ++failures;
    }
    failures += !tolvex::shot::save(ping, QStringLiteral("tool_ping_broker"));
    ping->close();

    OpenTopicAttributes topic(QStringLiteral("plant/hamburg/line2/#"), QStringLiteral("Line 2 broker"), 0, 1, false);
    auto* sub = new SubscribeServerFrame(profileOn(broker.plainPort(), 5), topic, 1);
    namedChild<QPushButton>(sub, MQTTToolFrame::StartCmd)->click();
    // The condition never holds, so this simply handles events for one second and its result has
    // no meaning.
    waitUntil([] { return false; }, 1000); // subscribed
    QProcess pub;
    pub.start(QStringLiteral("mosquitto_pub"), {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-t",
                                                "plant/hamburg/line2/temperature", "-q", "1", "-l"});
    pub.waitForStarted();
    QByteArray lines;
    // Eight sensors and 17 temperatures from 20.00 to 24.00 take turns: i = 20 gives sensor T4 and
    // 20.75. Each line becomes one message through the -l option, so the newline at its end is
    // needed.
    for (int i = 0; i < 240; ++i)
        lines += QStringLiteral("{\"sensor\":\"T%1\",\"celsius\":%2,\"state\":\"ok\"}\n")
                     .arg(i % 8)
                     .arg(20.0 + (i % 17) * 0.25, 0, 'f', 2)
                     .toUtf8();
    pub.write(lines);
    pub.closeWriteChannel();
    pub.waitForFinished(10000);
    // The result is not counted as a failure: if messages are missing after 10 seconds, the
    // picture is taken all the same.
    waitUntil([sub] { return sub->getMsgCount() >= 240; }, 10000);
    // Let the activity timer show a rate of what arrived.
    QLineEdit* elapsed = namedChild<QLineEdit>(sub, "lbl.elapsedtime");
    // Remembers the seconds shown now, so that the wait below ends at the next change of the
    // field. Text that is not a number reads as 0.
    const int ticks = elapsed->text().toInt();
    waitUntil([elapsed, ticks] { return elapsed->text().toInt() > ticks; }, 3000);
    sub->showPendingLines();
    failures += !tolvex::shot::save(sub, QStringLiteral("tool_subscribe_server"));
    sub->close();
    // Comes before the return, while the broker still runs, because the fixture is destroyed on
    // leaving this function.
    MQTTHandler::stopAllAndWait(std::chrono::milliseconds(3000));
    return failures;
}

TOLVEX_SHOT_MAIN(shoot)
