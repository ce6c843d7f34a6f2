/*
 * Turns a grid of docks into Qt dock widgets around a central working area and keeps the docking
 * toolbars at its edges. deploy sorts the grid's cells to the sides, builds one column record per
 * side and leaves the sizes pending. applyGridSizes later turns the recorded grid shares into
 * pixels, once the window has a real size. Toolbars are made on demand and hold their items in
 * index order; an item's action tells whether it is placed.
 */
#include "utils/gui/dockingframes/DockContentArea.h"

#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockTitleBar.h"
#include "utils/gui/dockingframes/DockToolbarItem.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QDockWidget>
#include <QLocale>
#include <QMap>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

DockContentArea::DockContentArea(DockController* control, const QString& id, QWidget* parent)
    : QMainWindow(parent, Qt::Widget), control_(control), id_(id) {
    setWindowFlags(Qt::Widget); // QMainWindow makes itself a window; this one is embedded
    // Grid cells and toolbar sides are absolute (the windows already mirror them for right-to-left
    // locales), so the dock layout itself is never mirrored; what the docks show follows the locale.
    setLayoutDirection(Qt::LeftToRight);
    setObjectName(id);
    setDockNestingEnabled(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    // Side columns run the full height, as on the grid.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // An empty placeholder that deploy replaces when the grid brings a working area.
    setCentralWidget(new QWidget(this));
}

DockContentArea::~DockContentArea() {
    // The controller must not keep a pointer to an area that is going away.
    if (control_)
        control_->forgetContentArea(this);
}

// Places a cell by where it lies against the working cell; eps absorbs rounding at shared edges.
// With a working cell from 20 to 80 across, a cell ending at 20 goes left and one starting at 80
// goes right. Left and right are tested first, so a corner cell joins a side column, in line with
// the corners set in the constructor. A cell that overlaps the working cell gets no side.
Qt::DockWidgetArea DockContentArea::areaFor(const QRectF& cell, const QRectF& work) const {
    constexpr double eps = 0.001;
    if (cell.right() <= work.left() + eps)
        return Qt::LeftDockWidgetArea;
    if (cell.left() >= work.right() - eps)
        return Qt::RightDockWidgetArea;
    if (cell.bottom() <= work.top() + eps)
        return Qt::TopDockWidgetArea;
    if (cell.top() >= work.bottom() - eps)
        return Qt::BottomDockWidgetArea;
    return Qt::NoDockWidgetArea;
}

void DockContentArea::deploy(const DockGrid& grid) {
    const QRectF work = grid.workingAreaCell();
    if (DockWorkingArea* area = grid.workingArea()) {
        setCentralWidget(area);
        area->setLayoutDirection(QLocale().textDirection());
    }
    columns_.clear();
    // Per side, cells in reading order; equal cells share a column entry as tabs.
    QMap<int, QList<DockGrid::Entry>> bySide;
    QList<Dockable*> intoWork;
    for (const DockGrid::Entry& e : grid.entries()) {
        const Qt::DockWidgetArea side = areaFor(e.cell, work);
        // A cell without a side belongs inside the working area; when the grid has none, it falls
        // back to the left column.
        if (side == Qt::NoDockWidgetArea && grid.workingArea()) {
            e.dock->setWorkingArea(grid.workingArea());
            intoWork.append(e.dock);
        } else {
            bySide[side == Qt::NoDockWidgetArea ? Qt::LeftDockWidgetArea : side].append(e);
        }
    }
    for (auto it = bySide.begin(); it != bySide.end(); ++it) {
        const auto side = Qt::DockWidgetArea(it.key());
        const bool vertical = side == Qt::LeftDockWidgetArea || side == Qt::RightDockWidgetArea;
        QList<DockGrid::Entry> entries = it.value();
        // The stable sort leaves cells with the same start in grid order.
        std::stable_sort(entries.begin(), entries.end(), [vertical](const auto& a, const auto& b) {
            return vertical ? a.cell.top() < b.cell.top() : a.cell.left() < b.cell.left();
        });
        Column column{side, 0, {}, {}};
        QList<QRectF> cells;
        for (const DockGrid::Entry& e : entries) {
            control_->addDockable(e.dock);
            QDockWidget* widget = ensureDockWidget(e.dock);
            // cells and column.cells grow together, so an index found in one is valid in the
            // other. A dock that repeats a cell becomes a tab on that cell's first dock and adds
            // no length of its own.
            const int cellIndex = int(cells.indexOf(e.cell));
            if (cellIndex >= 0) {
                tabifyDockWidget(column.cells.at(cellIndex), widget);
                continue;
            }
            // The first dock opens the side; each further cell is split off the one before it,
            // which yields the sorted order.
            if (column.cells.isEmpty())
                addDockWidget(side, widget);
            else
                splitDockWidget(column.cells.last(), widget, vertical ? Qt::Vertical : Qt::Horizontal);
            cells.append(e.cell);
            column.cells.append(widget);
            column.lengths.append(vertical ? e.cell.height() : e.cell.width());
            // A column is as thick as its thickest cell, measured across the side.
            column.extent = std::max(column.extent, vertical ? e.cell.width() : e.cell.height());
        }
        columns_.append(column);
    }
    // Docks are shown after all sides are built, because ensureDockWidget creates its widgets
    // hidden.
    for (const DockGrid::Entry& e : grid.entries())
        if (!intoWork.contains(e.dock))
            e.dock->setVisible(true);
    for (Dockable* dock : intoWork) {
        control_->addDockable(dock);
        dock->setVisible(true);
    }
    // Sizes wait for the event loop so that Qt can lay the new docks out first. If the area is not
    // visible yet, the flag stays set and resizeEvent schedules the work.
    sizesPending_ = true;
    if (width() > 0 && isVisible())
        QTimer::singleShot(0, this, &DockContentArea::applyGridSizes);
}

// The side columns' widths: their share of the grid (with setSidesFitContent, only what their docks'
// content asks for up to that share), together no more than leaves the working area half of the
// width; a dock whose content is wider scrolls. Toolbars at the sides count against the columns' part.
QList<int> DockContentArea::sideColumnWidths() const {
    int bars = 0;
    for (const QToolBar* bar : toolbars_)
        if (bar->isVisible() && (toolBarArea(bar) == Qt::LeftToolBarArea || toolBarArea(bar) == Qt::RightToolBarArea))
            bars += bar->width();
    const int inner = width() - bars;
    QList<int> widths;
    int total = 0;
    int columns = 0;
    for (const Column& c : columns_) {
        const bool vertical = c.area == Qt::LeftDockWidgetArea || c.area == Qt::RightDockWidgetArea;
        // Extents are percentages of the full width, toolbars included: 30 at a width of 1000
        // gives 300.
        int extent = int(width() * c.extent / 100.0);
        int wanted = 0;
        // Tabs behind a cell's first dock are not in cells, so their size hints do not count here.
        for (const QDockWidget* cell : c.cells)
            wanted = std::max(wanted, cell->sizeHint().width());
        if (vertical && wanted > 0 && sidesFitContent_)
            extent = std::min(extent, wanted);
        // Top and bottom columns get a 0 so that the result keeps the same indexes as columns_.
        widths.append(vertical ? extent : 0);
        total += vertical ? extent : 0;
        columns += vertical ? 1 : 0;
    }
    const int separators = columns * style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    // Half the width, rounded up, is kept for the working area. At width 1000 with no side
    // toolbars and two separators of 5, the room is 1000 - 500 - 10 = 490; columns of 300 and 400
    // exceed it and shrink to 210 and 280. The 64-bit product cannot overflow, rounding down keeps
    // the sum within the room, and a negative room gives 0.
    const int room = inner - (width() + 1) / 2 - separators;
    if (total > room && total > 0)
        for (int& w : widths)
            w = std::max(0, int(qint64(w) * std::max(0, room) / total));
    return widths;
}

// Sizes each side in two steps: first its thickness through its first dock, then the split among
// its cells along the side. Lengths are weights, so they need not add up to 100: 30 and 70 at a
// height of 600 give 180 and 420.
void DockContentArea::applyGridSizes() {
    sizesPending_ = false;
    const QList<int> sideWidths = sideColumnWidths();
    for (qsizetype i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_.at(i);
        const bool vertical = c.area == Qt::LeftDockWidgetArea || c.area == Qt::RightDockWidgetArea;
        const int across = vertical ? width() : height();
        const int along = vertical ? height() : width();
        if (c.cells.isEmpty() || across <= 0)
            continue;
        const int extent = vertical ? sideWidths.at(i) : int(across * c.extent / 100.0);
        resizeDocks({c.cells.first()}, {extent}, vertical ? Qt::Horizontal : Qt::Vertical);
        double total = 0;
        for (double l : c.lengths)
            total += l;
        // A single cell fills its side, and a zero total would divide by zero below.
        if (c.cells.size() < 2 || total <= 0)
            continue;
        QList<int> sizes;
        for (double l : c.lengths)
            sizes.append(int(along * l / total));
        resizeDocks(c.cells, sizes, vertical ? Qt::Vertical : Qt::Horizontal);
    }
}

void DockContentArea::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The flag is cleared once the grid sizes are applied, so later window resizes do not undo
    // what the user dragged.
    if (sizesPending_ && event->size().width() > 0)
        QTimer::singleShot(0, this, &DockContentArea::applyGridSizes);
}

// Returns the dock's widget, making it on first use; the dock remembers it, so repeated calls give
// the same one.
QDockWidget* DockContentArea::ensureDockWidget(Dockable* dock) {
    if (QDockWidget* existing = dock->getDockWidget())
        return existing;
    auto* widget = new QDockWidget(dock->getTitleText(), this);
    widget->setObjectName(dock->getUniqueId());
    widget->setTitleBarWidget(new DockTitleBar(dock, widget));
    widget->setWidget(dock->getPage());
    widget->setLayoutDirection(QLocale().textDirection());
    dock->setDockWidget(widget);
    widget->hide();
    // With dock as the context object, Qt drops the connection when either the widget or the dock
    // is destroyed. titleChanged is emitted so that listeners look at the dock again after its
    // showing state changed.
    connect(widget, &QDockWidget::visibilityChanged, dock, [dock](bool showing) {
        dock->setSideShowing(showing);
        emit dock->titleChanged(dock);
    });
    return widget;
}

void DockContentArea::showSideDock(Dockable* dock) {
    QDockWidget* widget = dock->getDockWidget();
    if (!widget) {
        // A dock that was in no deployed grid joins the left side without a column record, so
        // applyGridSizes does not size it.
        widget = ensureDockWidget(dock);
        addDockWidget(Qt::LeftDockWidgetArea, widget);
    }
    widget->show();
}

void DockContentArea::hideSideDock(Dockable* dock) {
    if (QDockWidget* widget = dock->getDockWidget())
        widget->hide();
}

void DockContentArea::forgetDock(Dockable* dock) {
    for (Column& c : columns_)
        c.cells.removeAll(dock->getDockWidget());
}

// Packs the three numbers into one key: side 1, group 2, toolbar 3 gives 1002003. Keys stay
// distinct as long as group and toolbar lie between 0 and 999.
int DockContentArea::toolbarKey(DockToolbarLocation::Side side, int group, int toolbar) {
    return int(side) * 1000000 + group * 1000 + toolbar;
}

QToolBar* DockContentArea::getToolbar(DockToolbarLocation::Side side, int group, int toolbar) {
    const int key = toolbarKey(side, group, toolbar);
    if (QToolBar* existing = toolbars_.value(key))
        return existing;
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("toolbar_%1_%2_%3").arg(int(side)).arg(group).arg(toolbar));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setLayoutDirection(QLocale().textDirection());
    // Indexed by the numeric value of Side, so this order must match the enum's.
    static const Qt::ToolBarArea areas[] = {Qt::TopToolBarArea, Qt::RightToolBarArea, Qt::BottomToolBarArea,
                                            Qt::LeftToolBarArea};
    addToolBar(areas[int(side)], bar);
    toolbars_.insert(key, bar);
    return bar;
}

void DockContentArea::placeToolbarItem(DockToolbarItem* item) {
    if (!item)
        return;
    // An item already placed is just shown again where it stands; a location changed since then
    // has no effect here.
    if (QAction* placed = item->getToolbarAction()) {
        placed->setVisible(true);
        return;
    }
    const DockToolbarLocation loc = item->getLocation();
    QToolBar* bar = getToolbar(loc.side, loc.group, loc.toolbar);
    QList<DockToolbarItem*>& items = toolbarItems_[bar];
    // Keep the toolbar in item-index order; equal indexes keep the order of arrival.
    auto pos = std::find_if(items.begin(), items.end(),
                            [&](DockToolbarItem* other) { return other->getLocation().item > loc.item; });
    // A null action makes Qt append. Among indexes 1, 3, 3 a new 2 lands before the first 3, while
    // a new 3 goes to the end.
    QAction* before = pos == items.end() ? nullptr : (*pos)->getToolbarAction();
    QAction* action = nullptr;
    if (item->isSeparator())
        action = bar->insertSeparator(before);
    else if (item->getItem())
        action = bar->insertWidget(before, item->getItem());
    // An item that is neither a separator nor has a widget stays unplaced, so a later call tries
    // again.
    if (!action)
        return;
    item->setToolbarAction(action);
    items.insert(pos, item);
}

// The action stays in the toolbar, so placeToolbarItem can bring the item back at the same
// position.
void DockContentArea::hideToolbarItem(DockToolbarItem* item) {
    if (QAction* action = item ? item->getToolbarAction() : nullptr)
        action->setVisible(false);
}

void DockContentArea::removeToolbarItem(DockToolbarItem* item) {
    QAction* action = item ? item->getToolbarAction() : nullptr;
    if (!action)
        return;
    for (auto it = toolbarItems_.begin(); it != toolbarItems_.end(); ++it)
        if (it.value().removeOne(item))
            it.key()->removeAction(action); // the toolbar hands the widget back to the action first
    // Cleared before the delete so the item holds no dangling action; placing it again would start
    // afresh.
    item->setToolbarAction(nullptr);
    delete action; // a widget action takes its widget with it
}
