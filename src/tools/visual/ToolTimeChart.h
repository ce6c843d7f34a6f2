#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QChartView>
#include <QList>

class ChartPointWindow;
class QDateTimeAxis;
class QLineSeries;
class QMenu;
class QValueAxis;

// The time chart of the chart tools: lines over a time axis in epoch milliseconds that shows a fixed
// window ending at the newest point, white chart, light grey plot with white grid lines, a legend, a
// tool tip with time and value over a line. Lines are refreshed whole (one replace() each), so the
// caller decides how often the chart repaints. Its context menu copies, saves (PNG) and prints the chart.
// GUI thread only.
class ToolTimeChart : public QChartView {
    Q_OBJECT
public:
    ToolTimeChart(const LanguageBundle::Ptr& labels, const QString& title, const QString& timeTitle,
                  const QString& valueTitle, qint64 windowMs, Qt::Alignment legend, QWidget* parent = nullptr);

    // A new line named name; markers: point markers drawn on it. Returns its index.
    int addLine(const QString& name, bool markers);
    int lineCount() const { return int(lines_.size()); }
    QLineSeries* line(int index) const { return lines_.value(index); }
    QDateTimeAxis* timeAxis() const { return timeAxis_; }
    QValueAxis* valueAxis() const { return valueAxis_; }

    // Counts: the value axis always starts at 0.
    void setValuesFromZero(bool fromZero) { fromZero_ = fromZero; }
    // Draws the points of each line (index i from points i) and moves the window to end at newestMs.
    void showPoints(const QList<const ChartPointWindow*>& points, qint64 newestMs);

    // The context menu's commands.
    QMenu* createContextMenu();
    void copyToClipboard();
    bool saveImage(const QString& path);
    void printChart();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showValueRange(double low, double high);
    void showToolTip(QLineSeries* series, const QPointF& point, bool over);

    LanguageBundle::Ptr labels_;
    qint64 windowMs_;
    bool fromZero_ = false;
    QList<QLineSeries*> lines_;
    QDateTimeAxis* timeAxis_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
};
