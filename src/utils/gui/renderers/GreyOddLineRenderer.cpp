/*
 * Sets alignment, text direction and row colours on the option before Qt paints a cell. The
 * alignment is fixed by the constructor, while the colours are read from the table's palette at
 * each call, so a palette change is followed.
 */
#include "utils/gui/renderers/GreyOddLineRenderer.h"

#include "utils/gui/renderers/OwnDirectionTextDelegate.h"
#include "utils/handlers/Logger.h"

GreyOddLineRenderer::GreyOddLineRenderer(QObject* parent) : QStyledItemDelegate(parent), alignment_(Qt::AlignHCenter) {
    Logger::log(MY_NAME, "GreyOddLineRenderer", "in");
}

// Absolute: the caller's choice already follows the locale, Qt must not mirror it again.
GreyOddLineRenderer::GreyOddLineRenderer(bool alignLeft, QObject* parent)
    : QStyledItemDelegate(parent), alignment_((alignLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute) {
    Logger::log(MY_NAME, "GreyOddLineRenderer", alignLeft ? "left" : "right");
}

void GreyOddLineRenderer::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = alignment_ | Qt::AlignVCenter;
    // Has to come after the alignment is set, because it resolves that alignment against the
    // view's direction and then replaces the direction with the text's own.
    OwnDirectionTextDelegate::applyOwnDirection(option);
    if (option->state & QStyle::State_Selected)
        return;
    // Going back to the widget's palette drops a text colour the base class took from the model.
    const QPalette& table = option->widget ? option->widget->palette() : option->palette;
    option->palette.setColor(QPalette::Text, table.color(QPalette::Text));
    option->backgroundBrush = index.row() % 2 == 0 ? LightLightGray : table.color(QPalette::Base);
}
