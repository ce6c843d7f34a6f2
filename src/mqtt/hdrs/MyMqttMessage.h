#pragma once

#include "mqtt/hdrs/MqttProperties.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

// One MQTT message with its payload, as received or as rebuilt for publishing. The reception date and
// time texts are written once, by the constructor, in the given time zone. The property set is shared
// with whoever made it; messages without MQTT 5 properties hold none.
class MyMqttMessage {
public:
    using PropertiesPtr = std::shared_ptr<const MqttProperties>;

    // Defaults, received now.
    explicit MyMqttMessage(const QString& timeZone);
    MyMqttMessage(const QString& topic, const QByteArray& payload, int qos, bool retained, int id, bool duplicate,
                  const QString& timeZone, const QDateTime& received);

    const QString& getTopicString() const { return _topicString; }
    void setTopicString(const QString& topic) { _topicString = topic; }
    const QByteArray& getPayload() const { return _payload; }
    void setPayload(const QByteArray& payload) {
        _payload = payload;
        _dataLength = int(payload.size());
    }
    int getQoS() const { return _qos; }
    void setQoS(int qos) { _qos = qos; }
    bool isRetained() const { return _retained; }
    void setRetained(bool retained) { _retained = retained; }
    int getId() const { return _id; }
    void setId(int id) { _id = id; }
    bool isDuplicate() const { return _duplicate; }
    void setDuplicate(bool duplicate) { _duplicate = duplicate; }
    bool isMutable() const { return _mutable; }
    void setMutable(bool isMutable) { _mutable = isMutable; }
    const QString& getReceivedDate() const { return _date; }
    void setReceivedDate(const QString& date) { _date = date; }
    const QString& getReceivedTime() const { return _time; }
    void setReceivedTime(const QString& time) { _time = time; }
    int getDataLength() const { return _dataLength; }
    const PropertiesPtr& getProperties() const { return _properties; }
    void setProperties(PropertiesPtr properties) { _properties = std::move(properties); }
    // The memory this record holds: itself, its topic, payload, time text and properties. The date text
    // is one per day for every record (the formatter's), so it is not the row's.
    qint64 sizeInBytes() const;

private:
    void handleDateAndTime(const QDateTime& instant, const QString& timeZone);

    // Ordered for size: a table holds these by the hundred thousand. The time zone serves only the
    // constructors, so it is not kept.
    QString _topicString;
    QByteArray _payload;
    QString _date;
    QString _time;
    PropertiesPtr _properties;
    int _qos = 1;
    int _id = 0;
    int _dataLength = 0;
    bool _retained = false;
    bool _duplicate = false;
    bool _mutable = true;
};
