#pragma once

#include <QStyledItemDelegate>

// Draws each cell's text in the direction of its own first strong character, on the reading side of
// the view: under a right-to-left locale a topic "plant/line2/#" or a URL stays as typed instead of
// having its neutral characters moved to the other end.
class OwnDirectionTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
