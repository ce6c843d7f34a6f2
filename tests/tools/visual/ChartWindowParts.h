#pragma once

#include "tools/visual/ToolTimeChart.h"

#include "tools/visual/ToolChartArea.h"

#include <QObject>
#include <QtGlobal>

namespace tolvex::test {

// The chart window's one chart area; none or two stop the test here.
inline ToolChartArea* chartAreaOf(const QObject* window) {
    const QList<ToolChartArea*> found = window->findChildren<ToolChartArea*>();
    if (found.size() != 1)
        qFatal("%lld chart areas below %s", qlonglong(found.size()), window->metaObject()->className());
    return found.first();
}

} // namespace tolvex::test
