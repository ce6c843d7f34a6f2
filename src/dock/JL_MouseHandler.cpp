#include "dock/JL_MouseHandler.h"

#include "dock/BrkrGroupPanel.h"
#include "dock/BrkrJList.h"
#include "utils/gui/foldingpanels/FoldPanel.h"

#include <QMouseEvent>

JL_MouseHandler::JL_MouseHandler(BrkrGroupPanel* chooser, FoldPanel* foldPanel, BrkrJList* list)
    : QObject(list), chooser_(chooser), foldPanel(foldPanel), list_(list) {
    list->viewport()->installEventFilter(this);
}

bool JL_MouseHandler::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse events are read as such: the viewport sees every other kind too, also while the
    // section is being destroyed (when it is no FoldPanel any more and must not be read as one).
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || foldPanel.isNull())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::RightButton) {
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
