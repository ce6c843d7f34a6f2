/*
 * Turns key presses on watched widgets into command events for one listener. watch() installs the
 * filter and records a widget's Enter command, and eventFilter() looks that command up when the
 * key arrives.
 */
#include "tools/frame/FormKeys.h"

#include "tools/frame/MQTTToolFrame.h"

#include <QKeyEvent>
#include <QWidget>

FormKeys::FormKeys(QObject* owner, ActionListener* window) : QObject(owner), window_(window) {}

void FormKeys::watch(QWidget* widget, const QString& enterCommand) {
    widget->installEventFilter(this);
    if (!enterCommand.isEmpty())
        enterCommands_.insert(widget, enterCommand);
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    QString command;
    if (key == Qt::Key_Escape)
        command = QLatin1String(MQTTToolFrame::CloseCmd);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        command = enterCommands_.value(watched);
    // Other keys, and Enter on a widget watched without a command, go on to the widget as usual.
    if (command.isEmpty())
        return false;
    // A disabled button's command is not run from the keyboard either.
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->isEnabled())
        return true;
    window_->actionPerformed(ActionEvent(watched, command));
    return true;
}
