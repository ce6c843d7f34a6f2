#pragma once

#include <QObject>
#include <QString>

// What a moving average worker needs of its window. Calls arrive on the GUI thread, and only while
// movingAverageObject() lives.
class MovingAverageView {
public:
    virtual ~MovingAverageView() = default;
    // "WMQActionError": the run failed (its one box is shown) and the worker ends.
    virtual void childCalling(const QString& command) = 0;
    virtual QObject* movingAverageObject() = 0;
};
