#pragma once

#include <QTableView>

// The field/value table of a side dock: it asks for the width that shows its fields and values whole
// (set by FieldValueTableFit) and can be made narrower: then the value column keeps the width its
// values need and the table scrolls sideways, instead of cutting every value.
class FieldValueTable : public QTableView {
    Q_OBJECT
public:
    explicit FieldValueTable(QWidget* parent = nullptr);

    // The whole table's width, and the value column's least width within it.
    void setPreferredWidth(int width, int valueWidth);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitValueColumn();

    int preferredWidth_ = 0;
    int valueWidth_ = 0;
};
