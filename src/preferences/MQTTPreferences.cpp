/*
 * Gives typed access to the messaging settings in the main preference node, which other preference
 * classes also use, so key names must be unique across them. Simple settings are one key each,
 * with the default in the getter. The column list is kept as comma-separated text and parsed on
 * reading, while filters and masks go through PreferenceList with a fixed entry that is shown but
 * not stored.
 */
#include "preferences/MQTTPreferences.h"

#include "preferences/PreferenceList.h"
#include "preferences/UserPreferences.h"

#include <stdexcept>

// Takes no name: separate instances address the same node, so a value set through one is what
// another reads next.
MQTTPreferences::MQTTPreferences() : NodePreferences(UserPreferences::mainNode()) {}

// The history entries in LastAccessPreferences use the same key name, but in a different node and
// with default 0. The value is not checked here; MQTT defines levels 0 to 2.
int MQTTPreferences::getTopicQoS() const {
    return prefs.getInt("TopicQoS", 1);
}
void MQTTPreferences::setTopicQoS(int qos) const {
    prefs.putInt("TopicQoS", qos);
}
bool MQTTPreferences::isTopicRetained() const {
    return prefs.getBoolean("TopicRetained", false);
}
void MQTTPreferences::setTopicRetained(bool value) const {
    prefs.putBoolean("TopicRetained", value);
}
bool MQTTPreferences::isEachMessageSeparateFile() const {
    return prefs.getBoolean("EachMessageSeparateFile", true);
}
void MQTTPreferences::setEachMessageSeparateFile(bool value) const {
    prefs.putBoolean("EachMessageSeparateFile", value);
}
bool MQTTPreferences::isAppendTrailerText() const {
    return prefs.getBoolean("AppendTrailerText", false);
}
void MQTTPreferences::setAppendTrailerText(bool value) const {
    prefs.putBoolean("AppendTrailerText", value);
}
QString MQTTPreferences::getTrailerText() const {
    return prefs.get("TrailerText", QString());
}
void MQTTPreferences::setTrailerText(const QString& text) const {
    prefs.put("TrailerText", text);
}
bool MQTTPreferences::isTopicBackupNewFile() const {
    return prefs.getBoolean("TopicBackupNewFile", true);
}
void MQTTPreferences::setTopicBackupNewFile(bool value) const {
    prefs.putBoolean("TopicBackupNewFile", value);
}
bool MQTTPreferences::isHandlingMessageProperties() const {
    return prefs.getBoolean("HandlingMessageProperties", true);
}
void MQTTPreferences::setHandlingMessageProperties(bool value) const {
    prefs.putBoolean("HandlingMessageProperties", value);
}
int MQTTPreferences::getBrokerRefreshRate() const {
    return prefs.getInt("BrokerRefreshRate", 60);
}
void MQTTPreferences::setBrokerRefreshRate(int rate) const {
    prefs.putInt("BrokerRefreshRate", rate);
}
int MQTTPreferences::getMainWindowStatusRefreshRate() const {
    return prefs.getInt("MainWindowStatusRefreshRate", 60);
}
void MQTTPreferences::setMainWindowStatusRefreshRate(int rate) const {
    prefs.putInt("MainWindowStatusRefreshRate", rate);
}

QList<int> MQTTPreferences::getColumnsMP() const {
    return buildColumnIntegers(prefs.get("ColumnMP", QStringLiteral("0,1,2,3,4,5,6,7")));
}

// Order and duplicates are kept: 2, 0, 5 is stored as "2,0,5" and read back in that order. An
// empty list is stored as empty text.
void MQTTPreferences::setColumnsMP(const QList<int>& columns) const {
    QStringList pieces;
    for (const int column : columns)
        pieces << QString::number(column);
    prefs.put("ColumnMP", pieces.join(','));
}

// "3,,1" gives 3 and 1, and empty text gives an empty list. A single bad piece rejects the whole
// text, so no partial list is returned.
QList<int> MQTTPreferences::buildColumnIntegers(const QString& text) {
    QList<int> out;
    for (const QString& piece : text.split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = piece.toInt(&ok, 10);
        // The flag is needed because toInt returns 0 on failure, which is also a valid column
        // number. Numbers too large for an int, such as 2147483648, fail here too.
        if (!ok)
            throw std::invalid_argument("For input string: \"" + piece.toStdString() + "\"");
        out << value;
    }
    return out;
}

QString MQTTPreferences::getLastAccessedBrokerProfile() const {
    return prefs.get("LastAccessedBrokerProfile", QString());
}
void MQTTPreferences::setLastAccessedBrokerProfile(const QString& name) const {
    prefs.put("LastAccessedBrokerProfile", name);
}
// The stored key is spelled LastAccessedFoldPanel, unlike the method name; reservedNames and
// removePreferences rely on the key's spelling.
QString MQTTPreferences::getLastAccessFoldPanel() const {
    return prefs.get("LastAccessedFoldPanel", QStringLiteral("default"));
}
void MQTTPreferences::setLastAccessFoldPanel(const QString& name) const {
    prefs.put("LastAccessedFoldPanel", name);
}

// The fixed entry goes to both reader and writer: one puts it in front, the other drops it. A list
// that was read can therefore be written back without "*" being stored or piling up. The masks
// work the same way with "#".
QStringList MQTTPreferences::getLastAccessedTopicFilters() const {
    return PreferenceList::readNames(prefs, "LastAccessedTopicFilter", "LastAccessedTopicFilterCount", "Name",
                                     FILTER_FIXED);
}
void MQTTPreferences::setLastAccessedTopicFilters(const QStringList& filters) const {
    PreferenceList::writeNames(prefs, "LastAccessedTopicFilter", "LastAccessedTopicFilterCount", "Name", filters,
                               FILTER_FIXED);
}
QStringList MQTTPreferences::getLastAccessedTopicMasks() const {
    return PreferenceList::readNames(prefs, "LastAccessedTopicMask", "LastAccessedTopicMaskCount", "Name", MASK_FIXED);
}
void MQTTPreferences::setLastAccessedTopicMasks(const QStringList& masks) const {
    PreferenceList::writeNames(prefs, "LastAccessedTopicMask", "LastAccessedTopicMaskCount", "Name", masks, MASK_FIXED);
}

// Afterwards the profile reads as an empty string and the group as "default". The other settings,
// including filters and masks, stay.
void MQTTPreferences::removePreferences() const {
    prefs.remove("LastAccessedBrokerProfile");
    prefs.remove("LastAccessedFoldPanel");
}
