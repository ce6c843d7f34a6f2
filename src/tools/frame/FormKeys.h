#pragma once

#include "utils/objects/ActionListener.h"

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

// The keys of a form window: Escape typed on any watched widget runs Close; Enter typed on a widget
// with a command runs that command (Select on the topic field, Start on the Start button ...). The
// command reaches the window's dispatcher as if its button had been pressed. GUI thread only.
class FormKeys : public QObject {
public:
    FormKeys(QObject* owner, ActionListener* window);
    // Escape closes; enterCommand (if not empty) runs on Enter.
    void watch(QWidget* widget, const QString& enterCommand = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActionListener* window_;
    QHash<QObject*, QString> enterCommands_;
};
