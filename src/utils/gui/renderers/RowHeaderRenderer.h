#pragma once

#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

class QTableView;

// The cells of the row-number list beside a table: centred numbers, striped by the parity of the
// number shown, so the stripes follow the rows whether numbers count up ('A') or down ('D').
class RowHeaderRenderer : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "RowHeaderRenderer";
    static inline const QColor LightLightGray{247, 247, 247};

    RowHeaderRenderer(QTableView* table, QChar numberBy, QObject* parent = nullptr);

    // Background of the cell showing that text (a whole number; anything else counts as 0).
    QColor backgroundFor(const QString& text) const;
    QChar getNumberBy() const { return numberBy; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QChar numberBy;
    QColor foreGround;
    QColor backGround;
    QFont font_;
};
