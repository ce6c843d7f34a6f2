/*
 * Builds the one sentence a user reads after a failed connect, from the broker's name and a
 * reason. The reason comes from the first source that applies: a TLS explanation, a fresh TCP
 * connect for a negative code, or a table of refusal codes. The texts themselves come from the
 * language bundle.
 */
#include "mqtt/ConnectFailure.h"

#include "mqtt/TcpProbe.h"

#include <QHash>

#include <unistd.h>

QString ConnectFailure::brokerName(const QString& host, int port) {
    // A colon in the host means an IPv6 address; without the brackets the port would read as one
    // more group of it.
    const QString shown = host.contains(u':') ? u'[' + host + u']' : host;
    return shown + u':' + QString::number(port);
}

QString ConnectFailure::describe(const QString& host, int port, int code, const QString& tlsReason, int timeoutSeconds,
                                 const LanguageBundle& labels) {
    QString reason;
    // The TLS reason goes first whatever the code is. Only a negative code leads to the network,
    // so a refusal is described without waiting.
    if (!tlsReason.isEmpty())
        reason = labels.format(QStringLiteral("connect.reason.tls"), {tlsReason});
    else if (code < 0)
        reason = networkReason(host, port, timeoutSeconds, labels);
    else
        reason = refusalReason(code, labels);
    return labels.format(QStringLiteral("connect.failed"), {brokerName(host, port), reason});
}

QString ConnectFailure::networkReason(const QString& host, int port, int timeoutSeconds, const LanguageBundle& labels) {
    const TcpProbe::Result probe = TcpProbe::connect(host, port, timeoutSeconds);
    // Only the result of the probe matters; an open descriptor belongs to this method and would
    // leak if it were not closed here.
    if (probe.fd >= 0)
        ::close(probe.fd);
    switch (probe.failure) {
    case TcpProbe::Failure::None: // the host takes connections: the broker ended this one
        return labels.getString(QStringLiteral("connect.reason.closed"));
    case TcpProbe::Failure::UnknownHost:
        return labels.getString(QStringLiteral("connect.reason.unknownhost"));
    case TcpProbe::Failure::Refused:
        return labels.getString(QStringLiteral("connect.reason.refused"));
    case TcpProbe::Failure::Unreachable:
        return labels.getString(QStringLiteral("connect.reason.unreachable"));
    case TcpProbe::Failure::TimedOut:
        return labels.format(QStringLiteral("connect.reason.noanswer"), {QString::number(timeoutSeconds)});
    case TcpProbe::Failure::Other:
        break;
    }
    return labels.format(QStringLiteral("connect.reason.other"), {probe.detail});
}

// MQTT 3 CONNACK return codes 1 to 5 and the MQTT 5 reason codes a broker refuses a connect with.
QString ConnectFailure::refusalReason(int code, const LanguageBundle& labels) {
    // Codes of both protocol versions share a text where they mean the same: 5 and 0x87 both give
    // "notauthorized".
    static const QHash<int, const char*> keys = {
        {1, "connect.reason.protocol"},         {2, "connect.reason.clientid"},
        {3, "connect.reason.unavailable"},      {4, "connect.reason.credentials"},
        {5, "connect.reason.notauthorized"},    {0x84, "connect.reason.protocol"},
        {0x85, "connect.reason.clientid"},      {0x86, "connect.reason.credentials"},
        {0x87, "connect.reason.notauthorized"}, {0x88, "connect.reason.unavailable"},
        {0x89, "connect.reason.busy"},          {0x8A, "connect.reason.banned"},
        {0x8C, "connect.reason.authmethod"},    {0x95, "connect.reason.toolarge"},
        {0x97, "connect.reason.quota"},         {0x9C, "connect.reason.moved"},
        {0x9D, "connect.reason.moved"},         {0x9F, "connect.reason.rate"}};
    // A code outside the table yields a null pointer and falls through to the general text with
    // its number, so 0x80 is shown as 128.
    if (const char* key = keys.value(code))
        return labels.getString(QLatin1String(key));
    return labels.format(QStringLiteral("connect.reason.refusedcode"), {QString::number(code)});
}
