#pragma once

#include "utils/objects/ActionListener.h"

#include <QIcon>
#include <QString>
#include <QToolButton>

// A docking-toolbar button that carries a command string: pressed, it sends each listener an
// ActionEvent whose source is the button, so a window dispatches it like a menu item. It shows its
// 24-pixel icon with the text as tooltip.
class MyCButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "MyCButton";

    // No parent argument: a window that is also the listener would make "this" ambiguous; the toolbar
    // takes the button when it is added.
    MyCButton(const QString& text, const QIcon& icon, const QString& command);
    MyCButton(const QString& text, const QIcon& icon, const QString& command, bool enabled);
    MyCButton(const QString& text, const QIcon& icon, const QString& command, bool enabled, ActionListener* listener);

    QString getActionCommand() const;
    void setActionCommand(const QString& command);
    void addActionListener(ActionListener* listener);

private:
    QString actionCommand_;
};
