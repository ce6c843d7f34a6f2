#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One broker connection profile: where and how to connect (address, protocol, client id, credentials,
// TLS material, last will) and how the profile is shown (name, icon, time zone). The fields are read
// and written directly by the broker store, the profile dialog and the MQTT workers; their order is the
// column order of the stored profile row.
class BrokerProfileObject {
public:
    // TLS protocol names offered for a profile; entry 6 is the default of a new profile.
    static const QStringList PROTOCOL_SSL_TLS;
    static constexpr int DEFAULT_PROTOCOL_INDEX = 6;
    static constexpr const char* DEFAULT_PROTOCOL = "TLSv1.2";

    BrokerProfileObject();

    // Text fields start as the empty text, not a null one: a null text would be stored as NULL.

    QString brkrProfileName = QStringLiteral("");
    int brkrID = 0;
    QString hostName = QStringLiteral("");
    int portNumber = 1883;
    QString brkrVendorName = QStringLiteral("");
    bool cleanSession = true;
    // 0 the client library's default, 3 MQTT 3.1, 4 MQTT 3.1.1, 5 MQTT 5.0
    int mqttVersion = 0;
    QString clientId;
    bool appendNumToClientId = true;
    int timeout = 60;
    int keepAliveInterval = 60;
    QString userID = QStringLiteral("");
    QString password = QStringLiteral("");
    bool promptForPassword = false;
    QString timeZone = QStringLiteral("");
    QString iconName;
    bool enableSSL = false;
    int typeOfSSL = 0;
    QString protocol;
    bool pemFormatted = false;
    QString caCertificateFile = QStringLiteral("");
    QString personalCertificateFile = QStringLiteral("");
    QString trustedCertStore = QStringLiteral("");
    QString trustedCertStorePwd = QStringLiteral("");
    QString personalCertStore = QStringLiteral("");
    QString personalCertStorePwd = QStringLiteral("");
    QString personalKeyPairPwd = QStringLiteral("");
    int qosLWT = 0;
    bool retainedLWT = false;
    // No last will unless set: absent is not the same as an empty topic or payload.
    std::optional<QString> topicStringLWT;
    std::optional<QString> messageLWT;

    QString toString() const { return brkrProfileName; }
    // Orders by profile name, code unit by code unit (case-sensitive, a prefix first).
    int compareTo(const BrokerProfileObject& other) const;
    QString getIconName() const { return iconName; }

    bool operator<(const BrokerProfileObject& other) const { return compareTo(other) < 0; }
};
