/*
 * Shows the stored broker groups as foldable sections, each holding the list of its profiles.
 * Picking a profile clears the other lists, so the panel has one selection, and stores group and
 * profile in the preferences, from which the constructor and setSelection() read them back. Menus
 * and the adding of profiles are passed to one commands object shared by all panels; until
 * setCommands() installs it, these requests do nothing. A new group's section is added here first,
 * and the owner is then told through a queued event to rebuild its dock.
 */
#include "chooser/BrkrGroupPanel.h"

#include "chooser/BrkrJList.h"
#include "chooser/ChooserCommands.h"
#include "chooser/DockNameCheck.h"
#include "chooser/DockPrompts.h"
#include "chooser/FP_MouseHandler.h"
#include "chooser/JL_MouseHandler.h"
#include "chooser/MTFAbstract.h"
#include "db/BrokerInfoDB.h"
#include "db/BrokerStoreCheck.h"
#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/foldingpanels/FoldTitle.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {
// Shared by all panels and not owned here: whoever installs it must keep it alive or set it back
// to null.
ChooserCommands* installedCommands = nullptr;
} // namespace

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
    // Plain string order puts capitals first: "Zoo" comes before "alpha".
    std::sort(names.begin(), names.end());
    const QString remembered = mqttPrefs_.getLastAccessFoldPanel();
    for (const QString& name : names) {
        FoldPanel* fp = buildSection(name, new BrkrJList(biDB, name, maxWidth));
        // Only the group used last starts open, and case is ignored: a remembered "test" opens
        // "Test". If nothing matches, all sections start folded.
        fp->setFolded(name.compare(remembered, Qt::CaseInsensitive) != 0);
        foldcontainer->addFoldPanel(fp);
    }
}

void BrkrGroupPanel::setCommands(ChooserCommands* commands) {
    installedCommands = commands;
}

ChooserCommands* BrkrGroupPanel::commands() {
    return installedCommands;
}

MTFAbstract* BrkrGroupPanel::owner() const {
    return myParent;
}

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

BrkrJList* BrkrGroupPanel::listOf(FoldPanel* section) {
    // Null when the section's content is not a profile list.
    return qobject_cast<BrkrJList*>(section->getContent());
}

// Returns the first section whose title matches, or null, so callers must test the result.
FoldPanel* BrkrGroupPanel::section(const QString& title, Qt::CaseSensitivity cs) const {
    for (FoldPanel* fp : foldcontainer->getFoldPanels())
        if (titleOf(fp).compare(title, cs) == 0)
            return fp;
    return nullptr;
}

// Rebuilt like the chooser's own sections, at the width the design gives them (155).
FoldPanel* BrkrGroupPanel::addStoredSection(const QString& name) {
    FoldPanel* fp = buildSection(name, new BrkrJList(biDB, name, DEFAULT_MAX_WIDTH));
    // Sections already exist here, so the new one is sorted in; the constructor can simply append
    // because its names are sorted beforehand.
    foldcontainer->addFoldPanelToBeSorted(fp);
    return fp;
}

void BrkrGroupPanel::removeSection(FoldPanel* section) {
    foldcontainer->removeFoldPanel(section);
    // Deleted later because the request may come from a handler of this very section, which must
    // be able to return first.
    section->deleteLater();
}

void BrkrGroupPanel::notifyMainTableFrame() {
    if (!myParent)
        return;
    // The call is queued, so owner and panel may both be gone when it runs. Guarded pointers make
    // that visible: without an owner nothing is sent, and a vanished panel leaves the event's
    // source null.
    QPointer<MTFAbstract> owner = myParent;
    QPointer<QObject> source = this;
    QMetaObject::invokeMethod(
        owner,
        [owner, source] {
            if (owner)
                owner->actionPerformed(ActionEvent(source, QString::fromLatin1(CmdsConstants::RebuildBrkrDock)));
        },
        Qt::QueuedConnection);
}

// Hands ok back unchanged, so a caller can wrap a store call in it and branch on the result. The
// refusal reason, if there is one, follows on a line of its own.
bool BrkrGroupPanel::stored(bool ok) {
    if (!ok) {
        const QString reason = refusalReason();
        DockPrompts::error(myParent, text("popup.storerefused") + (reason.isEmpty() ? QString() : u'\n' + reason),
                           text("popup.error"));
    }
    return ok;
}

QString BrkrGroupPanel::refusalReason() const {
    if (!biDB)
        return QString();
    // A read-only store is reported as such, ahead of whatever error was recorded last.
    if (biDB->isReadOnly())
        return BrokerStoreCheck::describe(*labels, BrokerStoreCheck::Problem::ReadOnly, biDB->getDbURL());
    return biDB->lastError();
}

// Returns normally when no reason is known, so a caller cannot take its return as proof of
// success.
void BrkrGroupPanel::throwRefusalReason() const {
    const QString reason = refusalReason();
    if (!reason.isEmpty())
        throw std::runtime_error(reason.toStdString());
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

// The first section with a selected profile is enough, because profilePicked() clears the
// selection in the others.
FoldPanel* BrkrGroupPanel::getSelectedFoldPanel() const {
    for (FoldPanel* fp : foldcontainer->getFoldPanels())
        if (BrkrJList* list = listOf(fp); list && list->selectedProfile())
            return fp;
    return nullptr;
}

std::optional<BrokerProfileObject> BrkrGroupPanel::getSelectedBPO() const {
    FoldPanel* fp = getSelectedFoldPanel();
    // A section returned above has a list, so listOf() needs no null test here.
    return fp ? listOf(fp)->selectedProfile() : std::nullopt;
}

bool BrkrGroupPanel::isBPOSelected() const {
    return getSelectedFoldPanel() != nullptr;
}

void BrkrGroupPanel::setSelection() {
    FoldPanel* fp = section(mqttPrefs_.getLastAccessFoldPanel());
    const QString name = mqttPrefs_.getLastAccessedBrokerProfile();
    // A remembered group that no longer exists, or an empty profile name, leaves the selection as
    // it is.
    if (fp && !name.isEmpty())
        listOf(fp)->selectProfile(name);
}

void BrkrGroupPanel::remember(FoldPanel* fp, const QString& profileName) {
    // Both values belong together: setSelection() looks for the profile only inside the remembered
    // group.
    mqttPrefs_.setLastAccessedBrokerProfile(profileName);
    mqttPrefs_.setLastAccessFoldPanel(titleOf(fp));
}

void BrkrGroupPanel::profilePicked(FoldPanel* fp) {
    BrkrJList* list = listOf(fp);
    for (FoldPanel* other : foldcontainer->getFoldPanels())
        if (other != fp)
            listOf(other)->clearSelection();
    // If the list has no selected profile, the remembered one stays.
    if (const auto p = list->selectedProfile())
        remember(fp, p->brkrProfileName);
    // The listener is told only when launchFromMF is false; the remembering above happens in both
    // cases.
    if (!launchFromMF && popupAL)
        popupAL->actionPerformed(ActionEvent(this, QString::fromLatin1(CmdsConstants::BrkrSelectionChanged)));
}

void BrkrGroupPanel::openGroupMenu(FoldPanel* fp, const QPoint& globalPos) {
    if (installedCommands)
        installedCommands->openGroupMenu(*this, fp, globalPos);
}

void BrkrGroupPanel::openProfileMenu(FoldPanel* fp, const QPoint& globalPos) {
    if (installedCommands)
        installedCommands->openProfileMenu(*this, fp, globalPos);
}

void BrkrGroupPanel::addBrokerProfile(bool) {
    if (installedCommands)
        installedCommands->addBrokerProfile(*this);
}

// The same check serves groups and profiles, and isGroup chooses which kind of name is tested. It
// needs a store, so biDB must be set.
bool BrkrGroupPanel::nameAccepted(const QString& name, const char* emptyKey, const char* takenKey, bool isGroup) {
    return DockNameCheck::accepted(*biDB, *labels, myParent, name, emptyKey, takenKey,
                                   isGroup ? DockNameCheck::Kind::Group : DockNameCheck::Kind::Profile);
}

void BrkrGroupPanel::addGroup(const QString& name) {
    // A new group has no profiles yet, so its list is built from the width alone, without store or
    // group name.
    FoldPanel* fp = buildSection(name, new BrkrJList(maxWidth));
    fp->setFolded(true);
    foldcontainer->addFoldPanelToBeSorted(fp);
    // Comes last; being queued, the rebuild starts only after this call has finished with the new
    // section.
    notifyMainTableFrame();
}
