#pragma once

#include <QStringList>

class QTableView;

// Sizes a two-column field/value table of a side dock to its content at its font, in either reading
// direction: the field column as wide as its widest name, and the table never narrower than that
// column plus room for the widest of the value samples (values whose length is bounded, such as a
// client id or a time of day) and the vertical scroll bar, so neither column is cut and no horizontal
// scroll bar appears. The dock takes the table's least width as its own.
class FieldValueTableFit {
public:
    static void apply(QTableView* table, int leastFieldWidth, const QStringList& valueSamples);
    // The least width apply gives the table.
    static int leastWidth(const QTableView* table, const QStringList& valueSamples);
};
