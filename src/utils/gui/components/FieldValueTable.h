#pragma once

#include <QTableView>

// The field/value table of a side dock: it asks for the width that shows its fields and values on one
// line each (set by FieldValueTableFit) and can be made narrower without scrolling sideways: then the
// field column gives up room down to a share of the table, and fields and values wrap onto more lines,
// their rows growing to hold them.
class FieldValueTable : public QTableView {
    Q_OBJECT
public:
    explicit FieldValueTable(QWidget* parent = nullptr);

    // The whole table's width, and the value column's least width within it for one-line values.
    void setPreferredWidth(int width, int valueWidth);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void setModel(QAbstractItemModel* model) override;

    // The least part of a narrow table's width that the field column keeps, in percent.
    static constexpr int LEAST_FIELD_SHARE = 40;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A row as tall as its cells' lines, wrapped as the cells draw them (at words, else anywhere; the
    // style measures at words only), with the room around them that a one-line row has.
    int sizeHintForRow(int row) const override;

private:
    void fitColumns();
    void fitRowsLater();
    int wrappedHeight(const QString& text, int width) const;

    int preferredWidth_ = 0;
    int valueWidth_ = 0;
    int fieldWidth_ = 0;
    bool rowsPending_ = false;
};
