/*
 * Paints a toolbar button by hand and drives its border from mouse events. The enter, leave, press
 * and release handlers set border_ through setBorder and then pass the event to QPushButton, so
 * clicks still arrive. setBorder schedules a repaint, and paintEvent reads border_ to pick the
 * frame before it draws the icon.
 */
#include "utils/gui/components/MyJButtonForToolbar.h"

#include "images/Anchor.h"
#include "utils/gui/components/ActionCommand.h"

#include <QEnterEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int INACTIVE_BORDER = 2;
constexpr int MARGIN = 1;
} // namespace

MyJButtonForToolbar::MyJButtonForToolbar(const QString& iconPath, const QString& toolTip, const QString& command,
                                         ActionListener* listener, bool enabled, QSize size, QWidget* parent)
    : QPushButton(parent), preferredSize_(size) {
    setIcon(Anchor::getIcon(iconPath));
    setFlat(true);
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
    ActionCommand::set(this, command);
    setToolTip(toolTip);
    setEnabled(enabled);
    ActionCommand::connect(this, listener);
    setAttribute(Qt::WA_Hover, true);
}

// Skips the repaint when the state stays the same, such as a leave event after a release has
// already set Inactive.
void MyJButtonForToolbar::setBorder(Border border) {
    if (border_ == border)
        return;
    border_ = border;
    update();
}

void MyJButtonForToolbar::enterEvent(QEnterEvent* event) {
    setBorder(Border::Raised);
    QPushButton::enterEvent(event);
}

void MyJButtonForToolbar::leaveEvent(QEvent* event) {
    setBorder(Border::Inactive);
    QPushButton::leaveEvent(event);
}

void MyJButtonForToolbar::mousePressEvent(QMouseEvent* event) {
    setBorder(Border::Lowered);
    QPushButton::mousePressEvent(event);
}

void MyJButtonForToolbar::mouseReleaseEvent(QMouseEvent* event) {
    setBorder(Border::Inactive);
    QPushButton::mouseReleaseEvent(event);
}

// QPushButton's own painting is not called, so a text or a focus frame would not show.
void MyJButtonForToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect();
    if (border_ != Border::Inactive)
        qDrawShadePanel(&painter, frame, palette(), border_ == Border::Lowered, 1);
    // The icon keeps 2 + 1 = 3 pixels free on each side: a 25 x 25 button leaves 19 x 19, and a 16
    // x 16 icon starts at 3 + (19 - 16) / 2 = 4.
    const int inset = INACTIVE_BORDER + MARGIN;
    const QRect inner = frame.adjusted(inset, inset, -inset, -inset);
    const QSize iconSz = iconSize().boundedTo(inner.size());
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pixmap = icon().pixmap(iconSz, devicePixelRatioF(), mode);
    const QPoint topLeft(inner.x() + (inner.width() - iconSz.width()) / 2,
                         inner.y() + (inner.height() - iconSz.height()) / 2);
    painter.drawPixmap(topLeft, pixmap);
}
