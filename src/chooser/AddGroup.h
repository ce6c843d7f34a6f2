#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QPointer>
#include <QWidget>

class BrkrGroupPanel;
class BrokerInfoDB;

// The add-group flow: asks for a name, stores the group and adds its section to the chooser.
class AddGroup {
public:
    AddGroup(BrokerInfoDB* biDB, BrkrGroupPanel* bgp, const LanguageBundle::Ptr& labels, QWidget* myParent);
    void doIt();

private:
    BrokerInfoDB* biDB;
    QPointer<BrkrGroupPanel> bgp;
    LanguageBundle::Ptr labels;
    QPointer<QWidget> myParent;
};
