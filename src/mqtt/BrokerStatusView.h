#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// What a broker status monitor worker needs of its window. Every call arrives on the GUI thread, and
// only while brokerStatusObject() lives.
class BrokerStatusView {
public:
    virtual ~BrokerStatusView() = default;
    // Status messages in arrival order: topic and payload text.
    virtual void statusArrived(const QList<QPair<QString, QString>>& batch) = 0;
    // "WMQActionError": the run failed (its one box is shown) and the worker ends.
    virtual void childCalling(const QString& command) = 0;
    virtual QObject* brokerStatusObject() = 0;
};
