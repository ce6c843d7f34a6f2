/*
 * Computes size and positions from the container's current panel list. Both methods ask the panels
 * for their size hints anew, so a panel that grows while unfolding pushes the ones below it down.
 */
#include "utils/gui/foldingpanels/FoldContainerLayout.h"

#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"

QSize FoldContainerLayout::sizeHint() const {
    auto* container = qobject_cast<FoldContainer*>(parentWidget());
    // The container's insets are added by Qt (the widget's contents margins).
    int width = 0;
    int height = 0;
    const QList<FoldPanel*> panels = container ? container->getFoldPanels() : QList<FoldPanel*>{};
    for (FoldPanel* panel : panels) {
        const QSize pref = panel->sizeHint();
        width = std::max(width, pref.width());
        height += pref.height();
    }
    // There is one gap fewer than panels: heights 20 and 100 give 20 + 4 + 100 = 124.
    if (panels.size() > 1)
        height += yspace * int(panels.size() - 1);
    return {width, height};
}

void FoldContainerLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    auto* container = qobject_cast<FoldContainer*>(parentWidget());
    if (!container)
        return;
    const QMargins in = container->contentsMargins();
    const int width = container->width() - in.left() - in.right();
    // The same two panels get their tops at y = 8 and y = 8 + 20 + 4 = 32.
    int y = firstY;
    for (FoldPanel* panel : container->getFoldPanels()) {
        const int height = panel->sizeHint().height();
        panel->setGeometry(in.left(), y, width, height);
        y += height + yspace;
    }
}
