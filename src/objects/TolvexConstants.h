/*
 * Collects fixed texts, numbers and two colours in a class that cannot be instantiated, so members
 * are reached through the class name. Many of the texts are tokens to be compared: changing one
 * changes it for the code that uses the constant, but not for places that spell the text out or
 * for data already saved with it. The version tables are tied together by index, and the report
 * codes supply starting values for ReportObject.
 */
#pragma once

#include <QColor>

#include <array>

// Texts and numbers that a sender and its receiver (or a writer and its reader) must agree on.
class TolvexConstants {
public:
    // Rules out objects of this class, as it has static members only.
    TolvexConstants() = delete;

    // Parallel tables: entry i of the texts names entry i of the protocol levels.
    static inline const std::array<const char*, 4> MQTT_VERSION_STRING{"Default", "3.1", "3.1.1", "5.0"};
    // The index is not the level: entry 1 is "3.1" with level 3, and entry 3 is "5.0" with level
    // 5. Add or remove entries in both tables at the same position.
    static constexpr std::array<int, 4> MQTT_VERSION_VALUES{0, 3, 4, 5};

    // As inline members, the colours need no definition in a .cpp file and are shared by the whole
    // program.
    static inline const QColor TAB_COLOR{102, 255, 102};
    static inline const QColor SLECTION_COLOR{74, 181, 74};

    // Action commands; each value equals its name.
    static constexpr const char* WMQActionDone = "WMQActionDone";
    // These are plain character pointers: == between two of them compares addresses, so compare
    // through QString or another text type.
    static constexpr const char* WMQActionMoreData = "WMQActionMoreData";
    static constexpr const char* WMQActionError = "WMQActionError";
    static constexpr const char* WMQActionRestoreQueueDone = "WMQActionRestoreQueueDone";
    static constexpr const char* WMQActionImportMessagesDone = "WMQActionImportMessagesDone";
    static constexpr const char* WMQActionQueueStatus = "WMQActionQueueStatus";
    static constexpr const char* EscKeyPressed = "EscKeyPressed";
    static constexpr const char* TimeInterval = "TimeInterval";

    // Tool names and the codes that start them from the command line.
    static constexpr const char* TolvexCmd = "TOLVEX";
    // Here the long name and the short code are the same text, unlike in the pairs below.
    static constexpr const char* TolvexAbbrv = "TOLVEX";
    static constexpr const char* DiscoverTopicsCmd = "DiscoverTopics";
    // The short codes must stay distinct from one another, or a code would no longer pick out one
    // tool.
    static constexpr const char* DiscoverTopicsAbbrv = "DT";
    static constexpr const char* FindDeleteRetainedMessagesCmd = "FindDeleteRetainedMessages";
    static constexpr const char* FindDeleteRetainedMessagesAbbrv = "FDRM";
    static constexpr const char* SubscribeServerCmd = "SubscribeServer";
    static constexpr const char* SubscribeServerAbbrv = "SUB";
    static constexpr const char* PublishServerCmd = "PublishServer";
    static constexpr const char* PublishServerAbbrv = "PUB";
    static constexpr const char* BrokerStatusMonitorCmd = "BrokerStatusMonitor";
    static constexpr const char* BrokerStatusMonitorAbbrv = "BSM";
    static constexpr const char* PingBrokerCmd = "PingBroker";
    static constexpr const char* PingBrokerAbbrv = "PB";
    static constexpr const char* MessageMovingAverageCmd = "MessageMovingAverage";
    static constexpr const char* MessageMovingAverageAbbrv = "MMA";
    static constexpr const char* VisualMessageCountCmd = "VisualMessageCount";
    static constexpr const char* VisualMessageCountAbbrv = "VMC";
    static constexpr const char* VisualizeMessageDataCmd = "VisualizeMessageData";
    static constexpr const char* VisualizeMessageDataAbbrv = "VMD";
    // This tool and the next have a name but no short code in this table.
    static constexpr const char* ListDiscoveredTopicsCmd = "ListDiscoveredTopics";
    static constexpr const char* OrganizeDiscoveredTopicsCmd = "OrganizeDiscoveredTopics";

    // Payload views.
    static constexpr const char* ACTION_OTHER = "OTHER";
    // Upper and lower case are mixed across these values, so a case-sensitive comparison needs the
    // exact spelling; "NONE" would not match.
    static constexpr const char* ACTION_NONE = "None";
    static constexpr const char* ACTION_STRING = "String";
    static constexpr const char* ACTION_HEXEDIT = "HEXEDIT";
    static constexpr const char* ACTION_XMLVIEWER = "XMLViewer";
    static constexpr const char* ACTION_JSONVIEWER = "JSONViewer";
    static constexpr const char* ACTION_CSVVIEWER = "CSVViewer";
    static constexpr const char* ACTION_FIXVIEWER = "FIXViewer";
    static constexpr const char* ACTION_FIXEDWIDTHVIEWER = "FixedWidthViewer";
    // Shares its first four characters with "HEXEDIT", so compare the whole text and not a prefix.
    static constexpr const char* ACTION_HEXEBCDIC = "HEXEBCDIC";
    static constexpr const char* ACTION_MP_MSG_EDIT = "MP_Msg_Edit";

    // Broker status fields ($SYS topics).
    static constexpr const char* BROKER_BYTES_RECEIVED = "Bytes_Received";
    static constexpr const char* BROKER_BYTES_SENT = "Bytes_Sent";
    static constexpr const char* BROKER_CHANGESET = "Changeset";
    static constexpr const char* BROKER_CLIENTS_CONNECTED = "Clients_Connected";
    // Text typed by hand must match this spelling letter for letter; using the constant avoids the
    // question.
    static constexpr const char* BROKER_CLIENTS_DISCONNETED = "Clients_Disconneted";
    static constexpr const char* BROKER_CLIENTS_EXPIRED = "Clients_Expired";
    static constexpr const char* BROKER_CLIENTS_MAXIMUM = "Clients_Maximum";
    static constexpr const char* BROKER_CLIENTS_TOTAL = "Clients_Total";
    static constexpr const char* BROKER_CONNECTION = "Connection";
    // Differs from "Bytes_Received" by its prefix, so a search for text that merely contains or
    // ends with that name would hit both.
    static constexpr const char* BROKER_LOAD_BYTES_RECEIVED = "Load_Bytes_Received";
    static constexpr const char* BROKER_LOAD_BYTES_SENT = "Load_Bytes_Sent";
    static constexpr const char* BROKER_LOAD_CONNECTIONS = "Load_Connections";
    static constexpr const char* BROKER_LOAD_MESSAGES_RECEIVED = "Load_Messages_Received";
    static constexpr const char* BROKER_LOAD_MESSAGES_SENT = "Load_Messages_Sent";
    static constexpr const char* BROKER_LOAD_PUBLISH_DROPPED = "Load_Publish_Dropped";
    static constexpr const char* BROKER_LOAD_PUBLISH_RECEIVED = "Load_Publish_Received";
    static constexpr const char* BROKER_LOAD_PUBLISH_SENT = "Load_Publish_Sent";
    static constexpr const char* BROKER_LOAD_SOCKETS_COUNT = "Load_Sockets_Count";
    static constexpr const char* BROKER_MESSAGES_INFLIGHT = "Messages_Inflight";
    // "Load_Publish_Dropped" is a separate field; the part before "Publish" tells the two apart.
    static constexpr const char* BROKER_MESSAGES_PUBLISH_DROPPED = "Messages_Publish_Dropped";
    static constexpr const char* BROKER_MESSAGES_PUBLISH_RECEIVED = "Messages_Publish_Received";
    static constexpr const char* BROKER_MESSAGES_PUBLISH_SENT = "Messages_Publish_Sent";
    static constexpr const char* BROKER_MESSAGES_RECEIVED = "Messages_Received";
    static constexpr const char* BROKER_MESSAGES_RETAINED = "Messages_Retained";
    static constexpr const char* BROKER_MESSAGES_SENT = "Messages_Sent";
    static constexpr const char* BROKER_MESSAGES_STORED = "Messages_Stored";
    static constexpr const char* BROKER_SUBSCRIPTIONS_COUNT = "Subscriptions_Count";
    static constexpr const char* BROKER_TIME_STAMP = "Time_Stamp";
    static constexpr const char* BROKER_UPTIME = "Uptime";
    static constexpr const char* BROKER_VERSION = "Version";

    // Reports.
    static constexpr int DOC_TYPE_PDF = 1;
    // The codes start at 1, so 0 stands for no document type. In ReportObject the type and the
    // output name are independent fields: choosing RTF there leaves "report.pdf" as it is.
    static constexpr int DOC_TYPE_RTF = 2;
    static constexpr int DOC_TYPE_HTML = 3;
    static constexpr char DATA_FORMAT_RAW = 'R';
    // One character per format, so the value fits the QChar field of ReportObject, which starts as
    // 'R'.
    static constexpr char DATA_FORMAT_HEX = 'H';
    static constexpr char DATA_FORMAT_EBCDIC = 'E';

    // A bare file name; the code that opens it has to supply the folder.
    static constexpr const char* USER_GUIDE = "Tolvex_User_Guide.pdf";
};
