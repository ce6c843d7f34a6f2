#pragma once

// The flood that the topic-view benchmarks share: 100,000 QoS 0 messages of 100 bytes from
// mosquitto_pub, received at the same time by mosquitto_sub -C 100000. Prints the time until the last
// row is in the table, the ratio to mosquitto_sub, the lateness of a 10 ms GUI timer during the flood
// and the resident memory per held message; first with the table not shown, then shown and following. What
// receives the flood (a bare view, a tab of the main window) is the caller's.
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "models/HeldRowsDisposal.h"
#include "preferences/UserPreferences.h"
#include "support/FloodLines.h"
#include "support/MosquittoFixture.h"
#include "support/TestMain.h"
#include "utils/lang/LanguageBundle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <malloc.h>

namespace tolvex::bench {

constexpr int FLOOD_COUNT = 100000;
constexpr int FLOOD_PAYLOAD = 100;

// One table subscribed to the flood's topic.
struct FloodReceiver {
    std::function<bool()> subscribed;
    std::function<int()> rows;
    // Stops the subscription; the worker ends on its own thread.
    std::function<void()> close;
    // What a user does meanwhile, run every 100 ms during the flood (may be empty).
    std::function<void()> during = {};
};

// Opens a receiver on the topic with the profile's port; shown: the table is shown and following.
using OpenReceiver = std::function<FloodReceiver(quint16 port, const QString& topic, bool shown)>;

struct FloodFigures {
    double tableMs = 0;
    double subMs = 0;
    double worstLateMs = 0;
    double p99LateMs = 0;
    // Resident memory (RSS) after the flood less before it, and the heap in use the same way, per row.
    double residentPerMessage = 0;
    double heapPerMessage = 0;
    bool complete = false;
};

inline size_t heapInUse() {
    return mallinfo2().uordblks;
}

inline void spin(int ms) {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline FloodFigures runFlood(tolvex::test::MosquittoFixture& broker, const QString& messages, const QString& topic,
                             bool shown, const OpenReceiver& open) {
    FloodFigures figures;
    const QString port = QString::number(broker.plainPort());
    FloodReceiver receiver = open(broker.plainPort(), topic, shown);
    QElapsedTimer wait;
    wait.start();
    while (!receiver.subscribed() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QProcess sub;
    // What the peer prints is not kept: it would count as the rows' memory.
    sub.setStandardOutputFile(QProcess::nullDevice());
    sub.start(QStringLiteral("mosquitto_sub"),
              {"-h", "127.0.0.1", "-p", port, "-t", topic, "-q", "0", "-C", QString::number(FLOOD_COUNT)});
    sub.waitForStarted();
    spin(700); // both subscriptions stand

    QElapsedTimer clock;
    qint64 subDoneAt = 0;
    qint64 tableDoneAt = 0;
    QObject::connect(&sub, &QProcess::finished, &sub, [&] { subDoneAt = clock.nsecsElapsed(); });
    QList<double> lateness;
    qint64 lastTick = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (!tableDoneAt)
            lateness << std::max(0.0, (now - lastTick) / 1e6 - 10.0);
        lastTick = now;
        if (receiver.during && !tableDoneAt && lateness.size() % 10 == 0)
            receiver.during();
        if (!tableDoneAt && receiver.rows() >= FLOOD_COUNT)
            tableDoneAt = now;
    });
    QProcess pub;
    pub.setStandardInputFile(messages);
    // The open tab and its subscription are not the rows' memory: measured from here, with the memory
    // that earlier runs freed given back first, so that this run's rows cannot hide in it.
    malloc_trim(0);
    const qint64 residentBefore = ::bench::residentBytes();
    const size_t heapBefore = heapInUse();
    const int rowsBefore = receiver.rows();
    clock.start();
    pub.start(QStringLiteral("mosquitto_pub"), {"-h", "127.0.0.1", "-p", port, "-t", topic, "-q", "0", "-l"});
    tick.start(10);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!tableDoneAt && receiver.rows() >= FLOOD_COUNT)
            tableDoneAt = clock.nsecsElapsed();
        if ((tableDoneAt && subDoneAt) || clock.elapsed() > 60000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    tick.stop();
    pub.waitForFinished();
    const int held = std::max(1, receiver.rows() - rowsBefore);
    figures.residentPerMessage = double(::bench::residentBytes() - residentBefore) / held;
    figures.heapPerMessage = (double(heapInUse()) - double(heapBefore)) / held;
    receiver.close();
    spin(1000); // the worker disconnects on its own thread and goes
    // A closed tab is deleted later; outside a running event loop that is now, not in the next run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HeldRowsDisposal::waitUntilFreed(); // its rows are freed on a thread of their own
    figures.complete = tableDoneAt && subDoneAt;
    figures.tableMs = tableDoneAt / 1e6;
    figures.subMs = subDoneAt / 1e6;
    std::sort(lateness.begin(), lateness.end());
    if (!lateness.isEmpty()) {
        figures.worstLateMs = lateness.last();
        figures.p99LateMs = lateness.at(std::min<qsizetype>(lateness.size() - 1, qsizetype(lateness.size() * 0.99)));
    }
    return figures;
}

// A further run after the two standard ones: its title in the output, whether the table is shown,
// and its own opener (which may fill the table first; rows() then counts the flood's rows only).
struct FloodCase {
    QString title;
    bool shown = true;
    OpenReceiver open;
};

inline bool sayFigures(const FloodFigures& f, bool withMemory) {
    using ::bench::say;
    if (!f.complete) {
        say(QStringLiteral("incomplete run"));
        return false;
    }
    say(QStringLiteral("last row in the table: %1 ms; mosquitto_sub -C %2: %3 ms; ratio %4 (target <= 1.5)")
            .arg(f.tableMs, 0, 'f', 1)
            .arg(FLOOD_COUNT)
            .arg(f.subMs, 0, 'f', 1)
            .arg(f.tableMs / f.subMs, 0, 'f', 2));
    say(QStringLiteral("10 ms timer lateness: worst %1 ms (target < 100), 99th percentile %2 ms (target < 50)")
            .arg(f.worstLateMs, 0, 'f', 1)
            .arg(f.p99LateMs, 0, 'f', 1));
    if (withMemory)
        say(QStringLiteral("resident memory per held message: %1 bytes (target <= 250); heap in use %2 bytes")
                .arg(f.residentPerMessage, 0, 'f', 0)
                .arg(f.heapPerMessage, 0, 'f', 0));
    return true;
}

// The whole program: an isolated home, the broker, the flood file, both runs and their figures.
// setup runs once the application exists and gives the opener; into names the receiver in the output;
// moreCases (made once the application exists) run after the two standard ones.
inline int runTopicFloodBench(int argc, char** argv, const QString& into, const std::function<OpenReceiver()>& setup,
                              const std::function<QList<FloodCase>()>& moreCases = {}) {
    tolvex::test::IsolatedHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::bench::keepConsole(home.path());
    using ::bench::say;
    UserPreferences().setNewMessageAtTop(true);
    UserPreferences().setAutoScrollTable(true);

    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    QFile lines(broker.path(QStringLiteral("messages.txt")));
    if (!tolvex::test::writeFloodLines(lines.fileName(), FLOOD_COUNT, FLOOD_PAYLOAD))
        return 1;
    const OpenReceiver open = setup();

    say(QStringLiteral("messages: %1 of %2 bytes, QoS 0, into %3").arg(FLOOD_COUNT).arg(FLOOD_PAYLOAD).arg(into));
    int failures = 0;
    for (const bool shown : {false, true}) {
        const FloodFigures f = runFlood(broker, lines.fileName(), shown ? "bench/shown" : "bench/hidden", shown, open);
        say(shown ? QStringLiteral("-- table shown and following") : QStringLiteral("-- table not shown"));
        if (!sayFigures(f, true))
            ++failures;
    }
    int run = 0;
    for (const FloodCase& extra : moreCases ? moreCases() : QList<FloodCase>()) {
        const FloodFigures f =
            runFlood(broker, lines.fileName(), QStringLiteral("bench/case%1").arg(++run), extra.shown, extra.open);
        say(QStringLiteral("-- ") + extra.title);
        if (!sayFigures(f, false))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace tolvex::bench
