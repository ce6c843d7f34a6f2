// Open and List of the Open Topic dialog: the checks, what is remembered, and the discovered-topics list.
#include "dialogs/OpenTopicDialog.h"

#include "chooser/BrkrGroupPanel.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "mqtt/hdrs/TopicFilterCheck.h"
#include "preferences/LastAccessPreferences.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCheckBox>
#include <QComboBox>

namespace {
// One more than the places kept, because the opened topic or chosen mask may turn up again in its
// list and be skipped there.
constexpr int LOOKED_AT = LastAccessPreferences::PLACES + 1;
}

// All checks come before anything is remembered, so a refusal saves no preferences and leaves the
// dialog open.
bool OpenTopicDialog::handleOpenButton() {
    // The result can be ignored, since the test below catches an empty field.
    commitTypedTopic();
    const int index = topicStringList_CB->currentIndex();
    // Both tests are needed: the user can empty the text while an old entry is still the current
    // one.
    if (index < 0 || topicStringList_CB->currentText().trimmed().isEmpty()) {
        warn(text("popup.specifytopicstring"), "popup.error", StandardBoxes::ERROR_MESSAGE);
        return false;
    }
    // The list entry itself takes the form's QoS and flag.
    OpenTopicAttributes entry = topicStringList_CB->itemData(index).value<OpenTopicAttributes>();
    entry.setQoS(qos_CB->currentIndex());
    entry.setRetained(retained_CB->isChecked());
    topicStringList_CB->setItemData(index, QVariant::fromValue(entry));
    ota = entry;
    const auto chosen = bgp->getSelectedBPO();
    if (!chosen) {
        warn(text("popup.selectbrokerprofile"), "popup.warning", StandardBoxes::INFORMATION_MESSAGE);
        return false;
    }
    if (refuseTopic(ota.getTopicString()))
        return false;
    const auto profile = storedProfile(*chosen, ota.getTopicString());
    if (!profile)
        return false;
    bpo = profile;
    // The entry may carry another profile's name or the id 0 of a typed topic, so both are
    // replaced by what the store answered.
    ota.setBrkrProfileName(bpo->brkrProfileName);
    ota.setBrkrId(bpo->brkrID);
    // Both saves read the form, and the second also needs bpo and the corrected ota, so they stand
    // after the checks.
    saveMaskPreferences();
    saveDialogPreferences();
    dialogCleanUp();
    // The caller is told last, when the dialog is cleaned up and the topic and profile it will ask
    // for are complete.
    if (al)
        al->actionPerformed(ActionEvent(this, QLatin1String(COMMAND)));
    return true;
}

bool OpenTopicDialog::refuseTopic(const QString& topic) {
    // Each problem has to set a key, because the message below is built from it. A new Problem
    // value therefore needs its own case here.
    const char* key = nullptr;
    switch (TopicFilterCheck::check(topic)) {
    case TopicFilterCheck::Problem::None:
        return false;
    case TopicFilterCheck::Problem::Empty:
        key = "popup.specifytopicstring";
        break;
    case TopicFilterCheck::Problem::TooLong:
        key = "popup.topicfilter.toolong";
        break;
    case TopicFilterCheck::Problem::NulCharacter:
        key = "popup.topicfilter.nul";
        break;
    case TopicFilterCheck::Problem::MultiLevelWildcard:
        key = "popup.topicfilter.multilevel";
        break;
    case TopicFilterCheck::Problem::SingleLevelWildcard:
        key = "popup.topicfilter.singlelevel";
        break;
    }
    warn(labels->format(QLatin1String(key), {topic}), "popup.error", StandardBoxes::ERROR_MESSAGE);
    return true;
}

std::optional<BrokerProfileObject> OpenTopicDialog::storedProfile(const BrokerProfileObject& chosen,
                                                                  const QString& topic) {
    // The lookup goes by profile name, so the result reflects the store at this moment and not the
    // chooser's copy, which may be out of date.
    auto stored = biDB->getBroker(chosen.brkrProfileName);
    if (!stored)
        warn(labels->format(QStringLiteral("popup.topicprofilemissing"), {chosen.brkrProfileName, topic}),
             "popup.error", StandardBoxes::ERROR_MESSAGE);
    return stored;
}

// The opened topic goes first with the QoS and flag it was opened with; the profile's other recent
// topics follow once each, at most ten in all.
void OpenTopicDialog::saveDialogPreferences() {
    const QString profileName = bpo->brkrProfileName;
    LastAccessPreferences::TopicSlots topics{
        OpenTopicAttributes(ota.getTopicString(), profileName, bpo->brkrID, ota.getQoS(), ota.isRetained())};
    // Holds the topic strings already placed. Starting with the opened topic keeps its older entry
    // from being stored a second time.
    QStringList taken{ota.getTopicString()};
    // The list shows another profile's topics only when the pick did not reach it: never store those.
    QList<OpenTopicAttributes> older;
    if (listedProfile_ == profileName)
        older = topicEntries().mid(0, LOOKED_AT);
    else
        for (const auto& slot : LastAccessPreferences(profileName).getLastAccessedTopics())
            if (slot)
                older << *slot;
    // With "a", "b", "c" listed and "b" opened, the stored order becomes "b", "a", "c". Empty
    // strings and repeats take no place.
    for (const OpenTopicAttributes& entry : older) {
        if (static_cast<int>(topics.size()) >= LastAccessPreferences::PLACES)
            break;
        if (entry.getTopicString().isEmpty() || taken.contains(entry.getTopicString()))
            continue;
        taken << entry.getTopicString();
        topics.push_back(entry);
    }
    LastAccessPreferences(profileName).setLastAccessedTopics(topics);

    FoldPanel* section = bgp->getSelectedFoldPanel();
    // Without a selected section the remembered group is used, which then counts as unchanged in
    // the comparison below.
    const QString group = section ? BrkrGroupPanel::titleOf(section) : mqP.getLastAccessFoldPanel();
    Logger::log(MY_NAME, "saveDialogPreferences",
                "getLastAccessedBrokerProfile()=" + mqP.getLastAccessedBrokerProfile());
    Logger::log(MY_NAME, "saveDialogPreferences", "cpp.commProfileName=" + profileName);
    Logger::log(MY_NAME, "saveDialogPreferences", "getLastAccessFoldPanel()=" + mqP.getLastAccessFoldPanel());
    Logger::log(MY_NAME, "saveDialogPreferences", "foldPanelName=" + group);
    // The topics are already stored at this point. Only a changed profile or group is worth
    // writing and having the owner rebuild its dock for.
    if (profileName == mqP.getLastAccessedBrokerProfile() && group == mqP.getLastAccessFoldPanel())
        return;
    // Both values are written before the owner is told, so a rebuild that reads them finds the new
    // choice.
    mqP.setLastAccessedBrokerProfile(profileName);
    mqP.setLastAccessFoldPanel(group);
    // The cast yields null when the parent is gone or is not an ActionListener, and the notice is
    // then left out.
    if (auto* owner = dynamic_cast<ActionListener*>(myParent.data()))
        owner->actionPerformed(ActionEvent(this, QString::fromLatin1(CmdsConstants::RebuildBrkrDock)));
}

// The chosen mask first, then the other masks once each; "*" is never stored (it always comes first).
void OpenTopicDialog::saveMaskPreferences() {
    QStringList masks{filterList_CB->currentText().trimmed()};
    // With "b*" in the field and "*", "a*", "b*" in the list, the result is "b*", "a*": the fixed
    // mask and the repeat are passed over.
    for (int i = 0; i < filterList_CB->count() && i < LOOKED_AT && masks.size() < LOOKED_AT; ++i) {
        const QString mask = filterList_CB->itemText(i);
        if (mask.isEmpty() || mask == QLatin1String(MQTTPreferences::FILTER_FIXED) || masks.contains(mask))
            continue;
        masks << mask;
    }
    mqP.setLastAccessedTopicFilters(masks);
}

bool OpenTopicDialog::handleListButton() {
    const auto chosen = bgp->getSelectedBPO();
    if (!chosen) {
        warn(text("popup.selectbrokerprofile"), "popup.warning", StandardBoxes::INFORMATION_MESSAGE);
        return false;
    }
    // Remembered for the answers that come later from the list window: both Select and a direct
    // open use this profile, not a newer pick.
    bpo = chosen;
    QString mask = filterList_CB->currentText().trimmed();
    if (mask.isEmpty()) {
        // An emptied field gets its remembered masks back, and the search falls back to the fixed
        // mask.
        buildMaskList();
        mask = QLatin1String(MQTTPreferences::FILTER_FIXED);
    }
    // The topics are read before the window is created, so a failing query ends in the error box
    // without leaving a window behind.
    const QStringList topics = biDB->getDiscoveredTopics(bpo->brkrID, mask);
    lodtd = new ListOfDiscoveredTopicsDialog(labels, this);
    // The window deletes itself on closing; lodtd is a QPointer and becomes null with it.
    lodtd->setAttribute(Qt::WA_DeleteOnClose);
    lodtd->setCallBackListener(selectListener());
    // Without a caller for it (the tool windows) the list offers only Select.
    lodtd->setCallBackListenerForMFT_OQ(al_OT_OTLD ? openListener() : nullptr);
    lodtd->setTopicStrings(topics);
    // Qt applies a change of modality only to a hidden window, so this has to precede show().
    lodtd->setWindowModality(Qt::WindowModal);
    lodtd->show();
    if (topics.isEmpty())
        lodtd->warnTableIsEmpty();
    return true;
}

void OpenTopicDialog::selectFromList() {
    if (!lodtd)
        return;
    // The mask counts as used once a topic was taken from its list, even if the user never goes on
    // to Open.
    saveMaskPreferences();
    const QString topic = lodtd->getTopicString().trimmed();
    // A topic from the list starts at QoS 1, not retained. It is not marked as typed, so picking
    // another profile drops it from the list.
    insertTopAndSelect(
        OpenTopicAttributes(topic, bpo ? bpo->brkrProfileName : QString(), bpo ? bpo->brkrID : 0, 1, false));
    // Letting go of the window makes later messages belong to this dialog, even if the window is
    // still visible for a moment.
    lodtd = nullptr;
    topicStringList_CB->setFocus();
}

void OpenTopicDialog::openFromList(const QString& command) {
    const QString topic = command.trimmed();
    // bpo was set when List was pressed; without it there is no profile to open the topic on.
    if (!bpo || refuseTopic(topic))
        return;
    // The profile is read again because it may have been changed or deleted while the list window
    // stood open.
    const auto profile = storedProfile(*bpo, topic);
    if (!profile)
        return;
    bpo = profile;
    topicExist = true;
    // The profile, the flag and these attributes are all set before the listener is called, since
    // it reads them from the dialog. Nothing is added to the recent topics on this path.
    ota = OpenTopicAttributes(topic, bpo->brkrProfileName, bpo->brkrID, 1, false);
    if (al_OT_OTLD)
        al_OT_OTLD->actionPerformed(ActionEvent(this, QLatin1String(COMMAND_FROM_LIST)));
}
