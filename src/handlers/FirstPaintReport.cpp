#include "handlers/FirstPaintReport.h"

#include <QFile>

#include <ctime>

namespace {

// The clock the start-up benchmark reads too, so both sides compare.
qint64 monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

bool FirstPaintReport::writeIfAsked() {
    const QString file = qEnvironmentVariable("TOLVEX_FIRST_PAINT_FILE");
    if (file.isEmpty())
        return false;
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray::number(monotonicNanoseconds()));
    return true;
}
