#pragma once

#include "mqtt/hdrs/MqttProperties.h"

#include <QByteArray>
#include <QDateTime>
#include <QSharedData>
#include <QString>

#include <memory>

// One MQTT message with its payload, as received or as rebuilt for publishing. The reception instant is
// taken once, by the constructor, on the given time zone's clock; its date and time texts are written
// when asked for. The property set is shared with whoever made it; MQTT 5 messages that carried none
// share one empty set, MQTT 3 messages hold none. A table holds these by the million, so a record is its payload and a
// few words: the topic text is shared with the other records of its topic, and only a date or time text that is not in
// the formatter's own form (one typed by a user) is kept as text.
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
    void setPayload(const QByteArray& payload) { _payload = payload; }
    int getQoS() const { return _qos; }
    void setQoS(int qos) { _qos = qint8(qos); }
    bool isRetained() const { return _retained; }
    void setRetained(bool retained) { _retained = retained; }
    int getId() const { return _id; }
    void setId(int id) { _id = id; }
    bool isDuplicate() const { return _duplicate; }
    void setDuplicate(bool duplicate) { _duplicate = duplicate; }
    bool isMutable() const { return _mutable; }
    void setMutable(bool isMutable) { _mutable = isMutable; }
    QString getReceivedDate() const;
    void setReceivedDate(const QString& date);
    QString getReceivedTime() const;
    void setReceivedTime(const QString& time);
    int getDataLength() const { return int(_payload.size()); }
    const PropertiesPtr& getProperties() const { return _properties; }
    // The one empty set that every MQTT 5 message without properties shares; no record counts it.
    static const PropertiesPtr& emptyProperties();
    void setProperties(PropertiesPtr properties) { _properties = std::move(properties); }
    // The memory this record holds: itself, its topic, payload, kept texts and properties. A buffer
    // shared with other records is counted in full; a table that shares one counts it once
    // (MessageModel).
    qint64 sizeInBytes() const;

    // Date and time texts given in a form of their own, kept as given (null: the stamp's).
    struct ReceivedTexts : QSharedData {
        QString date;
        QString time;
    };

private:
    void keepText(QString ReceivedTexts::*field, const QString& text);

    // Ordered for size. The time zone serves only the constructors, so it is not kept.
    QString _topicString;
    QByteArray _payload;
    PropertiesPtr _properties;
    QSharedDataPointer<ReceivedTexts> texts_;
    qint64 wall_ = 0; // the reception instant on the zone's clock (ReceptionTimeFormatter)
    int _id = 0;
    qint8 _qos = 1;
    bool _retained = false;
    bool _duplicate = false;
    bool _mutable = true;
};

// Every member moves as its bytes (Qt's texts and arrays, a shared pointer, plain values): a table of a
// million rows grows and shrinks by moving memory, not record by record.
Q_DECLARE_TYPEINFO(MyMqttMessage, Q_RELOCATABLE_TYPE);
