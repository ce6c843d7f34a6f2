#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <mutex>

// Counts messages per topic for the message-count chart, one interval at a time. Topics get lines as they
// appear, up to MAX_CHARTED: each interval's new topics by name, after the lines already there, so a topic
// that turns up later and sorts earlier never takes another one's line. Every topic is still counted (and
// written to the data files); the topics left off the chart are reported once.
// count() runs on the MQTT delivery thread, takeInterval() on the thread that ends an interval.
class MessageCountIntervals {
public:
    static constexpr int MAX_CHARTED = 30;

    struct Interval {
        // Every topic seen in the run, sorted by name, with its count in this interval.
        QList<QPair<QString, qint64>> all;
        // The counts of the charted topics, in the order of chartedTopics().
        QList<qint64> charted;
        // True in the interval that charted the first topics (the window builds its series then).
        bool chartStarted = false;
        // Topics that got a line in this interval: the last ones of chartedTopics().
        int newlyCharted = 0;
        // Topics counted but not charted; reportUncharted is true the first time there are any.
        qint64 unchartedTopics = 0;
        bool reportUncharted = false;
    };

    void count(const QString& topic);
    Interval takeInterval();
    QStringList chartedTopics() const;

private:
    mutable std::mutex mutex_;
    QHash<QString, qint64> counts_;
    QStringList charted_;
    QSet<QString> chartedSet_;
    bool unchartedReported_ = false;
};
