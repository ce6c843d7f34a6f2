#pragma once

#include <QString>

// One remembered subscription of a broker profile. Unlike a topic to open, a new record has QoS 0.
class OpenSubscriptionAttributes {
public:
    QString toString() const { return _subscriptionName; }

    const QString& getBrkrProfileName() const { return _brkrProfileName; }
    int getQoS() const { return _qos; }
    const QString& getSubscriptionName() const { return _subscriptionName; }
    bool isRetained() const { return _retained; }

    void setBrkrProfileName(const QString& brkrProfileName) { _brkrProfileName = brkrProfileName; }
    void setQoS(int qos) { _qos = qos; }
    void setRetained(bool retained) { _retained = retained; }
    void setSubscriptionName(const QString& subscriptionName) { _subscriptionName = subscriptionName; }

private:
    QString _subscriptionName;
    QString _brkrProfileName;
    int _qos = 0;
    bool _retained = false;
};
