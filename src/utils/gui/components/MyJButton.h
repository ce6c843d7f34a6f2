#pragma once

#include "utils/objects/ActionListener.h"

#include <QPushButton>

// A text button whose tooltip is its text, with a preferred size (70 x 25 unless given), an optional
// command, a listener and an enabled state set in one call.
class MyJButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int DEFAULT_WIDTH = 70;
    static constexpr int DEFAULT_HEIGHT = 25;

    MyJButton(const QString& text, ActionListener* listener, QWidget* parent = nullptr);
    MyJButton(const QString& text, ActionListener* listener, QSize size, QWidget* parent = nullptr);
    MyJButton(const QString& text, ActionListener* listener, QSize size, bool enabled, QWidget* parent = nullptr);
    MyJButton(const QString& text, ActionListener* listener, QSize size, bool enabled, const QString& command,
              QWidget* parent = nullptr);
    MyJButton(const QString& text, ActionListener* listener, bool enabled, QWidget* parent = nullptr);
    MyJButton(const QString& text, ActionListener* listener, bool enabled, const QString& command,
              QWidget* parent = nullptr);

    QSize sizeHint() const override { return preferredSize_; }
    QSize minimumSizeHint() const override { return preferredSize_; }

private:
    QSize preferredSize_;
};
