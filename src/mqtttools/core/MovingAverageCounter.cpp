/*
 * Counts each arrival in a ring of minute buckets per topic, and a snapshot adds up the buckets
 * young enough for each window. Nothing clears old buckets on a timer: counting overwrites a stale
 * one and summing skips it by its minute. The clock is read while the mutex is held, so a supplied
 * clock must not call back into the counter.
 */
#include "mqtttools/core/MovingAverageCounter.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

MovingAverageCounter::MovingAverageCounter(Clock clock) : clock_(std::move(clock)) {
    if (!clock_)
        clock_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

qint64 MovingAverageCounter::currentMinute() const {
    const qint64 ms = clock_();
    // Rounds down below zero too: -1 ms belongs to minute -1, not 0.
    return ms >= 0 ? ms / 60000 : (ms - 59999) / 60000;
}

void MovingAverageCounter::count(const QString& topic) {
    std::lock_guard lock(mutex_);
    const qint64 now = currentMinute();
    // Minutes 65 and 125 share bucket 5; the stored minute tells them apart.
    Bucket& bucket = topics_[topic][std::size_t(((now % BUCKETS) + BUCKETS) % BUCKETS)];
    if (bucket.minute != now) {
        bucket.minute = now;
        bucket.count = 0;
    }
    ++bucket.count;
}

QList<MovingAverageObject> MovingAverageCounter::snapshot() const {
    QList<MovingAverageObject> out;
    {
        std::lock_guard lock(mutex_);
        const qint64 now = currentMinute();
        out.reserve(topics_.size());
        for (auto it = topics_.cbegin(); it != topics_.cend(); ++it)
            out.append(sums(it.key(), it.value(), now));
    }
    std::sort(out.begin(), out.end());
    return out;
}

MovingAverageObject MovingAverageCounter::sums(const QString& topic, const Buckets& buckets, qint64 now) {
    std::array<qint64, WINDOWS.size()> total{};
    for (const Bucket& bucket : buckets) {
        const qint64 age = now - bucket.minute;
        // Skips unused buckets, those an hour or more old, and those ahead of a clock that was set
        // back.
        if (bucket.minute < 0 || age < 0 || age >= BUCKETS)
            continue;
        for (std::size_t w = 0; w < WINDOWS.size(); ++w)
            if (age < WINDOWS[w])
                total[w] += bucket.count;
    }
    auto clamp = [](qint64 v) { return int(std::min<qint64>(v, std::numeric_limits<int>::max())); };
    return MovingAverageObject(topic, clamp(total[0]), clamp(total[1]), clamp(total[2]), clamp(total[3]),
                               clamp(total[4]), clamp(total[5]), clamp(total[6]));
}
