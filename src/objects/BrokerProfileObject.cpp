/*
 * Defines the protocol list, the computed defaults of a new profile and the ordering by name.
 */
#include "objects/BrokerProfileObject.h"

#include "images/BrokerIcons.h"
#include "utils/handlers/SystemUtils.h"

// Entry 6, counted from 0, must stay "TLSv1.2" to agree with DEFAULT_PROTOCOL_INDEX and
// DEFAULT_PROTOCOL; inserting a name before it shifts the index.
const QStringList BrokerProfileObject::PROTOCOL_SSL_TLS = {"SSL",     "SSLv1",   "SSLv2",   "SSLv3",  "TLSv1",
                                                           "TLSv1.1", "TLSv1.2", "TLSv1.3", "SSL_TLS"};

BrokerProfileObject::BrokerProfileObject()
    : clientId(QStringLiteral("Tolvex_") + SystemUtils::getSystemUserName()),
      iconName(QLatin1String(BrokerIcons::DEFAULT_ICON)), protocol(QLatin1String(DEFAULT_PROTOCOL)) {}

int BrokerProfileObject::compareTo(const BrokerProfileObject& other) const {
    return QString::compare(brkrProfileName, other.brkrProfileName, Qt::CaseSensitive);
}
