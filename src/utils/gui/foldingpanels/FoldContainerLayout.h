#pragma once

#include "utils/gui/foldingpanels/ItemlessLayout.h"

// Stacks a FoldContainer's panels top to bottom, 4 pixels apart, each at its preferred height and the
// container's inner width. It holds no items: the panel list comes from the container.
class FoldContainerLayout : public ItemlessLayout {
public:
    static constexpr int yspace = 4;
    static constexpr int firstY = 8; // fixed, not the container's top inset

    using ItemlessLayout::ItemlessLayout;

    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
};
