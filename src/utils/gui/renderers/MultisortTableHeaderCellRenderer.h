#pragma once

#include "utils/gui/renderers/DefaultTableHeaderCellRenderer.h"

// A column header that shows the arrow of every sorted column, each by its own key.
class MultisortTableHeaderCellRenderer : public DefaultTableHeaderCellRenderer {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "MultisortTableHeaderCellRenderer";

    explicit MultisortTableHeaderCellRenderer(QWidget* parent = nullptr);
    // The alpha value is accepted for the callers' sake and not used.
    explicit MultisortTableHeaderCellRenderer(float alpha, QWidget* parent = nullptr);

    QIcon getIcon(const QTableView* table, int column) const override;
};
