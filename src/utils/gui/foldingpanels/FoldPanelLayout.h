#pragma once

#include "utils/gui/foldingpanels/ItemlessLayout.h"

// Lays out a FoldPanel: the title on top at its preferred height, the content holder below it at its
// full preferred height (the panel's animated height clips it). Holds no items.
class FoldPanelLayout : public ItemlessLayout {
public:
    using ItemlessLayout::ItemlessLayout;

    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

    // min(floor(content height x animation), content height).
    static int animatedHeight(int contentHeight, double animation);
};
