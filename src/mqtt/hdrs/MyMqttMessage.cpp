/*
 * Keeps a message's reception time as one number on the zone's clock and produces the date and
 * time texts from it on request. A text set by a caller is parsed back into that number if it has
 * the formatter's form; otherwise it is kept beside the number and wins when read. A null kept
 * text means that the number speaks for that half.
 */
#include "mqtt/hdrs/MyMqttMessage.h"

#include "mqtt/hdrs/HeldBytes.h"
#include "mqtt/hdrs/ReceptionTimeFormatter.h"

MyMqttMessage::MyMqttMessage(const QString& timeZone)
    : wall_(ReceptionTimeFormatter::wallClock(QDateTime::currentDateTimeUtc(), timeZone)) {}

MyMqttMessage::MyMqttMessage(const QString& topic, const QByteArray& payload, int qos, bool retained, int id,
                             bool duplicate, const QString& timeZone, const QDateTime& received)
    : _topicString(topic), _payload(payload), wall_(ReceptionTimeFormatter::wallClock(received, timeZone)), _id(id),
      _qos(qint8(qos)), _retained(retained), _duplicate(duplicate) {}

QString MyMqttMessage::getReceivedDate() const {
    if (texts_ && !texts_->date.isNull())
        return texts_->date;
    return ReceptionTimeFormatter::dateText(wall_);
}

QString MyMqttMessage::getReceivedTime() const {
    if (texts_ && !texts_->time.isNull())
        return texts_->time;
    return ReceptionTimeFormatter::timeText(wall_);
}

void MyMqttMessage::setReceivedDate(const QString& date) {
    if (const auto day = ReceptionTimeFormatter::parseDate(date)) {
        // Replaces the day and keeps the time of day: setting 1970-01-03 on a stamp of day 0 at
        // 01:00 gives two days plus one hour.
        wall_ = *day * ReceptionTimeFormatter::MS_PER_DAY + ReceptionTimeFormatter::msOfDay(wall_);
        keepText(&ReceivedTexts::date, QString());
    } else {
        // A null text would read as "use the stamp", so it is turned into an empty one, which is
        // then returned as set. The stamp itself stays unchanged.
        keepText(&ReceivedTexts::date, date.isNull() ? QStringLiteral("") : date);
    }
}

void MyMqttMessage::setReceivedTime(const QString& time) {
    if (const auto ms = ReceptionTimeFormatter::parseTime(time)) {
        wall_ = ReceptionTimeFormatter::dayOf(wall_) * ReceptionTimeFormatter::MS_PER_DAY + *ms;
        keepText(&ReceivedTexts::time, QString());
    } else {
        keepText(&ReceivedTexts::time, time.isNull() ? QStringLiteral("") : time);
    }
}

// The extra block exists only while at least one text is kept, so clearing a text in a message
// without one allocates nothing. Writing through the shared pointer detaches it, so copies of the
// message keep their own texts.
void MyMqttMessage::keepText(QString ReceivedTexts::*field, const QString& text) {
    if (!texts_) {
        if (text.isNull())
            return;
        texts_ = new ReceivedTexts;
    }
    (*texts_).*field = text;
    if (texts_->date.isNull() && texts_->time.isNull())
        texts_.reset();
}

const MyMqttMessage::PropertiesPtr& MyMqttMessage::emptyProperties() {
    static const PropertiesPtr empty = std::make_shared<const MqttProperties>();
    return empty;
}

qint64 MyMqttMessage::sizeInBytes() const {
    qint64 bytes = qint64(sizeof(MyMqttMessage)) + HeldBytes::of(_topicString) + HeldBytes::of(_payload);
    if (texts_)
        bytes += qint64(sizeof(ReceivedTexts)) + HeldBytes::of(texts_->date) + HeldBytes::of(texts_->time);
    // Compares pointers, not contents: an empty set made elsewhere is still counted.
    if (_properties && _properties != emptyProperties())
        bytes += HeldBytes::SHARED_BLOCK + HeldBytes::of(*_properties);
    return bytes;
}
