/*
 * Draws a caret over the character at the cursor of a plain text editor and makes it blink. A
 * cursor move, an edit or a blink tick only marks areas for repaint through damage(); the drawing
 * happens when the editor calls paint(). There shapeAt() measures the caret anew, and the result
 * is kept in rect_ and shape_. Until that paint, rect_ still holds the place drawn last, which is
 * what has to be erased. install() must come first, because without a component the other methods
 * return early.
 */
#include "utils/gui/components/FancyCaret.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

FancyCaret::FancyCaret() {
    connect(&blink_, &QTimer::timeout, this, [this] {
        visible_ = !visible_;
        damage(&rect_);
    });
}

// The editor becomes the caret's parent, so it deletes the caret along with itself.
void FancyCaret::install(QPlainTextEdit* text) {
    component_ = text;
    setParent(text);
    text->setCursorWidth(0);
    connect(text, &QPlainTextEdit::cursorPositionChanged, this, &FancyCaret::restartBlink);
    connect(text, &QPlainTextEdit::textChanged, this, &FancyCaret::restartBlink);
    connect(text, &QPlainTextEdit::updateRequest, this, [this] { damage(&rect_); });
    restartBlink();
}

void FancyCaret::restartBlink() {
    // Moving or typing starts a new visible phase, so the caret does not vanish while it is being
    // followed.
    visible_ = true;
    const int flash = QApplication::cursorFlashTime();
    // The flash time covers a full on and off cycle, so 1000 ms gives a tick every 500 ms. At zero
    // or less the timer stops and the caret stays visible.
    if (flash > 0)
        blink_.start(flash / 2);
    else
        blink_.stop();
    // Both places need a repaint: rect_ is where the caret was drawn, fresh is where it goes now.
    damage(&rect_);
    QRect fresh;
    shapeAt(&fresh);
    damage(&fresh);
}

void FancyCaret::damage(const QRect* rect) {
    if (!rect || !component_)
        return;
    QRect area = *rect;
    // A rectangle without width is stretched over the viewport's whole width.
    if (area.width() <= 0)
        area.setWidth(component_->viewport()->width());
    component_->viewport()->update(area.adjusted(-2, -1, 2, 1));
}

FancyCaret::Shape FancyCaret::shapeAt(QRect* outline) const {
    if (!component_)
        return Shape::None;
    QTextCursor cursor = component_->textCursor();
    // This is a copy of the editor's cursor, so the user's selection stays as it is.
    cursor.clearSelection();
    const QRect at = component_->cursorRect(cursor);
    // With the cursor width set to 0 the rectangle may count as invalid though its height is good,
    // so only one that also lacks height is refused.
    if (!at.isValid() && at.height() <= 0)
        return Shape::None;
    const int h = at.height();
    const int x = at.x();
    const QTextDocument* doc = component_->document();
    const int pos = cursor.position();
    const QChar c = doc->characterAt(pos);
    // The document's character count includes the final paragraph separator: "abc" counts 4, so
    // position 3 is already a line end.
    const bool lineEnd = c.isNull() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == '\n' ||
                         pos >= doc->characterCount() - 1;
    if (lineEnd) {
        *outline = QRect(x, at.y(), h / 2 + 2, h);
        return Shape::HalfDisc;
    }
    const QFontMetrics metrics(component_->font());
    if (c == '\t') {
        QTextCursor next = cursor;
        next.movePosition(QTextCursor::NextCharacter);
        const QRect after = component_->cursorRect(next);
        // When the position after the tab lies on another row, the distance says nothing about the
        // tab's width, and a block one space wide is used.
        if (after.y() == at.y() && after.x() > x) {
            *outline = QRect(x, at.y(), after.x() - x, h);
            return Shape::RoundedTab;
        }
        *outline = QRect(x, at.y(), metrics.horizontalAdvance(' '), h);
        return Shape::Block;
    }
    QTextCursor next = cursor;
    // Selecting the next character, rather than measuring c, takes in both halves of a surrogate
    // pair.
    next.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    *outline = QRect(x, at.y(), qMax(1, metrics.horizontalAdvance(next.selectedText())), h);
    return Shape::Block;
}

void FancyCaret::paint(QPainter* painter) {
    if (!component_ || !painter)
        return;
    QRect outline;
    const Shape shape = shapeAt(&outline);
    // The repaint asked for here finds outline equal to rect_, so it does not ask again.
    if (outline != rect_ && !rect_.isNull())
        damage(&rect_);
    rect_ = outline;
    shape_ = shape;
    // rect_ is already stored here, so the next blink tick knows its area even when nothing is
    // drawn.
    if (shape == Shape::None || !visible_ || !component_->hasFocus())
        return;

    const QColor bg = component_->palette().color(QPalette::Base);
    // XOR with the background cancels out on plain background and leaves CARET_COLOR: on white,
    // 184 ^ 255 = 71 is the brush's red, and 71 ^ 255 = 184 again. A black glyph pixel turns to
    // 71.
    const QColor xorColor(CARET_COLOR.red() ^ bg.red(), CARET_COLOR.green() ^ bg.green(),
                          CARET_COLOR.blue() ^ bg.blue());
    painter->save();
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setPen(Qt::NoPen);
    painter->setBrush(xorColor);
    const int h = outline.height();
    switch (shape) {
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. With x = 50 and
    // h = 20 the circle spans 40 to 60 and only its right half is filled.
    case Shape::HalfDisc:
        // flat side on the caret position, the round side towards the line's end
        painter->drawPie(QRect(outline.x() - h / 2, outline.y(), h, h), 270 * 16, 180 * 16);
        break;
    case Shape::RoundedTab:
        painter->drawRoundedRect(outline, 6, 6);
        break;
    default:
        painter->drawRect(outline);
        break;
    }
    painter->restore();
}
