#pragma once

#include "utils/gui/dockingframes/DockColorManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DockContentArea;
class DockToolbarItem;
class DockWorkingArea;
class Dockable;
#include <QWidget>

// The docking controller of one window: it owns the window's docks and toolbar items, makes its one
// toolbar content area and its working areas, tracks which dock holds the focus (with a history, latest
// last) and carries the colour hooks. The main window passes itself as owner; dialogs and tool frames
// may pass none. Everything runs on the GUI thread.
class DockController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "DockController";
    static constexpr const char* THEME_ECLIPSE = "eclipse";

    explicit DockController(QWidget* owner = nullptr);
    ~DockController() override;

    // The look; only "eclipse" is offered, other names keep it.
    void setTheme(const QString& name);
    QString getTheme() const { return theme_; }
    DockColorManager& getColors() { return colors_; }
    const DockColorManager& getColors() const { return colors_; }

    // The content area (id "base") and working areas (id "work") are widgets the caller places; the
    // controller keeps track of them.
    DockContentArea* createContentArea(const QString& id, QWidget* parent = nullptr);
    DockContentArea* getContentArea() const;
    DockWorkingArea* createWorkingArea(const QString& id);

    // Takes ownership. Refused (false) for a single dock whose id is already present.
    bool addDockable(Dockable* dock);
    // Hides the dock, takes it out and deletes it later.
    bool removeDockable(Dockable* dock);
    Dockable* getSingleDockable(const QString& id) const;
    // The docks in the order they were added.
    QList<Dockable*> getDockables() const;
    int getCDockableCount() const { return int(docks_.size()); }
    Dockable* getCDockable(int index) const;

    // Takes ownership. Refused (false) for an id already present.
    bool addToolbarItem(DockToolbarItem* item);
    DockToolbarItem* getToolbarItem(const QString& id) const;
    QList<DockToolbarItem*> getToolbarItems() const;

    Dockable* getFocusedDockable() const;
    // Gives the dock the focus (and its component the keyboard focus when it takes one).
    void setFocusedDockable(Dockable* dock);
    // Docks that held the focus, the latest last.
    QList<Dockable*> getFocusHistory() const;
    Dockable* findLatestFocusedDockable(const std::function<bool(Dockable*)>& filter = {}) const;

    // Used by docks and areas.
    void showDockable(Dockable* dock);
    void hideDockable(Dockable* dock);
    void forget(Dockable* dock);
    void forgetContentArea(DockContentArea* area);

signals:
    void dockableAdded(Dockable* dock);
    void dockableRemoved(Dockable* dock);
    void focusedDockableChanged(Dockable* now, Dockable* before);

private:
    void onApplicationFocusChanged(QWidget* old, QWidget* now);
    Dockable* dockableOf(QWidget* widget) const;
    void repaintDock(Dockable* dock);

    QPointer<QWidget> owner_;
    QString theme_ = THEME_ECLIPSE;
    DockColorManager colors_;
    QPointer<DockContentArea> contentArea_;
    QList<QPointer<DockWorkingArea>> workingAreas_;
    QList<Dockable*> docks_;
    QList<DockToolbarItem*> toolbarItems_;
    QPointer<Dockable> focused_;
    QList<QPointer<Dockable>> focusHistory_;
};
