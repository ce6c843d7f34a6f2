#include "app/SelectedRows.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// A range of whole rows; a table selecting single cells (the find dialog) selects no row.
bool wholeRows(const QItemSelectionRange& range) {
    return range.isValid() && range.left() == 0 && range.right() == range.model()->columnCount(range.parent()) - 1;
}
} // namespace

int SelectedRows::count(const QItemSelectionModel& selection) {
    if (!selection.hasSelection())
        return 0;
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange& range : selection.selection())
        if (wholeRows(range))
            spans.emplace_back(range.top(), range.bottom());
    std::sort(spans.begin(), spans.end());
    // Ranges may overlap: count the rows of their union.
    int rows = 0;
    int coveredTo = -1;
    for (const auto& [top, bottom] : spans) {
        const int from = std::max(top, coveredTo + 1);
        if (bottom >= from)
            rows += bottom - from + 1;
        coveredTo = std::max(coveredTo, bottom);
    }
    return rows;
}

std::optional<int> SelectedRows::first(const QItemSelectionModel& selection) {
    std::optional<int> top;
    for (const QItemSelectionRange& range : selection.selection())
        if (wholeRows(range))
            top = top ? std::min(*top, range.top()) : range.top();
    return top;
}
