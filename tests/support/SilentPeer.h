#pragma once

#include <QtGlobal>

namespace tolvex::test {

// A listener on a free 127.0.0.1 port that lets TCP connections in but never reads or answers: a
// broker that hangs during the connect.
class SilentPeer {
public:
    SilentPeer();
    ~SilentPeer();
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    bool isListening() const { return fd_ >= 0; }
    quint16 port() const { return port_; }
    // True once a connection waits to be taken.
    bool hasPendingConnection() const;

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

} // namespace tolvex::test
