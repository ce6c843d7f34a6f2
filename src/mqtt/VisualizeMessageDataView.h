#pragma once

#include <QList>
#include <QObject>
#include <QString>

// What a data visualizer worker needs of its window. Every call arrives on the GUI thread, in arrival
// order, and only while visualizeMessageDataObject() lives.
class VisualizeMessageDataView {
public:
    struct Point {
        qint64 epochMs = 0; // arrival time
        double value = 0;
    };

    virtual ~VisualizeMessageDataView() = default;
    // The values taken from the payloads of topic since the last call.
    virtual void childCallingUpdateChart(const QString& topic, const QList<Point>& points) = 0;
    // "WMQActionError": the run failed (its one box is shown) and the worker ends.
    virtual void childCalling(const QString& command) = 0;
    virtual QObject* visualizeMessageDataObject() = 0;
};
