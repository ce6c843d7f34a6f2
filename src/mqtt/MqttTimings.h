#pragma once

#include <atomic>

// Fixed delays of the MQTT workers. The defaults are the program's; only tests shorten them.
class MqttTimings {
public:
    static constexpr int DEFAULT_RECONNECT_DELAY_MS = 30000;
    static constexpr int CONNECTION_CHECK_MS = 300;
    static constexpr int DISCOVERY_POLL_MS = 500;
    static constexpr int DELETION_POLL_MS = 1000;
    static constexpr int DELETION_BOX_SECONDS = 7;
    // The ping subscriber looks at its test this often.
    static constexpr int PING_POLL_MS = 75;
    static constexpr int DEFAULT_PING_TEST_IDLE_MS = 30000;

    static int reconnectDelayMs() { return reconnectDelay().load(); }
    // Test setting: a shorter wait before a reconnect.
    static void setReconnectDelayMsForTests(int ms) { reconnectDelay().store(ms); }

    // A ping test that sees no message for this long is given up.
    static int pingTestIdleMs() { return pingTestIdle().load(); }
    static void setPingTestIdleMsForTests(int ms) { pingTestIdle().store(ms); }

private:
    static std::atomic<int>& pingTestIdle() {
        static std::atomic<int> ms{DEFAULT_PING_TEST_IDLE_MS};
        return ms;
    }
    static std::atomic<int>& reconnectDelay() {
        static std::atomic<int> ms{DEFAULT_RECONNECT_DELAY_MS};
        return ms;
    }
};
