/*
 * Wraps a Paho async client that connects on the first subscribe() or publish() and turns each
 * arriving message into a MyMqttMessage. The callback runs on a Paho thread and appends to
 * received_, while the test thread polls or copies that list; mutex_ guards both sides. Paho's
 * exceptions are caught here and handed back as false with a reason.
 */
#include "support/PahoReceiver.h"

#include "mqttv5/MqttPropertiesPaho.h"

#include <QDeadlineTimer>
#include <QThread>

#include <mqtt/async_client.h>

namespace tolvex::test {

PahoReceiver::PahoReceiver(quint16 port, const QString& clientId) {
    client = std::make_unique<mqtt::async_client>("tcp://127.0.0.1:" + std::to_string(port), clientId.toStdString(),
                                                  mqtt::create_options(MQTTVERSION_5));
    // Set before any connect, so no message can arrive without a handler. It captures this, so the
    // object must stay at its address.
    client->set_message_callback([this](mqtt::const_message_ptr m) {
        MyMqttMessage record(QString::fromStdString(m->get_topic()),
                             QByteArray(m->get_payload().data(), qsizetype(m->get_payload().size())), m->get_qos(),
                             m->is_retained(), 0, m->is_duplicate(), QStringLiteral("UTC"),
                             QDateTime::currentDateTimeUtc());
        if (m->get_properties().size() > 0)
            record.setProperties(
                std::make_shared<const MqttProperties>(MqttPropertiesPaho::fromPaho(m->get_properties())));
        QMutexLocker lock(&mutex_);
        received_.append(record);
    });
}

// An exception leaving a destructor would end the test program, so a failed disconnect is ignored.
PahoReceiver::~PahoReceiver() {
    try {
        if (client->is_connected())
            client->disconnect()->wait();
    } catch (const std::exception&) {
    }
}

bool PahoReceiver::subscribe(const QString& filter, QString* why) {
    try {
        if (!client->is_connected())
            client->connect(mqtt::connect_options_builder().mqtt_version(MQTTVERSION_5).clean_start(true).finalize())
                ->wait();
        // The two flags are no-local off, so this client also receives what it publishes itself,
        // and retain-as-published on. wait() throws when the request fails.
        client->subscribe(filter.toStdString(), 2, mqtt::subscribe_options(false, true))->wait();
        return true;
    } catch (const std::exception& e) {
        if (why)
            *why = QString::fromUtf8(e.what());
        return false;
    }
}

bool PahoReceiver::waitFor(int n, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        {
            // The lock ends with this block, before the sleep, so the callback can add messages
            // meanwhile.
            QMutexLocker lock(&mutex_);
            if (received_.size() >= n)
                return true;
        }
        QThread::msleep(5);
    }
    // One last look catches a message that came during the final sleep, and makes a timeout of 0 a
    // plain check.
    QMutexLocker lock(&mutex_);
    return received_.size() >= n;
}

QList<MyMqttMessage> PahoReceiver::messages() const {
    QMutexLocker lock(&mutex_);
    return received_;
}

bool PahoReceiver::publish(const QString& topic, const QByteArray& payload, int qos, bool retained,
                           const MqttProperties& properties, QString* why) {
    try {
        if (!client->is_connected())
            client->connect(mqtt::connect_options_builder().mqtt_version(MQTTVERSION_5).clean_start(true).finalize())
                ->wait();
        // The size is passed along, so a payload may contain zero bytes.
        auto m = mqtt::make_message(topic.toStdString(), payload.constData(), size_t(payload.size()), qos, retained);
        m->set_properties(MqttPropertiesPaho::forPublish(properties));
        client->publish(m)->wait();
        return true;
    } catch (const std::exception& e) {
        if (why)
            *why = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace tolvex::test
