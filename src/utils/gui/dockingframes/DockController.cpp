/*
 * Keeps the lists of docks and toolbar items and routes showing, hiding and focus to the widgets
 * that carry them. A dock with a working area becomes a tab there; one without goes to the sides
 * of the content area. Focus changes come from direct calls or from Qt's application-wide signal,
 * and both end in setFocusedDockable, which updates the history before it emits signals. A dock
 * has to be added before it can take the focus, since pointers not in the list are turned away.
 */
#include "utils/gui/dockingframes/DockController.h"

#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockToolbarItem.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/handlers/Logger.h"

#include <QApplication>
#include <QDockWidget>

DockController::DockController(QWidget* owner) : QObject(owner), owner_(owner) {
    connect(qApp, &QApplication::focusChanged, this, &DockController::onApplicationFocusChanged);
}

DockController::~DockController() {
    // Docks and items go first: their pages and widgets live in the areas.
    const auto docks = docks_;
    // The list is emptied first and the loop walks a copy, so a call back into the controller
    // while docks are being deleted cannot change what is iterated.
    docks_.clear();
    for (Dockable* dock : docks) {
        dock->setControl(nullptr);
        if (DockWorkingArea* area = dock->getWorkingArea())
            area->removeTab(dock);
        delete dock;
    }
    const auto items = toolbarItems_;
    toolbarItems_.clear();
    for (DockToolbarItem* item : items)
        delete item; // still placed: the content area takes it out of its toolbar
}

void DockController::setTheme(const QString& name) {
    if (name != QLatin1String(THEME_ECLIPSE))
        Logger::log(MY_NAME, "setTheme", "Unknown look " + name + ", keeping " + theme_);
}

DockContentArea* DockController::createContentArea(const QString& id, QWidget* parent) {
    contentArea_ = new DockContentArea(this, id, parent);
    return contentArea_;
}

DockContentArea* DockController::getContentArea() const {
    return contentArea_.data();
}

Dockable* DockController::getFocusedDockable() const {
    return focused_.data();
}

DockWorkingArea* DockController::createWorkingArea(const QString& id) {
    auto* area = new DockWorkingArea(this, id);
    workingAreas_.append(area);
    return area;
}

// Adding a dock that is already listed counts as success but emits no second signal; null gives
// false.
bool DockController::addDockable(Dockable* dock) {
    if (!dock || docks_.contains(dock))
        return dock != nullptr;
    // Only single docks are checked for a duplicate id, so several non-single docks may share one.
    if (dock->isSingle() && getSingleDockable(dock->getUniqueId())) {
        Logger::log(MY_NAME, "addDockable", "Dock id already present: " + dock->getUniqueId());
        return false;
    }
    dock->setParent(this);
    dock->setControl(this);
    docks_.append(dock);
    emit dockableAdded(dock);
    return true;
}

bool DockController::removeDockable(Dockable* dock) {
    if (!dock || !docks_.contains(dock))
        return false;
    if (dock->isVisible()) {
        dock->setRemoveOnClose(false); // this removal is already under way
        dock->setVisible(false);
    }
    docks_.removeAll(dock);
    focusHistory_.removeAll(dock);
    if (focused_ == dock)
        focused_ = nullptr;
    // By now the dock is out of the list and the history, but the object is intact and still has
    // its controller, so receivers can query it.
    emit dockableRemoved(dock);
    dock->setControl(nullptr);
    if (contentArea_)
        contentArea_->forgetDock(dock);
    // Deletion waits for the event loop, because callers and signal receivers further up the stack
    // may still be using the dock.
    dock->deleteLater();
    return true;
}

// Unlike removeDockable this neither deletes nor signals. The focus pointer and the history are
// left alone, as their QPointers turn null when the dock is destroyed.
void DockController::forget(Dockable* dock) {
    docks_.removeAll(dock);
    if (contentArea_)
        contentArea_->forgetDock(dock);
}

void DockController::forgetContentArea(DockContentArea* area) {
    // The comparison keeps an older area that goes away from clearing a newer one made by
    // createContentArea.
    if (contentArea_ == area)
        contentArea_ = nullptr;
}

Dockable* DockController::getSingleDockable(const QString& id) const {
    for (Dockable* dock : docks_)
        if (dock->isSingle() && dock->getUniqueId() == id)
            return dock;
    return nullptr;
}

QList<Dockable*> DockController::getDockables() const {
    return docks_;
}

Dockable* DockController::getCDockable(int index) const {
    return index >= 0 && index < docks_.size() ? docks_.at(index) : nullptr;
}

bool DockController::addToolbarItem(DockToolbarItem* item) {
    if (!item || toolbarItems_.contains(item))
        return item != nullptr;
    if (getToolbarItem(item->getUniqueId())) {
        Logger::log(MY_NAME, "addToolbarItem", "Toolbar item id already present: " + item->getUniqueId());
        return false;
    }
    item->setParent(this);
    item->setControl(this);
    toolbarItems_.append(item);
    if (item->isVisible() && contentArea_)
        contentArea_->placeToolbarItem(item);
    return true;
}

DockToolbarItem* DockController::getToolbarItem(const QString& id) const {
    for (DockToolbarItem* item : toolbarItems_)
        if (item->getUniqueId() == id)
            return item;
    return nullptr;
}

QList<DockToolbarItem*> DockController::getToolbarItems() const {
    return toolbarItems_;
}

void DockController::showDockable(Dockable* dock) {
    if (DockWorkingArea* area = dock->getWorkingArea()) {
        area->addTab(dock);
        return;
    }
    if (contentArea_)
        contentArea_->showSideDock(dock);
}

void DockController::hideDockable(Dockable* dock) {
    if (DockWorkingArea* area = dock->getWorkingArea())
        area->removeTab(dock);
    else if (contentArea_)
        contentArea_->hideSideDock(dock);
    // A hidden dock loses the focus but keeps its place in the history, so
    // findLatestFocusedDockable can still return it unless the filter rejects it.
    if (focused_ == dock) {
        focused_ = nullptr;
        emit dock->focusLost(dock);
        emit focusedDockableChanged(nullptr, dock);
    }
}

// Null clears the focus. The tab is brought to the front before the keyboard focus is set, so that
// the component is on the current page when it receives it.
void DockController::setFocusedDockable(Dockable* dock) {
    if (dock && !docks_.contains(dock))
        return;
    if (dock) {
        if (DockWorkingArea* area = dock->getWorkingArea(); area && area->currentDockable() != dock)
            area->setCurrentDockable(dock);
        QWidget* component = dock->getComponent();
        // Focus already inside the component stays where it is; otherwise a click into a child
        // field would be pulled back to the container.
        if (component && !component->isAncestorOf(QApplication::focusWidget()) &&
            QApplication::focusWidget() != component)
            component->setFocus(Qt::MouseFocusReason);
    }
    // setFocus above can re-enter this method through focusChanged. The inner call then does the
    // bookkeeping and the outer one stops here, so the signals are emitted once.
    if (focused_ == dock)
        return;
    Dockable* before = focused_;
    focused_ = dock;
    if (dock) {
        // Removing before appending keeps a dock in the history once: after focusing A, B and A
        // again it reads B, A.
        focusHistory_.removeAll(dock);
        focusHistory_.append(dock);
    }
    if (before) {
        emit before->focusLost(before);
        repaintDock(before);
    }
    if (dock) {
        emit dock->focusGained(dock);
        repaintDock(dock);
    }
    emit focusedDockableChanged(dock, before);
}

QList<Dockable*> DockController::getFocusHistory() const {
    QList<Dockable*> out;
    for (const auto& d : focusHistory_)
        if (d)
            out.append(d.data());
    return out;
}

Dockable* DockController::findLatestFocusedDockable(const std::function<bool(Dockable*)>& filter) const {
    // Walks from the latest entry backwards, skipping docks that were deleted; an empty filter
    // accepts the first live one.
    for (auto it = focusHistory_.crbegin(); it != focusHistory_.crend(); ++it)
        if (*it && (!filter || filter(it->data())))
            return it->data();
    return nullptr;
}

// The nearest ancestor carrying the page property decides. If its dock belongs to another
// controller the result is null, which matters because the focus signal covers the whole
// application.
Dockable* DockController::dockableOf(QWidget* widget) const {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(Dockable::PAGE_PROPERTY);
        if (v.isValid()) {
            auto* dock = qobject_cast<Dockable*>(v.value<QObject*>());
            return docks_.contains(dock) ? dock : nullptr;
        }
    }
    return nullptr;
}

// Focus moving to nothing, or to a widget outside the docks, leaves the focused dock as it was.
void DockController::onApplicationFocusChanged(QWidget*, QWidget* now) {
    if (Dockable* dock = dockableOf(now))
        setFocusedDockable(dock);
}

void DockController::repaintDock(Dockable* dock) {
    if (DockWorkingArea* area = dock->getWorkingArea())
        area->refreshTab(dock);
    if (QDockWidget* widget = dock->getDockWidget(); widget && widget->titleBarWidget())
        widget->titleBarWidget()->update();
}
