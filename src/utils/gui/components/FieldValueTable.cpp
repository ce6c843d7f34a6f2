#include "utils/gui/components/FieldValueTable.h"

FieldValueTable::FieldValueTable(QWidget* parent) : QTableView(parent) {}

void FieldValueTable::setPreferredWidth(int width) {
    preferredWidth_ = width;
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
