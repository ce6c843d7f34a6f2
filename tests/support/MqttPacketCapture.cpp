/*
 * Plays the server side of one MQTT connection on a background thread and hands the recorded
 * packets to the test. The constructor binds and listens before it starts the thread, so port() is
 * usable at once, or 0 when that failed. serve() alone writes packets_ and sets done_ as its last
 * step; packets() touches the list only after that, which is why no lock is needed.
 */
#include "MqttPacketCapture.h"

#include <QDeadlineTimer>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvex::test {

namespace {

bool readExactly(int fd, char* into, int count) {
    while (count > 0) {
        const ssize_t got = ::recv(fd, into, size_t(count), 0);
        // 0 means the client closed, a negative value an error or the receive timeout. Either ends
        // the capture, and a packet cut short is not recorded.
        if (got <= 0)
            return false;
        into += got;
        count -= int(got);
    }
    return true;
}

// One whole packet: fixed header, remaining length, body.
bool readPacket(int fd, QByteArray& packet) {
    char byte = 0;
    if (!readExactly(fd, &byte, 1))
        return false;
    packet = QByteArray(1, byte);
    // The length comes seven bits at a time, lowest first, and a set top bit announces another
    // byte: 0xC1 0x02 gives 65 + 2 * 128 = 321.
    quint32 length = 0;
    quint32 multiplier = 1;
    for (int i = 0; i < 4; ++i) {
        if (!readExactly(fd, &byte, 1))
            return false;
        packet.append(byte);
        length += (quint8(byte) & 0x7F) * multiplier;
        multiplier *= 128;
        if ((quint8(byte) & 0x80) == 0)
            break;
    }
    QByteArray body(int(length), '\0');
    if (!readExactly(fd, body.data(), int(length)))
        return false;
    packet.append(body);
    return true;
}

} // namespace

MqttPacketCapture::MqttPacketCapture() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listenFd_ >= 0 && ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::listen(listenFd_, 1) == 0 && ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

MqttPacketCapture::~MqttPacketCapture() {
    ::shutdown(listenFd_, SHUT_RDWR);
    ::close(listenFd_);
    // The shutdown above wakes an accept() that still waits for a client; without it this join
    // could block for good.
    thread_.join();
}

void MqttPacketCapture::serve() {
    const int fd = port_ ? ::accept(listenFd_, nullptr, nullptr) : -1;
    if (fd >= 0) {
        timeval timeout{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        QByteArray packet;
        while (readPacket(fd, packet)) {
            packets_.append(packet);
            // Other types get no reply, so a QoS 1 publish stays without its PUBACK.
            const quint8 type = quint8(packet[0]) >> 4;
            if (type == 1) { // CONNECT: accept, no properties
                const char connack[] = {0x20, 0x03, 0x00, 0x00, 0x00};
                ::send(fd, connack, sizeof(connack), MSG_NOSIGNAL);
            } else if (type == 14) { // DISCONNECT
                break;
            }
        }
        ::close(fd);
    }
    done_ = true;
}

QList<QByteArray> MqttPacketCapture::packets(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done_ && !deadline.hasExpired())
        QThread::msleep(5);
    return done_ ? packets_ : QList<QByteArray>();
}

QByteArray MqttPacketCapture::firstPublish(int timeoutMs) {
    for (const QByteArray& packet : packets(timeoutMs))
        if ((quint8(packet[0]) >> 4) == 3)
            return packet;
    return {};
}

} // namespace tolvex::test
