/*
 * Collects docks in call order, skipping null ones, and remembers one working area, the last one
 * given.
 */
#include "utils/gui/dockingframes/DockGrid.h"

void DockGrid::add(double x, double y, double width, double height, Dockable* dock) {
    if (dock)
        entries_.append({dock, QRectF(x, y, width, height)});
}

void DockGrid::add(double x, double y, double width, double height, DockWorkingArea* area) {
    area_ = area;
    areaCell_ = QRectF(x, y, width, height);
}
