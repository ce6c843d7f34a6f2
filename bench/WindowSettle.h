#pragma once

#include "support/PaintWatch.h"

#include <QCoreApplication>
#include <QWidget>

#include <malloc.h>

namespace bench {

// Lets queued work run and hands freed memory back, so a resident-memory reading counts what stays.
inline void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    malloc_trim(0);
}

// Returns once the viewport has painted itself again.
inline void waitForPaint(QWidget* viewport) {
    tolvex::test::PaintWatch watch;
    viewport->installEventFilter(&watch);
    viewport->update();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    viewport->removeEventFilter(&watch);
}

} // namespace bench
