/*
 * Keeps a line's points in a deque in time order: accepted points join at the back and outdated
 * ones leave at the front. Both ways of drawing, the whole line or a zoomed range, end in one
 * thinning routine that keeps the extremes of each pixel column. Trimming from the front and the
 * binary searches on x rely on append refusing times out of order.
 */
#include "mqtttools/core/ChartPointWindow.h"

#include <algorithm>

bool ChartPointWindow::append(qint64 epochMs, double value) {
    if (!points_.empty() && epochMs <= qint64(points_.back().x()))
        return false;
    points_.emplace_back(double(epochMs), value);
    trim();
    return true;
}

void ChartPointWindow::trim() {
    // Age is measured from the newest point, not the wall clock, so a silent line keeps its
    // points; one exactly windowMs_ old stays.
    const qint64 oldest = newest() - windowMs_;
    while (!points_.empty() && qint64(points_.front().x()) < oldest)
        points_.pop_front();
    while (max_ > 0 && qsizetype(points_.size()) > max_)
        points_.pop_front();
}

QList<QPointF> ChartPointWindow::shown(int columns) const {
    return thinned(points_.begin(), points_.end(), columns);
}

QList<QPointF> ChartPointWindow::shown(int columns, double from, double to) const {
    auto first =
        std::lower_bound(points_.begin(), points_.end(), from, [](const QPointF& p, double x) { return p.x() < x; });
    if (first != points_.begin())
        --first;
    auto end = std::upper_bound(first, points_.end(), to, [](double x, const QPointF& p) { return x < p.x(); });
    if (end != points_.end())
        ++end;
    return thinned(first, end, columns);
}

QList<QPointF> ChartPointWindow::thinned(Iterator first, Iterator end, int columns) {
    columns = std::max(columns, 1);
    // An empty range also returns here, before first is dereferenced.
    if (end - first <= 2 * qsizetype(columns))
        return {first, end};
    QList<QPointF> out;
    out.reserve(2 * columns + 2);
    const double start = first->x();
    const auto last = end - 1;
    const double span = std::max(1.0, last->x() - start);
    auto column = [&](const QPointF& p) { return std::min(columns - 1, int((p.x() - start) * columns / span)); };
    out.append(*first);
    auto it = first + 1;
    while (it != last) {
        const int c = column(*it);
        auto low = it, high = it;
        for (; it != last && column(*it) == c; ++it) {
            if (it->y() < low->y())
                low = it;
            if (it->y() > high->y())
                high = it;
        }
        // In a flat column the strict comparisons leave both on its first point, which is then
        // added once.
        if (low == high) {
            out.append(*low);
        } else if (low->x() < high->x()) {
            out.append(*low);
            out.append(*high);
        } else {
            out.append(*high);
            out.append(*low);
        }
    }
    out.append(*last);
    return out;
}
