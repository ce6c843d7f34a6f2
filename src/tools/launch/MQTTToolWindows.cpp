/*
 * Fills the launcher's table with one window factory per MQTT tool command. The factories only run
 * when the launcher asks for a window, so install() itself opens none. A new tool needs its
 * include and one more entry here.
 */
#include "tools/launch/MQTTToolWindows.h"

#include "objects/TolvexConstants.h"
#include "tools/broker/BrkrStatusMonFrame.h"
#include "tools/broker/PingBrokerFrame.h"
#include "tools/find/FindRetainedMessagesFrame.h"
#include "tools/moving/avg/MessageMovingAvgFrame.h"
#include "tools/servers/PublishServerFrame.h"
#include "tools/servers/SubscribeServerFrame.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "tools/visual/VisualMessageCountFrame.h"
#include "tools/visual/VisualizeMessageDataFrame.h"

void MQTTToolWindows::install() {
    // The table is held by reference, so the entries go into the launcher's own table and not into
    // a copy.
    ToolLaunchTable& tools = MQTTToolLauncher::table();
    // Each factory takes the instance number and a flag; the windows here need only the number and
    // leave the flag unnamed. The result is a new object each time. A window such as
    // MessageMovingAvgFrame deletes itself on close, so the pointer must not be used after that.
    tools.setWindowFactory(TolvexConstants::BrokerStatusMonitorCmd,
                           [](int instance, bool) { return new BrkrStatusMonFrame(instance); });
    tools.setWindowFactory(TolvexConstants::FindDeleteRetainedMessagesCmd,
                           [](int instance, bool) { return new FindRetainedMessagesFrame(instance); });
    tools.setWindowFactory(TolvexConstants::PingBrokerCmd,
                           [](int instance, bool) { return new PingBrokerFrame(instance); });
    tools.setWindowFactory(TolvexConstants::SubscribeServerCmd,
                           [](int instance, bool) { return new SubscribeServerFrame(instance); });
    tools.setWindowFactory(TolvexConstants::MessageMovingAverageCmd,
                           [](int instance, bool) { return new MessageMovingAvgFrame(instance); });
    tools.setWindowFactory(TolvexConstants::PublishServerCmd,
                           [](int instance, bool) { return new PublishServerFrame(instance); });
    tools.setWindowFactory(TolvexConstants::VisualMessageCountCmd,
                           [](int instance, bool) { return new VisualMessageCountFrame(instance); });
    tools.setWindowFactory(TolvexConstants::VisualizeMessageDataCmd,
                           [](int instance, bool) { return new VisualizeMessageDataFrame(instance); });
}
