/*
 * Holds a message's header values and properties without its payload, of which only the length is
 * kept.
 */
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"

#include "mqtt/hdrs/ReceptionTimeFormatter.h"

MessageHeaderAndPropertyOnly::MessageHeaderAndPropertyOnly(const MyMqttMessage& message)
    : _topicString(message.getTopicString()), _qos(message.getQoS()), _retained(message.isRetained()),
      _id(message.getId()), _duplicate(message.isDuplicate()), _mutable(message.isMutable()),
      _date(message.getReceivedDate()), _time(message.getReceivedTime()), _dataLength(int(message.getPayload().size())),
      _properties(message.getProperties()) {}

// Starts a header for a new message with QoS 2, id 1 and the current time, which the formatter
// writes into _date and _time for the given zone.
MessageHeaderAndPropertyOnly::MessageHeaderAndPropertyOnly(const QString& timeZone)
    : _topicString(QStringLiteral("")), _qos(2), _id(1), _timeZone(timeZone) {
    ReceptionTimeFormatter::format(QDateTime::currentDateTimeUtc(), _timeZone, _date, _time);
}

// Leaves the topic, the mutable flag and the properties as they were.
void MessageHeaderAndPropertyOnly::copyFrom(const MyMqttMessage& message) {
    _qos = message.getQoS();
    _id = message.getId();
    _duplicate = message.isDuplicate();
    _retained = message.isRetained();
    _date = message.getReceivedDate();
    _time = message.getReceivedTime();
    _dataLength = int(message.getPayload().size());
}

// Writes back fewer fields than copyFrom reads: the duplicate flag and the data length are not
// transferred.
void MessageHeaderAndPropertyOnly::copyTo(MyMqttMessage& message) const {
    message.setQoS(_qos);
    message.setId(_id);
    message.setRetained(_retained);
    message.setReceivedDate(_date);
    message.setReceivedTime(_time);
}
