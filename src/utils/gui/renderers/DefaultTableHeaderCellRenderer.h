#pragma once

#include "utils/gui/models/MultisortProxyModel.h"

#include <QHeaderView>
#include <QIcon>

#include <optional>

class QTableView;

// A column header that shows an up or down arrow on the table's primary sort column.
class DefaultTableHeaderCellRenderer : public QHeaderView {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "DefaultTableHeaderCellRenderer";

    explicit DefaultTableHeaderCellRenderer(QWidget* parent = nullptr);

    // The arrow for that column of the table, or a null icon.
    virtual QIcon getIcon(const QTableView* table, int column) const;
    // The first sort key of the table, or none.
    std::optional<SortKey> getSortKey(const QTableView* table, int column) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QIcon arrowFor(Qt::SortOrder order) const { return order == Qt::AscendingOrder ? ascIcon : descIcon; }

    QIcon ascIcon;
    QIcon descIcon;
};
