#pragma once

#include <QTableView>

// The field/value table of a side dock: it asks for the width that shows its fields and values whole
// (set by FieldValueTableFit), but can be made narrower, and then scrolls sideways.
class FieldValueTable : public QTableView {
    Q_OBJECT
public:
    explicit FieldValueTable(QWidget* parent = nullptr);

    void setPreferredWidth(int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int preferredWidth_ = 0;
};
