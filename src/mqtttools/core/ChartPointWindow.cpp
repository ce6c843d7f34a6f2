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
    const qint64 oldest = newest() - windowMs_;
    while (!points_.empty() && qint64(points_.front().x()) < oldest)
        points_.pop_front();
    while (max_ > 0 && qsizetype(points_.size()) > max_)
        points_.pop_front();
}

QList<QPointF> ChartPointWindow::shown(int columns) const {
    columns = std::max(columns, 1);
    if (qsizetype(points_.size()) <= 2 * qsizetype(columns))
        return points();
    QList<QPointF> out;
    out.reserve(2 * columns + 2);
    const double start = points_.front().x();
    const double span = std::max(1.0, points_.back().x() - start);
    auto column = [&](const QPointF& p) { return std::min(columns - 1, int((p.x() - start) * columns / span)); };
    out.append(points_.front());
    auto it = points_.begin() + 1;
    const auto last = points_.end() - 1;
    while (it != last) {
        const int c = column(*it);
        auto low = it, high = it;
        for (; it != last && column(*it) == c; ++it) {
            if (it->y() < low->y())
                low = it;
            if (it->y() > high->y())
                high = it;
        }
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
