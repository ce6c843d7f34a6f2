#pragma once

// Where a toolbar item sits: the edge of the content area, then group, toolbar and item index on it.
// Items of one toolbar are shown in the order of their item index.
struct DockToolbarLocation {
    enum class Side { Top, Right, Bottom, Left };

    Side side = Side::Top;
    int group = 0;
    int toolbar = 0;
    int item = 0;

    // The stored toolbar position of the preferences: 0 top, 1 right, 2 bottom, 3 left, anything else top.
    static Side sideOf(int position) {
        switch (position) {
        case 1:
            return Side::Right;
        case 2:
            return Side::Bottom;
        case 3:
            return Side::Left;
        default:
            return Side::Top;
        }
    }
    static DockToolbarLocation at(Side side, int item, int group = 0, int toolbar = 0) {
        return DockToolbarLocation{side, group, toolbar, item};
    }
    static DockToolbarLocation atPosition(int position, int item) { return at(sideOf(position), item); }
};
