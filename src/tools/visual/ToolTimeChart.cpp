/*
 * Draws lines over a time axis and turns mouse, wheel and menu input into changes of the range in
 * view. That range comes from shownRange(): the zoom if one is set, otherwise a window ending at
 * the newest time handed in. The zooming methods only store the new range and emit viewChanged;
 * the time axis and the lines move when the owner answers with showPoints(). A drag runs from
 * press to release with bandStart_ as its state, and its pixels become times through the axis as
 * it was last drawn.
 */
#include "tools/visual/ToolTimeChart.h"

#include "mqtttools/core/ChartPointWindow.h"
#include "tools/visual/ToolChartPropertiesDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRubberBand>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

namespace {
const QColor PLOT_BACKGROUND(192, 192, 192);
// The narrowest range a zoom shows, and the least drag that counts as one.
constexpr qint64 MIN_ZOOM_MS = 10;
constexpr int MIN_DRAG_PIXELS = 4;
// A step in multiplies the span by this, a step out by its inverse 1.25. From a live window of 60
// s one step in shows 48 s; one step out gives 60 s again, which zoomBy() treats as a return to
// the live window.
constexpr double WHEEL_ZOOM_IN = 0.8;

void styleAxis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setGridLineColor(Qt::white);
    axis->setMinorGridLineColor(Qt::white);
}
} // namespace

ToolTimeChart::ToolTimeChart(const LanguageBundle::Ptr& labels, const QString& title, const QString& timeTitle,
                             const QString& valueTitle, qint64 windowMs, Qt::Alignment legend, QWidget* parent)
    : QChartView(parent), labels_(labels), windowMs_(windowMs) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundBrush(PLOT_BACKGROUND);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setAlignment(legend);
    chart->legend()->setVisible(true);
    // Animations would replay on every refresh.
    chart->setAnimationOptions(QChart::NoAnimation);

    timeAxis_ = new QDateTimeAxis;
    timeAxis_->setFormat(QStringLiteral("HH:mm:ss"));
    timeAxis_->setTickCount(7);
    styleAxis(timeAxis_, timeTitle);
    valueAxis_ = new QValueAxis;
    valueAxis_->setLabelFormat(QStringLiteral("%g"));
    styleAxis(valueAxis_, valueTitle);
    // The chart takes ownership of both axes here. They must belong to it before addLine() can
    // attach a series to them.
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    newestMs_ = now;
    // A provisional range until the first showPoints(), so that timeAt() has a real span to work
    // with from the start.
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(now - windowMs_), QDateTime::fromMSecsSinceEpoch(now));
    valueAxis_->setRange(0, 1);

    // The view starts with a chart of its own and only lets it go when given another.
    QChart* first = this->chart();
    setChart(chart);
    delete first;
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumSize(300, 200);
}

// The returned index is the line's place in lines_, and showPoints() pairs it with the same index
// of its points. The series has to be in the chart before its axes are attached; the chart owns it
// from then on.
int ToolTimeChart::addLine(const QString& name, bool markers) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPointsVisible(markers);
    chart()->addSeries(series);
    series->attachAxis(timeAxis_);
    series->attachAxis(valueAxis_);
    connect(series, &QLineSeries::hovered, this,
            [this, series](const QPointF& point, bool over) { showToolTip(series, point, over); });
    lines_.append(series);
    return int(lines_.size()) - 1;
}

void ToolTimeChart::showPoints(const QList<const ChartPointWindow*>& points, qint64 newestMs) {
    newestMs_ = newestMs;
    // One column per pixel of the plot, but at least 100, so a chart that has not been laid out
    // yet still asks for a usable number of points.
    const int columns = std::max(100, int(chart()->plotArea().width()));
    const auto [from, to] = shownRange();
    // Starting at plus and minus infinity keeps low above high when no point lies in the range;
    // the value axis then stays as it is.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    QList<QList<QPointF>> shown;
    for (int i = 0; i < lines_.size() && i < points.size(); ++i) {
        shown.append(points[i]->shown(columns, double(from), double(to)));
        for (const QPointF& p : shown.last()) {
            // A point outside the range is still handed to the line, but it must not stretch the
            // value axis.
            if (p.x() < double(from) || p.x() > double(to))
                continue;
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    }
    // Every change of an axis lays out each line again (its path and outline): the lines are emptied
    // while the axes move, so each is laid out once, with its new points.
    for (int i = 0; i < shown.size(); ++i)
        lines_[i]->clear();
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(from), QDateTime::fromMSecsSinceEpoch(to));
    // A fixed value range wins over the data and is set again only if the axis differs from it,
    // which spares a layout.
    if (valueRange_) {
        if (valueAxis_->min() != valueRange_->first || valueAxis_->max() != valueRange_->second)
            valueAxis_->setRange(valueRange_->first, valueRange_->second);
    } else if (low <= high) {
        showValueRange(low, high);
    }
    // Only lines with an entry in points were emptied and are filled here; a line beyond the end
    // of points keeps what it showed.
    for (int i = 0; i < shown.size(); ++i)
        lines_[i]->replace(shown[i]);
}

// Without a zoom the range slides with the data: newest 100000 and a window of 60000 give 40000 to
// 100000.
std::pair<qint64, qint64> ToolTimeChart::shownRange() const {
    return zoom_ ? *zoom_ : std::pair<qint64, qint64>{newestMs_ - windowMs_, newestMs_};
}

void ToolTimeChart::zoomTo(qint64 from, qint64 to) {
    if (to < from)
        std::swap(from, to);
    // Too narrow a range is widened around its middle: 1000 to 1004 has its centre at 1002 and
    // becomes 997 to 1007.
    if (to - from < MIN_ZOOM_MS) {
        const qint64 centre = from + (to - from) / 2;
        from = centre - MIN_ZOOM_MS / 2;
        to = from + MIN_ZOOM_MS;
    }
    zoom_ = std::pair{from, to};
    emit viewChanged();
}

// Keeps centreMs at the same share of the width. With 0 to 60000 in view, centre 15000 and factor
// 0.8, the share is 0.25 and the new span 48000, so the range starts at 15000 - 12000 = 3000 and
// ends at 51000.
void ToolTimeChart::zoomBy(double factor, qint64 centreMs) {
    const auto [from, to] = shownRange();
    const double span = double(to - from);
    const double wanted = span * factor;
    // Zooming out to the live window's width or more returns to following the newest point, also
    // from a wider range set through the properties.
    if (factor > 1 && wanted >= double(windowMs_)) {
        resetZoom();
        return;
    }
    // The span can be 0 when setProperties() got two equal times; the middle is then used instead
    // of dividing by zero, and zoomTo() widens the result.
    const double share = span > 0 ? double(centreMs - from) / span : 0.5;
    const qint64 start = centreMs - qint64(std::llround(share * wanted));
    zoomTo(start, start + qint64(std::llround(wanted)));
}

void ToolTimeChart::resetZoom() {
    zoom_.reset();
    emit viewChanged();
}

// Reads the settings back from the chart and its axes, which hold them. The ranges are filled in
// even when automatic, so they then carry what is currently in view.
ToolChartProperties ToolTimeChart::properties() const {
    ToolChartProperties p;
    p.title = chart()->title();
    p.timeTitle = timeAxis_->titleText();
    p.valueTitle = valueAxis_->titleText();
    p.autoTime = !zoom_;
    std::tie(p.timeFrom, p.timeTo) = shownRange();
    p.autoValue = !valueRange_;
    p.valueMin = valueAxis_->min();
    p.valueMax = valueAxis_->max();
    p.chartBackground = chart()->backgroundBrush().color();
    p.plotBackground = chart()->plotAreaBackgroundBrush().color();
    p.gridLines = timeAxis_->gridLineColor();
    p.legend = chart()->legend()->alignment();
    return p;
}

void ToolTimeChart::setProperties(const ToolChartProperties& p) {
    chart()->setTitle(p.title);
    timeAxis_->setTitleText(p.timeTitle);
    valueAxis_->setTitleText(p.valueTitle);
    chart()->setBackgroundBrush(p.chartBackground);
    chart()->setPlotAreaBackgroundBrush(p.plotBackground);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(timeAxis_), static_cast<QAbstractAxis*>(valueAxis_)}) {
        axis->setGridLineColor(p.gridLines);
        axis->setMinorGridLineColor(p.gridLines);
    }
    chart()->legend()->setAlignment(p.legend);
    // The zoom is stored directly and not through zoomTo(), so viewChanged goes out once, at the
    // end, when all settings are in place. The ends are put in order, as the rest of the class
    // expects from <= to.
    if (p.autoTime)
        zoom_.reset();
    else
        zoom_ = std::pair{std::min(p.timeFrom, p.timeTo), std::max(p.timeFrom, p.timeTo)};
    // Back on automatic, the axis keeps its present range until the next showPoints() fits it to
    // the points.
    if (p.autoValue) {
        valueRange_.reset();
    } else {
        valueRange_ = std::pair{std::min(p.valueMin, p.valueMax), std::max(p.valueMin, p.valueMax)};
        valueAxis_->setRange(valueRange_->first, valueRange_->second);
    }
    emit viewChanged();
}

// Turns a viewport x into a time by its share of the plot's width. With the plot from 100 to 500
// and the axis from 0 to 60000, x = 200 gives a share of 0.25 and the time 15000. The share is
// clamped, so a pointer outside the plot gives the time at the nearer edge.
qint64 ToolTimeChart::timeAt(int x) const {
    const QRectF plot = chart()->plotArea();
    const double scene = mapToScene(QPoint(x, 0)).x();
    const double share = plot.width() > 0 ? std::clamp((scene - plot.left()) / plot.width(), 0.0, 1.0) : 0.0;
    const qint64 from = timeAxis_->min().toMSecsSinceEpoch();
    const qint64 to = timeAxis_->max().toMSecsSinceEpoch();
    return from + qint64(std::llround(share * double(to - from)));
}

// The band from the drag's start to x, as high as the plot, in the viewport's coordinates.
QRect ToolTimeChart::bandFor(int x) const {
    const QRect plot = mapFromScene(chart()->plotArea()).boundingRect();
    // Both ends are clamped, so the band stops at the plot's edge when the pointer is dragged
    // beyond it.
    const int left = std::clamp(std::min(bandStart_, x), plot.left(), plot.right());
    const int right = std::clamp(std::max(bandStart_, x), plot.left(), plot.right());
    return {QPoint(left, plot.top()), QPoint(right, plot.bottom())};
}

void ToolTimeChart::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !chart()->plotArea().contains(mapToScene(at))) {
        QChartView::mousePressEvent(event);
        return;
    }
    // From here a drag is under way: bandStart_ is 0 or more until the release sets it to -1. It
    // must be set before bandFor(), which reads it.
    bandStart_ = at.x();
    // Made at the first drag and reused afterwards; the viewport owns it. The move and release
    // handlers rely on it existing whenever bandStart_ is not negative.
    if (!band_)
        band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    band_->setGeometry(bandFor(at.x()));
    band_->show();
    event->accept();
}

void ToolTimeChart::mouseMoveEvent(QMouseEvent* event) {
    if (bandStart_ < 0) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    band_->setGeometry(bandFor(event->position().toPoint().x()));
    event->accept();
}

void ToolTimeChart::mouseReleaseEvent(QMouseEvent* event) {
    if (bandStart_ < 0 || event->button() != Qt::LeftButton) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    const int start = bandStart_;
    const int end = event->position().toPoint().x();
    bandStart_ = -1;
    band_->hide();
    event->accept();
    // Pixels become times only now, so a refresh during the drag does not matter: the zoom covers
    // what the band covers on the axis at release. A drag from 300 to 297 is 3 pixels and counts
    // as a click.
    if (std::abs(end - start) >= MIN_DRAG_PIXELS)
        zoomTo(timeAt(std::min(start, end)), timeAt(std::max(start, end)));
}

// Only the sign of the vertical delta counts, so each event is one zoom step however far the wheel
// turned. Purely horizontal scrolling and events outside the plot go to the base class.
void ToolTimeChart::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    const int steps = event->angleDelta().y();
    if (steps == 0 || !chart()->plotArea().contains(mapToScene(at))) {
        QChartView::wheelEvent(event);
        return;
    }
    zoomBy(steps > 0 ? WHEEL_ZOOM_IN : 1 / WHEEL_ZOOM_IN, timeAt(at.x()));
    event->accept();
}

void ToolTimeChart::showValueRange(double low, double high) {
    // Counts always include 0 and get no room below it: 12 to 40 becomes 0 to 40, the pad is 2,
    // and 0 to 42 goes into the rounding.
    if (fromZero_)
        low = std::min(0.0, low);
    // A little room above and below, and a span of at least 1 around a flat line; then round tick values,
    // worked out on an axis of no chart, so the chart's axis changes only when the rounded range does.
    const double pad = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(high) * 0.05);
    QValueAxis rounded;
    rounded.setTickCount(valueAxis_->tickCount());
    rounded.setRange(fromZero_ && low >= 0 ? 0.0 : low - pad, high + pad);
    rounded.applyNiceNumbers();
    if (rounded.min() != valueAxis_->min() || rounded.max() != valueAxis_->max())
        valueAxis_->setRange(rounded.min(), rounded.max());
    // The rounding may pick another number of ticks, and its range gives round labels only
    // together with that number.
    if (rounded.tickCount() != valueAxis_->tickCount())
        valueAxis_->setTickCount(rounded.tickCount());
}

void ToolTimeChart::showToolTip(QLineSeries* series, const QPointF& point, bool over) {
    if (!over) {
        QToolTip::hideText();
        return;
    }
    // The series carries epoch milliseconds as x. The value below is written with 15 significant
    // digits, which a double holds reliably, so 0.1 reads as 0.1.
    const QString time = QDateTime::fromMSecsSinceEpoch(qint64(point.x())).toString(QStringLiteral("HH:mm:ss.zzz"));
    QToolTip::showText(QCursor::pos(),
                       series->name() + QStringLiteral(": (") + time + QStringLiteral(", ") +
                           QString::number(point.y(), 'g', 15) + QLatin1Char(')'),
                       this);
}

// Built afresh for each use, so the reset entry reflects the zoom at that moment. The menu is a
// child of the chart; a caller that wants it gone earlier has to delete it, as contextMenuEvent()
// arranges.
QMenu* ToolTimeChart::createContextMenu() {
    auto* menu = new QMenu(this);
    menu->addAction(labels_->getString(QStringLiteral("menu.copy")), this, [this] { copyToClipboard(); });
    menu->addAction(labels_->getString(QStringLiteral("menu.chart.saveas")), this, [this] {
        auto* dialog = new QFileDialog(this, labels_->getString(QStringLiteral("menu.chart.saveas")), QString(),
                                       QStringLiteral("PNG (*.png)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("png"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, so the saving hangs on this signal, which does not come when the
        // dialog is cancelled.
        connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { saveImage(path); });
        dialog->open();
    });
    menu->addAction(labels_->getString(QStringLiteral("menu.chart.print")), this, [this] { printChart(); });
    menu->addSeparator();
    QAction* reset =
        menu->addAction(labels_->getString(QStringLiteral("menu.chart.resetzoom")), this, [this] { resetZoom(); });
    reset->setEnabled(isZoomed());
    menu->addAction(labels_->getString(QStringLiteral("menu.chart.properties")), this, [this] { showProperties(); });
    return menu;
}

void ToolTimeChart::showProperties() {
    auto* dialog = new ToolChartPropertiesDialog(labels_, properties(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Deletion on close is deferred to the event loop, so the dialog can still be read here.
    // Points keep arriving while it is open.
    connect(dialog, &QDialog::accepted, this, [this, dialog] { setProperties(dialog->properties()); });
    dialog->open();
}

void ToolTimeChart::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() does not block, so the menu cannot be deleted after this call and deletes itself on
    // closing.
    menu->popup(event->globalPos());
}

void ToolTimeChart::copyToClipboard() {
    QApplication::clipboard()->setImage(grab().toImage());
}

// Writes the widget as it looks now, at its current size and zoom, as PNG whatever the path's
// suffix. Returns false when the image cannot be written.
bool ToolTimeChart::saveImage(const QString& path) {
    return grab().save(path, "PNG");
}

void ToolTimeChart::printChart() {
    // The printer lives as long as the dialog's connection, so closing the window mid-dialog frees it too.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer.get(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, printer](int result) {
        if (result != QDialog::Accepted)
            return;
        QPainter painter(printer.get());
        // The view is scaled to the page with its proportions kept. The painter ends when it
        // leaves this scope, which completes the print job.
        render(&painter);
    });
    dialog->open();
}
