/*
 * Keeps the panel list and the widget tree in step: a change edits the list first, then the
 * panel's parent, and last runs the layout, which reads the list.
 */
#include "utils/gui/foldingpanels/FoldContainer.h"

#include "utils/gui/foldingpanels/FoldContainerLayout.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/foldingpanels/FoldTitle.h"
#include "utils/handlers/Logger.h"

FoldContainer::FoldContainer(QWidget* parent) : QWidget(parent) {
    Logger::log(MY_NAME, "FoldContainer", "in");
    auto* layout = new FoldContainerLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setContentsMargins(8, 16, 8, 16);
    setAutoFillBackground(true);
}

void FoldContainer::addFoldPanel(FoldPanel* panel) {
    insertAt(children_.size(), panel);
}

void FoldContainer::addFoldPanelToBeSorted(FoldPanel* panel) {
    if (!panel)
        return;
    const QString title = panel->getFoldTitle()->getTitleString();
    qsizetype index = children_.size();
    // The test is strict, so equal titles keep their order of arrival: with A and C listed, B gets
    // index 1 and a second C gets index 2.
    for (qsizetype i = 0; i < children_.size(); ++i) {
        if (children_.at(i)->getFoldTitle()->getTitleString() > title) {
            index = i;
            break;
        }
    }
    insertAt(index, panel);
}

void FoldContainer::insertAt(qsizetype index, FoldPanel* panel) {
    // A panel already listed stays at its place; adding it again does not move it.
    if (!panel || children_.contains(panel))
        return;
    children_.insert(index, panel);
    panel->setParent(this);
    // setParent() hides a widget, so the panel must be shown again.
    panel->show();
    relayout();
}

void FoldContainer::removeFoldPanel(FoldPanel* panel) {
    if (!children_.removeOne(panel))
        return;
    panel->hide();
    panel->setParent(nullptr);
    relayout();
}

void FoldContainer::relayout() {
    // The layout has no items that would tell it of a changed list, and activate() does nothing
    // unless the layout was invalidated before.
    layout()->invalidate();
    layout()->activate();
    updateGeometry();
    update();
}
