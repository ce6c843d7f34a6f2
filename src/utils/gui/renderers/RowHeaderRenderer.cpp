/*
 * Paints row numbers with a stripe derived from the displayed text, not from the model row.
 * Colours and font are copied from the table on construction, so later changes to the table do not
 * reach them, and the table must not be null.
 */
#include "utils/gui/renderers/RowHeaderRenderer.h"

#include "utils/handlers/Logger.h"

#include <QTableView>

RowHeaderRenderer::RowHeaderRenderer(QTableView* table, QChar numberBy, QObject* parent)
    : QStyledItemDelegate(parent), numberBy(numberBy), foreGround(table->palette().color(QPalette::Text)),
      backGround(table->palette().color(QPalette::Base)), font_(table->font()) {
    Logger::log(MY_NAME, "RowHeaderRenderer", QString("numberBy=") + numberBy);
}

QColor RowHeaderRenderer::backgroundFor(const QString& text) const {
    const qlonglong number = text.trimmed().toLongLong();
    const bool even = number % 2 == 0;
    // With 'A', number 1 is grey and 2 plain; with any other letter, 1 is plain and 2 grey.
    if (numberBy == 'A')
        return even ? backGround : LightLightGray;
    return even ? LightLightGray : backGround;
}

void RowHeaderRenderer::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignCenter;
    option->font = font_;
    option->backgroundBrush = backgroundFor(option->text);
    option->palette.setColor(QPalette::Text, foreGround);
    option->palette.setColor(QPalette::HighlightedText, foreGround);
    // Selected cells are painted like the others, so the stripes stay visible.
    option->state &= ~QStyle::State_Selected;
}
