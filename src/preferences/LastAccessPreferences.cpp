/*
 * Stores two short histories for one broker profile, topics and subscriptions, each as numbered
 * entries plus a count. The constructor turns the profile name into a node name, and later calls
 * work inside that node. Writers pack the usable slots to the front and then record how many there
 * are; readers loop up to that count, skip unnamed entries and fill a fixed-size list. An empty
 * history yields a made-up first entry that is returned but not stored.
 */
#include "preferences/LastAccessPreferences.h"

#include "preferences/PreferenceList.h"
#include "preferences/UserPreferences.h"
#include "utils/handlers/Logger.h"

#include <exception>

namespace {

// These lists live in the profile's own node, not in the main node, so they need no place in
// reservedNames.
constexpr const char* TOPICS = "LastAccessedTopic";
constexpr const char* TOPIC_COUNT = "LastAccessedTopicCount";
constexpr const char* SUBSCRIPTIONS = "LastAccessedSubscription";
constexpr const char* SUBSCRIPTION_COUNT = "LastAccessedSubscriptionCount";

} // namespace

LastAccessPreferences::LastAccessPreferences(const QString& brokerProfileName)
    : prefs(UserPreferences::mainNode().node(nodeName(brokerProfileName))) {}

// Profile nodes are children of the main node, so a new key or list there should be added here to
// keep a profile from taking its name. Adding one also changes what nodeName returns for an
// existing profile of exactly that name, whose history would then be looked up under a different
// node. The list is built once, on the first call.
const QStringList& LastAccessPreferences::reservedNames() {
    // Every key and list the preference classes keep in the main node.
    static const QStringList names{
        // program settings
        "SettingsDirectory", "SeparateProcess", "ColumnSize", "ShowBroker", "ShowStatus", "ShowMH", "ShowMP",
        "PositionBroker", "PositionStatus", "PositionMH", "PositionMP", "MainLeftDockWidth", "MainRightDockWidth",
        "AutoScrollTable", "NewMessageAtTop", "WarnOnEmpty", "WrapTextInMsgEdit", "ShowGutterInMsgEdit",
        // MQTT settings
        "TopicQoS", "TopicRetained", "EachMessageSeparateFile", "AppendTrailerText", "TrailerText",
        "TopicBackupNewFile", "HandlingMessageProperties", "BrokerRefreshRate", "MainWindowStatusRefreshRate",
        "ColumnMP", "LastAccessedBrokerProfile", "LastAccessedFoldPanel", "LastAccessedTopicFilter",
        "LastAccessedTopicMask",
        // window settings of the main class
        "MainWindowWidth", "MainWindowHeight", "MainWindowPosX", "MainWindowPosY", "EditWindowWidth",
        "EditWindowHeight", "MainToolbarPosition", "FontFixedWidthSize", "FontVariableWidthSize", "LargeFont", "Locale",
        "DatePattern", "TimePattern", "LastUserDir", "LastReportDir", "BackGroundImageSelection", "UserSelectedImage",
        "RecentFiles",
        // payload-view settings
        "CSVFieldDelimiter", "CSVRecordSeparator", "FIXFieldDelimiter", "FIXRecordSeparator", "CSVUseFirstRow",
        "FIXUseFirstRow"};
    return names;
}

QString LastAccessPreferences::nodeName(const QString& brokerProfileName) {
    return PreferenceNode::escapeName(brokerProfileName, reservedNames());
}

// Reading index i and writing index j are separate so that gaps close up: with three entries
// stored and the second unnamed, places 0 and 1 are filled and 2 to 9 stay null. Since j never
// passes i, writes stay inside the list as long as readCount returns no more than PLACES.
LastAccessPreferences::TopicSlots LastAccessPreferences::getLastAccessedTopics() const {
    TopicSlots out(PLACES);
    const int count = PreferenceList::readCount(prefs, TOPICS, TOPIC_COUNT);
    int j = 0;
    for (int i = 0; i < count; ++i) {
        const PreferenceNode entry = PreferenceList::entry(prefs, TOPICS, i);
        const QString name = entry.get("TopicName", QString());
        if (name.isEmpty())
            continue;
        OpenTopicAttributes ota;
        ota.setTopicString(name);
        // A named entry without a stored QoS gets 0, unlike the made-up entry below, which has 2.
        ota.setQoS(entry.getInt("TopicQoS", 0));
        ota.setRetained(entry.getBoolean("TopicRetained", false));
        out[j++] = ota;
    }
    // Also reached when entries exist but none has a name. The entry has a real name, so passing
    // this result to setLastAccessedTopics would store "test".
    if (j == 0) {
        OpenTopicAttributes ota;
        ota.setTopicString(QStringLiteral("test"));
        ota.setQoS(2);
        ota.setRetained(false);
        out[0] = ota;
    }
    return out;
}

LastAccessPreferences::SubscriptionSlots LastAccessPreferences::getLastAccessedSubscriptions() const {
    SubscriptionSlots out(PLACES);
    const int count = PreferenceList::readCount(prefs, SUBSCRIPTIONS, SUBSCRIPTION_COUNT);
    int j = 0;
    for (int i = 0; i < count; ++i) {
        const PreferenceNode entry = PreferenceList::entry(prefs, SUBSCRIPTIONS, i);
        const QString name = entry.get("SubscriptionName", QString());
        if (name.isEmpty())
            continue;
        OpenSubscriptionAttributes osa;
        osa.setSubscriptionName(name);
        osa.setQoS(entry.getInt("SubscriptionQoS", 0));
        osa.setRetained(entry.getBoolean("SubscriptionRetained", false));
        out[j++] = osa;
    }
    // Place 0 is filled here, not null, so callers can read it without a check. Its empty name
    // makes setLastAccessedSubscriptions skip it, so writing this result back stores no entry.
    if (j == 0) {
        OpenSubscriptionAttributes osa;
        osa.setSubscriptionName(QStringLiteral(""));
        osa.setQoS(0);
        osa.setRetained(false);
        out[0] = osa;
    }
    return out;
}

// Entries are numbered by j, not by slot position, so skipped slots leave no gaps. With twelve
// usable slots the first ten are stored and the rest ignored.
void LastAccessPreferences::setLastAccessedTopics(const TopicSlots& topics) const {
    int j = 0;
    for (const auto& slot : topics) {
        if (j >= PreferenceList::MAX)
            break;
        if (!slot || slot->getTopicString().isEmpty())
            continue;
        const PreferenceNode entry = PreferenceList::entry(prefs, TOPICS, j++);
        entry.put("TopicName", slot->getTopicString());
        entry.putInt("TopicQoS", slot->getQoS());
        entry.putBoolean("TopicRetained", slot->isRetained());
    }
    // The count bounds the next read: after five entries were stored and three are written now,
    // the getter stops after index 2. It comes last because j is final only after the loop.
    PreferenceList::writeCount(prefs, TOPICS, TOPIC_COUNT, j);
}

void LastAccessPreferences::setLastAccessedSubscriptions(const SubscriptionSlots& subscriptions) const {
    int looked = 0;
    int j = 0;
    for (const auto& slot : subscriptions) {
        if (j >= PreferenceList::MAX)
            break;
        // Counted after the limit check and before the skip, so the log shows slots examined, not
        // slots passed in. Slots null, "a", "" and "b" give count=4 and j=2.
        ++looked;
        if (!slot || slot->getSubscriptionName().isEmpty())
            continue;
        const PreferenceNode entry = PreferenceList::entry(prefs, SUBSCRIPTIONS, j++);
        entry.put("SubscriptionName", slot->getSubscriptionName());
        entry.putInt("SubscriptionQoS", slot->getQoS());
        entry.putBoolean("SubscriptionRetained", slot->isRetained());
    }
    PreferenceList::writeCount(prefs, SUBSCRIPTIONS, SUBSCRIPTION_COUNT, j);
    Logger::log("LastAccessPreferences", "setLastAccessedSubscriptions",
                "setLastAccessedSubscriptions: count=" + QString::number(looked) + " : j=" + QString::number(j));
}

// The steps run in order inside one try block, so a failure skips those after it. The exception is
// logged and not passed on; callers get no sign that the removal failed.
void LastAccessPreferences::removeIt() const {
    try {
        prefs.clear();
        prefs.removeNode();
        prefs.flush();
    } catch (const std::exception& e) {
        Logger::log("LastAccessPreferences", "removeIt", "Error: " + QString::fromUtf8(e.what()));
    }
}
