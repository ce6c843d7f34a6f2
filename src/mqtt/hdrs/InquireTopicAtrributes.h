/*
 * Carries the connection facts as plain texts from the code that fills them in to the code that
 * displays them. Values are stored as given, without checks or conversion. The getters return
 * references into the object, so a caller that outlives it, or needs the value from before a later
 * set, must take a copy.
 */
#pragma once

#include <QString>

// The connection facts of one open topic, as its subscription worker connected and subscribed;
// shown in the status dock.
class InquireTopicAtrributes {
public:
    const QString& getCleanSession() const { return cleanSession; }
    void setCleanSession(const QString& value) { cleanSession = value; }
    const QString& getClientId() const { return clientId; }
    void setClientId(const QString& value) { clientId = value; }
    const QString& getMqttVersion() const { return mqttVersion; }
    void setMqttVersion(const QString& value) { mqttVersion = value; }
    const QString& getQoS() const { return qos; }
    void setQoS(const QString& value) { qos = value; }
    const QString& getTimeout() const { return timeout; }
    void setTimeout(const QString& value) { timeout = value; }
    const QString& getTopicString() const { return topicString; }
    void setTopicString(const QString& value) { topicString = value; }
    const QString& getURL() const { return url; }
    void setURL(const QString& value) { url = value; }

private:
    QString cleanSession = QStringLiteral("");
    QString clientId = QStringLiteral("");
    QString mqttVersion = QStringLiteral("");
    // This and the timeout are the only fields with a non-empty default, shown until a setter
    // replaces it.
    QString qos = QStringLiteral("2");
    QString timeout = QStringLiteral("60");
    QString topicString = QStringLiteral("");
    QString url = QStringLiteral("");
};
