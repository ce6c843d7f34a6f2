#pragma once

#include "objects/OpenSubscriptionAttributes.h"
#include "objects/OpenTopicAttributes.h"
#include "preferences/PreferenceNode.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Per broker profile, the topics and subscriptions last opened with it, in a child of the main node named
// after the profile. The profile name is escaped into one node name, so no name reaches or removes
// another node or a key of the main node.
class LastAccessPreferences {
public:
    static constexpr int PLACES = 10;
    using TopicSlots = std::vector<std::optional<OpenTopicAttributes>>;
    using SubscriptionSlots = std::vector<std::optional<OpenSubscriptionAttributes>>;

    explicit LastAccessPreferences(const QString& brokerProfileName);

    // The node name a profile name is stored under.
    static QString nodeName(const QString& brokerProfileName);
    // Names of the main node's own keys and lists; a profile of such a name is stored escaped.
    static const QStringList& reservedNames();

    // Always 10 places, filled from the start; with nothing stored, place 0 is "test", QoS 2, not retained.
    TopicSlots getLastAccessedTopics() const;
    // Always 10 places; with nothing stored, place 0 is an empty name with QoS 0.
    SubscriptionSlots getLastAccessedSubscriptions() const;
    // Store at most 10 entries, skipping empty places and empty names.
    void setLastAccessedTopics(const TopicSlots& topics) const;
    void setLastAccessedSubscriptions(const SubscriptionSlots& subscriptions) const;

    // Removes the profile's node with everything below it and writes the store through.
    void removeIt() const;

    const PreferenceNode& node() const { return prefs; }

private:
    PreferenceNode prefs;
};
