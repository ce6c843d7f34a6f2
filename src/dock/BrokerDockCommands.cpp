/*
 * Carries out the group and profile commands of a chooser: it builds the two context menus and
 * runs the prompts and dialogs behind their entries. The functions receive the chooser as an
 * argument and reach store, labels and owner through it. A change is written to the store first,
 * then mirrored in the section or list, and then announced with notifyMainTableFrame(). Since
 * menus, prompts and dialogs answer later, their callbacks hold QPointers and give up when the
 * chooser or section has been destroyed. install() has to run before a chooser can pass commands
 * here.
 */
#include "dock/BrokerDockCommands.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "chooser/DockPrompts.h"
#include "chooser/MTFAbstract.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/BrokerProfileDialog.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "frames/DiscoverTopicsFrame.h"
#include "images/Anchor.h"
#include "objects/TolvexConstants.h"
#include "preferences/LastAccessPreferences.h"
#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/foldingpanels/FoldTitle.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QMenu>

#include <functional>

namespace {

QString text(const BrkrGroupPanel& chooser, const char* key) {
    return chooser.bundle()->getString(QLatin1String(key));
}

QString dots(const BrkrGroupPanel& chooser, const char* key) {
    return text(chooser, key) + QStringLiteral("...");
}

// These two forwarders let the lambdas below call the chooser's static helpers without the class
// name.
BrkrJList* listOf(FoldPanel* section) {
    return BrkrGroupPanel::listOf(section);
}

QString titleOf(FoldPanel* section) {
    return BrkrGroupPanel::titleOf(section);
}

} // namespace

void BrokerDockCommands::install() {
    // A function-local static is created on the first call and lives until the program ends, so
    // the pointer handed over stays valid and repeated calls pass the same object.
    static BrokerDockCommands commands;
    BrkrGroupPanel::setCommands(&commands);
}

void BrokerDockCommands::openGroupMenu(BrkrGroupPanel& chooser, FoldPanel* section, const QPoint& globalPos) {
    buildGroupMenu(chooser, section)->popup(globalPos);
}

void BrokerDockCommands::openProfileMenu(BrkrGroupPanel& chooser, FoldPanel* section, const QPoint& globalPos) {
    const auto profile = listOf(section)->selectedProfile();
    // The menu needs a profile to act on, so nothing opens unless a row of this section is
    // selected beforehand.
    if (profile)
        buildProfileMenu(chooser, section, *profile)->popup(globalPos);
}

// ---- groups

void BrokerDockCommands::addBrokerProfile(BrkrGroupPanel& chooser) {
    const QStringList titles = chooser.getFoldPanelTitles();
    // With no group on screen a new profile would have nowhere to go, so the question is not
    // asked.
    if (titles.isEmpty())
        return;
    const QString prompt = text(chooser, "popup.selectgroupfornewbrkr");
    // chooser is a reference and may be dead when the answer comes, so the callback keeps a
    // QPointer and turns it back into a reference only after testing it.
    DockPrompts::askText(chooser.owner(), prompt, prompt, titles, [self = QPointer(&chooser)](const QString& choice) {
        if (!self)
            return;
        Logger::log(QStringLiteral("getText=") + choice);
        // The chosen title must still match a section exactly; if the group was renamed or removed
        // while the prompt was open, nothing happens.
        if (FoldPanel* fp = self->section(choice))
            handleAddBrokerProfile(*self, fp);
    });
}

QMenu* BrokerDockCommands::buildGroupMenu(BrkrGroupPanel& chooser, FoldPanel* fp) {
    auto* menu = new QMenu(&chooser);
    // Closing the menu deletes it, so a caller must not keep the returned pointer beyond that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = &chooser;
    // The helper works on locals by reference and is used only while the menu is being built. What
    // it connects copies the guarded pointers and run, because a click comes after this function
    // has returned.
    auto act = [&](const char* key, const char* icon, const char* command,
                   std::function<void(BrkrGroupPanel&, FoldPanel*)> run) {
        QAction* a = menu->addAction(Anchor::getIcon(QLatin1String(icon)), dots(chooser, key));
        a->setData(QLatin1String(command));
        QObject::connect(a, &QAction::triggered, &chooser, [self, target, run] {
            if (self && target)
                run(*self, target);
        });
        return a;
    };
    // The handlers can be passed as plain function pointers because they are static and take the
    // chooser and section that act supplies.
    act("menu.addbrkr", "images/16/chart-organisation-add.png", CmdsConstants::AddQMgr, &handleAddBrokerProfile);
    menu->addSeparator();
    act("menu.renamegroup", "images/16/pyrenamer.png", "RenameGroup", &renameGroup);
    QAction* del = act("menu.deletegroup", "images/16/dialog-cancel-4.png", "DeleteGroup", &deleteGroup);
    const bool isDefault =
        titleOf(fp).compare(QLatin1String(BrkrGroupPanel::DEFAULT_GROUP_NAME), Qt::CaseInsensitive) == 0;
    // The default group receives the profiles of deleted groups, so it has to be empty before it
    // can be deleted itself. "Default" with one profile gives a disabled entry; "Default" with
    // none, or "Work" with five, gives an enabled one.
    del->setEnabled(!(isDefault && listOf(fp)->model()->getSize() > 0));
    menu->setLayoutDirection(chooser.layoutDirection());
    return menu;
}

// The name is asked for and checked before the dialog opens, and the store is written only from
// the dialog's save handler. Stopping at the prompt or in the dialog therefore changes nothing.
void BrokerDockCommands::handleAddBrokerProfile(BrkrGroupPanel& chooser, FoldPanel* fp) {
    Logger::log(QStringLiteral("AddQueueManagerCmd"));
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = &chooser;
    DockPrompts::askText(
        chooser.owner(), text(chooser, "popup.newbrokerprofilenamequestion"), text(chooser, "dialog.newbrokerprofile"),
        {}, [self, target](const QString& name) {
            // Evaluated from left to right: nameAccepted() must not be reached through a null
            // self.
            if (!self || !target ||
                !self->nameAccepted(name, "popup.specifynewcbrokerprofilename", "popup.uniquebrokerprofile", false))
                return;
            auto* d = new BrokerProfileDialog(self->bundle(), self->owner());
            d->setAttribute(Qt::WA_DeleteOnClose);
            d->setCreateBrokerProfile(true);
            d->setBrokerProfileName(name);
            d->setBrokerProfileValues(BrokerProfileObject());
            d->setSaveHandler([self, target, name, d](BrokerProfileObject& p) {
                if (!self || !target)
                    return false;
                // Set here so that the stored name is the one that passed the check, whatever the
                // dialog put into p.
                p.brkrProfileName = name;
                // Everything after this line assumes that the profile is stored. On refusal the
                // list, the remembered profile and the dialog are left alone; the false is reached
                // only if throwRefusalReason() returns.
                if (!self->store()->addBroker(p, titleOf(target))) {
                    self->throwRefusalReason();
                    return false;
                }
                // The entry has to be in the list before it can be selected by name.
                listOf(target)->addProfile(p);
                listOf(target)->selectProfile(name);
                self->remember(target, name);
                self->notifyMainTableFrame();
                // This code is called from the dialog, so the dialog may be deleted only after the
                // handler has returned.
                d->deleteLater();
                return true;
            });
            d->setWindowModality(Qt::WindowModal);
            d->show();
        });
}

void BrokerDockCommands::renameGroup(BrkrGroupPanel& chooser, FoldPanel* fp) {
    // The title may change while the prompt is open; the store is asked to rename the group that
    // carried this name when the command was chosen.
    const QString oldName = titleOf(fp);
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = &chooser;
    DockPrompts::askText(
        chooser.owner(), text(chooser, "popup.renamegroupnamequestion"), text(chooser, "popup.renamegroupnametitle"),
        {}, [self, target, oldName](const QString& name) {
            if (!self || !target ||
                !self->nameAccepted(name, "popup.specifyrenamegroupname", "popup.uniquegroupname", true))
                return;
            if (!self->stored(self->store()->renameGroup(oldName, name)))
                return;
            // Changing the title is enough on screen, because the profiles stay in the same list
            // object. The section is not sorted anew here.
            target->getFoldTitle()->setTitleString(name);
            self->notifyMainTableFrame();
        });
}

// A group's profiles survive its deletion by moving to the default group. For "Work" with two
// profiles the steps are: make sure "default" is stored, move both there, show them, then delete
// "Work". Changing that order would delete the group while profiles are still filed under it. A
// refusal at a step stops the rest, and an empty group skips the move.
void BrokerDockCommands::deleteGroup(BrkrGroupPanel& chooser, FoldPanel* fp) {
    Logger::log(QStringLiteral("DeleteGroupCmd"));
    const QString name = titleOf(fp);
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = &chooser;
    DockPrompts::confirm(chooser.owner(),
                         text(chooser, "popup.confirmdelete") + QLatin1Char('\n') +
                             text(chooser, "popup.noundofunction"),
                         text(chooser, "popup.delete") + QStringLiteral(" - ") + name, [self, target, name] {
                             if (!self || !target)
                                 return;
                             // Fetched after self has been tested and used only within this
                             // callback.
                             BrokerInfoDB* db = self->store();
                             const QList<BrokerProfileObject> profiles = listOf(target)->model()->elements();
                             const QString def = QLatin1String(BrkrGroupPanel::DEFAULT_GROUP_NAME);
                             if (!profiles.isEmpty()) {
                                 // An id below zero stands for a group that is not stored. It is
                                 // created only when there are profiles to move, so deleting an
                                 // empty group does not bring a default group into being.
                                 if (db->getGroupId(def) < 0 && !self->stored(db->addGroup(def).has_value()))
                                     return;
                                 if (!self->stored(db->moveBrokersToNewGroup(name, def)))
                                     return;
                                 // Letter case is ignored, so a section titled "Default" receives
                                 // the profiles too instead of getting a second one beside it.
                                 if (FoldPanel* defaultFp = self->section(def, Qt::CaseInsensitive)) {
                                     for (const BrokerProfileObject& p : profiles)
                                         listOf(defaultFp)->addProfile(p);
                                 } else {
                                     // The profiles already belong to this group in the store by
                                     // now, so the new section is added by group name and not
                                     // filled one by one.
                                     self->addStoredSection(def);
                                 }
                             }
                             if (!self->stored(db->deleteGroup(name)))
                                 return;
                             // The section is removed only after the store has deleted the group;
                             // after a refusal it stays visible.
                             self->removeSection(target);
                             self->notifyMainTableFrame();
                         });
}

// ---- profiles

QMenu* BrokerDockCommands::buildProfileMenu(BrkrGroupPanel& chooser, FoldPanel* fp,
                                            const BrokerProfileObject& profile) {
    auto* menu = new QMenu(&chooser);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Every entry acts on the profile under the menu when it opened.
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = &chooser;
    // Unlike its namesake in buildGroupMenu(), this helper takes the menu to add to, so it also
    // fills the two submenus, and a finished label, since topics and group names are shown without
    // dots.
    auto act = [&](QMenu* into, const QString& label, const char* icon, const QString& command,
                   std::function<void(BrkrGroupPanel&, FoldPanel*)> run) {
        QAction* a = into->addAction(Anchor::getIcon(QLatin1String(icon)), label);
        a->setData(command);
        QObject::connect(a, &QAction::triggered, &chooser, [self, target, run] {
            if (self && target)
                run(*self, target);
        });
        return a;
    };
    if (chooser.isLaunchedFromMF()) {
        QMenu* open =
            menu->addMenu(Anchor::getIcon(QStringLiteral("images/16/opentopic.png")), text(chooser, "menu.opentopic"));
        for (const auto& slot : LastAccessPreferences(profile.brkrProfileName).getLastAccessedTopics()) {
            // Empty slots in the recent list are passed over, so the submenu can have fewer
            // entries than the list has slots.
            if (!slot)
                continue;
            // The entry's lambda needs its own copy, as the slot does not outlast the loop.
            const OpenTopicAttributes ota = *slot;
            act(open, ota.toString(), "images/16/topic.png", ota.toString(),
                [profile, ota](BrkrGroupPanel& c, FoldPanel* p) {
                    // The profile is remembered first and regardless of the owner, which may have
                    // been destroyed.
                    c.remember(p, profile.brkrProfileName);
                    if (c.owner())
                        c.owner()->openTopic(profile, ota, true, true);
                });
        }
        menu->addSeparator();
        act(menu, dots(chooser, "menu.listdiscoveredtopics"), "images/16/listtopic.png",
            QString::fromLatin1(TolvexConstants::ListDiscoveredTopicsCmd),
            [profile](BrkrGroupPanel& c, FoldPanel* p) { listDiscoveredTopics(c, p, profile); });
        menu->addSeparator();
    }
    // This entry uses neither the chooser nor the section, but act still lets it run only while
    // both exist.
    act(menu, dots(chooser, "menu.discovertopics"), "images/16/discover_green.png",
        QString::fromLatin1(TolvexConstants::DiscoverTopicsCmd),
        [](BrkrGroupPanel&, FoldPanel*) { (new DiscoverTopicsFrame)->handleStartButton(); });
    act(menu, dots(chooser, "menu.organizediscoveredtopics"), "images/16/organizetopics.png",
        QString::fromLatin1(TolvexConstants::OrganizeDiscoveredTopicsCmd),
        [profile](BrkrGroupPanel& c, FoldPanel*) { organizeDiscoveredTopics(c, profile); });
    menu->addSeparator();
    act(menu, dots(chooser, "menu.properties"), "images/16/edit-2.png", QStringLiteral("Edit"),
        [profile](BrkrGroupPanel& c, FoldPanel* p) { editProfile(c, p, profile); });
    menu->addSeparator();
    act(menu, dots(chooser, "button.rename"), "images/16/pyrenamer.png", QStringLiteral("Rename"),
        [profile](BrkrGroupPanel& c, FoldPanel* p) { renameProfile(c, p, profile); });
    QMenu* moveTo =
        menu->addMenu(Anchor::getIcon(QStringLiteral("images/16/right_arrow.gif")), text(chooser, "button.moveto"));
    // The group the profile is already in is not offered. With groups "A", "B" and "C" and a
    // profile in "B", the submenu lists "A" and "C"; with one group it is empty.
    for (FoldPanel* other : chooser.getFoldContainer()->getFoldPanels())
        if (other != fp) {
            const QString group = titleOf(other);
            act(moveTo, group, "images/16/group.png", group,
                [profile, group](BrkrGroupPanel& c, FoldPanel* p) { moveProfile(c, p, profile, group); });
        }
    act(menu, dots(chooser, "button.delete"), "images/16/dialog-cancel-4.png", QStringLiteral("Delete"),
        [profile](BrkrGroupPanel& c, FoldPanel* p) { deleteProfile(c, p, profile); });
    menu->setLayoutDirection(chooser.layoutDirection());
    return menu;
}

// Both answers of the list open the chosen topic in the owner, remembered, tab not brought to front.
class BrokerDockCommands::OpenFromList : public ActionListener {
public:
    OpenFromList(BrkrGroupPanel* chooser, FoldPanel* fp, const BrokerProfileObject& profile,
                 ListOfDiscoveredTopicsDialog* dialog)
        : chooser_(chooser), fp_(fp), profile_(profile), dialog_(dialog) {}
    void actionPerformed(const ActionEvent& event) override {
        if (!chooser_ || !fp_ || !dialog_)
            return;
        // The command decides where the topic comes from: COMMAND stands for the text held by the
        // dialog, which is trimmed, while any other command string is taken as the topic itself.
        const QString topic = event.getActionCommand() == QLatin1String(ListOfDiscoveredTopicsDialog::COMMAND)
                                  ? dialog_->getTopicString().trimmed()
                                  : event.getActionCommand();
        // Fetched when the answer arrives, so the topic opens with the QoS and retained settings
        // read at that moment.
        const MQTTPreferences prefs;
        chooser_->remember(fp_, profile_.brkrProfileName);
        if (MTFAbstract* owner = chooser_->owner())
            owner->openTopic(profile_,
                             OpenTopicAttributes(topic, profile_.brkrProfileName, profile_.brkrID, prefs.getTopicQoS(),
                                                 prefs.isTopicRetained()),
                             true, false);
    }

private:
    // The listener can outlast the chooser and the section, hence the guarded pointers. The
    // profile is a copy, so a change to the list while the dialog is open does not affect it.
    QPointer<BrkrGroupPanel> chooser_;
    QPointer<FoldPanel> fp_;
    BrokerProfileObject profile_;
    QPointer<ListOfDiscoveredTopicsDialog> dialog_;
};

ListOfDiscoveredTopicsDialog* BrokerDockCommands::listDiscoveredTopics(BrkrGroupPanel& chooser, FoldPanel* fp,
                                                                       const BrokerProfileObject& profile) {
    const QStringList topics = chooser.store()->getDiscoveredTopics(profile.brkrID, QStringLiteral("*"));
    auto* d = new ListOfDiscoveredTopicsDialog(chooser.bundle(), chooser.owner());
    auto* listener = new OpenFromList(&chooser, fp, profile, d);
    // The listener lives as long as the dialog.
    QObject::connect(d, &QObject::destroyed, [listener] { delete listener; });
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Both callbacks may go to the same object because the command in the event distinguishes
    // them.
    d->setCallBackListener(listener);
    d->setCallBackListenerForMFT_OQ(listener);
    d->setTopicStrings(topics);
    d->setWindowModality(Qt::WindowModal);
    d->show();
    // The warning comes after show(), so an empty result still leaves an open dialog for the
    // caller.
    if (topics.isEmpty())
        d->warnTableIsEmpty();
    return d;
}

// Replaces the profile's stored topics with the saved list.
class BrokerDockCommands::UpdateDB : public ActionListener {
public:
    UpdateDB(BrkrGroupPanel* chooser, const BrokerProfileObject& profile, OrganizeDiscoveredTopicsDialog* dialog)
        : chooser_(chooser), profile_(profile), dialog_(dialog) {}
    void actionPerformed(const ActionEvent&) override {
        // The tests run in this order because each later one uses what the earlier ones found to
        // exist. A null topic list means no write at all, and a result of zero or more counts as
        // success.
        if (chooser_ && dialog_ && dialog_->getTopicStrings())
            chooser_->stored(chooser_->store()->saveAllDiscoveredTopics(profile_.brkrID, *dialog_->getTopicStrings()) >=
                             0);
        // Runs after a refused save as well, so the edited list is not kept open for a second try.
        // The deletion is deferred because the destroyed signal also deletes this listener, which
        // is still executing.
        if (dialog_)
            dialog_->deleteLater();
    }

private:
    QPointer<BrkrGroupPanel> chooser_;
    BrokerProfileObject profile_;
    QPointer<OrganizeDiscoveredTopicsDialog> dialog_;
};

OrganizeDiscoveredTopicsDialog* BrokerDockCommands::organizeDiscoveredTopics(BrkrGroupPanel& chooser,
                                                                             const BrokerProfileObject& profile) {
    auto* d = new OrganizeDiscoveredTopicsDialog(chooser.bundle(), chooser.owner(),
                                                 text(chooser, "menu.organizediscoveredtopics"));
    auto* listener = new UpdateDB(&chooser, profile, d);
    // The listener has no other owner, so the end of the dialog is what frees it.
    QObject::connect(d, &QObject::destroyed, [listener] { delete listener; });
    d->setBrokerProfileParameters(profile);
    d->setTopicStrings(chooser.store()->getDiscoveredTopics(profile.brkrID, QStringLiteral("*")), false);
    d->setCallBackListener(listener);
    d->setWindowModality(Qt::WindowModal);
    d->show();
    return d;
}

void BrokerDockCommands::editProfile(BrkrGroupPanel& chooser, FoldPanel* fp, const BrokerProfileObject& profile) {
    auto* d = new BrokerProfileDialog(chooser.bundle(), chooser.owner());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setCreateBrokerProfile(false);
    d->setBrokerProfileName(profile.brkrProfileName);
    // The stored row, not the copy in the list: it may have changed since the list was read.
    d->setBrokerProfileValues(chooser.store()->getBroker(profile.brkrProfileName).value_or(profile));
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = &chooser;
    // old is a copy of the profile the dialog was opened for; profile is only a reference and may
    // no longer exist when the user saves.
    d->setSaveHandler([self, target, d, old = profile](BrokerProfileObject& p) {
        if (!self || !target)
            return false;
        // The id is taken from the opened profile, so the update does not depend on the dialog
        // having carried it along.
        p.brkrID = old.brkrID;
        if (!self->store()->updateBroker(p)) {
            self->throwRefusalReason();
            return false;
        }
        // The list still has the entry under its former name, so that name is used for the
        // removal, and the saved values are then inserted as a new entry.
        listOf(target)->removeProfile(old.brkrProfileName);
        listOf(target)->addProfile(p);
        self->notifyMainTableFrame();
        d->deleteLater();
        return true;
    });
    d->setWindowModality(Qt::WindowModal);
    d->show();
}

// Carries the recent topics and subscriptions over to a new profile name. They are read first
// because removeIt() discards them, and written last so that the removal cannot take them even if
// both names should share one entry.
void BrokerDockCommands::moveRecentTopics(const QString& oldName, const QString& newName) {
    const LastAccessPreferences from(oldName);
    const auto topics = from.getLastAccessedTopics();
    const auto subscriptions = from.getLastAccessedSubscriptions();
    from.removeIt();
    const LastAccessPreferences to(newName);
    to.setLastAccessedTopics(topics);
    to.setLastAccessedSubscriptions(subscriptions);
}

void BrokerDockCommands::renameProfile(BrkrGroupPanel& chooser, FoldPanel* fp, const BrokerProfileObject& profile) {
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = &chooser;
    DockPrompts::askText(
        chooser.owner(), text(chooser, "popup.renamebrokerprofilenamequestion"),
        text(chooser, "popup.renamebrokerprofilenametitle"), {}, [self, target, profile](const QString& name) {
            if (!self || !target ||
                !self->nameAccepted(name, "popup.specifyrenamecommprofilename", "popup.uniquecommprofile", false))
                return;
            // A full copy, so the id and the settings go along unchanged; the former name is still
            // available in profile for the store, the list and the recent topics.
            BrokerProfileObject renamed = profile;
            renamed.brkrProfileName = name;
            if (!self->stored(self->store()->renameBroker(profile.brkrProfileName, renamed)))
                return;
            listOf(target)->removeProfile(profile.brkrProfileName);
            listOf(target)->addProfile(renamed);
            // Done only after an accepted rename, since a refused one leaves the profile under the
            // old name, where its recent topics must stay.
            moveRecentTopics(profile.brkrProfileName, name);
            self->notifyMainTableFrame();
        });
}

void BrokerDockCommands::moveProfile(BrkrGroupPanel& chooser, FoldPanel* fp, const BrokerProfileObject& profile,
                                     const QString& group) {
    // The target is searched by exact title before the store is asked, so a group without a
    // section causes neither a change nor a message.
    FoldPanel* to = chooser.section(group);
    if (!to || !chooser.stored(chooser.store()->moveBrokerToNewGroup(profile, titleOf(fp), group)))
        return;
    // Both lists are corrected by hand because the owner's rebuild comes later, if there is an
    // owner at all.
    listOf(fp)->removeProfile(profile.brkrProfileName);
    listOf(to)->addProfile(profile);
    chooser.notifyMainTableFrame();
}

void BrokerDockCommands::deleteProfile(BrkrGroupPanel& chooser, FoldPanel* fp, const BrokerProfileObject& profile) {
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = &chooser;
    DockPrompts::confirm(
        chooser.owner(),
        text(chooser, "popup.confirmdelete") + QLatin1Char('\n') + text(chooser, "popup.noundofunction"),
        text(chooser, "popup.delete") + QStringLiteral(" - ") + profile.brkrProfileName, [self, target, profile] {
            // deleteBroker() runs only when chooser and section still exist, and the cleanup below
            // only when the store has agreed.
            if (!self || !target || !self->stored(self->store()->deleteBroker(profile)))
                return;
            listOf(target)->removeProfile(profile.brkrProfileName);
            // Recent topics are looked up by profile name alone, so leftovers would turn up in the
            // menu of a new profile given the same name.
            LastAccessPreferences(profile.brkrProfileName).removeIt();
            self->notifyMainTableFrame();
        });
}
