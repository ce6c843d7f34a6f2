/*
 * Paints line numbers level with the rows of a text editor. Signals and an event filter on the
 * editor and its viewport report changes; most only trigger a repaint, while a new line count or
 * editor font also recomputes the width. paintEvent() takes its numbers from visibleNumbers(),
 * which asks the editor for the position of each block and keeps no state between calls. The
 * painted digits are right-aligned within maxNumberWidth_, so that value has to match the current
 * font and line count.
 */
#include "utils/gui/components/LineNumberView.h"

#include "utils/handlers/Logger.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <stdexcept>

LineNumberView::LineNumberView(QPlainTextEdit* text, QWidget* parent) : QWidget(parent), text_(text) {
    if (!text)
        throw std::invalid_argument("Textarea cannot be null");
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
    updateCachedMetrics();
    connect(text, &QPlainTextEdit::blockCountChanged, this, &LineNumberView::viewChanged);
    connect(text, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    connect(text->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    text->installEventFilter(this);
    text->viewport()->installEventFilter(this);
}

// This hides QWidget's non-virtual setFont(), so a call through a QWidget pointer bypasses it. The
// flag is set first, since updateCachedMetrics() would otherwise go back to the label font.
void LineNumberView::setFont(const QFont& font) {
    ownFont_ = true;
    QWidget::setFont(font);
    updateCachedMetrics();
}

void LineNumberView::updateCachedMetrics() {
    // A call arriving while the font is being set below stops here instead of recursing.
    if (!text_ || adjusting_)
        return;
    // Our own font, or the label font; never larger than the text's, so numbers stay on their rows.
    QFont font = ownFont_ ? QWidget::font() : QApplication::font("QLabel");
    const QFont textFont = text_->font();
    // A font sized in pixels reports a point size of -1, and then no limit applies. Otherwise 12
    // points beside a 10 point text become 10.
    if (font.pointSizeF() > textFont.pointSizeF() && textFont.pointSizeF() > 0)
        font.setPointSizeF(textFont.pointSizeF());
    adjusting_ = true;
    QWidget::setFont(font);
    adjusting_ = false;
    updateGlobalFields();
}

void LineNumberView::updateGlobalFields() {
    if (!text_)
        return;
    const int lines = text_->document()->blockCount();
    const QString widest = QString::number(lines > 0 ? lines : 9999);
    const int width = fontMetrics().horizontalAdvance(widest);
    // A new layout is requested only when the width really changes, not on each added line.
    if (width != maxNumberWidth_) {
        maxNumberWidth_ = width;
        componentWidth_ = maxNumberWidth_ + 2 * MARGIN;
        updateGeometry();
    }
    componentWidth_ = maxNumberWidth_ + 2 * MARGIN;
}

QSize LineNumberView::sizeHint() const {
    const_cast<LineNumberView*>(this)->updateGlobalFields();
    // One more pixel holds the border line at the right edge. For 120 lines with 7 pixel digits:
    // 21 + 2 * 5 + 1 = 32.
    return QSize(componentWidth_ + 1, text_ ? text_->height() : 0);
}

void LineNumberView::viewChanged() {
    updateGlobalFields();
    update();
}

int LineNumberView::viewportOffsetY() const {
    const QWidget* viewport = text_->viewport();
    // Going through window coordinates works wherever the two widgets sit in the same window. A
    // viewport at 30 and a gutter at 28 give 2.
    return viewport->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y();
}

QList<QPair<int, int>> LineNumberView::visibleNumbers() const {
    QList<QPair<int, int>> numbers;
    if (!text_)
        return numbers;
    const int offset = viewportOffsetY();
    const int viewportHeight = text_->viewport()->height();
    const QFontMetrics textMetrics(text_->font());
    // The walk starts at the block at the viewport's top, so its cost depends on what is shown and
    // not on the document's length.
    QTextBlock block = text_->cursorForPosition(QPoint(0, 0)).block();
    while (block.isValid()) {
        const QRect first = text_->cursorRect(QTextCursor(block));
        if (first.top() > viewportHeight)
            break;
        // A wrapped line whose first row has scrolled out above gets no number, though its later
        // rows are still visible.
        if (block.isVisible() && first.bottom() >= 0) {
            // The ascent is that of the text's font, not the gutter's, so smaller digits still
            // share the text's baseline: 40 + 12 + 2 = 54.
            const int baseline = first.top() + textMetrics.ascent() + offset;
            numbers.append({block.blockNumber() + 1, baseline});
        }
        block = block.next();
    }
    return numbers;
}

void LineNumberView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    const QFontMetrics metrics = fontMetrics();
    for (const auto& [number, baseline] : visibleNumbers()) {
        const QString digits = QString::number(number);
        // With a widest number of 21 pixels, a 7 pixel digit starts at 5 + 21 - 7 = 19.
        const int x = MARGIN + maxNumberWidth_ - metrics.horizontalAdvance(digits);
        painter.drawText(x, baseline, digits);
    }
    painter.setPen(BORDER_COLOR);
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

bool LineNumberView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        // Only the editor's own font matters for the width; a font change of the viewport just
        // repaints.
        if (watched == text_)
            updateCachedMetrics();
        update();
        break;
    case QEvent::Resize:
    case QEvent::Move:
        update();
        break;
    default:
        break;
    }
    // The base implementation returns false, so the watched widgets still get their events.
    return QWidget::eventFilter(watched, event);
}
