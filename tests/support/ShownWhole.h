#pragma once

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextLayout>

#include <cmath>

namespace tolvex::test {

// The text area a combo box gives its current entry at its present size, as the style draws it.
inline int comboTextWidth(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.currentText = box->currentText();
    option.subControls = QStyle::SC_All;
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

// The entries of a combo box that its preferred size cuts; empty when every one shows whole.
inline QStringList comboEntriesCut(QComboBox* box) {
    box->resize(box->sizeHint());
    const QFontMetrics metrics(box->font());
    QStringList cut;
    for (int i = 0; i < box->count(); ++i)
        if (metrics.horizontalAdvance(box->itemText(i)) > comboTextWidth(box))
            cut << box->itemText(i);
    return cut;
}

// The height a cell's text takes wrapped at a width, as an item view wraps it (at words, else anywhere).
inline int wrappedTextHeight(const QString& text, const QFont& font, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

// The cells of a table whose text does not show whole; "row,column: text". Without word wrap a text is cut
// where it is wider than its column (less the cell's margin); with it, where its wrapped lines are taller
// than the row or a line is wider than the column.
inline QStringList tableCellsCut(const QTableView* table) {
    const QAbstractItemModel* model = table->model();
    const QFontMetrics metrics(table->font());
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    QStringList cut;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            const int width = table->columnWidth(column) - 2 * margin;
            const bool whole = table->wordWrap()
                                   ? wrappedTextHeight(text, table->font(), width) <= table->rowHeight(row)
                                   : metrics.horizontalAdvance(text) <= width;
            if (!whole)
                cut << QStringLiteral("%1,%2: %3").arg(row).arg(column).arg(text);
        }
    return cut;
}

} // namespace tolvex::test
