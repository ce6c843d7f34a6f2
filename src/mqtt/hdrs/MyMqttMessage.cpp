#include "mqtt/hdrs/MyMqttMessage.h"

#include "mqtt/hdrs/HeldBytes.h"
#include "mqtt/hdrs/ReceptionTimeFormatter.h"

MyMqttMessage::MyMqttMessage(const QString& timeZone)
    : _wall(ReceptionTimeFormatter::wallClock(QDateTime::currentDateTimeUtc(), timeZone)) {}

MyMqttMessage::MyMqttMessage(const QString& topic, const QByteArray& payload, int qos, bool retained, int id,
                             bool duplicate, const QString& timeZone, const QDateTime& received)
    : _topicString(topic), _payload(payload), _wall(ReceptionTimeFormatter::wallClock(received, timeZone)), _id(id),
      _qos(qint8(qos)), _retained(retained), _duplicate(duplicate) {}

QString MyMqttMessage::getReceivedDate() const {
    if (_texts && !_texts->date.isNull())
        return _texts->date;
    return ReceptionTimeFormatter::dateText(_wall);
}

QString MyMqttMessage::getReceivedTime() const {
    if (_texts && !_texts->time.isNull())
        return _texts->time;
    return ReceptionTimeFormatter::timeText(_wall);
}

void MyMqttMessage::setReceivedDate(const QString& date) {
    if (const auto day = ReceptionTimeFormatter::parseDate(date)) {
        _wall = *day * ReceptionTimeFormatter::MS_PER_DAY + ReceptionTimeFormatter::msOfDay(_wall);
        keepText(&ReceivedTexts::date, QString());
    } else {
        keepText(&ReceivedTexts::date, date.isNull() ? QStringLiteral("") : date);
    }
}

void MyMqttMessage::setReceivedTime(const QString& time) {
    if (const auto ms = ReceptionTimeFormatter::parseTime(time)) {
        _wall = ReceptionTimeFormatter::dayOf(_wall) * ReceptionTimeFormatter::MS_PER_DAY + *ms;
        keepText(&ReceivedTexts::time, QString());
    } else {
        keepText(&ReceivedTexts::time, time.isNull() ? QStringLiteral("") : time);
    }
}

void MyMqttMessage::keepText(QString ReceivedTexts::*field, const QString& text) {
    if (!_texts) {
        if (text.isNull())
            return;
        _texts = new ReceivedTexts;
    }
    (*_texts).*field = text;
    if (_texts->date.isNull() && _texts->time.isNull())
        _texts.reset();
}

const MyMqttMessage::PropertiesPtr& MyMqttMessage::emptyProperties() {
    static const PropertiesPtr empty = std::make_shared<const MqttProperties>();
    return empty;
}

qint64 MyMqttMessage::sizeInBytes() const {
    qint64 bytes = qint64(sizeof(MyMqttMessage)) + HeldBytes::of(_topicString) + HeldBytes::of(_payload);
    if (_texts)
        bytes += qint64(sizeof(ReceivedTexts)) + HeldBytes::of(_texts->date) + HeldBytes::of(_texts->time);
    if (_properties && _properties != emptyProperties())
        bytes += HeldBytes::SHARED_BLOCK + HeldBytes::of(*_properties);
    return bytes;
}
