#pragma once

// Keeps a connect from waiting on the client library's receive loop. That loop (one thread for every
// client) waits up to a second in poll() on its sockets, or sleeps 100 ms while it has none, and only
// after such a wait looks at a TCP connect that has meanwhile completed. A fresh process gets away with
// it, since the loop's first wait is short; here the library's threads live as long as the program
// (PahoGlobalState), so every new client's connect took a second. While a Connecting object lives, the
// receive thread's waits are cut to a couple of milliseconds, and a wait under way at its start ends.
//
// This works by standing in for poll() and usleep() in the process (each passes straight through
// unless it is the library's receive thread, known by its thread name, and a connect is under way).
// If the library names its thread otherwise, nothing changes but the speed.
class PahoReceiveWake {
public:
    PahoReceiveWake() = delete;

    // Any thread; for the time of one connect of a client (its TCP and TLS set-up and CONNACK).
    class Connecting {
    public:
        Connecting();
        ~Connecting();
        Connecting(const Connecting&) = delete;
        Connecting& operator=(const Connecting&) = delete;
    };

    // The longest wait of the receive thread while a connect is under way.
    static constexpr int CONNECTING_WAIT_MS = 2;
};
