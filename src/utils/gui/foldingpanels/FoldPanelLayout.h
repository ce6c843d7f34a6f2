#pragma once

#include <QLayout>

// Lays out a FoldPanel: the title on top at its preferred height, the content holder below it at its
// full preferred height (the panel's animated height clips it). Holds no items.
class FoldPanelLayout : public QLayout {
public:
    static inline const QSize minSize{2, 2};

    using QLayout::QLayout;

    void addItem(QLayoutItem*) override {}
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }

    QSize sizeHint() const override;
    QSize minimumSize() const override { return minSize; }
    void setGeometry(const QRect& rect) override;

    // min(floor(content height x animation), content height).
    static int animatedHeight(int contentHeight, double animation);
};
