#pragma once

#include <QLayout>

// Stacks a FoldContainer's panels top to bottom, 4 pixels apart, each at its preferred height and the
// container's inner width. It holds no items: the panel list comes from the container.
class FoldContainerLayout : public QLayout {
public:
    static constexpr int yspace = 4;
    static constexpr int firstY = 8; // fixed, not the container's top inset
    static inline const QSize minSize{2, 2};

    using QLayout::QLayout;

    void addItem(QLayoutItem*) override {}
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }

    QSize sizeHint() const override;
    QSize minimumSize() const override { return minSize; }
    void setGeometry(const QRect& rect) override;
};
