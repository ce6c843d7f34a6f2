/*
 * Watches a widget through an event filter and focuses it on its Show event, which is passed on so
 * that the widget still handles it.
 */
#include "utils/gui/components/RequestFocusListener.h"

#include <QEvent>
#include <QWidget>

RequestFocusListener* RequestFocusListener::attach(QWidget* widget, bool removeListener) {
    auto* listener = new RequestFocusListener(removeListener);
    listener->setParent(widget);
    widget->installEventFilter(listener);
    return listener;
}

bool RequestFocusListener::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            widget->setFocus(Qt::OtherFocusReason);
            if (removeListener_) {
                widget->removeEventFilter(this);
                // Deletion is deferred because this object is still running its own filter.
                deleteLater();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
