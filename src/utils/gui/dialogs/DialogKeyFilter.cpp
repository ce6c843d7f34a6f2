/*
 * Turns a close of the dialog, and Escape or Enter on a watched object, into calls of the two
 * handlers and swallows them, while other events pass through.
 */
#include "utils/gui/dialogs/DialogKeyFilter.h"

#include <QDialog>
#include <QKeyEvent>

DialogKeyFilter::DialogKeyFilter(QDialog* dialog, Cancel cancel, Enter enter)
    : QObject(dialog), dialog_(dialog), cancel_(std::move(cancel)), enter_(std::move(enter)) {
    dialog->installEventFilter(this);
}

void DialogKeyFilter::watch(std::initializer_list<QObject*> objects) {
    for (QObject* object : objects)
        object->installEventFilter(this);
}

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    // Ignoring the event as well as returning true matters: close() reads the event's accepted
    // flag to decide whether the window goes away.
    if (event->type() == QEvent::Close && watched == dialog_) {
        event->ignore();
        cancel_();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        cancel_();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        enter_(watched);
        return true;
    }
    return false;
}
