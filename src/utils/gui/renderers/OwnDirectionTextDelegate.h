#pragma once

#include <QStyledItemDelegate>

// Draws each cell's text in the direction of its own first strong character; only the cell's place
// follows the view: under a right-to-left locale a payload {"celsius": 31}, a topic "plant/line2/#" or a
// URL stays as typed instead of having its neutral characters moved to the other end. The model's
// alignment is kept, on the reading side of the view.
class OwnDirectionTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Fixes the option's alignment as the view shows it (mirrored in a right-to-left view unless it is
    // absolute already), then gives its text the text's own direction. For every delegate of text cells.
    static void applyOwnDirection(QStyleOptionViewItem* option);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
