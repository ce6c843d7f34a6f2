#pragma once

#include <MQTTClient.h>
#include <mqtt/connect_options.h>
#include <mqtt/message.h>

#include <QString>

#include <mutex>
#include <unordered_map>
#include <vector>

// One connection of the client library's synchronous form, used by a single thread to publish many
// messages in order. No callbacks are set, so the library runs no thread of its own: the caller
// sends, then lets the client read the acknowledgements (pump) and asks for the state of each
// delivery. This form avoids the hand-off between the asynchronous form's threads, its only cost.
class SyncPublishClient {
public:
    enum class State { Waiting, Delivered, Refused };

    // url: tcp:// or ssl://; mqtt5: MQTT 5, else the 3.x version of the connect options.
    SyncPublishClient(const std::string& url, const std::string& clientId, bool mqtt5);
    ~SyncPublishClient();
    SyncPublishClient(const SyncPublishClient&) = delete;
    SyncPublishClient& operator=(const SyncPublishClient&) = delete;

    // Connects; the library's connect timeout bounds the wait. Throws mqtt::exception on failure.
    // maxInflight: the deliveries the library lets wait at once (the caller's window or more).
    void connect(const mqtt::connect_options& options, int maxInflight);
    // The broker's Receive Maximum (MQTT 5 only); 0 when it sent none.
    int receiveMaximum() const { return receiveMax; }
    bool isConnected() const;

    // Sends one message: its token (0 for QoS 0). Throws mqtt::exception when the library refuses it.
    int publish(const mqtt::message& message);
    // Reads what the broker sent, waiting at most waitMs for it.
    void pump(int waitMs);
    // The state of a QoS 1/2 delivery after the latest pump; reason: the broker's refusal (MQTT 5).
    State state(int token, QString* reason);

    // Disconnects (normal reason for MQTT 5), letting deliveries under way end within the time.
    void disconnect(int timeoutMs);

private:
    static void published(void* context, int token, int packetType, MQTTProperties* properties,
                          MQTTReasonCodes reasonCode);

    MQTTClient handle = nullptr;
    bool v5;
    bool tls;
    int receiveMax = 0;
    // MQTT 3: the tokens still under way, read once per pump.
    std::vector<int> pending;
    bool pendingRead = false;
    // MQTT 5: the broker's answer per completed token, told by the library.
    std::mutex completedMutex;
    std::unordered_map<int, int> completed;
};
