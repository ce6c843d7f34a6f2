/*
 * Counts arrivals in one hash under a mutex; ending an interval copies the counts out, zeroes them
 * and builds the result from the copy. New topics get their lines in the same locked step, so the
 * counts and the charted list belong to the same moment. The full list is sorted after the lock is
 * released, so count() does not wait for that.
 */
#include "mqtttools/core/MessageCountIntervals.h"

#include <algorithm>

void MessageCountIntervals::count(const QString& topic) {
    std::lock_guard lock(mutex_);
    ++counts_[topic];
}

MessageCountIntervals::Interval MessageCountIntervals::takeInterval() {
    Interval out;
    QHash<QString, qint64> counts;
    QStringList charted;
    {
        std::lock_guard lock(mutex_);
        counts = counts_;
        // Topics stay in the hash at zero, so a silent one still appears in later intervals.
        for (auto it = counts_.begin(); it != counts_.end(); ++it)
            it.value() = 0;
        if (charted_.size() < MAX_CHARTED && counts.size() > charted_.size()) {
            QStringList fresh;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (!chartedSet_.contains(it.key()))
                    fresh.append(it.key());
            std::sort(fresh.begin(), fresh.end());
            // With 28 topics charted and 5 fresh ones, the first 2 by name get lines and 3 stay
            // uncharted.
            fresh = fresh.mid(0, MAX_CHARTED - charted_.size());
            out.chartStarted = charted_.isEmpty();
            out.newlyCharted = int(fresh.size());
            charted_ += fresh;
            chartedSet_.unite(QSet<QString>(fresh.cbegin(), fresh.cend()));
        }
        out.unchartedTopics = counts.size() - charted_.size();
        out.reportUncharted = out.unchartedTopics > 0 && !unchartedReported_;
        unchartedReported_ = unchartedReported_ || out.reportUncharted;
        charted = charted_;
    }
    out.all.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out.all.append({it.key(), it.value()});
    std::sort(out.all.begin(), out.all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.charted.reserve(charted.size());
    for (const QString& topic : charted)
        out.charted.append(counts.value(topic));
    return out;
}

QStringList MessageCountIntervals::chartedTopics() const {
    std::lock_guard lock(mutex_);
    return charted_;
}
