#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QPointer>
#include <QWidget>

class BrkrGroupPanel;
class BrokerInfoDB;

// The add-group flow: asks for a name, checks it as every road does (DockNameCheck), stores the group
// and adds its section to the chooser. Prompt and boxes are shown over myParent.
class AddGroup {
public:
    AddGroup(BrokerInfoDB* biDB, BrkrGroupPanel* bgp, const LanguageBundle::Ptr& labels, QWidget* myParent);
    void doIt();
    // Checks and stores a name answered to this or another window's prompt (trimmed); false when refused.
    bool confirm(const QString& name);

private:
    BrokerInfoDB* biDB;
    QPointer<BrkrGroupPanel> bgp;
    LanguageBundle::Ptr labels;
    QPointer<QWidget> myParent;
};
