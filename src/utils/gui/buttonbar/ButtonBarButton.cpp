/*
 * Sizes a checkable icon button and tracks the mouse over it, leaving the painting to the look in
 * ui_. A look's installUI may set rollover and margins, which enterEvent, sizeHint and the look's
 * paint then rely on. Each hover change calls update so that the look paints the new state.
 */
#include "utils/gui/buttonbar/ButtonBarButton.h"

#include "utils/gui/buttonbar/ButtonUI.h"

#include <QPainter>

ButtonBarButton::ButtonBarButton(const QString& text, const QIcon& icon, QWidget* parent) : QToolButton(parent) {
    setText(text);
    setIcon(icon);
    setCheckable(true);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setUI(std::make_shared<ButtonUI>());
}

ButtonBarButton::ButtonBarButton(QAction* action, QWidget* parent) : ButtonBarButton({}, {}, parent) {
    setDefaultAction(action);
    // setDefaultAction takes over the action's own checkable flag, so toggling is switched on
    // again afterwards.
    setCheckable(true);
}

ButtonBarButton::~ButtonBarButton() = default;

void ButtonBarButton::setUI(std::shared_ptr<ButtonUI> ui) {
    ui_ = std::move(ui);
    if (ui_)
        ui_->installUI(*this);
    // installUI may have changed the margins, so the layout must ask for the size again.
    updateGeometry();
    update();
}

void ButtonBarButton::setRolloverEnabled(bool on) {
    rolloverEnabled_ = on;
    setAttribute(Qt::WA_Hover, on);
    if (!on)
        rollover_ = false;
}

void ButtonBarButton::setOpaque(bool on) {
    opaque_ = on;
    setAutoFillBackground(on);
}

QSize ButtonBarButton::sizeHint() const {
    const QFontMetrics fm(font());
    const QSize icon = this->icon().isNull() ? QSize() : iconSize();
    const QMargins m = contentsMargins();
    const int textWidth = fm.horizontalAdvance(text());
    QSize inner = isTextBelowIcon() ? QSize(std::max(icon.width(), textWidth),
                                            icon.height() + (text().isEmpty() ? 0 : 4 + fm.height()))
                                    : QSize(icon.width() + 4 + textWidth, std::max(icon.height(), fm.height()));
    // Below a 32-pixel icon, text 60 wide and 15 high with margins of 3 gives 60 + 6 + 8 = 74 by
    // 32 + 4 + 15 + 6 + 8 = 65.
    return inner + QSize(m.left() + m.right() + 8, m.top() + m.bottom() + 8);
}

void ButtonBarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (ui_)
        ui_->paint(painter, *this);
}

void ButtonBarButton::enterEvent(QEnterEvent* event) {
    if (rolloverEnabled_) {
        rollover_ = true;
        update();
    }
    QToolButton::enterEvent(event);
}

void ButtonBarButton::leaveEvent(QEvent* event) {
    if (rollover_) {
        rollover_ = false;
        update();
    }
    QToolButton::leaveEvent(event);
}
