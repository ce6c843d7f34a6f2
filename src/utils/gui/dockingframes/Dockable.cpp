/*
 * Stores a dock's title, options and component, and passes changes on to whatever displays it. The
 * component sits in a page widget, which a working area or a dock widget shows. Title setters emit
 * titleChanged, on which tabs and title bars refresh themselves. Showing and hiding go through
 * setVisible(), which calls the controller and then emits the signals; requestClose() puts the
 * close guard in front of that.
 */
#include "utils/gui/dockingframes/Dockable.h"

#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"

#include <QApplication>
#include <QDockWidget>
#include <QVBoxLayout>

Dockable::Dockable(Kind kind, const QString& id, const QString& title, const QIcon& icon, QWidget* component)
    : kind_(kind), id_(id), title_(title), icon_(icon) {
    page_ = new QWidget;
    // Lets code that has only the page widget find its dock. The value is stored as a QObject
    // pointer and has to be read back as that type.
    page_->setProperty(PAGE_PROPERTY, QVariant::fromValue<QObject*>(this));
    auto* layout = new QVBoxLayout(page_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (component)
        add(component);
}

Dockable::~Dockable() {
    if (control_)
        control_->forget(this);
    // This has to happen in the destructor body: the area finds the dock through guarded pointers,
    // which are cleared once the QObject base is destroyed.
    if (workingArea_)
        workingArea_->removeTab(this);
    delete dockWidget_.data();
    // If the page was a child of the dock widget, it is already gone and page_ is null, so this
    // delete does nothing.
    delete page_.data();
}

DockWorkingArea* Dockable::getWorkingArea() const {
    return workingArea_.data();
}

void Dockable::setWorkingArea(DockWorkingArea* area) {
    workingArea_ = area;
}

void Dockable::setDockWidget(QDockWidget* widget) {
    dockWidget_ = widget;
    // Options may have been set before the dock widget existed, so they are applied to it now.
    updateDockWidgetFeatures();
}

void Dockable::setTitleText(const QString& text) {
    title_ = text;
    if (dockWidget_)
        dockWidget_->setWindowTitle(text);
    emit titleChanged(this);
}

void Dockable::setTitleIcon(const QIcon& icon) {
    icon_ = icon;
    emit titleChanged(this);
}

void Dockable::setShortTitleText(const QString& text) {
    shortTitle_ = text;
    emit titleChanged(this);
}

void Dockable::setTitleToolTip(const QString& text) {
    toolTip_ = text;
    emit titleChanged(this);
}

QWidget* Dockable::takeComponent() {
    QWidget* component = component_.data();
    component_ = nullptr;
    // Clearing the parent ends the page's ownership; otherwise the page would still delete the
    // component. With no component, null is returned.
    if (component) {
        page_->layout()->removeWidget(component);
        component->hide();
        component->setParent(nullptr);
    }
    return component;
}

void Dockable::add(QWidget* component) {
    // Adding the current component again must not reach the delete below. Passing null empties the
    // page.
    if (component == component_)
        return;
    delete component_.data();
    component_ = component;
    if (component)
        page_->layout()->addWidget(component);
}

void Dockable::setCloseable(bool on) {
    closeable_ = on;
    updateDockWidgetFeatures();
    // A working area adds or removes the tab's close button in response to this signal.
    emit titleChanged(this);
}

void Dockable::setExternalizable(bool on) {
    externalizable_ = on;
    updateDockWidgetFeatures();
}

void Dockable::setLocked() {
    closeable_ = false;
    externalizable_ = false;
    minimizable_ = false;
    maximizable_ = false;
    updateDockWidgetFeatures();
    emit titleChanged(this);
}

// Only side docks have a dock widget to update. One option grants both floating and moving:
// externalizable without closeable gives those two features, and a locked dock gets none. The
// minimise and maximise options play no part here.
void Dockable::updateDockWidgetFeatures() {
    if (!dockWidget_)
        return;
    QDockWidget::DockWidgetFeatures features = QDockWidget::NoDockWidgetFeatures;
    if (closeable_)
        features |= QDockWidget::DockWidgetClosable;
    if (externalizable_)
        features |= QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable;
    dockWidget_->setFeatures(features);
}

// The flag changes only after the controller has acted, so receivers of closing still see the dock
// as visible, while receivers of visibilityChanged and closed see the new state. Repeating the
// current state sends nothing.
void Dockable::setVisible(bool visible) {
    if (visible == visible_)
        return;
    if (!control_) {
        visible_ = false; // a dock shows only once a controller holds it
        return;
    }
    if (visible) {
        control_->showDockable(this);
        visible_ = true;
        emit visibilityChanged(this, true);
        return;
    }
    emit closing(this);
    control_->hideDockable(this);
    visible_ = false;
    emit visibilityChanged(this, false);
    emit closed(this);
    // Removal comes last because the controller may delete the dock, so no member may be used
    // after it.
    if (removeOnClose_ && control_)
        control_->removeDockable(this);
}

bool Dockable::requestClose() {
    // Only this path asks the guard; a direct setVisible(false) closes without asking.
    if (closeGuard_ && !closeGuard_(this))
        return false;
    // The dock may be deleted during this call, so the return value is a constant and reads no
    // member.
    setVisible(false);
    return true;
}

bool Dockable::isShowing() const {
    if (!visible_ || !page_)
        return false;
    if (workingArea_)
        return workingArea_->currentDockable() == this;
    // A side dock behind another tab can still have a visible dock widget, hence the extra flag.
    return dockWidget_ && dockWidget_->isVisible() && sideShowing_;
}

void Dockable::toFront() {
    if (!visible_ || !control_)
        return;
    if (workingArea_)
        workingArea_->setCurrentDockable(this);
    else if (dockWidget_)
        dockWidget_->raise();
    control_->setFocusedDockable(this);
}

bool Dockable::hasFocus() const {
    return control_ && control_->getFocusedDockable() == this;
}

Dockable::Side Dockable::getSide() const {
    // A hidden dock reports None even if it still has a working area or dock widget.
    if (!visible_)
        return Side::None;
    if (workingArea_)
        return Side::Work;
    if (!dockWidget_ || !control_ || !control_->getContentArea())
        return Side::None;
    switch (control_->getContentArea()->dockWidgetArea(dockWidget_)) {
    case Qt::LeftDockWidgetArea:
        return Side::Left;
    case Qt::RightDockWidgetArea:
        return Side::Right;
    case Qt::TopDockWidgetArea:
        return Side::Top;
    case Qt::BottomDockWidgetArea:
        return Side::Bottom;
    default:
        return Side::None;
    }
}

double Dockable::getRelativeWidth() const {
    if (!visible_ || !control_ || !control_->getContentArea())
        return 0.0;
    const QWidget* area = control_->getContentArea();
    // A tab counts with the width of its whole working area: 300 pixels in a content area of 1200
    // gives 0.25.
    const QWidget* shown = workingArea_ ? static_cast<const QWidget*>(workingArea_) : dockWidget_.data();
    if (!shown || area->width() <= 0)
        return 0.0;
    return double(shown->width()) / double(area->width());
}
