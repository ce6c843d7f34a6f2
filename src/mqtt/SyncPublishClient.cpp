/*
 * Publishes messages through the synchronous C client and tracks what became of each delivery. The
 * order is connect, publish for a token, pump to let the library read acknowledgements, then state
 * to ask about that token. For MQTT 5 the library reports each outcome to published, which fills a
 * map that state empties. For 3.x state looks the token up in the library's list of pending
 * deliveries, fetched at most once between pumps.
 */
#include "mqtt/SyncPublishClient.h"

#include "mqtt/SyncConnectOptions.h"

#include <mqtt/exception.h>

#include <algorithm>

namespace {

void check(int rc) {
    if (rc != MQTTCLIENT_SUCCESS)
        throw mqtt::exception(rc, std::string(MQTTClient_strerror(rc)));
}

// A response of an MQTT 5 call: a library failure or the broker's refusal is thrown.
void checkResponse(MQTTResponse& response) {
    // The code is taken and the response freed before anything is thrown, so a refusal does not
    // leak the properties.
    const int rc = response.reasonCode;
    MQTTResponse_free(response);
    if (rc < 0)
        check(rc);
    // MQTT 5 codes from 128 up are refusals; lower ones such as 16, no matching subscribers, pass
    // as success.
    if (rc >= MQTTREASONCODE_UNSPECIFIED_ERROR)
        throw mqtt::exception(MQTTCLIENT_FAILURE, mqtt::ReasonCode(rc));
}

// A refusal of an MQTT 3.x connect: its CONNACK code named as MQTT 5 names the same refusal.
mqtt::exception refused(int rc) {
    static constexpr MQTTReasonCodes reasons[] = {
        MQTTREASONCODE_UNSUPPORTED_PROTOCOL_VERSION, MQTTREASONCODE_CLIENT_IDENTIFIER_NOT_VALID,
        MQTTREASONCODE_SERVER_UNAVAILABLE, MQTTREASONCODE_BAD_USER_NAME_OR_PASSWORD, MQTTREASONCODE_NOT_AUTHORIZED};
    // CONNACK codes 1 to 5 map to table entries 0 to 4, so 4 gives reasons[3], a bad user name or
    // password. Any other value keeps the library's own error text.
    if (rc < 1 || rc > 5)
        return mqtt::exception(rc, std::string(MQTTClient_strerror(rc)));
    return mqtt::exception(rc, std::string("Connection refused: ") + MQTTReasonCode_toString(reasons[rc - 1]));
}

} // namespace

SyncPublishClient::SyncPublishClient(const std::string& url, const std::string& clientId, bool mqtt5)
    : v5(mqtt5), tls(url.rfind("ssl://", 0) == 0) {
    // The library formats every packet into its in-memory trace at its default level: a third of
    // the cost of a QoS 0 publish. Nothing here reads that trace.
    static std::once_flag traceLevel;
    // The trace level is global to the library, so it is set once for the process rather than per
    // client.
    std::call_once(traceLevel, [] { MQTTClient_setTraceLevel(MQTTCLIENT_TRACE_ERROR); });
    MQTTClient_createOptions create = MQTTClient_createOptions_initializer;
    create.MQTTVersion = v5 ? MQTTVERSION_5 : MQTTVERSION_DEFAULT;
    check(MQTTClient_createWithOptions(&handle, url.c_str(), clientId.c_str(), MQTTCLIENT_PERSISTENCE_NONE, nullptr,
                                       &create));
    if (v5)
        check(MQTTClient_setPublished(handle, this, &SyncPublishClient::published));
}

SyncPublishClient::~SyncPublishClient() {
    if (handle)
        MQTTClient_destroy(&handle);
}

void SyncPublishClient::connect(const mqtt::connect_options& options, int maxInflight) {
    // The C structures point into this object, so it has to stay in scope until the connect call
    // returns.
    SyncConnectOptions sync(options, maxInflight, tls);
    if (!v5) {
        const int rc = MQTTClient_connect(handle, sync.options());
        if (rc != MQTTCLIENT_SUCCESS)
            throw refused(rc);
        return;
    }
    MQTTResponse response =
        MQTTClient_connect5(handle, sync.options(), sync.connectProperties(), sync.willProperties());
    // This must come before checkResponse, which frees the properties the value is read from.
    if (response.reasonCode == MQTTREASONCODE_SUCCESS && response.properties &&
        MQTTProperties_hasProperty(response.properties, MQTTPROPERTY_CODE_RECEIVE_MAXIMUM))
        receiveMax = MQTTProperties_getNumericValue(response.properties, MQTTPROPERTY_CODE_RECEIVE_MAXIMUM);
    checkResponse(response);
}

bool SyncPublishClient::isConnected() const {
    return handle && MQTTClient_isConnected(handle) != 0;
}

int SyncPublishClient::publish(const mqtt::message& message) {
    MQTTClient_message out = MQTTClient_message_initializer;
    const mqtt::binary_ref& payload = message.get_payload_ref();
    // The cast only satisfies the C structure's non-const field; the payload still belongs to the
    // message.
    out.payload = const_cast<char*>(payload.data());
    out.payloadlen = int(payload.size());
    out.qos = message.get_qos();
    out.retained = message.is_retained() ? 1 : 0;
    MQTTClient_deliveryToken token = 0;
    if (!v5) {
        check(MQTTClient_publishMessage(handle, message.get_topic().c_str(), &out, &token));
        return token;
    }
    // A shallow copy: the property array still belongs to the message, so it must not be freed
    // through out.
    out.properties = message.get_properties().c_struct();
    MQTTResponse response = MQTTClient_publishMessage5(handle, message.get_topic().c_str(), &out, &token);
    checkResponse(response);
    return token;
}

void SyncPublishClient::pump(int waitMs) {
    char* topic = nullptr;
    int topicLength = 0;
    MQTTClient_message* arrived = nullptr;
    // Nothing is subscribed, so nothing arrives; the call handles acknowledgements and keep-alive.
    MQTTClient_receive(handle, &topic, &topicLength, &arrived, (unsigned long)waitMs);
    if (arrived)
        MQTTClient_freeMessage(&arrived);
    if (topic)
        MQTTClient_free(topic);
    // The acknowledgements just read may have ended deliveries, so the next 3.x state call has to
    // fetch the list again.
    pendingRead = false;
}

SyncPublishClient::State SyncPublishClient::state(int token, QString* reason) {
    if (v5) {
        const std::lock_guard<std::mutex> lock(completedMutex);
        const auto it = completed.find(token);
        // No entry means the broker's answer has not been reported yet.
        if (it == completed.end())
            return State::Waiting;
        const int code = it->second;
        // An outcome is handed out once: asking again for the same token gives Waiting. Removing
        // it also keeps an old answer from being taken for a later message that reuses the token.
        completed.erase(it);
        if (code < MQTTREASONCODE_UNSPECIFIED_ERROR)
            return State::Delivered;
        if (reason)
            *reason = QString::fromUtf8(MQTTReasonCode_toString(MQTTReasonCodes(code)));
        return State::Refused;
    }
    // A lost connection empties the library's list: without a connection nothing counts as delivered.
    if (!isConnected())
        return State::Waiting;
    if (!pendingRead) {
        MQTTClient_deliveryToken* tokens = nullptr;
        pending.clear();
        if (MQTTClient_getPendingDeliveryTokens(handle, &tokens) == MQTTCLIENT_SUCCESS && tokens) {
            // The library ends the token array with -1.
            for (int i = 0; tokens[i] != -1; ++i)
                pending.push_back(tokens[i]);
            MQTTClient_free(tokens);
        }
        pendingRead = true;
    }
    // MQTT 3.x has no refusal of a publish, so leaving the list means delivered: with 7 and 9
    // pending, token 8 is Delivered and 9 still Waiting.
    return std::find(pending.begin(), pending.end(), token) == pending.end() ? State::Delivered : State::Waiting;
}

void SyncPublishClient::disconnect(int timeoutMs) {
    if (v5)
        MQTTClient_disconnect5(handle, timeoutMs, MQTTREASONCODE_NORMAL_DISCONNECTION, nullptr);
    else
        MQTTClient_disconnect(handle, timeoutMs);
}

void SyncPublishClient::published(void* context, int token, int, MQTTProperties*, MQTTReasonCodes reasonCode) {
    auto* self = static_cast<SyncPublishClient*>(context);
    const std::lock_guard<std::mutex> lock(self->completedMutex);
    // Assignment rather than insertion, so a reused token replaces a leftover code.
    self->completed[token] = int(reasonCode);
}
