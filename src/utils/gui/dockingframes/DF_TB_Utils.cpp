/*
 * Makes a toolbar item for a button or a separator and hands it to the docking controller. Both
 * kinds get an id from a prefix and the caller's number, then go through addItem, which places,
 * registers and shows them.
 */
#include "utils/gui/dockingframes/DF_TB_Utils.h"

#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockToolbarItem.h"
#include "utils/gui/dockingframes/MyCButton.h"

#include <memory>

namespace {
// The item stays owned here until the controller accepts it; a refusal destroys it on return. The
// location is set first so that it is known at registration.
DockToolbarItem* addItem(DockController& control, std::unique_ptr<DockToolbarItem> item,
                         const DockToolbarLocation& location) {
    item->setLocation(location);
    if (!control.addToolbarItem(item.get()))
        return nullptr;
    DockToolbarItem* added = item.release();
    added->setVisible(true);
    return added;
}
} // namespace

DockToolbarItem* DF_TB_Utils::addItemToToolbar(DockController& control, const DockToolbarLocation& location, int number,
                                               MyCButton* button) {
    auto item = std::make_unique<DockToolbarItem>(QStringLiteral("But_%1").arg(number));
    if (button)
        item->setTitleText(button->toolTip());
    item->setItem(button);
    return addItem(control, std::move(item), location);
}

DockToolbarItem* DF_TB_Utils::addSeparatorToToolbar(DockController& control, const DockToolbarLocation& location,
                                                    int number) {
    auto item = std::make_unique<DockToolbarItem>(QStringLiteral("Sep_%1").arg(number));
    item->setSeparator();
    return addItem(control, std::move(item), location);
}
