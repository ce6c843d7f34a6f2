/*
 * Turns the panel's fold state and animation value into a height. sizeHint() reports the animated
 * height, the parent's layout sizes the panel to it, and setGeometry() places title and content
 * inside.
 */
#include "utils/gui/foldingpanels/FoldPanelLayout.h"

#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/foldingpanels/FoldTitle.h"
#include "utils/gui/foldingpanels/WrapPanel.h"

#include <cmath>

namespace {
int preferredHeight(const QWidget* w) {
    return w ? w->sizeHint().height() : 0;
}
} // namespace

// Rounds down to whole pixels: a content height of 33 at 0.4 is 13.2 and gives 13. The minimum
// caps the result at the content height should the value exceed 1.
int FoldPanelLayout::animatedHeight(int contentHeight, double animation) {
    return std::min(int(std::floor(contentHeight * animation)), contentHeight);
}

QSize FoldPanelLayout::sizeHint() const {
    auto* panel = qobject_cast<FoldPanel*>(parentWidget());
    if (!panel)
        return minSize;
    // The panel's insets are added by Qt (the widget's contents margins).
    const int titleHeight = preferredHeight(panel->getFoldTitle());
    // The folded state wins over the animation value, which is still 1.0 when folding starts;
    // without this test the panel would shrink step by step.
    const int content =
        panel->isFolded() ? 0 : animatedHeight(preferredHeight(panel->getWrap()), panel->getAnimation());
    const int width = std::max(panel->getFoldTitle()->sizeHint().width(), panel->getWrap()->sizeHint().width());
    return {width, titleHeight + content};
}

void FoldPanelLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    auto* panel = qobject_cast<FoldPanel*>(parentWidget());
    if (!panel)
        return;
    const QMargins in = panel->contentsMargins();
    const int width = panel->width() - in.left() - in.right();
    const int titleHeight = preferredHeight(panel->getFoldTitle());
    panel->getFoldTitle()->setGeometry(0, 0, width, titleHeight);
    // The content keeps its full height while the panel grows, so it is uncovered from the top
    // rather than squeezed and laid out again at each step.
    panel->getWrap()->setGeometry(0, titleHeight, width, panel->isFolded() ? 0 : preferredHeight(panel->getWrap()));
}
