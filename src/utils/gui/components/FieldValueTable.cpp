#include "utils/gui/components/FieldValueTable.h"

#include <QHeaderView>

FieldValueTable::FieldValueTable(QWidget* parent) : QTableView(parent) {}

void FieldValueTable::setPreferredWidth(int width, int valueWidth) {
    preferredWidth_ = width;
    valueWidth_ = valueWidth;
    fitValueColumn();
    updateGeometry();
}

QSize FieldValueTable::sizeHint() const {
    const QSize base = QTableView::sizeHint();
    return {preferredWidth_ > 0 ? preferredWidth_ : base.width(), base.height()};
}

QSize FieldValueTable::minimumSizeHint() const {
    const QSize base = QTableView::minimumSizeHint();
    return {std::min(base.width(), sizeHint().width()), base.height()};
}

void FieldValueTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitValueColumn();
}

// The value column fills the table where it has room, else keeps its least width and the table scrolls.
void FieldValueTable::fitValueColumn() {
    QHeaderView* columns = horizontalHeader();
    if (valueWidth_ <= 0 || columns->count() < 2)
        return;
    const bool room = viewport()->width() >= columns->sectionSize(0) + valueWidth_;
    if (columns->stretchLastSection() != room)
        columns->setStretchLastSection(room);
    if (!room && columns->sectionSize(1) != valueWidth_)
        columns->resizeSection(1, valueWidth_);
}
