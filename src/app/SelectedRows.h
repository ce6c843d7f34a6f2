#pragma once

#include <optional>

class QItemSelectionModel;

// Facts about the selected rows of a table that selects whole rows, read from the selection's ranges:
// their cost follows the number of ranges, not of rows, so a million selected rows (Select All) cost
// what one does.
class SelectedRows {
public:
    // The rows selected, each counted once.
    static int count(const QItemSelectionModel& selection);
    // The top selected row; none when nothing is selected.
    static std::optional<int> first(const QItemSelectionModel& selection);
};
