#pragma once

#include <QLayout>

// A layout that holds no items: it places its widget's children itself from what the widget tells it.
// Adding and removing items does nothing; the minimum size is 2 x 2.
class ItemlessLayout : public QLayout {
public:
    static inline const QSize minSize{2, 2};

    using QLayout::QLayout;

    void addItem(QLayoutItem*) override {}
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize minimumSize() const override { return minSize; }
};
