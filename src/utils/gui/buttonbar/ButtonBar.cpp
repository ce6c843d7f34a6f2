/*
 * Lays buttons out from the start of a box layout, with a closing stretch taking the spare room,
 * and paints the bar's fill and line. The look in ui_ writes its defaults into the bar through
 * setUI and then dresses the buttons present; add dresses a later one. Setters only store values
 * and request a repaint, and paintEvent reads them.
 */
#include "utils/gui/buttonbar/ButtonBar.h"

#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/buttonbar/ButtonBarUI.h"

#include <QBoxLayout>
#include <QPainter>

ButtonBar::ButtonBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation),
      layout_(new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(2);
    layout_->addStretch(1);
    setUI(std::make_unique<ButtonBarUI>());
}

ButtonBar::~ButtonBar() = default;

void ButtonBar::setUI(std::unique_ptr<ButtonBarUI> ui) {
    ui_ = std::move(ui);
    // With a null look, the bar and its buttons keep what the previous look gave them.
    if (!ui_)
        return;
    ui_->installDefaults(*this);
    for (ButtonBarButton* button : std::as_const(buttons_))
        ui_->installButtonBarUI(*button);
    update();
}

void ButtonBar::add(ButtonBarButton* button) {
    if (!button)
        return;
    layout_->insertWidget(layout_->count() - 1, button); // before the closing stretch
    if (orientation_ == Qt::Vertical)
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttons_.append(button);
    if (ui_)
        ui_->installButtonBarUI(*button);
}

void ButtonBar::setBorder(const std::optional<Border>& border) {
    border_ = border;
    const int w = border ? border->lineWidth + border->margin : 0;
    setContentsMargins(w, w, w, w);
    update();
}

void ButtonBar::setBackground(const QColor& color, bool fromLook) {
    background_ = color;
    backgroundFromLook_ = fromLook;
    update();
}

void ButtonBar::setOpaque(bool on) {
    opaque_ = on;
    update();
}

void ButtonBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (opaque_)
        painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
    if (border_ && border_->lineWidth > 0) {
        painter.setPen(QPen(border_->line, border_->lineWidth));
        // The pen is centred on its path and drawRect reaches one pixel past the given size: a
        // 3-pixel line on a width of 100 runs from 1 to 98 and covers 0 to 99.
        const int half = border_->lineWidth / 2;
        painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }
}
