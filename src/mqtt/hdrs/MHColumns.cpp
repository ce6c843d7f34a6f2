/*
 * Turns the header fields of one message into display texts, picked by column index. Numbers
 * become decimal text and flags become the bundle's words for true and false, while date, time and
 * topic pass through as the message gives them.
 */
#include "mqtt/hdrs/MHColumns.h"

QString MHColumns::flag(bool value) const {
    return labels->getString(value ? "dialog.true" : "dialog.false");
}

QString MHColumns::getDataLength() const {
    return QString::number(msg->getDataLength());
}
QString MHColumns::getDuplicate() const {
    return flag(msg->isDuplicate());
}
QString MHColumns::getId() const {
    return QString::number(msg->getId());
}
QString MHColumns::getMutable() const {
    return flag(msg->isMutable());
}
QString MHColumns::getQoS() const {
    return QString::number(msg->getQoS());
}
QString MHColumns::getReceivedDate() const {
    return msg->getReceivedDate();
}
QString MHColumns::getReceivedTime() const {
    return msg->getReceivedTime();
}
QString MHColumns::getRetained() const {
    return flag(msg->isRetained());
}
QString MHColumns::getTopicString() const {
    return msg->getTopicString();
}

QString MHColumns::getColumnData(int i) const {
    // The null check is made only here; the single getters use msg directly and need one to be
    // set.
    if (!msg)
        return QString();
    // The numbering follows MHColumnHeader::KEYS, so both must change together.
    switch (i) {
    case 0:
        return getDataLength();
    case 1:
        return getDuplicate();
    case 2:
        return getId();
    case 3:
        return getMutable();
    case 4:
        return getQoS();
    case 5:
        return getReceivedDate();
    case 6:
        return getReceivedTime();
    case 7:
        return getRetained();
    case 8:
        return getTopicString();
    default:
        return QString();
    }
}
