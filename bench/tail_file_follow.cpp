// The tail window following a log that grows by 5 MB/s for 60 s (lines of 100 bytes, written every
// 10 ms by another thread). A 10 ms GUI timer measures how late the event loop runs; at the end the
// area's text is compared with the end of the file and the lines that passed through it are counted;
// resident memory is sampled each second once the line limit has been reached. TOLVEX_BENCH_SECONDS runs
// it shorter.
#include "BenchReport.h"
#include "ResidentMemory.h"
#include "filetools/tf/TailFileFrame.h"
#include "filetools/tf/TailFileTextArea.h"
#include "utils/handlers/IO.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

const int SECONDS =
    qEnvironmentVariableIsSet("TOLVEX_BENCH_SECONDS") ? qEnvironmentVariableIntValue("TOLVEX_BENCH_SECONDS") : 60;
constexpr int LINE_BYTES = 100;
constexpr int LINES_PER_TICK = 500; // 50 kB every 10 ms: 5 MB/s

QByteArray line(qint64 n) {
    QByteArray text = "2026-12-27 line " + QByteArray::number(n).rightJustified(10, '0') + " payload ";
    text += QByteArray(LINE_BYTES - 1 - text.size(), 'z');
    return text + '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());
    const QString path = dir.filePath("growing.log");
    bench::writeFile(path, QByteArray());

    auto* frame = new TailFileFrame();
    frame->openPath(path);
    TailFileTextArea* area = frame->currentArea();

    std::atomic<bool> writing{true};
    std::atomic<qint64> written{0};
    std::thread writer([&] {
        std::FILE* out = std::fopen(QFile::encodeName(path).constData(), "ab");
        auto next = std::chrono::steady_clock::now();
        const auto end = next + std::chrono::seconds(SECONDS);
        qint64 n = 0;
        while (next < end) {
            QByteArray chunk;
            chunk.reserve(LINES_PER_TICK * LINE_BYTES);
            for (int i = 0; i < LINES_PER_TICK; ++i)
                chunk += line(n++);
            std::fwrite(chunk.constData(), 1, size_t(chunk.size()), out);
            std::fflush(out);
            written = n;
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
        }
        std::fclose(out);
        writing = false;
    });

    double worstLateMs = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick > 0)
            worstLateMs = qMax(worstLateMs, (now - lastTick) / 1e6 - 10.0);
        lastTick = now;
    });
    probe.start(10);

    QList<qint64> resident; // one sample a second once the limit is reached
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (area->document()->blockCount() >= TailFileTextArea::MAX_LINES)
            resident.append(bench::residentBytes());
    });
    sampler.start(1000);

    while (writing)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    writer.join();
    probe.stop();
    sampler.stop();
    QElapsedTimer drain;
    drain.start();
    while (area->linesReceived() < written && drain.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    const QByteArray file = IO::readFile(path);
    const QString shown = area->toPlainText();
    const bool sameEnd = QString::fromLatin1(file.right(shown.size())) == shown;
    bench::say(QStringLiteral("tail of a log growing by 5 MB/s for %1 s (%2 MB, %3 lines)")
                   .arg(SECONDS)
                   .arg(file.size() >> 20)
                   .arg(written.load()));
    bench::say(QStringLiteral("  10 ms GUI timer, worst lateness %1 ms (target < 100 ms)").arg(worstLateMs, 0, 'f', 1));
    bench::say(QStringLiteral("  lines through the area %1 of %2; the area's %3 lines equal the end of the file: %4")
                   .arg(area->linesReceived())
                   .arg(written.load())
                   .arg(area->document()->blockCount() - 1)
                   .arg(sameEnd ? QStringLiteral("yes") : QStringLiteral("NO")));
    if (resident.size() > 2)
        bench::say(QStringLiteral("  resident memory after the line limit: first %1 MB, last %2 MB, most %3 MB")
                       .arg(resident.first() >> 20)
                       .arg(resident.last() >> 20)
                       .arg(*std::max_element(resident.begin(), resident.end()) >> 20));
    delete frame;
    return sameEnd ? 0 : 1;
}
