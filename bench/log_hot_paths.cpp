// What the hot paths cost the log: bytes written and time taken for a flood of 100,000 messages into an
// MQTT 5 topic view and for a backup of 400,000 rows, once at the default level and once with trace
// records on (the records every message and row wrote before they became trace records). The log is
// written to a file that never restarts, so its growth is every byte the phase wrote.
#include "TopicFlood.h"

#include "app/MyJPanel.h"
#include "models/MessageModel.h"
#include "mqttcmn/MQTTBackupTopic.h"
#include "support/TestProfiles.h"

#include <QFileInfo>

#include <memory>

#include <fcntl.h>

namespace {

// Also the row count a finished backup file must show to count as complete.
constexpr int BACKUP_ROWS = 400000;

// A new QFileInfo on each call asks the file system again, where a kept one could answer with a
// remembered size.
qint64 logSize(const QString& path) {
    return QFileInfo(path).size();
}

// What one phase cost. complete starts as false, and report marks the pair as incomplete unless
// both runs set it.
struct Cost {
    qint64 bytes = 0;
    double ms = 0;
    bool complete = false;
};

void report(const char* what, const Cost& quiet, const Cost& traced) {
    ::bench::say(QStringLiteral("%1: default level %2 log bytes in %3 ms; trace on %4 log bytes in %5 ms%6")
                     .arg(QLatin1String(what))
                     .arg(quiet.bytes)
                     .arg(quiet.ms, 0, 'f', 0)
                     .arg(traced.bytes)
                     .arg(traced.ms, 0, 'f', 0)
                     .arg(quiet.complete && traced.complete ? QString() : QStringLiteral(" (incomplete run)")));
}

} // namespace

int main(int argc, char** argv) {
    using namespace tolvex::bench;
    tolvex::test::IsolatedHome home;
    // Has to be set before the QApplication is built, as Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::bench::console = ::dup(STDOUT_FILENO);
    const QString logFile = home.path() + QStringLiteral("/hot.log");
    // Opened for appending, so standard output and standard error, which both end up on it, add to
    // the end and do not overwrite each other.
    const int fd = ::open(QFile::encodeName(logFile).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // From here on whatever the program prints goes into the log file. The duplicate of the old
    // standard output made above is the way left to the terminal, which is why the figures go
    // through say.
    if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0)
        return 1;
    ::close(fd);
    Logger::setupLogFile(QStringLiteral("unused.log"), home.path(), true, nullptr);

    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        ::bench::say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    // Written once and used for both floods, so they publish the same messages.
    QFile lines(broker.path(QStringLiteral("messages.txt")));
    if (!tolvex::test::writeFloodLines(lines.fileName(), FLOOD_COUNT, FLOOD_PAYLOAD))
        return 1;
    auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
    // Builds a view for one topic. The last part of the topic goes into the profile name, so
    // "bench/quiet" gives "bench-quiet" and the two floods do not share one.
    const OpenReceiver open = [labels](quint16 port, const QString& topic, bool shown) {
        auto profile = tolvex::test::testProfile(port, 5, QStringLiteral("bench-") + topic.section('/', -1));
        auto view = std::make_shared<MyJPanel>(OpenTopicAttributes(topic, profile->brkrProfileName, 1, 0, false),
                                               *profile, nullptr, nullptr, nullptr, nullptr, labels, nullptr, nullptr);
        view->resize(1000, 700);
        if (shown)
            view->show();
        // Each of the three functions holds a shared pointer to the view, so it lives as long as
        // the receiver does. The first reports whether the view has a client id yet, the second
        // how many rows have arrived, the third stops it.
        return FloodReceiver{[view] { return !view->getITA().getClientId().isEmpty(); },
                             [view] { return view->getModel()->rowCount(); }, [view] { view->stopPlease(); }};
    };

    // Tracing is on for the flood itself only and is switched off again before the size is read.
    // The log only grows, so the difference of the two sizes is what was written in between.
    const auto flood = [&](bool tracing) {
        Logger::setTracing(tracing);
        const qint64 before = logSize(logFile);
        const FloodFigures f =
            runFlood(broker, lines.fileName(), tracing ? "bench/traced" : "bench/quiet", false, open);
        Logger::setTracing(false);
        return Cost{logSize(logFile) - before, f.tableMs, f.complete};
    };

    // Built before any clock starts and shared by both backups, so making 400,000 messages is in
    // neither time.
    MQTTBackupTopic::Messages messages;
    for (int i = 0; i < BACKUP_ROWS; ++i)
        messages.append(std::make_shared<MyMqttMessage>("bench/src", ::bench::payload(i, FLOOD_PAYLOAD), 1, false, 0,
                                                        false, "UTC", QDateTime::currentDateTimeUtc()));
    auto profile = tolvex::test::testProfile(broker.plainPort(), 5, QStringLiteral("bench-backup"));
    const auto backup = [&](bool tracing) {
        Logger::setTracing(tracing);
        // Each mode has a file of its own; with a shared one the second backup would meet the rows
        // of the first.
        const QString file = home.path() + (tracing ? "/traced.vovuri" : "/quiet.vovuri");
        const qint64 before = logSize(logFile);
        QElapsedTimer t;
        t.start();
        MQTTBackupTopic worker(profile, messages, file, false, labels, nullptr);
        worker.start();
        // Blocks until the worker is done. The time is read only after that, and the worker is a
        // local object that must not go away while its thread runs.
        worker.wait();
        const double ms = t.nsecsElapsed() / 1e6;
        Logger::setTracing(false);
        // Opens the finished file again and counts its rows, after the time was taken. A backup
        // counts as complete only if no message failed and all 400,000 rows are there.
        BackupFileDB check(file, "UTC", labels, nullptr);
        check.openDBReadOnly();
        const bool complete = worker.getFailedCount() == 0 && check.rowCount() == BACKUP_ROWS;
        check.closeDB();
        return Cost{logSize(logFile) - before, ms, complete};
    };

    ::bench::say(QStringLiteral("flood: %1 messages of %2 bytes, QoS 0, MQTT 5, into one topic view; backup: %3 rows")
                     .arg(FLOOD_COUNT)
                     .arg(FLOOD_PAYLOAD)
                     .arg(BACKUP_ROWS));
    const Cost floodQuiet = flood(false);
    const Cost floodTraced = flood(true);
    report("flood", floodQuiet, floodTraced);
    const Cost backupQuiet = backup(false);
    const Cost backupTraced = backup(true);
    report("backup", backupQuiet, backupTraced);
    // The exit code tells whether the figures can be used, not whether they are good: 0 when all
    // four runs were complete.
    return floodQuiet.complete && floodTraced.complete && backupQuiet.complete && backupTraced.complete ? 0 : 1;
}
