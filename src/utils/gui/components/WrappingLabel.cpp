/*
 * Paints word-wrapped plain text through a QTextLayout and hands other content to QLabel. After
 * drawsItself agrees, textRect gives the room, layOutLines breaks the text to its width, and
 * paintEvent places the block by the height returned. Only painting is replaced: the size hints
 * remain QLabel's, so room and line breaks must match its own.
 */
#include "utils/gui/components/WrappingLabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
}

bool WrappingLabel::drawsItself() const {
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    // Selectable text goes through QLabel's text document, which lays its lines out well.
    const bool selectable =
        textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    // With a buddy, QLabel treats an ampersand as a mnemonic mark, which this layout would draw as
    // a character.
    return wordWrap() && !rich && !selectable && !text().isEmpty() && pixmap().isNull() && !movie() && !buddy();
}

// QLabel's own text room: the contents less the margin, and less the indent on the aligned sides.
QRect WrappingLabel::textRect(Qt::Alignment visual) const {
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // A negative indent means automatic: in a framed label with an x 8 pixels wide and no margin,
    // the inset is 4. Without a frame it stays negative and nothing is inset.
    int inset = indent();
    if (inset < 0 && frameWidth() > 0)
        inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (inset > 0) {
        if (visual & Qt::AlignLeft)
            room.setLeft(room.left() + inset);
        if (visual & Qt::AlignRight)
            room.setRight(room.right() - inset);
        if (visual & Qt::AlignTop)
            room.setTop(room.top() + inset);
        if (visual & Qt::AlignBottom)
            room.setBottom(room.bottom() - inset);
    }
    return room;
}

qreal WrappingLabel::layOutLines(QTextLayout& layout, int width) const {
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

void WrappingLabel::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment visual = QStyle::visualAlignment(direction, alignment());
    const QRect room = textRect(visual);
    QTextOption option(visual & Qt::AlignHorizontal_Mask);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text(), font(), this);
    layout.setTextOption(option);
    const qreal height = layOutLines(layout, room.width());
    qreal top = room.top();
    // QRect::bottom() is the last row inside, hence the 1: a bottom of 59 and a height of 30 give
    // 30.
    if (visual & Qt::AlignBottom)
        top = room.bottom() + 1 - height;
    else if (visual & Qt::AlignVCenter)
        top = room.top() + (room.height() - height) / 2;
    painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(room.left(), top));
}
