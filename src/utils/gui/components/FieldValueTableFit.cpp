/*
 * Works out the widths at which a two-column table shows its fields and samples uncut, and hands
 * them to the table. apply() fixes the field column first, since both leastWidth() and
 * setPreferredWidth() read that column's current width.
 */
#include "utils/gui/components/FieldValueTableFit.h"

#include "utils/gui/components/FieldValueTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

namespace {

// Room a cell leaves around its text: the style's margins on both sides and the grid line.
int cellPadding(const QTableView* table) {
    // A style margin of 2 gives 2 * (2 + 1) + 4 = 10 pixels.
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 4;
}

} // namespace

void FieldValueTableFit::apply(FieldValueTable* table, int leastFieldWidth, const QStringList& valueSamples) {
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->resizeColumnToContents(0);
    table->setColumnWidth(
        0, std::max({leastFieldWidth, table->columnWidth(0), table->horizontalHeader()->sectionSizeHint(0)}));
    table->setPreferredWidth(leastWidth(table, valueSamples), valueWidth(table, valueSamples));
}

int FieldValueTableFit::valueWidth(const QTableView* table, const QStringList& valueSamples) {
    const QFontMetrics metrics(table->font());
    int value = table->horizontalHeader()->sectionSizeHint(1);
    // With no samples the header title alone sets the width.
    for (const QString& sample : valueSamples)
        value = std::max(value, metrics.horizontalAdvance(sample) + cellPadding(table));
    return value;
}

int FieldValueTableFit::leastWidth(const QTableView* table, const QStringList& valueSamples) {
    // Room for the scroll bar is counted whether or not it shows: 120 + 80 + 15 + 2 * 1 = 217.
    const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    return table->columnWidth(0) + valueWidth(table, valueSamples) + scrollBar + 2 * table->frameWidth();
}
