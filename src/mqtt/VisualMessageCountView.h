#pragma once

#include <QObject>
#include <QString>

// What a message count worker needs of its window. Every call arrives on the GUI thread, and only
// while visualMessageCountObject() lives.
class VisualMessageCountView {
public:
    virtual ~VisualMessageCountView() = default;
    // "WMQActionError": the run failed (its one box is shown) and the worker ends.
    virtual void childCalling(const QString& command) = 0;
    virtual QObject* visualMessageCountObject() = 0;
};
