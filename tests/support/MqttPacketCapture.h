#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <thread>

namespace tolvex::test {

// A stand-in MQTT 5 server on a free 127.0.0.1 port that accepts one client, answers its CONNECT and
// keeps the raw bytes of every packet it sends until the client closes. Shows what a client puts on
// the wire.
class MqttPacketCapture {
public:
    MqttPacketCapture();
    ~MqttPacketCapture();
    MqttPacketCapture(const MqttPacketCapture&) = delete;
    MqttPacketCapture& operator=(const MqttPacketCapture&) = delete;

    quint16 port() const { return port_; }
    // Waits for the client to close (or the time to pass); the packets it sent, each whole.
    QList<QByteArray> packets(int timeoutMs = 5000);
    // The first PUBLISH packet, or an empty array.
    QByteArray firstPublish(int timeoutMs = 5000);

private:
    void serve();

    int listenFd_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    std::atomic<bool> done_{false};
    QList<QByteArray> packets_;
};

} // namespace tolvex::test
