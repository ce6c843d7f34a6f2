#pragma once

#include <QList>
#include <QPointF>

#include <deque>

// The points of one chart line, kept only as far back as the chart shows: a time window in epoch
// milliseconds and, optionally, a most number of points. A point at a time the line already has, or
// earlier than its newest, is refused, so the points stay in order and at most one per millisecond.
// shown() hands the chart at most about 2 points per pixel column (the lowest and highest of each),
// so a line of 60,000 points draws as fast as one of a few thousand. One thread only.
class ChartPointWindow {
public:
    // windowMs: how far back from the newest point the chart shows; maxPoints 0: no limit beside it.
    explicit ChartPointWindow(qint64 windowMs, qsizetype maxPoints = 0) : windowMs_(windowMs), max_(maxPoints) {}

    // False (and nothing kept) for a time not after the newest point's.
    bool append(qint64 epochMs, double value);
    qsizetype size() const { return qsizetype(points_.size()); }
    bool isEmpty() const { return points_.empty(); }
    qint64 newest() const { return points_.empty() ? 0 : qint64(points_.back().x()); }
    double newestValue() const { return points_.empty() ? 0 : points_.back().y(); }
    qint64 windowMs() const { return windowMs_; }
    QList<QPointF> points() const { return {points_.begin(), points_.end()}; }
    // The points to draw over columns pixel columns: all of them when they fit, else per column the
    // lowest and the highest in time order (the first and last point always kept).
    QList<QPointF> shown(int columns) const;
    // The same over the time range from..to (a zoomed chart): its points and the nearest one on either
    // side, so the lines run to the plot's edges.
    QList<QPointF> shown(int columns, double from, double to) const;

private:
    using Iterator = std::deque<QPointF>::const_iterator;
    static QList<QPointF> thinned(Iterator first, Iterator end, int columns);
    void trim();

    qint64 windowMs_;
    qsizetype max_;
    std::deque<QPointF> points_;
};
