#pragma once

#include "utils/objects/ActionListener.h"

#include <QPushButton>

// A flat, icon-only toolbar button: no border at rest, a raised one under the mouse, a lowered one
// while pressed.
class MyJButtonForToolbar : public QPushButton {
    Q_OBJECT
public:
    enum class Border { Inactive, Raised, Lowered };

    MyJButtonForToolbar(const QString& iconPath, const QString& toolTip, const QString& command,
                        ActionListener* listener, bool enabled, QSize size, QWidget* parent = nullptr);

    Border getBorder() const { return border_; }
    // Centred in a horizontal toolbar.
    static constexpr double getAlignmentY() { return 0.5; }

    QSize sizeHint() const override { return preferredSize_; }
    QSize minimumSizeHint() const override { return preferredSize_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setBorder(Border border);

    QSize preferredSize_;
    Border border_ = Border::Inactive;
};
