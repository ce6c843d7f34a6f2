/*
 * Scans a model's display texts from a start cell and returns the first match, without wrapping
 * round to the top. A caller steps on by passing following() of the last match as the next start.
 */
#include "models/TableTextSearch.h"

#include <QAbstractItemModel>

QString TableTextSearch::cellText(const QAbstractItemModel& model, int row, int column) {
    const QVariant value = model.data(model.index(row, column), Qt::DisplayRole);
    return value.isValid() ? value.toString() : QString();
}

QString TableTextSearch::comparedText(const QAbstractItemModel& model, int row, int column, int searchLength) {
    QString text = cellText(model, row, column);
    // No match can begin in an empty cell, so it takes nothing from its neighbour.
    if (text.isEmpty() || column + 1 >= model.columnCount() || searchLength <= 1)
        return text;
    // Searching "abc" in "xa" followed by "bcd" compares "xabc". One character less than the
    // search text keeps a match lying wholly in the next cell out of this one.
    return text + cellText(model, row, column + 1).left(searchLength - 1);
}

std::optional<TableTextSearch::Cell> TableTextSearch::find(const QAbstractItemModel& model, Cell start,
                                                           const QString& text, bool caseSensitive) {
    if (text.isEmpty())
        return std::nullopt;
    const int columns = model.columnCount();
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int column = qMax(0, start.column);
    for (int row = qMax(0, start.row); row < model.rowCount(); ++row, column = 0) {
        for (; column < columns; ++column)
            if (comparedText(model, row, column, int(text.size())).contains(text, cs))
                return Cell{row, column};
    }
    return std::nullopt;
}

TableTextSearch::Cell TableTextSearch::following(const QAbstractItemModel& model, Cell cell) {
    if (cell.column + 1 < model.columnCount())
        return {cell.row, cell.column + 1};
    return {cell.row + 1, 0};
}
