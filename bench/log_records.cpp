// Records per second of the log against the floor: the same bytes written with one plain write(2) each
// into a file on the same disk.
#include "utils/handlers/Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int RECORDS = 200000;

// Turns the time for all records into a rate: 200,000 records in 500,000,000 ns are 400,000
// records/s.
void report(int out, const char* what, qint64 nanos) {
    char line[160];
    const int n = std::snprintf(line, sizeof line, "%-34s %10.0f records/s\n", what, RECORDS * 1e9 / double(nanos));
    (void)!::write(out, line, size_t(n));
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Duplicated before the log is set up, so the figures have a descriptor of their own whatever
    // becomes of standard output.
    const int console = ::dup(STDOUT_FILENO);
    const QString text = QStringLiteral("Subscribed to topic 'plant/line4/sensor/+/temperature' qos=1");

    Logger::setupLogFile(QStringLiteral("bench.log"), dir.path(), false, nullptr);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < RECORDS; ++i)
        Logger::log(QStringLiteral("MQTTv5BrowseTopicMessages"), QStringLiteral("run"), text);
    const qint64 threeArgs = timer.nsecsElapsed();

    timer.restart();
    for (int i = 0; i < RECORDS; ++i)
        Logger::log(text);
    const qint64 oneArg = timer.nsecsElapsed();

    // Made up once, outside the timed loop, with a date, class and method in front of the text.
    // The floor thus pays for the bytes but not for putting them together.
    const QByteArray line = "2026/01/01 12:00:00 MQTTv5BrowseTopicMessages: run: " + text.toUtf8() + '\n';
    const int fd = ::open(QFile::encodeName(dir.filePath("floor.log")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Restarted after the file is open, so only the writes are timed.
    timer.restart();
    for (int i = 0; i < RECORDS; ++i)
        (void)!::write(fd, line.constData(), size_t(line.size()));
    const qint64 floor = timer.nsecsElapsed();
    ::close(fd);

    report(console, "log (class, method, text)", threeArgs);
    report(console, "log (text), caller from compiler", oneArg);
    report(console, "plain write of the same line", floor);
    char ratio[96];
    // Rates are the inverse of times, so floor time over log time is the log's share of the plain
    // rate: 100 ms against 400 ms prints 0.25.
    const int n =
        std::snprintf(ratio, sizeof ratio, "ratio log/plain write: %.2f\n", double(floor) / double(threeArgs));
    (void)!::write(console, ratio, size_t(n));
    return 0;
}
