// A flood into one open topic view: 100,000 QoS 0 messages of 100 bytes from mosquitto_pub, received
// at the same time by mosquitto_sub -C 100000. Prints the time until the last row is in the table, the
// ratio to mosquitto_sub, the lateness of a 10 ms GUI timer during the flood and the memory per held
// message; first with the view hidden, then shown and following.
#include "app/MyJPanel.h"
#include "models/MessageModel.h"
#include "preferences/UserPreferences.h"
#include "support/FloodLines.h"
#include "support/MosquittoFixture.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"
#include "utils/handlers/Logger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <malloc.h>
#include <unistd.h>

using namespace tolvex::test;

namespace {

constexpr int COUNT = 100000;
constexpr int PAYLOAD = 100;

size_t heapInUse() {
    return mallinfo2().uordblks;
}

struct Figures {
    double viewMs = 0;
    double subMs = 0;
    double worstLateMs = 0;
    double p99LateMs = 0;
    double bytesPerMessage = 0;
    bool complete = false;
};

Figures runOnce(MosquittoFixture& broker, const QString& messages, const QString& topic, bool shown,
                const LanguageBundle::Ptr& labels) {
    Figures figures;
    const QString port = QString::number(broker.plainPort());
    auto profile = testProfile(broker.plainPort(), 4, QStringLiteral("bench-") + topic.section('/', -1));
    const size_t heapBefore = heapInUse();
    auto view = std::make_unique<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 1, 0, false), *profile,
                                           nullptr, nullptr, nullptr, nullptr, labels, nullptr, nullptr);
    view->resize(1000, 700);
    if (shown)
        view->show();
    QElapsedTimer wait;
    wait.start();
    while (view->getITA().getClientId().isEmpty() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QProcess sub;
    sub.start(QStringLiteral("mosquitto_sub"),
              {"-h", "127.0.0.1", "-p", port, "-t", topic, "-q", "0", "-C", QString::number(COUNT)});
    sub.waitForStarted();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 700) // both subscriptions stand
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    QElapsedTimer clock;
    qint64 subDoneAt = 0;
    qint64 viewDoneAt = 0;
    QObject::connect(&sub, &QProcess::finished, &sub, [&] { subDoneAt = clock.nsecsElapsed(); });
    QList<double> lateness;
    qint64 lastTick = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (!viewDoneAt)
            lateness << std::max(0.0, (now - lastTick) / 1e6 - 10.0);
        lastTick = now;
        if (!viewDoneAt && view->getModel()->rowCount() >= COUNT)
            viewDoneAt = now;
    });
    QProcess pub;
    pub.setStandardInputFile(messages);
    clock.start();
    pub.start(QStringLiteral("mosquitto_pub"), {"-h", "127.0.0.1", "-p", port, "-t", topic, "-q", "0", "-l"});
    tick.start(10);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!viewDoneAt && view->getModel()->rowCount() >= COUNT)
            viewDoneAt = clock.nsecsElapsed();
        if ((viewDoneAt && subDoneAt) || clock.elapsed() > 60000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    tick.stop();
    pub.waitForFinished();
    view->stopPlease();
    QElapsedTimer drain; // the worker disconnects on its own thread and goes
    drain.start();
    while (drain.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    figures.complete = viewDoneAt && subDoneAt;
    figures.viewMs = viewDoneAt / 1e6;
    figures.subMs = subDoneAt / 1e6;
    std::sort(lateness.begin(), lateness.end());
    if (!lateness.isEmpty()) {
        figures.worstLateMs = lateness.last();
        figures.p99LateMs = lateness.at(std::min<qsizetype>(lateness.size() - 1, qsizetype(lateness.size() * 0.99)));
    }
    figures.bytesPerMessage = (double(heapInUse()) - double(heapBefore)) / std::max(1, view->getModel()->rowCount());
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    IsolatedHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int console = ::dup(STDOUT_FILENO);
    auto print = [console](const QString& line) {
        const QByteArray text = line.toUtf8() + '\n';
        (void)!::write(console, text.constData(), size_t(text.size()));
    };
    Logger::setupLogFile(QStringLiteral("bench.log"), home.path(), false, nullptr);
    UserPreferences().setNewMessageAtTop(true);
    UserPreferences().setAutoScrollTable(true);

    MosquittoFixture broker(MosquittoFixture::Options{false});
    if (!broker.start()) {
        print(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    QFile lines(broker.path(QStringLiteral("messages.txt")));
    if (!writeFloodLines(lines.fileName(), COUNT, PAYLOAD))
        return 1;
    auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    print(QStringLiteral("messages: %1 of %2 bytes, QoS 0, into one topic view").arg(COUNT).arg(PAYLOAD));
    int failures = 0;
    for (const bool shown : {false, true}) {
        const Figures f = runOnce(broker, lines.fileName(), shown ? "bench/shown" : "bench/hidden", shown, labels);
        print(shown ? QStringLiteral("-- table shown and following") : QStringLiteral("-- table not shown"));
        if (!f.complete) {
            print(QStringLiteral("incomplete run"));
            ++failures;
            continue;
        }
        print(QStringLiteral("last row in the table: %1 ms; mosquitto_sub -C %2: %3 ms; ratio %4 (target <= 1.5)")
                  .arg(f.viewMs, 0, 'f', 1)
                  .arg(COUNT)
                  .arg(f.subMs, 0, 'f', 1)
                  .arg(f.viewMs / f.subMs, 0, 'f', 2));
        print(QStringLiteral("10 ms timer lateness: worst %1 ms (target < 100), 99th percentile %2 ms (target < 50)")
                  .arg(f.worstLateMs, 0, 'f', 1)
                  .arg(f.p99LateMs, 0, 'f', 1));
        print(QStringLiteral("memory per held message: %1 bytes (target < %2)")
                  .arg(f.bytesPerMessage, 0, 'f', 0)
                  .arg(2 * PAYLOAD + 400));
    }
    return failures == 0 ? 0 : 1;
}
