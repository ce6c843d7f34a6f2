/*
 * Holds the SQL text that creates the broker store's tables, the statement that adds the TimeZone
 * column to an existing Brokers table, and the list of Brokers column names. Favourites,
 * discovered topics and group membership point to a broker by its Id, but no foreign key is
 * declared, so SQLite itself neither checks these links nor clears them when a broker is deleted.
 * A column added to Brokers has to appear in both the create statement and the name list.
 */
#pragma once

#include <QStringList>

// The tables of the broker database, as created in a new file.
namespace BrokerSchema {

// UNIQUE compares names case-sensitively here, so "Test" and "test" can both exist. AUTOINCREMENT
// keeps the Id of a deleted group from being given out again.
inline constexpr const char* GROUPS_TABLE =
    "CREATE TABLE 'Groups' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, 'Name' TEXT NOT NULL UNIQUE)";

// SQLite accepts the single-quoted column names in a definition, but inside CHECK they must stay
// unquoted: there 'CleanSession' would be a plain text, never equal to 0 or 1, and each insert
// would fail. The checks let NULL through, and a default applies only when an insert leaves the
// column out.
inline constexpr const char* BROKERS_TABLE =
    "CREATE TABLE 'Brokers' ("
    "'Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, "
    "'BrkrProfileName' TEXT NOT NULL UNIQUE, "
    "'HostName' TEXT NOT NULL, "
    "'PortNumber' INTEGER, "
    "'BrkrVendorName' TEXT, "
    "'CleanSession' BOOLEAN DEFAULT 1 CHECK (CleanSession IN (0,1)), "
    "'MqttVersion' INTEGER, "
    "'ClientId' TEXT NOT NULL, "
    "'AppendNumToClientId' BOOLEAN DEFAULT 1 CHECK (AppendNumToClientId IN (0,1)), "
    "'Timeout' INTEGER, "
    "'KeepAliveInterval' INTEGER, "
    "'UserID' TEXT, "
    "'Password' TEXT, "
    "'PromptForPassword' BOOLEAN DEFAULT 0 CHECK (PromptForPassword IN (0,1)), "
    "'TimeZone' TEXT, "
    "'IconName' TEXT, "
    "'EnableSSL' BOOLEAN DEFAULT 0 CHECK (EnableSSL IN (0,1)), "
    "'TypeOfSSL' INTEGER, "
    "'Protocol' TEXT, "
    "'PEMFormatted' BOOLEAN DEFAULT 0 CHECK (PEMFormatted IN (0,1)), "
    "'CaCertificateFile' TEXT, "
    "'PersonalCertificateFile' TEXT, "
    "'TrustedCertStore' TEXT, "
    "'TrustedCertStorePwd' TEXT, "
    "'PersonalCertStore' TEXT, "
    "'PersonalCertStorePwd' TEXT, "
    "'PersonalKeyPairPwd' TEXT, "
    "'QosLWT' INTEGER, "
    "'RetainedLWT' BOOLEAN DEFAULT 0 CHECK (RetainedLWT IN (0,1)), "
    "'TopicStringLWT' TEXT, "
    "'MessageLWT' TEXT)";

// BrokerId is the primary key, so a broker belongs to one group at most. A second plain insert for
// the same broker fails; moving it means updating or replacing its row.
inline constexpr const char* BROKERS_IN_GROUP_TABLE =
    "CREATE TABLE 'BrokersInGroup' ('BrokerId' INTEGER NOT NULL PRIMARY KEY UNIQUE, 'GroupId' INTEGER NOT NULL)";

// Only Id is unique, so a broker may hold the same topic several times. The column order differs
// from that of the insert statement, which works because the insert names its columns.
inline constexpr const char* FAVORITES_TABLE =
    "CREATE TABLE 'Favorites' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, "
    "'BrokerId' INTEGER NOT NULL, 'QoS' INTEGER NOT NULL, "
    "'Retained' BOOLEAN DEFAULT 0 CHECK (Retained IN (0,1)), 'TopicString' TEXT NOT NULL)";

inline constexpr const char* DISCOVERED_TOPICS_TABLE =
    "CREATE TABLE 'DiscoveredTopics' ('Id' INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, "
    "'BrokerId' INTEGER NOT NULL, 'TopicString' TEXT NOT NULL)";

// SQLite appends the new column at the end, after MessageLWT, while a newly created table has it
// between PromptForPassword and IconName. Read Brokers columns by name, not by position. Existing
// rows get NULL, and running this where the column already exists is an error.
inline constexpr const char* ADD_TIME_ZONE_COLUMN = "ALTER TABLE 'Brokers' ADD 'TimeZone' TEXT; ";

// The columns of table Brokers after Id, in the field order of a broker profile.
inline const QStringList& brokerColumns() {
    // Built on the first call and shared by later ones. Id is left out because SQLite assigns it.
    static const QStringList columns = {"BrkrProfileName",
                                        "HostName",
                                        "PortNumber",
                                        "BrkrVendorName",
                                        "CleanSession",
                                        "MqttVersion",
                                        "ClientId",
                                        "AppendNumToClientId",
                                        "Timeout",
                                        "KeepAliveInterval",
                                        "UserID",
                                        "Password",
                                        "PromptForPassword",
                                        "TimeZone",
                                        "IconName",
                                        "EnableSSL",
                                        "TypeOfSSL",
                                        "Protocol",
                                        "PEMFormatted",
                                        "CaCertificateFile",
                                        "PersonalCertificateFile",
                                        "TrustedCertStore",
                                        "TrustedCertStorePwd",
                                        "PersonalCertStore",
                                        "PersonalCertStorePwd",
                                        "PersonalKeyPairPwd",
                                        "QosLWT",
                                        "RetainedLWT",
                                        "TopicStringLWT",
                                        "MessageLWT"};
    return columns;
}

} // namespace BrokerSchema
