#include "utils/gui/dockingframes/DockTabBar.h"

#include "utils/gui/dockingframes/DockTabPainter.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QPainter>

DockTabBar::DockTabBar(DockWorkingArea* area, QWidget* parent) : QTabBar(parent), area_(area) {
    setDrawBase(false);
    setElideMode(Qt::ElideRight);
    setExpanding(false);
    setDocumentMode(true);
}

QSize DockTabBar::tabSizeHint(int index) const {
    const QSize base = QTabBar::tabSizeHint(index);
    const int textWidth = fontMetrics().horizontalAdvance(tabText(index));
    int width = 6 + (tabIcon(index).isNull() ? 0 : 21) + textWidth + 12;
    if (QWidget* button = tabButton(index, QTabBar::RightSide))
        width += button->sizeHint().width() + 4;
    return {std::max(width, 60), std::max(base.height(), fontMetrics().height() + 10)};
}

void DockTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        Dockable* dock = area_->dockableAt(i);
        const bool selected = i == currentIndex();
        const bool focused = selected && dock && dock->hasFocus();
        const auto colors = DockTabPainter::colorsFor(area_->getControl(), dock, selected, focused, palette());
        QWidget* button = tabButton(i, QTabBar::RightSide);
        const int reserve = button ? button->width() + 4 : 0;
        DockTabPainter::paint(painter, tabRect(i), colors, tabIcon(i), tabText(i), layoutDirection(), reserve);
    }
}
