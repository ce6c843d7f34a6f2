#include "utils/gui/components/FieldValueTable.h"

#include <QHeaderView>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

FieldValueTable::FieldValueTable(QWidget* parent) : QTableView(parent) {
    setWordWrap(true);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FieldValueTable::fitRowsLater);
}

void FieldValueTable::setPreferredWidth(int width, int valueWidth) {
    preferredWidth_ = width;
    valueWidth_ = valueWidth;
    fieldWidth_ = columnWidth(0);
    fitColumns();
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

void FieldValueTable::setModel(QAbstractItemModel* model) {
    if (QAbstractItemModel* before = this->model())
        disconnect(before, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    // New values may need another line, or one less.
    connect(model, &QAbstractItemModel::dataChanged, this, &FieldValueTable::fitRowsLater);
    connect(model, &QAbstractItemModel::modelReset, this, &FieldValueTable::fitRowsLater);
    connect(model, &QAbstractItemModel::rowsInserted, this, &FieldValueTable::fitRowsLater);
    connect(model, &QAbstractItemModel::layoutChanged, this, &FieldValueTable::fitRowsLater);
    fitRowsLater();
}

int FieldValueTable::sizeHintForRow(int row) const {
    if (!model())
        return QTableView::sizeHintForRow(row);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = verticalHeader()->minimumSectionSize() - fontMetrics().height();
    int height = 0;
    for (int column = 0; column < model()->columnCount(rootIndex()); ++column) {
        const QString text = model()->index(row, column, rootIndex()).data().toString();
        height = std::max(height, wrappedHeight(text, columnWidth(column) - 2 * margin));
    }
    return height + std::max(0, room);
}

int FieldValueTable::wrappedHeight(const QString& text, int width) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font());
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

void FieldValueTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumns();
}

// With room, the field column is as wide as its widest name and the value column takes the rest. Narrower,
// the field column leaves the values their one-line width while it keeps its share and its title; the
// value column always ends at the table's edge, so nothing lies past it.
void FieldValueTable::fitColumns() {
    QHeaderView* columns = horizontalHeader();
    if (valueWidth_ <= 0 || fieldWidth_ <= 0 || columns->count() < 2)
        return;
    const int room = viewport()->width();
    if (room <= 2 * columns->minimumSectionSize())
        return;
    // Its share, and no less than its title needs while the value column keeps its own least width.
    const int least = std::min(std::max(room * LEAST_FIELD_SHARE / 100, columns->sectionSizeHint(0)),
                               room - columns->minimumSectionSize());
    const int field = std::min(fieldWidth_, std::max(least, room - valueWidth_));
    if (columns->sectionSize(0) != field)
        columns->resizeSection(0, field);
    fitRowsLater();
}

void FieldValueTable::fitRowsLater() {
    if (rowsPending_)
        return;
    rowsPending_ = true;
    QTimer::singleShot(0, this, [this] {
        rowsPending_ = false;
        resizeRowsToContents();
    });
}
