#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tolvex::test {

class MosquittoFixture;

// A mosquitto_sub in its own process on the fixture's plain listener, subscribed (ready()) before the
// test publishes: MQTT 5 with retain-as-published at QoS 2, one line "%t %q %r %x" per message, ending
// after count messages. The broker's retained messages come first at the subscription: the first
// `stale` lines are left out.
class LiveSubscriber {
public:
    LiveSubscriber(MosquittoFixture& broker, const QString& filter, int count, const QString& id, int stale = 0);
    ~LiveSubscriber();
    LiveSubscriber(const LiveSubscriber&) = delete;
    LiveSubscriber& operator=(const LiveSubscriber&) = delete;

    // True once the broker has logged the subscription.
    bool ready();
    // Waits for the end (at most 20 s) and gives the lines after the stale ones.
    QStringList lines();
    // The line of one message as lines() gives it.
    static QString line(const QString& topic, int qos, bool retained, const QByteArray& payload);

private:
    MosquittoFixture& broker_;
    QString id_;
    int stale_;
    QProcess process_;
};

} // namespace tolvex::test
