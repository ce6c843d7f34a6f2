#pragma once

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableView>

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

// The cells of a table whose text is wider than its column (less the cell's margin); "row,column: text".
inline QStringList tableCellsCut(const QTableView* table) {
    const QAbstractItemModel* model = table->model();
    const QFontMetrics metrics(table->font());
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    QStringList cut;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            if (metrics.horizontalAdvance(text) + 2 * margin > table->columnWidth(column))
                cut << QStringLiteral("%1,%2: %3").arg(row).arg(column).arg(text);
        }
    return cut;
}

} // namespace tolvex::test
