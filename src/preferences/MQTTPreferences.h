#pragma once

#include "preferences/NodePreferences.h"

#include "preferences/PreferenceNode.h"

#include <QList>
#include <QString>
#include <QStringList>

// The MQTT settings in the main preference node: topic, export and backup defaults, refresh rates, the
// header columns of the message table, the broker profile and group last used, and the remembered topic
// filters and masks. Nothing is cached.
class MQTTPreferences : public NodePreferences {
public:
    static constexpr const char* FILTER_FIXED = "*";
    static constexpr const char* MASK_FIXED = "#";

    MQTTPreferences();

    int getTopicQoS() const;
    void setTopicQoS(int qos) const;
    bool isTopicRetained() const;
    void setTopicRetained(bool value) const;
    bool isEachMessageSeparateFile() const;
    void setEachMessageSeparateFile(bool value) const;
    bool isAppendTrailerText() const;
    void setAppendTrailerText(bool value) const;
    QString getTrailerText() const;
    void setTrailerText(const QString& text) const;
    bool isTopicBackupNewFile() const;
    void setTopicBackupNewFile(bool value) const;
    bool isHandlingMessageProperties() const;
    void setHandlingMessageProperties(bool value) const;
    int getBrokerRefreshRate() const;
    void setBrokerRefreshRate(int rate) const;
    int getMainWindowStatusRefreshRate() const;
    void setMainWindowStatusRefreshRate(int rate) const;

    // Throws std::invalid_argument when a stored piece is not a decimal integer.
    QList<int> getColumnsMP() const;
    void setColumnsMP(const QList<int>& columns) const;
    // Splits at "," (empty pieces skipped) and reads each piece as a decimal integer; throws
    // std::invalid_argument for a piece that is not one.
    static QList<int> buildColumnIntegers(const QString& text);

    QString getLastAccessedBrokerProfile() const;
    void setLastAccessedBrokerProfile(const QString& name) const;
    QString getLastAccessFoldPanel() const;
    void setLastAccessFoldPanel(const QString& name) const;

    // "*" first, then the stored filters; one place per stored entry, places not filled are null.
    QStringList getLastAccessedTopicFilters() const;
    // Stores at most 10 filters, skipping empty names and "*".
    void setLastAccessedTopicFilters(const QStringList& filters) const;
    // The same with "#" as the fixed entry.
    QStringList getLastAccessedTopicMasks() const;
    void setLastAccessedTopicMasks(const QStringList& masks) const;

    // Forgets the broker profile and group last used.
    void removePreferences() const;
};
