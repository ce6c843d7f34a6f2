/*
 * Turns a right-button release on the watched widget into the group menu and logs the other
 * releases before passing them on.
 */
#include "chooser/FP_MouseHandler.h"

#include "chooser/BrkrGroupPanel.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/handlers/Logger.h"

#include <QMouseEvent>

FP_MouseHandler::FP_MouseHandler(BrkrGroupPanel* chooser, FoldPanel* foldpanel)
    : QObject(foldpanel), chooser_(chooser), foldpanel(foldpanel) {}

bool FP_MouseHandler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && foldpanel) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            chooser_->openGroupMenu(foldpanel, mouse->globalPosition().toPoint());
            return true;
        }
        // A filter runs ahead of the watched object, so this is the fold state before the release
        // has any effect there.
        Logger::log(QStringLiteral("FoldPanel folded=%1 title=%2")
                        .arg(foldpanel->isFolded())
                        .arg(BrkrGroupPanel::titleOf(foldpanel)));
    }
    return QObject::eventFilter(watched, event);
}
