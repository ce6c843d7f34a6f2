/*
 * Holds the one table that ties each MQTT tool's command to its code, menu text key and icon, and
 * passes launch requests on to it. The table is built on the first call of table() and shared by
 * later callers. The launch methods add no checks of their own, so their results and exceptions
 * are those of ToolLaunchTable.
 */
#include "tools/utils/MQTTToolLauncher.h"

#include "objects/TolvexConstants.h"
#include "utils/lang/LanguageBundle.h"

// The function-local static is constructed once, when control first reaches it, and C++ makes that
// construction thread-safe. Callers get a reference to the shared object, so a maker registered
// through it is there for later launches; a returned copy would lose it.
ToolLaunchTable& MQTTToolLauncher::table() {
    // Launch order; the menu shows them in its own order (CreateMQTTToolsMenu).
    static ToolLaunchTable tools(
        {
            {TolvexConstants::FindDeleteRetainedMessagesCmd, TolvexConstants::FindDeleteRetainedMessagesAbbrv,
             "menu.findretainedmsgs", "images/16/findretainedmsgs.png"},
            {TolvexConstants::SubscribeServerCmd, TolvexConstants::SubscribeServerAbbrv, "menu.subscribeserver",
             "images/16/subscribe_server.png"},
            {TolvexConstants::PublishServerCmd, TolvexConstants::PublishServerAbbrv, "menu.publishserver",
             "images/16/publish_server.png"},
            {TolvexConstants::BrokerStatusMonitorCmd, TolvexConstants::BrokerStatusMonitorAbbrv,
             "menu.brkrstatusmonitor", "images/16/broker_status_monitor.png"},
            {TolvexConstants::PingBrokerCmd, TolvexConstants::PingBrokerAbbrv, "menu.pingbroker",
             "images/16/knmap.png"},
            {TolvexConstants::VisualMessageCountCmd, TolvexConstants::VisualMessageCountAbbrv,
             "menu.visualmessagecount", "images/16/visual_topic_msg_count.png"},
            {TolvexConstants::MessageMovingAverageCmd, TolvexConstants::MessageMovingAverageAbbrv,
             "menu.messagemovingavg", "images/16/view-calendar-day.png"},
            {TolvexConstants::VisualizeMessageDataCmd, TolvexConstants::VisualizeMessageDataAbbrv,
             "menu.visualizemessagedata", "images/16/visualize_message_data.png"},
        },
        QStringLiteral("MQTTToolLauncher.startNative: "), LanguageBundle::MAIN);
    return tools;
}

bool MQTTToolLauncher::launchIt(bool separate, const QString& toolName, bool standAlone) {
    return table().launchIt(separate, toolName, standAlone);
}

bool MQTTToolLauncher::startNative(const QString& executable, const QString& code) {
    return table().startNative(executable, code);
}

bool MQTTToolLauncher::startInProcess(const QString& toolName, bool standAlone) {
    return table().startInProcess(toolName, standAlone);
}
