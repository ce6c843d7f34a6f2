#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"

// The header and MQTT 5 properties of a message without its payload: what the header and property
// panels show and edit, and where the publishing and bulk workers take QoS and flags from.
class MessageHeaderAndPropertyOnly {
public:
    using PropertiesPtr = MyMqttMessage::PropertiesPtr;

    // The header of a message; the property set is shared, the time zone is not taken.
    explicit MessageHeaderAndPropertyOnly(const MyMqttMessage& message);
    // A fresh header for a message about to be composed, dated now in the zone.
    explicit MessageHeaderAndPropertyOnly(const QString& timeZone);

    // Takes QoS, id, duplicate and retained flags, date, time and the payload length.
    void copyFrom(const MyMqttMessage& message);
    // Writes QoS, id, retained flag, date and time; topic, payload and properties stay.
    void copyTo(MyMqttMessage& message) const;

    const QString& getTopicString() const { return _topicString; }
    void setTopicString(const QString& topic) { _topicString = topic; }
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

private:
    QString _topicString;
    int _qos = 1;
    bool _retained = false;
    int _id = 0;
    bool _duplicate = false;
    bool _mutable = true;
    QString _timeZone;
    QString _date;
    QString _time;
    int _dataLength = 0;
    PropertiesPtr _properties;
};
