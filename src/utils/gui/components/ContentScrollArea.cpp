#include "utils/gui/components/ContentScrollArea.h"

#include <QEvent>
#include <QStyle>

ContentScrollArea::ContentScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    // The content's own background, not the viewport's.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

bool ContentScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // The content's layout changed (rows added after this was made): the window asks again. Hidden
    // parents (a page behind others) pass no such notice on, so each is told.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        for (QWidget* w = this; w && !w->isWindow(); w = w->parentWidget())
            w->updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QSize ContentScrollArea::sizeHint() const {
    const QWidget* content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return content->sizeHint().expandedTo(content->minimumSizeHint()) + QSize(frame, frame);
}

QSize ContentScrollArea::minimumSizeHint() const {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int line = fontMetrics().height();
    return {std::min(sizeHint().width(), 4 * bar + 8 * line), std::min(sizeHint().height(), 4 * bar + 3 * line)};
}
