#pragma once

#include "objects/MovingAverageObject.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <mutex>

// Counts messages per topic in 60 one-minute buckets and sums the last 1, 5, 10, 15, 30, 45 and 60 minutes.
// Each bucket carries the epoch minute it counts; a bucket found holding an older minute is reset by the
// count that reaches it, under the same lock, so no count is lost at a minute boundary and there is no
// clearing tick that could fire late and zero the wrong minute. count() is called on the MQTT delivery
// thread, snapshot() from any thread; both take one mutex. Topics stay for the whole run.
class MovingAverageCounter {
public:
    // Milliseconds since the epoch; injectable so tests can walk through minutes.
    using Clock = std::function<qint64()>;
    static constexpr int BUCKETS = 60;
    static constexpr std::array<int, 7> WINDOWS{1, 5, 10, 15, 30, 45, 60};

    explicit MovingAverageCounter(Clock clock = {});

    void count(const QString& topic);
    // One entry per topic seen, sorted by topic name, summed at the clock's current minute.
    QList<MovingAverageObject> snapshot() const;

private:
    struct Bucket {
        qint64 minute = -1;
        quint32 count = 0;
    };
    using Buckets = std::array<Bucket, BUCKETS>;

    qint64 currentMinute() const;
    static MovingAverageObject sums(const QString& topic, const Buckets& buckets, qint64 now);

    Clock clock_;
    mutable std::mutex mutex_;
    QHash<QString, Buckets> topics_;
};
