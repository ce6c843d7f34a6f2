#pragma once

#include <QPoint>

class BrkrGroupPanel;
class FoldPanel;

// What the menus of a broker chooser do. The chooser sits below the windows its commands open
// (profile dialogs, topic discovery ...), so the program hands it the commands at start-up
// (BrkrGroupPanel::setCommands); the broker dock's hub, dock/BrokerDockCommands, is the one in use.
class ChooserCommands {
public:
    virtual ~ChooserCommands() = default;
    // A secondary click on a section's title.
    virtual void openGroupMenu(BrkrGroupPanel& chooser, FoldPanel* section, const QPoint& globalPos) = 0;
    // A secondary or double click on a profile; the selected profile of the section is the target.
    virtual void openProfileMenu(BrkrGroupPanel& chooser, FoldPanel* section, const QPoint& globalPos) = 0;
    // Asks for the group of a new profile, then runs the new-profile flow for it.
    virtual void addBrokerProfile(BrkrGroupPanel& chooser) = 0;
};
