/*
 * Builds one foldable section per stored group and runs the menu and dialog flows that change
 * groups and profiles. The flows write to the store first; when it accepts a group or profile
 * change, the sections and lists are adjusted in place and notifyMainTableFrame() queues a rebuild
 * request to the owner. Prompts and dialogs answer through callbacks, which hold QPointers to the
 * chooser and section and do nothing once these are gone. Picking, adding or opening a profile
 * also records it with its group in the preferences, from which the constructor and setSelection()
 * restore the view.
 */
#include "dock/BrkrGroupPanel.h"
#include "dock/DockNameCheck.h"

#include "app/MTFAbstract.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/BrokerProfileDialog.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "dock/BrkrJList.h"
#include "dock/DockPrompts.h"
#include "dock/FP_MouseHandler.h"
#include "dock/JL_MouseHandler.h"
#include "frames/DiscoverTopicsFrame.h"
#include "images/Anchor.h"
#include "preferences/LastAccessPreferences.h"
#include "tools/utils/SelectForTopicTreeDialog.h"
#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/foldingpanels/FoldTitle.h"
#include "utils/handlers/Logger.h"

#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

BrkrGroupPanel::BrkrGroupPanel(BrokerInfoDB* biDB, MTFAbstract* myParent, bool launchFromMF, ActionListener* popupAL,
                               int maxWidth, const LanguageBundle::Ptr& labels, QWidget* parent)
    : QWidget(parent), myParent(myParent), popupAL(popupAL), biDB(biDB), launchFromMF(launchFromMF),
      foldcontainer(new FoldContainer(this)), maxWidth(maxWidth), labels(labels) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(foldcontainer);
    QStringList names;
    for (const StringIntObject& group : biDB->getGroups())
        names << group.getName();
    // QString compares case-sensitively by code unit here, so "Zeta" is placed before "alpha".
    std::sort(names.begin(), names.end());
    const QString remembered = mqttPrefs.getLastAccessFoldPanel();
    for (const QString& name : names) {
        FoldPanel* fp = buildSection(name, new BrkrJList(biDB, name, maxWidth));
        // The group remembered from last time starts open, and letter case is ignored: with "work"
        // remembered, "Work" is unfolded and "Home" is folded. A remembered name that matches no
        // group leaves every section folded.
        fp->setFolded(name.compare(remembered, Qt::CaseInsensitive) != 0);
        foldcontainer->addFoldPanel(fp);
    }
}

// Sets the title, content and mouse handlers, but leaves folding and insertion to the caller: the
// constructor appends sections in an order it has already sorted, while later ones go through
// addFoldPanelToBeSorted().
FoldPanel* BrkrGroupPanel::buildSection(const QString& name, BrkrJList* list) {
    auto* fp = new FoldPanel(FoldPanel::GRAD_COLOR_GREEN);
    fp->getFoldTitle()->setTitleString(name);
    new JL_MouseHandler(this, fp, list);
    fp->setContent(list);
    fp->addMouseListenerToTitle(new FP_MouseHandler(this, fp));
    return fp;
}

QString BrkrGroupPanel::titleOf(FoldPanel* section) {
    return section->getFoldTitle()->getTitleString();
}

// Answers null when the content is not a BrkrJList. clearSelection() and getSelectedFoldPanel()
// test for that; the other callers rely on buildSection() having put a list there. The section
// itself must not be null.
BrkrJList* BrkrGroupPanel::listOf(FoldPanel* section) {
    return qobject_cast<BrkrJList*>(section->getContent());
}

// Answers the first match in container order, or null. By default the match is exact, so "work"
// does not find "Work"; deleteGroup() asks for a case-blind match to find the default group
// however it is written.
FoldPanel* BrkrGroupPanel::section(const QString& title, Qt::CaseSensitivity cs) const {
    for (FoldPanel* fp : foldcontainer->getFoldPanels())
        if (titleOf(fp).compare(title, cs) == 0)
            return fp;
    return nullptr;
}

void BrkrGroupPanel::notifyMainTableFrame() {
    if (!myParent)
        return;
    // Both pointers are guarded because the call runs later, from the event loop. With the owner
    // as context, Qt drops the call if the owner dies first, and a chooser deleted in the meantime
    // leaves source null instead of dangling.
    QPointer<MTFAbstract> owner = myParent;
    QPointer<QObject> source = this;
    QMetaObject::invokeMethod(
        owner,
        [owner, source] {
            if (owner)
                owner->actionPerformed(ActionEvent(source, QStringLiteral("RebuildBrkrDock")));
        },
        Qt::QueuedConnection);
}

// Passes the store's answer through and shows the refusal box on false, so that a caller can check
// and return early in one expression. The save handlers of the add and edit dialogs do not use it;
// they hand false back to the dialog.
bool BrkrGroupPanel::stored(bool ok) {
    if (!ok)
        DockPrompts::error(myParent, text("popup.storerefused"), text("popup.error"));
    return ok;
}

void BrkrGroupPanel::clearSelection() {
    for (FoldPanel* fp : foldcontainer->getFoldPanels())
        if (BrkrJList* list = listOf(fp))
            list->clearSelection();
}

QStringList BrkrGroupPanel::getFoldPanelTitles() const {
    QStringList titles;
    for (FoldPanel* fp : foldcontainer->getFoldPanels())
        titles << titleOf(fp);
    return titles;
}

int BrkrGroupPanel::getFoldPanelsCount() const {
    return foldcontainer->getCount();
}

// The selection lives in the lists and is not cached here, so each list is asked in turn.
// profilePicked() clears the other lists; if two were selected all the same, the first in
// container order would win.
FoldPanel* BrkrGroupPanel::getSelectedFoldPanel() const {
    for (FoldPanel* fp : foldcontainer->getFoldPanels())
        if (BrkrJList* list = listOf(fp); list && list->selectedProfile())
            return fp;
    return nullptr;
}

std::optional<BrokerProfileObject> BrkrGroupPanel::getSelectedBPO() const {
    FoldPanel* fp = getSelectedFoldPanel();
    return fp ? listOf(fp)->selectedProfile() : std::nullopt;
}

bool BrkrGroupPanel::isBPOSelected() const {
    return getSelectedFoldPanel() != nullptr;
}

// Does nothing when the remembered group has no section with exactly that title, or when no
// profile name was remembered.
void BrkrGroupPanel::setSelection() {
    FoldPanel* fp = section(mqttPrefs.getLastAccessFoldPanel());
    const QString name = mqttPrefs.getLastAccessedBrokerProfile();
    if (fp && !name.isEmpty())
        listOf(fp)->selectProfile(name);
}

// Profile and group are saved as a pair, because setSelection() needs both to find the entry
// again.
void BrkrGroupPanel::remember(FoldPanel* fp, const QString& profileName) {
    mqttPrefs.setLastAccessedBrokerProfile(profileName);
    mqttPrefs.setLastAccessFoldPanel(titleOf(fp));
}

void BrkrGroupPanel::profilePicked(FoldPanel* fp) {
    BrkrJList* list = listOf(fp);
    // Each list keeps its own selection, so a pick in one has to clear the others. Otherwise
    // getSelectedFoldPanel() could answer an earlier section than the one just picked.
    for (FoldPanel* other : foldcontainer->getFoldPanels())
        if (other != fp)
            listOf(other)->clearSelection();
    // When nothing is selected, the last remembered profile is kept, yet the listener below is
    // still told.
    if (const auto p = list->selectedProfile())
        remember(fp, p->brkrProfileName);
    // popupAL is a plain pointer, unlike myParent, so it must be null or outlive the chooser.
    if (!launchFromMF && popupAL)
        popupAL->actionPerformed(ActionEvent(this, QStringLiteral("BrkrSelectionChanged")));
}

// The caller supplies the two message keys, so one check can word its refusal differently for
// adding and for renaming; isGroup decides which Kind of name is checked.
bool BrkrGroupPanel::nameAccepted(const QString& name, const char* emptyKey, const char* takenKey, bool isGroup) {
    return DockNameCheck::accepted(*biDB, *labels, myParent, name, emptyKey, takenKey,
                                   isGroup ? DockNameCheck::Kind::Group : DockNameCheck::Kind::Profile);
}

// ---- groups

void BrkrGroupPanel::addGroup(const QString& name) {
    // Only shows the group: the caller must have stored it before, as AddGroup::confirm() does.
    // The list is made without store or group name, since a group just created has no profiles to
    // read.
    FoldPanel* fp = buildSection(name, new BrkrJList(maxWidth));
    fp->setFolded(true);
    foldcontainer->addFoldPanelToBeSorted(fp);
    notifyMainTableFrame();
}

void BrkrGroupPanel::addBrokerProfile(bool) {
    const QStringList titles = getFoldPanelTitles();
    // A profile is filed under a group, so without sections there is nothing to choose from and no
    // prompt appears.
    if (titles.isEmpty())
        return;
    const QString prompt = text("popup.selectgroupfornewbrkr");
    DockPrompts::askText(myParent, prompt, prompt, titles, [self = QPointer(this)](const QString& choice) {
        if (!self)
            return;
        Logger::log(QStringLiteral("getText=") + choice);
        // The section is looked up when the answer arrives, not held from before. A choice whose
        // section has been renamed or removed in the meantime is not found, and nothing is added.
        if (FoldPanel* fp = self->section(choice))
            self->handleAddBrokerProfile(fp);
    });
}

QMenu* BrkrGroupPanel::buildGroupMenu(FoldPanel* fp) {
    auto* menu = new QMenu(this);
    // The menu deletes itself on closing, so every opening needs a freshly built one, and the
    // enabled state set below holds for that opening.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = this;
    // act itself uses locals by reference and must not outlive this function. The connected lambda
    // fires after the return, so it copies self, target and run; its test of self also covers the
    // raw this captured by the run functions.
    auto act = [&](const char* key, const char* icon, const char* command, std::function<void(FoldPanel*)> run) {
        QAction* a = menu->addAction(Anchor::getIcon(QLatin1String(icon)), dots(key));
        a->setData(QLatin1String(command));
        connect(a, &QAction::triggered, this, [self, target, run] {
            if (self && target)
                run(target);
        });
        return a;
    };
    act("menu.addbrkr", "images/16/chart-organisation-add.png", "AddQMgr",
        [this](FoldPanel* p) { handleAddBrokerProfile(p); });
    menu->addSeparator();
    act("menu.renamegroup", "images/16/pyrenamer.png", "RenameGroup", [this](FoldPanel* p) { renameGroup(p); });
    QAction* del = act("menu.deletegroup", "images/16/dialog-cancel-4.png", "DeleteGroup",
                       [this](FoldPanel* p) { deleteGroup(p); });
    const bool isDefault = titleOf(fp).compare(QLatin1String(DEFAULT_GROUP_NAME), Qt::CaseInsensitive) == 0;
    // Deleting a group moves its profiles to the default group, so that group cannot be deleted
    // while it holds some itself. With three profiles in "Default" the entry is disabled; with
    // none, or for a group such as "Work", it is enabled.
    del->setEnabled(!(isDefault && listOf(fp)->model()->getSize() > 0));
    menu->setLayoutDirection(layoutDirection());
    return menu;
}

void BrkrGroupPanel::openGroupMenu(FoldPanel* fp, const QPoint& globalPos) {
    buildGroupMenu(fp)->popup(globalPos);
}

// Two steps chained by callbacks: the name prompt and, for an accepted name, the dialog whose save
// handler does the storing. Nothing is written before that save, so giving up at either step
// leaves the store as it was.
void BrkrGroupPanel::handleAddBrokerProfile(FoldPanel* fp) {
    Logger::log(QStringLiteral("AddQueueManagerCmd"));
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = this;
    DockPrompts::askText(
        myParent, text("popup.newbrokerprofilenamequestion"), text("dialog.newbrokerprofile"), {},
        [self, target](const QString& name) {
            // The order of the operands matters: self is tested before nameAccepted() is called
            // through it.
            if (!self || !target ||
                !self->nameAccepted(name, "popup.specifynewcbrokerprofilename", "popup.uniquebrokerprofile", false))
                return;
            auto* d = new BrokerProfileDialog(self->labels, self->myParent);
            d->setAttribute(Qt::WA_DeleteOnClose);
            d->setCreateBrokerProfile(true);
            d->setBrokerProfileName(name);
            d->setBrokerProfileValues(BrokerProfileObject());
            d->setSaveHandler([self, target, name, d](BrokerProfileObject& p) {
                if (!self || !target)
                    return false;
                // The name that passed the check replaces whatever the dialog left in p, so no
                // unchecked name is stored.
                p.brkrProfileName = name;
                // On refusal the list and the preferences are still untouched, and the dialog is
                // not scheduled for deletion.
                if (!self->biDB->addBroker(p, titleOf(target)))
                    return false;
                listOf(target)->addProfile(p);
                // Selecting by name needs the entry in the list, so this has to follow
                // addProfile().
                listOf(target)->selectProfile(name);
                self->remember(target, name);
                self->notifyMainTableFrame();
                // The dialog's own save handler is still running here, so the deletion is put off
                // until control is back in the event loop.
                d->deleteLater();
                return true;
            });
            d->setWindowModality(Qt::WindowModal);
            d->show();
        });
}

void BrkrGroupPanel::renameGroup(FoldPanel* fp) {
    // Taken before the prompt, because the store is given the old name to find the group when the
    // answer comes.
    const QString oldName = titleOf(fp);
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = this;
    DockPrompts::askText(
        myParent, text("popup.renamegroupnamequestion"), text("popup.renamegroupnametitle"), {},
        [self, target, oldName](const QString& name) {
            if (!self || !target ||
                !self->nameAccepted(name, "popup.specifyrenamegroupname", "popup.uniquegroupname", true))
                return;
            if (!self->stored(self->biDB->renameGroup(oldName, name)))
                return;
            // The list and its profiles stay as they are, and the section is not moved within the
            // container even if the new name sorts elsewhere. A newly built chooser sorts its
            // names again.
            target->getFoldTitle()->setTitleString(name);
            self->notifyMainTableFrame();
        });
}

// Keeps the profiles when their group goes. Deleting "Work" with two profiles while no default
// group is stored creates "default", moves both profiles, shows them in a new section and then
// deletes "Work". The order matters: the profiles must have left the group before it is deleted,
// and a refused step ends the flow there. An empty group goes straight to the deletion.
void BrkrGroupPanel::deleteGroup(FoldPanel* fp) {
    Logger::log(QStringLiteral("DeleteGroupCmd"));
    const QString name = titleOf(fp);
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = this;
    DockPrompts::confirm(myParent, text("popup.confirmdelete") + QLatin1Char('\n') + text("popup.noundofunction"),
                         text("popup.delete") + QStringLiteral(" - ") + name, [self, target, name] {
                             if (!self || !target)
                                 return;
                             // Read after the confirmation, so profiles added or removed while the
                             // box was open are taken into account.
                             const QList<BrokerProfileObject> profiles = listOf(target)->model()->elements();
                             const QString def = QLatin1String(DEFAULT_GROUP_NAME);
                             if (!profiles.isEmpty()) {
                                 // A negative id means that the store does not have the group yet.
                                 if (self->biDB->getGroupId(def) < 0 &&
                                     !self->stored(self->biDB->addGroup(def).has_value()))
                                     return;
                                 if (!self->stored(self->biDB->moveBrokersToNewGroup(name, def)))
                                     return;
                                 if (FoldPanel* defaultFp = self->section(def, Qt::CaseInsensitive)) {
                                     for (const BrokerProfileObject& p : profiles)
                                         listOf(defaultFp)->addProfile(p);
                                 } else {
                                     // This list is built after the move and, like those in the
                                     // constructor, from the store and the group name, so the
                                     // profiles are not added one by one as in the branch above.
                                     self->foldcontainer->addFoldPanelToBeSorted(
                                         self->buildSection(def, new BrkrJList(self->biDB, def, DEFAULT_MAX_WIDTH)));
                                 }
                             }
                             if (!self->stored(self->biDB->deleteGroup(name)))
                                 return;
                             // The section leaves the container first and is then deleted from the
                             // event loop, so the pointer stays usable until this handler ends.
                             self->foldcontainer->removeFoldPanel(target);
                             target->deleteLater();
                             self->notifyMainTableFrame();
                         });
}

// ---- profiles

QMenu* BrkrGroupPanel::buildProfileMenu(FoldPanel* fp, const BrokerProfileObject& profile) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Every entry acts on the profile under the menu when it opened.
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = this;
    // Wraps an action so that it runs only while chooser and section both exist. The actions below
    // capture a raw this and depend on that test. The pointers are copied into the inner lambda
    // because it is called long after this function has returned.
    auto guarded = [self, target](std::function<void(FoldPanel*)> run) {
        return [self, target, run] {
            if (self && target)
                run(target);
        };
    };
    auto act = [&](QMenu* into, const QString& label, const char* icon, const QString& command,
                   std::function<void(FoldPanel*)> run) {
        QAction* a = into->addAction(Anchor::getIcon(QLatin1String(icon)), label);
        // The command is kept as data beside the visible label, so an entry can be recognised
        // without its translated text.
        a->setData(command);
        connect(a, &QAction::triggered, this, guarded(std::move(run)));
        return a;
    };
    if (launchFromMF) {
        QMenu* open = menu->addMenu(Anchor::getIcon(QStringLiteral("images/16/opentopic.png")), text("menu.opentopic"));
        for (const auto& slot : LastAccessPreferences(profile.brkrProfileName).getLastAccessedTopics()) {
            // The recent list may contain empty slots, which get no entry: three slots with the
            // middle one empty give two entries.
            if (!slot)
                continue;
            // Copied, because the entry is chosen after this loop and its list are gone.
            const OpenTopicAttributes ota = *slot;
            act(open, ota.toString(), "images/16/topic.png", ota.toString(), [this, profile, ota](FoldPanel* p) {
                remember(p, profile.brkrProfileName);
                if (myParent)
                    myParent->openTopic(profile, ota, true, true);
            });
        }
        menu->addSeparator();
        act(menu, dots("menu.listdiscoveredtopics"), "images/16/listtopic.png", QStringLiteral("ListDiscoveredTopics"),
            [this, profile](FoldPanel* p) { listDiscoveredTopics(p, profile); });
        menu->addSeparator();
    }
    act(menu, dots("menu.discovertopics"), "images/16/discover_green.png", QStringLiteral("DiscoverTopics"),
        [](FoldPanel*) { (new DiscoverTopicsFrame)->handleStartButton(); });
    act(menu, dots("menu.organizediscoveredtopics"), "images/16/organizetopics.png",
        QStringLiteral("OrganizeDiscoveredTopics"), [this, profile](FoldPanel*) { organizeDiscoveredTopics(profile); });
    menu->addSeparator();
    act(menu, dots("menu.properties"), "images/16/edit-2.png", QStringLiteral("Edit"),
        [this, profile](FoldPanel* p) { editProfile(p, profile); });
    menu->addSeparator();
    act(menu, dots("button.rename"), "images/16/pyrenamer.png", QStringLiteral("Rename"),
        [this, profile](FoldPanel* p) { renameProfile(p, profile); });
    QMenu* moveTo = menu->addMenu(Anchor::getIcon(QStringLiteral("images/16/right_arrow.gif")), text("button.moveto"));
    // The profile's own group is left out, so with a single group the submenu is empty. The target
    // is captured by title, which moveProfile() looks up again; if no section carries it by then,
    // nothing is moved.
    for (FoldPanel* other : foldcontainer->getFoldPanels())
        if (other != fp) {
            const QString group = titleOf(other);
            act(moveTo, group, "images/16/group.png", group,
                [this, profile, group](FoldPanel* p) { moveProfile(p, profile, group); });
        }
    act(menu, dots("button.delete"), "images/16/dialog-cancel-4.png", QStringLiteral("Delete"),
        [this, profile](FoldPanel* p) { deleteProfile(p, profile); });
    menu->setLayoutDirection(layoutDirection());
    return menu;
}

void BrkrGroupPanel::openProfileMenu(FoldPanel* fp, const QPoint& globalPos) {
    const auto profile = listOf(fp)->selectedProfile();
    // Without a selected row no menu appears, so the row has to be selected before this call.
    if (profile)
        buildProfileMenu(fp, *profile)->popup(globalPos);
}

// Both answers of the list open the chosen topic in the owner, remembered, tab not brought to front.
class BrkrGroupPanel::OpenFromList : public ActionListener {
public:
    OpenFromList(BrkrGroupPanel* chooser, FoldPanel* fp, const BrokerProfileObject& profile,
                 ListOfDiscoveredTopicsDialog* dialog)
        : chooser_(chooser), fp_(fp), profile_(profile), dialog_(dialog) {}
    void actionPerformed(const ActionEvent& event) override {
        if (!chooser_ || !fp_ || !dialog_)
            return;
        // For COMMAND the topic is read from the dialog and trimmed. Any other command is itself
        // the topic and is used unchanged: the command "home/lamp" opens "home/lamp".
        const QString topic = event.getActionCommand() == QLatin1String(ListOfDiscoveredTopicsDialog::COMMAND)
                                  ? dialog_->getTopicString().trimmed()
                                  : event.getActionCommand();
        const MQTTPreferences prefs;
        // Recorded before the owner is tested, so the profile is remembered even when there is no
        // owner left to open the topic.
        chooser_->remember(fp_, profile_.brkrProfileName);
        if (chooser_->myParent)
            chooser_->myParent->openTopic(profile_,
                                          OpenTopicAttributes(topic, profile_.brkrProfileName, profile_.brkrID,
                                                              prefs.getTopicQoS(), prefs.isTopicRetained()),
                                          true, false);
    }

private:
    QPointer<BrkrGroupPanel> chooser_;
    QPointer<FoldPanel> fp_;
    BrokerProfileObject profile_;
    QPointer<ListOfDiscoveredTopicsDialog> dialog_;
};

ListOfDiscoveredTopicsDialog* BrkrGroupPanel::listDiscoveredTopics(FoldPanel* fp, const BrokerProfileObject& profile) {
    const QStringList topics = biDB->getDiscoveredTopics(profile.brkrID, QStringLiteral("*"));
    auto* d = new ListOfDiscoveredTopicsDialog(labels, myParent);
    auto* listener = new OpenFromList(this, fp, profile, d);
    // The listener lives as long as the dialog.
    connect(d, &QObject::destroyed, [listener] { delete listener; });
    d->setAttribute(Qt::WA_DeleteOnClose);
    // One listener serves both callbacks; its actionPerformed() tells them apart by the command.
    d->setCallBackListener(listener);
    d->setCallBackListenerForMFT_OQ(listener);
    d->setTopicStrings(topics);
    d->setWindowModality(Qt::WindowModal);
    d->show();
    if (topics.isEmpty())
        d->warnTableIsEmpty();
    return d;
}

// Replaces the profile's stored topics with the saved list.
class BrkrGroupPanel::UpdateDB : public ActionListener {
public:
    UpdateDB(BrkrGroupPanel* chooser, const BrokerProfileObject& profile, OrganizeDiscoveredTopicsDialog* dialog)
        : chooser_(chooser), profile_(profile), dialog_(dialog) {}
    void actionPerformed(const ActionEvent&) override {
        // Without a topic list nothing is written. A negative result counts as a refusal, so a
        // save that returns 0 is accepted.
        if (chooser_ && dialog_ && dialog_->getTopicStrings())
            chooser_->stored(chooser_->biDB->saveAllDiscoveredTopics(profile_.brkrID, *dialog_->getTopicStrings()) >=
                             0);
        // The dialog goes even after a refused save. Its destroyed signal deletes this listener,
        // so an immediate delete here would destroy the object whose method is running;
        // deleteLater() avoids that.
        if (dialog_)
            dialog_->deleteLater();
    }

private:
    QPointer<BrkrGroupPanel> chooser_;
    BrokerProfileObject profile_;
    QPointer<OrganizeDiscoveredTopicsDialog> dialog_;
};

OrganizeDiscoveredTopicsDialog* BrkrGroupPanel::organizeDiscoveredTopics(const BrokerProfileObject& profile) {
    auto* d = new OrganizeDiscoveredTopicsDialog(labels, myParent, text("menu.organizediscoveredtopics"));
    auto* listener = new UpdateDB(this, profile, d);
    connect(d, &QObject::destroyed, [listener] { delete listener; });
    d->setBrokerProfileParameters(profile);
    d->setTopicStrings(biDB->getDiscoveredTopics(profile.brkrID, QStringLiteral("*")), false);
    d->setCallBackListener(listener);
    d->setWindowModality(Qt::WindowModal);
    d->show();
    return d;
}

void BrkrGroupPanel::editProfile(FoldPanel* fp, const BrokerProfileObject& profile) {
    auto* d = new BrokerProfileDialog(labels, myParent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setCreateBrokerProfile(false);
    d->setBrokerProfileName(profile.brkrProfileName);
    // The stored row, not the copy in the list: it may have changed since the list was read.
    d->setBrokerProfileValues(biDB->getBroker(profile.brkrProfileName).value_or(profile));
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = this;
    // The profile as it was on opening is kept in old: its name finds the list entry to replace
    // and its id is put back into p before the update.
    d->setSaveHandler([self, target, d, old = profile](BrokerProfileObject& p) {
        if (!self || !target)
            return false;
        p.brkrID = old.brkrID;
        if (!self->biDB->updateBroker(p))
            return false;
        // The entry is replaced by removal and insertion, and removed under the old name, since
        // that is what the list still holds.
        listOf(target)->removeProfile(old.brkrProfileName);
        listOf(target)->addProfile(p);
        self->notifyMainTableFrame();
        d->deleteLater();
        return true;
    });
    d->setWindowModality(Qt::WindowModal);
    d->show();
}

// Both lists are read before removeIt(), which discards them. The removal also precedes the
// writing, so if both names led to the same entry, the lists just written would not be wiped.
void BrkrGroupPanel::moveRecentTopics(const QString& oldName, const QString& newName) {
    const LastAccessPreferences from(oldName);
    const auto topics = from.getLastAccessedTopics();
    const auto subscriptions = from.getLastAccessedSubscriptions();
    from.removeIt();
    const LastAccessPreferences to(newName);
    to.setLastAccessedTopics(topics);
    to.setLastAccessedSubscriptions(subscriptions);
}

void BrkrGroupPanel::renameProfile(FoldPanel* fp, const BrokerProfileObject& profile) {
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = this;
    DockPrompts::askText(
        myParent, text("popup.renamebrokerprofilenamequestion"), text("popup.renamebrokerprofilenametitle"), {},
        [self, target, profile](const QString& name) {
            if (!self || !target ||
                !self->nameAccepted(name, "popup.specifyrenamecommprofilename", "popup.uniquecommprofile", false))
                return;
            // The copy keeps the id and settings and differs only in its name, so the old name is
            // passed to renameBroker() separately.
            BrokerProfileObject renamed = profile;
            renamed.brkrProfileName = name;
            if (!self->stored(self->biDB->renameBroker(profile.brkrProfileName, renamed)))
                return;
            listOf(target)->removeProfile(profile.brkrProfileName);
            listOf(target)->addProfile(renamed);
            // Recent topics are kept under the profile's name and have to follow the rename, or
            // the menu would find none under the new name. This waits until the store has accepted
            // the rename.
            self->moveRecentTopics(profile.brkrProfileName, name);
            self->notifyMainTableFrame();
        });
}

// There is no prompt, so plain pointers are enough. A title without a section ends the call before
// the store is touched and without a message; a refusal by the store is shown.
void BrkrGroupPanel::moveProfile(FoldPanel* fp, const BrokerProfileObject& profile, const QString& group) {
    FoldPanel* to = section(group);
    if (!to || !stored(biDB->moveBrokerToNewGroup(profile, titleOf(fp), group)))
        return;
    listOf(fp)->removeProfile(profile.brkrProfileName);
    listOf(to)->addProfile(profile);
    notifyMainTableFrame();
}

void BrkrGroupPanel::deleteProfile(FoldPanel* fp, const BrokerProfileObject& profile) {
    QPointer<FoldPanel> target = fp;
    QPointer<BrkrGroupPanel> self = this;
    DockPrompts::confirm(myParent, text("popup.confirmdelete") + QLatin1Char('\n') + text("popup.noundofunction"),
                         text("popup.delete") + QStringLiteral(" - ") + profile.brkrProfileName,
                         [self, target, profile] {
                             if (!self || !target || !self->stored(self->biDB->deleteBroker(profile)))
                                 return;
                             listOf(target)->removeProfile(profile.brkrProfileName);
                             // Otherwise a later profile of the same name would inherit these
                             // recent topics in its menu.
                             LastAccessPreferences(profile.brkrProfileName).removeIt();
                             self->notifyMainTableFrame();
                         });
}
