#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// A table cell renderer that shades every other row: rows 0, 2, 4 ... light grey, the others in the
// table's background; selected cells keep the selection colours. The text is centred, or left or right
// aligned as the caller (who already chose for the locale's direction) asks.
class GreyOddLineRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "GreyOddLineRenderer";
    static inline const QColor LightLightGray{247, 247, 247};

    explicit GreyOddLineRenderer(QObject* parent = nullptr);
    // true: left aligned, false: right aligned.
    explicit GreyOddLineRenderer(bool alignLeft, QObject* parent = nullptr);

    Qt::Alignment getAlignment() const { return alignment_; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Qt::Alignment alignment_;
};
