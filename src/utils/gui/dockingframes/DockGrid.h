#pragma once

#include <QList>
#include <QRectF>

class Dockable;
class DockWorkingArea;

// Places docks and the working area on a 100 x 100 grid (x, y, width, height) before they are deployed
// into a content area. The working area's cell is the centre; docks left, right, above or below it go to
// that side, split top to bottom (or left to right) by their cells; docks given the same cell share it as
// tabs.
class DockGrid {
public:
    struct Entry {
        Dockable* dock = nullptr;
        QRectF cell;
    };

    void add(double x, double y, double width, double height, Dockable* dock);
    void add(double x, double y, double width, double height, DockWorkingArea* area);

    const QList<Entry>& entries() const { return entries_; }
    DockWorkingArea* workingArea() const { return area_; }
    QRectF workingAreaCell() const { return areaCell_; }
    bool isEmpty() const { return entries_.isEmpty() && !area_; }

private:
    QList<Entry> entries_;
    DockWorkingArea* area_ = nullptr;
    QRectF areaCell_{0, 0, 100, 100};
};
