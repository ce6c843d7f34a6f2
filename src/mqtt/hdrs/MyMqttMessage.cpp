#include "mqtt/hdrs/MyMqttMessage.h"

#include "mqtt/hdrs/HeldBytes.h"
#include "mqtt/hdrs/ReceptionTimeFormatter.h"

MyMqttMessage::MyMqttMessage(const QString& timeZone) {
    handleDateAndTime(QDateTime::currentDateTimeUtc(), timeZone);
}

MyMqttMessage::MyMqttMessage(const QString& topic, const QByteArray& payload, int qos, bool retained, int id,
                             bool duplicate, const QString& timeZone, const QDateTime& received)
    : _topicString(topic), _payload(payload), _qos(qos), _id(id), _dataLength(int(payload.size())), _retained(retained),
      _duplicate(duplicate) {
    handleDateAndTime(received, timeZone);
}

void MyMqttMessage::handleDateAndTime(const QDateTime& instant, const QString& timeZone) {
    ReceptionTimeFormatter::format(instant, timeZone, _date, _time);
}

qint64 MyMqttMessage::sizeInBytes() const {
    qint64 bytes =
        qint64(sizeof(MyMqttMessage)) + HeldBytes::of(_topicString) + HeldBytes::of(_payload) + HeldBytes::of(_time);
    if (_properties)
        bytes += HeldBytes::SHARED_BLOCK + HeldBytes::of(*_properties);
    return bytes;
}
