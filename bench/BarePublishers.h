#pragma once

// The ceiling of the client library: its C and C++ asynchronous forms publishing the same numbered
// messages as fast as they can, with nothing around them, a window of deliveries under way, each
// confirmed in order. Each returns the nanoseconds from the first publish to the last confirmation,
// -1 on failure. (The synchronous form is a library of its own, which shares names with this one:
// the two are never loaded into one process.)
#include <MQTTAsync.h>
#include <mqtt/async_client.h>

#include <QByteArray>
#include <QElapsedTimer>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace bare {

using Payload = std::function<QByteArray(int)>;

// Each form at its best settings: no formatting of every packet into the library's trace.
inline void quietTrace() {
    MQTTAsync_setTraceLevel(MQTTASYNC_TRACE_ERROR);
}

// The connect options of either C form for the protocol: its MQTT 5 initializer or 3.1.1.
template <typename Options> Options forVersion(int version, Options v3, const Options& v5) {
    if (version == 5)
        return v5;
    v3.MQTTVersion = 4;
    return v3;
}

inline std::string url(quint16 port) {
    return "tcp://127.0.0.1:" + std::to_string(port);
}

// The C++ asynchronous client (the design's form): tokens waited for in order.
inline qint64 cppAsync(quint16 port, const std::string& topic, int version, int qos, int count, int window,
                       const Payload& payload, const std::string& clientId = "bare-cpp") {
    quietTrace();
    try {
        mqtt::async_client client(url(port), clientId, mqtt::create_options(version == 5 ? MQTTVERSION_5 : 4), nullptr);
        mqtt::connect_options options;
        options.set_mqtt_version(version == 5 ? MQTTVERSION_5 : 4);
        if (version == 5)
            options.set_clean_start(true);
        options.set_max_inflight(window);
        client.connect(options)->wait();
        std::deque<mqtt::delivery_token_ptr> inFlight;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < count; ++i) {
            const QByteArray p = payload(i);
            inFlight.push_back(client.publish(topic, p.constData(), size_t(p.size()), qos, false));
            while (int(inFlight.size()) >= window) {
                inFlight.front()->wait();
                inFlight.pop_front();
            }
        }
        for (auto& token : inFlight)
            token->wait();
        const qint64 ns = t.nsecsElapsed();
        client.disconnect()->wait();
        return ns;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "C++ async: %s\n", e.what());
        return -1;
    }
}

// The C asynchronous client: completions counted in its success callback.
class CAsync {
public:
    static qint64 run(quint16 port, const std::string& topic, int version, int qos, int count, int window,
                      const Payload& payload) {
        quietTrace();
        CAsync self;
        return self.publish(port, topic, version, qos, count, window, payload);
    }

private:
    qint64 publish(quint16 port, const std::string& topic, int version, int qos, int count, int window,
                   const Payload& payload) {
        MQTTAsync_createOptions create = MQTTAsync_createOptions_initializer;
        create.MQTTVersion = version == 5 ? MQTTVERSION_5 : 4;
        MQTTAsync_createWithOptions(&handle_, url(port).c_str(), "bare-c-async", MQTTCLIENT_PERSISTENCE_NONE, nullptr,
                                    &create);
        MQTTAsync_connectOptions options = forVersion<MQTTAsync_connectOptions>(
            version, MQTTAsync_connectOptions_initializer, MQTTAsync_connectOptions_initializer5);
        options.maxInflight = window;
        options.context = this;
        options.onSuccess = version == 5 ? nullptr : &CAsync::connected;
        options.onSuccess5 = version == 5 ? &CAsync::connected5 : nullptr;
        options.onFailure = version == 5 ? nullptr : &CAsync::failed;
        options.onFailure5 = version == 5 ? &CAsync::failed5 : nullptr;
        if (MQTTAsync_connect(handle_, &options) != MQTTASYNC_SUCCESS || !waitUntil([this] { return state_ != 0; }) ||
            state_ < 0)
            return fail("connect");
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < count; ++i) {
            if (!waitUntil([&] { return i - done_ < window; }))
                return fail("no confirmation");
            const QByteArray p = payload(i);
            MQTTAsync_message message = MQTTAsync_message_initializer;
            message.payload = const_cast<char*>(p.constData());
            message.payloadlen = int(p.size());
            message.qos = qos;
            MQTTAsync_responseOptions response = MQTTAsync_responseOptions_initializer;
            response.context = this;
            response.onSuccess = version == 5 ? nullptr : &CAsync::sent;
            response.onSuccess5 = version == 5 ? &CAsync::sent5 : nullptr;
            if (MQTTAsync_sendMessage(handle_, topic.c_str(), &message, &response) != MQTTASYNC_SUCCESS)
                return fail("refused");
        }
        if (!waitUntil([&] { return done_ == count; }))
            return fail("no confirmation");
        const qint64 ns = t.nsecsElapsed();
        MQTTAsync_disconnectOptions disconnect = MQTTAsync_disconnectOptions_initializer;
        MQTTAsync_disconnect(handle_, &disconnect);
        return ns;
    }
    ~CAsync() {
        if (handle_)
            MQTTAsync_destroy(&handle_);
    }

    bool waitUntil(const std::function<bool()>& ready) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), ready);
    }
    qint64 fail(const char* what) {
        std::fprintf(stderr, "C async: %s\n", what);
        return -1;
    }
    void set(const std::function<void()>& change) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            change();
        }
        changed_.notify_one();
    }
    static CAsync* of(void* context) { return static_cast<CAsync*>(context); }
    static void connected(void* c, MQTTAsync_successData*) {
        of(c)->set([c] { of(c)->state_ = 1; });
    }
    static void connected5(void* c, MQTTAsync_successData5*) {
        of(c)->set([c] { of(c)->state_ = 1; });
    }
    static void failed(void* c, MQTTAsync_failureData*) {
        of(c)->set([c] { of(c)->state_ = -1; });
    }
    static void failed5(void* c, MQTTAsync_failureData5*) {
        of(c)->set([c] { of(c)->state_ = -1; });
    }
    static void sent(void* c, MQTTAsync_successData*) {
        of(c)->set([c] { ++of(c)->done_; });
    }
    static void sent5(void* c, MQTTAsync_successData5*) {
        of(c)->set([c] { ++of(c)->done_; });
    }

    MQTTAsync handle_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    int state_ = 0;
    int done_ = 0;
};

} // namespace bare
