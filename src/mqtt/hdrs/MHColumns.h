#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"
#include "utils/lang/LanguageBundle.h"

// The nine header values of one message as display texts, by header column index.
class MHColumns {
public:
    MHColumns(const MyMqttMessage* msg, LanguageBundle::Ptr labels) : msg(msg), labels(std::move(labels)) {}

    // The empty text for an index outside 0 to 8 or when no message is set.
    QString getColumnData(int i) const;

    QString getDataLength() const;
    QString getDuplicate() const;
    QString getId() const;
    QString getMutable() const;
    QString getQoS() const;
    QString getReceivedDate() const;
    QString getReceivedTime() const;
    QString getRetained() const;
    QString getTopicString() const;

private:
    QString flag(bool value) const;

    const MyMqttMessage* msg;
    LanguageBundle::Ptr labels;
};
