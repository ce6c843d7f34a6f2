#pragma once

#include <QStyledItemDelegate>

// Draws a profile of a broker list with its icon and name.
class BrkrListRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
