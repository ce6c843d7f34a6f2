#pragma once

#include "utils/gui/dockingframes/DockToolbarLocation.h"

class DockController;
class DockToolbarItem;
class MyCButton;

// Puts a MyCButton ("But_" + number) or a separator ("Sep_" + number) into a window's docking toolbar
// at a location. The number is the caller's and makes the id unique within the controller.
class DF_TB_Utils {
public:
    static constexpr const char* MY_NAME = "DF_TB_Utils";

    // The item made, or nullptr when the controller already holds its id (the button is then deleted).
    static DockToolbarItem* addItemToToolbar(DockController& control, const DockToolbarLocation& location, int number,
                                             MyCButton* button);
    static DockToolbarItem* addSeparatorToToolbar(DockController& control, const DockToolbarLocation& location,
                                                  int number);
};
