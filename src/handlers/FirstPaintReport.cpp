/*
 * Writes the current monotonic clock reading to a file named by the environment.
 */
#include "handlers/FirstPaintReport.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <time.h>

long long FirstPaintReport::monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying: 2 s and 5 ns give 2000000005, beyond 32 signed bits.
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool FirstPaintReport::write() {
    const QString file = qEnvironmentVariable("TOLVEX_FIRST_PAINT_FILE");
    if (file.isEmpty())
        return false;
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray::number(monotonicNanoseconds()));
    return true;
}
