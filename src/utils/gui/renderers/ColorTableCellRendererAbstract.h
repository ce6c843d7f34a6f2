#pragma once

#include <QList>
#include <QStyledItemDelegate>

// A cell renderer of the message table that keeps one marker value per row for its subclasses.
class ColorTableCellRendererAbstract : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setRowMarker(const QList<int>& markers);
    const QList<int>& getRowMarker() const { return marker; }
    void setHorizontalAlignment(Qt::Alignment alignment) { horizontalAlignment_ = alignment; }

    // Text and background of an unselected cell in that row, given the table's colours.
    virtual QColor backgroundFor(int row, const QPalette& table) const = 0;
    virtual QColor foregroundFor(int row, const QPalette& table) const = 0;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    int markerOf(int row) const { return (row >= 0 && row < marker.size()) ? marker.at(row) : 0; }

    QList<int> marker;
    Qt::Alignment horizontalAlignment_ = Qt::AlignLeft;
};
