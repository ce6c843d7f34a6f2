#pragma once

#include "chooser/ChooserCommands.h"
#include "objects/BrokerProfileObject.h"

#include <QString>

class ListOfDiscoveredTopicsDialog;
class OrganizeDiscoveredTopicsDialog;
class QMenu;

// The broker dock's command hub: what the group and profile menus of every broker chooser do (new,
// edit, rename, move and delete profiles; rename and delete groups; open recent topics; list, discover
// and organise discovered topics). The program installs it once at start-up (install()). Each command
// acts on the chooser and section it is given and on the profile under the menu when it opened.
class BrokerDockCommands : public ChooserCommands {
public:
    // Makes these the commands of every chooser; idempotent.
    static void install();

    void openGroupMenu(BrkrGroupPanel& chooser, FoldPanel* section, const QPoint& globalPos) override;
    void openProfileMenu(BrkrGroupPanel& chooser, FoldPanel* section, const QPoint& globalPos) override;
    void addBrokerProfile(BrkrGroupPanel& chooser) override;

    // The flows behind the menus, public so that tests reach them; they keep no state.
    static QMenu* buildGroupMenu(BrkrGroupPanel& chooser, FoldPanel* section);
    static QMenu* buildProfileMenu(BrkrGroupPanel& chooser, FoldPanel* section, const BrokerProfileObject& profile);
    static void handleAddBrokerProfile(BrkrGroupPanel& chooser, FoldPanel* section);
    static ListOfDiscoveredTopicsDialog* listDiscoveredTopics(BrkrGroupPanel& chooser, FoldPanel* section,
                                                              const BrokerProfileObject& profile);
    static OrganizeDiscoveredTopicsDialog* organizeDiscoveredTopics(BrkrGroupPanel& chooser,
                                                                    const BrokerProfileObject& profile);
    static void editProfile(BrkrGroupPanel& chooser, FoldPanel* section, const BrokerProfileObject& profile);
    static void renameProfile(BrkrGroupPanel& chooser, FoldPanel* section, const BrokerProfileObject& profile);
    static void moveProfile(BrkrGroupPanel& chooser, FoldPanel* section, const BrokerProfileObject& profile,
                            const QString& target);
    static void deleteProfile(BrkrGroupPanel& chooser, FoldPanel* section, const BrokerProfileObject& profile);
    static void renameGroup(BrkrGroupPanel& chooser, FoldPanel* section);
    static void deleteGroup(BrkrGroupPanel& chooser, FoldPanel* section);

private:
    class OpenFromList;
    class UpdateDB;
    static void moveRecentTopics(const QString& oldName, const QString& newName);
};
