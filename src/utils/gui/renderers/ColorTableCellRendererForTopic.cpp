/*
 * Looks up a row's background by its marker; markers outside 0 to 14 use entry 0.
 */
#include "utils/gui/renderers/ColorTableCellRendererForTopic.h"

QColor ColorTableCellRendererForTopic::backgroundFor(int row, const QPalette&) const {
    const int m = markerOf(row);
    return colorArray[size_t((m >= 0 && m < COLOR_ARRAY_SIZE) ? m : 0)];
}

QColor ColorTableCellRendererForTopic::foregroundFor(int, const QPalette&) const {
    return Qt::black;
}
