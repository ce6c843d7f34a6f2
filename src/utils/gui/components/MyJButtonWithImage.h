/*
 * Declares a push button that answers both size hints from one stored size, so setPreferredSize
 * changes what layouts see through either of them.
 */
#pragma once

#include "utils/objects/ActionListener.h"

#include <QPushButton>

// A push button with a label and an image; its label is its tooltip and it asks layouts for a fixed
// preferred size (110 x 25 unless given).
class MyJButtonWithImage : public QPushButton {
    Q_OBJECT
public:
    static constexpr int DEFAULT_WIDTH = 110;
    static constexpr int DEFAULT_HEIGHT = 25;

    MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath,
                       QWidget* parent = nullptr);
    MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath, QSize size,
                       QWidget* parent = nullptr);
    MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath, QSize size,
                       bool enabled, QWidget* parent = nullptr);
    MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath, QSize size,
                       bool enabled, const QString& command, QWidget* parent = nullptr);
    // The fourth argument picks the overload: a QSize, a bool or a parent. A widget pointer goes
    // to the parent form, since C++ ranks a pointer conversion above one to bool.
    MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath, bool enabled,
                       QWidget* parent = nullptr);
    MyJButtonWithImage(const QString& label, ActionListener* listener, const QString& iconPath, bool enabled,
                       const QString& command, QWidget* parent = nullptr);

    void setPreferredSize(QSize size);
    QSize getPreferredSize() const { return preferredSize_; }
    QSize sizeHint() const override { return preferredSize_; }
    // Equal to sizeHint, so a layout that respects minimum hints does not squeeze the button below
    // its preferred size.
    QSize minimumSizeHint() const override { return preferredSize_; }

private:
    QSize preferredSize_;
};
