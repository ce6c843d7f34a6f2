#pragma once

// The placeholders a payload template may hold; each is replaced by its value when a message is made.
class ReplaceableTokens {
public:
    ReplaceableTokens() = delete;

    static constexpr const char* BROKER_NAME = "${BrokerName}";
    static constexpr const char* DATE = "${Date}";
    static constexpr const char* DATE_TIME = "${DateTime}";
    static constexpr const char* FILE_NAME = "${FileName}";
    static constexpr const char* HOST_NAME = "${Hostname}";
    static constexpr const char* LOOP_COUNTER = "${LoopCounter}";
    static constexpr const char* QMGR_NAME = "${QMgrName}";
    static constexpr const char* THREAD = "${Thread}";
    static constexpr const char* TIME = "${Time}";
    static constexpr const char* TOPIC_STRING = "${TopicString}";
    static constexpr const char* USER_ID = "${UserId}";
};
