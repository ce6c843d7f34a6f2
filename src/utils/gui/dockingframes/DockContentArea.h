#pragma once

#include "utils/gui/dockingframes/DockController.h"

#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockToolbarLocation.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class DockToolbarItem;
class Dockable;
class QDockWidget;
class QToolBar;

// The toolbar content area of a docking window (id "base"): toolbar rows at its four edges, the side
// docks around a centre deployed from a DockGrid, the working area in that centre. It is a widget the
// window puts into its own layout (a main window's central widget, a dialog's body).
class DockContentArea : public QMainWindow {
    Q_OBJECT
public:
    DockContentArea(DockController* control, const QString& id, QWidget* parent = nullptr);
    ~DockContentArea() override;

    QString getUniqueId() const { return id_; }
    DockController* getControl() const { return control_; }

    // Places the grid's working area in the centre and its docks on the sides, adds the docks to the
    // controller and shows them. The grid's widths and heights are applied once the area has a size.
    void deploy(const DockGrid& grid);
    // Applies the deployed grid's proportions to the current size.
    void applyGridSizes();
    // Side columns narrower than their share where their docks' content asks for less (the main window).
    void setSidesFitContent(bool on) { sidesFitContent_ = on; }

    // The toolbar at a side, group and toolbar index (made on first use).
    QToolBar* getToolbar(DockToolbarLocation::Side side, int group = 0, int toolbar = 0);

    // Used by toolbar items and the controller.
    void placeToolbarItem(DockToolbarItem* item);
    void hideToolbarItem(DockToolbarItem* item);
    // Takes the item out of its toolbar; its widget goes with it.
    void removeToolbarItem(DockToolbarItem* item);
    void showSideDock(Dockable* dock);
    void hideSideDock(Dockable* dock);
    void forgetDock(Dockable* dock);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Column {
        Qt::DockWidgetArea area;
        double extent = 0; // percent across the side
        QList<QDockWidget*> cells;
        QList<double> lengths; // percent along the side
    };

    QDockWidget* ensureDockWidget(Dockable* dock);
    Qt::DockWidgetArea areaFor(const QRectF& cell, const QRectF& work) const;
    static int toolbarKey(DockToolbarLocation::Side side, int group, int toolbar);

    QPointer<DockController> control_; // the controller may go first
    QString id_;
    QHash<int, QToolBar*> toolbars_;
    QHash<QToolBar*, QList<DockToolbarItem*>> toolbarItems_;
    QList<int> sideColumnWidths() const;

    bool sidesFitContent_ = false;

    QList<Column> columns_;
    bool sizesPending_ = false;
};
