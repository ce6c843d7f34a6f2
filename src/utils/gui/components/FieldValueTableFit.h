#pragma once

#include <QStringList>

class FieldValueTable;
class QTableView;

// Sizes a two-column field/value table of a side dock to its content at its font, in either reading
// direction: the field column as wide as its widest name, and the table asks for that column plus room
// for the widest of the value samples (values whose length is bounded, such as a client id or a time of
// day) and the vertical scroll bar, so at that width neither column is cut. The dock takes that width
// up to its share of the window; narrower, fields and values wrap (FieldValueTable).
class FieldValueTableFit {
public:
    static void apply(FieldValueTable* table, int leastFieldWidth, const QStringList& valueSamples);
    // The width apply makes the table ask for, and the value column's part of it.
    static int leastWidth(const QTableView* table, const QStringList& valueSamples);
    static int valueWidth(const QTableView* table, const QStringList& valueSamples);
};
