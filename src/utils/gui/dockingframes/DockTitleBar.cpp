/*
 * Draws a side dock's title from the title, icon and focus state read from the dock at each paint,
 * so a title change only needs a repaint.
 */
#include "utils/gui/dockingframes/DockTitleBar.h"

#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockTabPainter.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QPainter>

DockTitleBar::DockTitleBar(Dockable* dock, QWidget* parent) : QWidget(parent), dock_(dock) {
    connect(dock, &Dockable::titleChanged, this, [this] { update(); });
}

QSize DockTitleBar::sizeHint() const {
    // The height never drops below 22: a font height of 12 gives 22, one of 18 gives 26.
    return {fontMetrics().horizontalAdvance(dock_->getTitleText()) + 40, std::max(22, fontMetrics().height() + 8)};
}

QSize DockTitleBar::minimumSizeHint() const {
    return {40, sizeHint().height()};
}

void DockTitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto colors = DockTabPainter::colorsFor(dock_->getControl(), dock_, true, dock_->hasFocus(), palette());
    DockTabPainter::paint(painter, rect(), colors, dock_->getTitleIcon(), dock_->getTitleText(), layoutDirection());
}

void DockTitleBar::mousePressEvent(QMouseEvent* event) {
    // Without a controller there is nothing to focus, but the base class still gets the press.
    if (DockController* control = dock_->getControl())
        control->setFocusedDockable(dock_);
    QWidget::mousePressEvent(event);
}
