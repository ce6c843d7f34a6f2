/*
 * Replaces only the choice of icon; painting and the two arrows come from the base class, whose
 * paintSection calls this getIcon for each section.
 */
#include "utils/gui/renderers/MultisortTableHeaderCellRenderer.h"

#include "images/Anchor.h"
#include "utils/handlers/Logger.h"

MultisortTableHeaderCellRenderer::MultisortTableHeaderCellRenderer(QWidget* parent)
    : DefaultTableHeaderCellRenderer(parent) {
    Logger::log(MY_NAME, "MultisortTableHeaderCellRenderer", "{1}");
}

MultisortTableHeaderCellRenderer::MultisortTableHeaderCellRenderer(float, QWidget* parent)
    : DefaultTableHeaderCellRenderer(parent) {
    Logger::log(MY_NAME, "MultisortTableHeaderCellRenderer", "{2}");
}

QIcon MultisortTableHeaderCellRenderer::getIcon(const QTableView* table, int column) const {
    // The first key for the column decides, and a column without a key gets a null icon.
    for (const SortKey& key : MultisortProxyModel::sortKeysOf(table)) {
        if (key.column == column)
            return arrowFor(key.order);
    }
    return QIcon();
}
