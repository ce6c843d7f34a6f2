#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The in-cell text field of the hex table: no border, centred, white on blue.
// It stands beside the cell renderer, the delegate that makes it.
class HexTableCellEditor {
public:
    static constexpr const char* MY_NAME = "HexTableCellEditor";

    HexTableCellEditor() = default;
    QLineEdit* createEditor(QWidget* parent) const;
};
