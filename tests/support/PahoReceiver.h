#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <memory>

namespace mqtt {
class async_client;
}

namespace tolvex::test {

// An MQTT 5 subscriber of its own for tests: keeps every message that arrives on a filter, with its
// QoS, retained flag (as published) and properties.
class PahoReceiver {
public:
    PahoReceiver(quint16 port, const QString& clientId);
    ~PahoReceiver();

    // Subscribes at QoS 2 with retain-as-published; false with the reason when it fails.
    bool subscribe(const QString& filter, QString* why = nullptr);
    // Waits until at least n messages arrived.
    bool waitFor(int n, int timeoutMs = 10000) const;
    QList<MyMqttMessage> messages() const;
    // Publishes one message (used to make "received" records with properties).
    bool publish(const QString& topic, const QByteArray& payload, int qos, bool retained,
                 const MqttProperties& properties, QString* why = nullptr);

private:
    std::unique_ptr<mqtt::async_client> client;
    mutable QMutex mutex_;
    QList<MyMqttMessage> received_;
};

} // namespace tolvex::test
