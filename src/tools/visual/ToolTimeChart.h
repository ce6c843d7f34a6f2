#pragma once

#include "tools/visual/ToolChartProperties.h"
#include "utils/lang/LanguageBundle.h"

#include <QChartView>
#include <QList>

#include <optional>
#include <utility>

class ChartPointWindow;
class QDateTimeAxis;
class QLineSeries;
class QMenu;
class QRubberBand;
class QValueAxis;

// The time chart of the chart tools: lines over a time axis in epoch milliseconds that shows a fixed
// window ending at the newest point, white chart, light grey plot with white grid lines, a legend, a
// tool tip with time and value over a line. Lines are refreshed whole (one replace() each), so the
// caller decides how often the chart repaints. Its context menu copies, saves (PNG) and prints the chart,
// resets the zoom and opens the properties dialog. Dragging across the plot zooms to that time range,
// the wheel zooms around the time under the pointer; a zoomed chart stays on its range while points
// arrive, until the zoom is reset. The chart keeps no points of its own: when its view changes it asks
// for them again (viewChanged), so a zoom shows the points of the range, not a thinned window.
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

    // Zoom: the time range shown stays from..to (epoch milliseconds) until reset.
    void zoomTo(qint64 from, qint64 to);
    // factor below 1 zooms in, above 1 out, keeping centreMs where it is; out past the live window resets.
    void zoomBy(double factor, qint64 centreMs);
    void resetZoom();
    bool isZoomed() const { return zoom_.has_value(); }

    ToolChartProperties properties() const;
    void setProperties(const ToolChartProperties& properties);

    // The context menu's commands.
    QMenu* createContextMenu();
    void copyToClipboard();
    bool saveImage(const QString& path);
    void printChart();
    // Opens the properties dialog (not modal); OK applies what it shows.
    void showProperties();

signals:
    // The shown range or the value range changed: the owner hands the points again (showPoints).
    void viewChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::pair<qint64, qint64> shownRange() const;
    qint64 timeAt(int x) const;
    QRect bandFor(int x) const;
    void showValueRange(double low, double high);
    void showToolTip(QLineSeries* series, const QPointF& point, bool over);

    LanguageBundle::Ptr labels_;
    qint64 windowMs_;
    qint64 newestMs_ = 0;
    bool fromZero_ = false;
    std::optional<std::pair<qint64, qint64>> zoom_;
    std::optional<std::pair<double, double>> valueRange_;
    QList<QLineSeries*> lines_;
    QDateTimeAxis* timeAxis_ = nullptr;
    QValueAxis* valueAxis_ = nullptr;
    QRubberBand* band_ = nullptr;
    int bandStart_ = -1;
};
