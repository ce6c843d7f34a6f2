/*
 * Translates mouse events of a section's list into calls on the chooser. A right click takes two
 * steps: the press moves the selection to the row under the pointer, and the release opens the
 * menu for that selection. Left clicks stay with the view too, as their press and release are
 * passed on.
 */
#include "chooser/JL_MouseHandler.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "utils/gui/foldingpanels/FoldPanel.h"

#include <QMouseEvent>

JL_MouseHandler::JL_MouseHandler(BrkrGroupPanel* chooser, FoldPanel* foldPanel, BrkrJList* list)
    : QObject(list), chooser_(chooser), foldPanel(foldPanel), list_(list) {
    // A scroll area's mouse events go to its viewport, so a filter on the list itself would miss
    // them; positions are then in the viewport coordinates that indexAt expects.
    list->viewport()->installEventFilter(this);
}

bool JL_MouseHandler::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only button events are mouse events to cast; the panel is looked at only then, never while the
    // widgets are being destroyed (their last events arrive here too).
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    if (!foldPanel)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::RightButton) {
            // Clearing first means that a press below the last row leaves no old profile as the
            // menu's target.
            chooser_->clearSelection();
            const QModelIndex index = list_->indexAt(mouse->position().toPoint());
            if (index.isValid())
                list_->setCurrentIndex(index);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::RightButton) {
            chooser_->openProfileMenu(foldPanel, mouse->globalPosition().toPoint());
            return true;
        }
        if (mouse->button() == Qt::LeftButton)
            chooser_->profilePicked(foldPanel);
        break;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton) {
            chooser_->openProfileMenu(foldPanel, mouse->globalPosition().toPoint());
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
