/*
 * Asks for a group name, stores the group and only then adds its section to the chooser, asking
 * again as long as the name is empty.
 */
#include "chooser/AddGroup.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/DockPrompts.h"
#include "db/BrokerInfoDB.h"

AddGroup::AddGroup(BrokerInfoDB* biDB, BrkrGroupPanel* bgp, const LanguageBundle::Ptr& labels, QWidget* myParent)
    : biDB(biDB), bgp(bgp), labels(labels), myParent(myParent) {}

void AddGroup::doIt() {
    // The answer may come after this object is gone, so the callback works on its own copy.
    AddGroup self = *this;
    DockPrompts::askText(
        myParent, labels->getString(QStringLiteral("popup.newgroupnamequestion")),
        labels->getString(QStringLiteral("popup.newgroupnametitle")), {}, [self](const QString& name) mutable {
            if (name.isEmpty()) {
                DockPrompts::warn(self.myParent,
                                  self.labels->getString(QStringLiteral("popup.specifynewcommprofilename")),
                                  self.labels->getString(QStringLiteral("popup.warning")));
                self.doIt();
                return;
            }
            // Any id other than -1 means that the group exists, and nothing is added.
            if (self.biDB->getGroupId(name) != -1)
                return;
            if (!self.biDB->addGroup(name)) {
                DockPrompts::error(self.myParent, self.labels->getString(QStringLiteral("popup.storerefused")),
                                   self.labels->getString(QStringLiteral("popup.error")));
                return;
            }
            // The panel may have been closed while the question was open; the group is stored all
            // the same.
            if (self.bgp)
                self.bgp->addGroup(name);
        });
}
