#include "mqtt/PahoGlobalState.h"

#include <stdexcept>
#include <string>

PahoGlobalState::PahoGlobalState() {
    // Paho C sets its global state (heap record, lists) up with its first client and tears it down, without
    // the lock other threads' allocations take, whenever its count of clients drops to zero: never here.
    const int rc = MQTTAsync_create(&idle_, "tcp://127.0.0.1:1883", "", MQTTCLIENT_PERSISTENCE_NONE, nullptr);
    if (rc != MQTTASYNC_SUCCESS)
        throw std::runtime_error("MQTT client library: " + std::string(MQTTAsync_strerror(rc)));
    // At its default level the library formats every packet into an in-memory trace nothing here reads.
    MQTTAsync_setTraceLevel(MQTTASYNC_TRACE_ERROR);
}

PahoGlobalState::~PahoGlobalState() {
    MQTTAsync_destroy(&idle_);
}
