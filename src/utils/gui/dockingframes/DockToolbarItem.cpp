/*
 * Keeps either a widget or a separator mark and turns visibility changes into place or hide calls
 * on the content area.
 */
#include "utils/gui/dockingframes/DockToolbarItem.h"

#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"

#include <QAction>
#include <QWidget>

DockToolbarItem::DockToolbarItem(const QString& id) : id_(id) {}

DockToolbarItem::~DockToolbarItem() {
    // The item leaves the content area's toolbar before its widget is deleted.
    if (control_ && control_->getContentArea())
        control_->getContentArea()->removeToolbarItem(this);
    delete widget_.data();
}

void DockToolbarItem::setItem(QWidget* widget) {
    // Setting the same widget again must return here, or the delete below would destroy the widget
    // being set.
    if (widget_ == widget)
        return;
    delete widget_.data();
    widget_ = widget;
    separator_ = false;
}

void DockToolbarItem::setSeparator() {
    delete widget_.data();
    widget_ = nullptr;
    separator_ = true;
}

void DockToolbarItem::setLocation(const DockToolbarLocation& location) {
    // Takes effect when the item is first placed; a placed item keeps its place.
    location_ = location;
    hasLocation_ = true;
}

void DockToolbarItem::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    // The flag is already stored, so isVisible() reports the request even when no content area
    // exists to act on it.
    if (!control_ || !control_->getContentArea())
        return;
    if (visible)
        control_->getContentArea()->placeToolbarItem(this);
    else
        control_->getContentArea()->hideToolbarItem(this);
}
