#include "mqtt/hdrs/MyMqttMessage.h"

#include "mqtt/hdrs/ReceptionTimeFormatter.h"

MyMqttMessage::MyMqttMessage(const QString& timeZone) : _timeZone(timeZone) {
    handleDateAndTime(QDateTime::currentDateTimeUtc());
}

MyMqttMessage::MyMqttMessage(const QString& topic, const QByteArray& payload, int qos, bool retained, int id,
                             bool duplicate, const QString& timeZone, const QDateTime& received)
    : _topicString(topic), _payload(payload), _qos(qos), _retained(retained), _id(id), _duplicate(duplicate),
      _timeZone(timeZone), _dataLength(int(payload.size())) {
    handleDateAndTime(received);
}

void MyMqttMessage::handleDateAndTime(const QDateTime& instant) {
    ReceptionTimeFormatter::format(instant, _timeZone, _date, _time);
}
