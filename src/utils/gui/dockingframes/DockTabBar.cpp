/*
 * Sizes and paints the tabs of a working area. Size hints add the fixed parts of a tab to its text
 * width, and painting hands the colours, texts and button space to DockTabPainter. shownText uses
 * the same painter helpers as the drawing, so what it reports matches what is on screen.
 */
#include "utils/gui/dockingframes/DockTabBar.h"

#include "utils/gui/dockingframes/DockTabPainter.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/Dockable.h"

#include <QPainter>

DockTabBar::DockTabBar(DockWorkingArea* area, QWidget* parent) : QTabBar(parent), area_(area) {
    setDrawBase(false);
    // Squeezed tabs go down to their minimumTabSizeHint; the painter elides.
    setElideMode(Qt::ElideMiddle);
    // Tabs keep their hinted width instead of stretching to fill the row.
    setExpanding(false);
    setDocumentMode(true);
}

namespace {

// Characters a squeezed tab keeps at least ("pl…mp"); with more tabs than that leaves room for, the
// row scrolls.
constexpr int LEAST_CHARACTERS = 5;

} // namespace

QString DockTabBar::shortText(int index) const {
    const QString text = tabData(index).toString();
    return text.isEmpty() ? tabText(index) : text;
}

int DockTabBar::reserve(int index) const {
    const QWidget* button = tabButton(index, QTabBar::RightSide);
    return button ? button->width() + 4 : 0;
}

QString DockTabBar::shownText(int index) const {
    const QRect text =
        DockTabPainter::textRect(tabRect(index), !tabIcon(index).isNull(), layoutDirection(), reserve(index));
    return DockTabPainter::fittedText(fontMetrics(), tabText(index), shortText(index), text.width());
}

int DockTabBar::chromeWidth(int index) const {
    // Has to cover what textRect takes away. With an icon and a button 16 wide this gives 6 + 21 +
    // 12 + 20 = 59, while textRect removes 12 + 20 + 20 = 52, so a whole title has 7 pixels to
    // spare.
    int width = 6 + (tabIcon(index).isNull() ? 0 : 21) + 12;
    if (QWidget* button = tabButton(index, QTabBar::RightSide))
        width += button->sizeHint().width() + 4;
    return width;
}

QSize DockTabBar::tabSizeHint(int index) const {
    const QSize base = QTabBar::tabSizeHint(index);
    const int width = chromeWidth(index) + fontMetrics().horizontalAdvance(tabText(index));
    return {std::max(width, 60), std::max(base.height(), fontMetrics().height() + 10)};
}

QSize DockTabBar::minimumTabSizeHint(int index) const {
    const QSize whole = tabSizeHint(index);
    const int chrome = chromeWidth(index);
    const int least = chrome + fontMetrics().averageCharWidth() * LEAST_CHARACTERS;
    const int wanted = chrome + fontMetrics().horizontalAdvance(shortText(index));
    // Example with chrome 59, average character 7, whole 200 and wanted 139: in a row of 600, four
    // tabs have a share of 150 and get 139. Ten tabs have a share of 60, get the least width of
    // 94, and overflow the row.
    const int share = count() > 0 ? width() / count() : width();
    return {std::min({whole.width(), wanted, std::max(least, share)}), whole.height()};
}

void DockTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        Dockable* dock = area_->dockableAt(i);
        const bool selected = i == currentIndex();
        const bool focused = selected && dock && dock->hasFocus();
        const auto colors = DockTabPainter::colorsFor(area_->getControl(), dock, selected, focused, palette());
        DockTabPainter::paint(painter, tabRect(i), colors, tabIcon(i), tabText(i), layoutDirection(), reserve(i),
                              shortText(i));
    }
}
