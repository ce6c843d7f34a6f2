/*
 * Asks for a group name and, once the name check and then the store have both accepted it, adds a
 * section to the chooser if that still exists.
 */
#include "dock/AddGroup.h"

#include "db/BrokerInfoDB.h"
#include "dock/BrkrGroupPanel.h"
#include "dock/DockNameCheck.h"
#include "dock/DockPrompts.h"

AddGroup::AddGroup(BrokerInfoDB* biDB, BrkrGroupPanel* bgp, const LanguageBundle::Ptr& labels, QWidget* myParent)
    : biDB(biDB), bgp(bgp), labels(labels), myParent(myParent) {}

void AddGroup::doIt() {
    // The answer callback owns a copy of this flow, so the object that started the prompt need not
    // live until the answer comes. A refused name that is not empty ends the flow.
    AddGroup self = *this;
    DockPrompts::askText(myParent, labels->getString(QStringLiteral("popup.newgroupnamequestion")),
                         labels->getString(QStringLiteral("popup.newgroupnametitle")), {},
                         [self](const QString& name) mutable {
                             if (!self.confirm(name) && name.isEmpty())
                                 self.doIt(); // an empty answer is asked again
                         });
}

bool AddGroup::confirm(const QString& name) {
    if (!DockNameCheck::groupAccepted(*biDB, *labels, myParent, name))
        return false;
    if (!biDB->addGroup(name)) {
        DockPrompts::error(myParent, labels->getString(QStringLiteral("popup.storerefused")),
                           labels->getString(QStringLiteral("popup.error")));
        return false;
    }
    if (bgp)
        bgp->addGroup(name);
    return true;
}
