#include "tools/visual/ToolTimeChart.h"

#include "mqtttools/core/ChartPointWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {
const QColor PLOT_BACKGROUND(192, 192, 192);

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
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(now - windowMs_), QDateTime::fromMSecsSinceEpoch(now));
    valueAxis_->setRange(0, 1);

    // The view starts with a chart of its own and only lets it go when given another.
    QChart* first = this->chart();
    setChart(chart);
    delete first;
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumSize(300, 200);
}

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
    const int columns = std::max(100, int(chart()->plotArea().width()));
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    const qint64 oldestMs = newestMs - windowMs_;
    QList<QList<QPointF>> shown;
    for (int i = 0; i < lines_.size() && i < points.size(); ++i) {
        shown.append(points[i]->shown(columns));
        for (const QPointF& p : shown.last()) {
            if (p.x() < double(oldestMs))
                continue;
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    }
    // Every change of an axis lays out each line again (its path and outline): the lines are emptied
    // while the axes move, so each is laid out once, with its new points.
    for (int i = 0; i < shown.size(); ++i)
        lines_[i]->clear();
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(oldestMs), QDateTime::fromMSecsSinceEpoch(newestMs));
    if (low <= high)
        showValueRange(low, high);
    for (int i = 0; i < shown.size(); ++i)
        lines_[i]->replace(shown[i]);
}

void ToolTimeChart::showValueRange(double low, double high) {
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
    if (rounded.tickCount() != valueAxis_->tickCount())
        valueAxis_->setTickCount(rounded.tickCount());
}

void ToolTimeChart::showToolTip(QLineSeries* series, const QPointF& point, bool over) {
    if (!over) {
        QToolTip::hideText();
        return;
    }
    const QString time = QDateTime::fromMSecsSinceEpoch(qint64(point.x())).toString(QStringLiteral("HH:mm:ss.zzz"));
    QToolTip::showText(QCursor::pos(),
                       series->name() + QStringLiteral(": (") + time + QStringLiteral(", ") +
                           QString::number(point.y(), 'g', 15) + QLatin1Char(')'),
                       this);
}

QMenu* ToolTimeChart::createContextMenu() {
    auto* menu = new QMenu(this);
    menu->addAction(labels_->getString(QStringLiteral("menu.copy")), this, [this] { copyToClipboard(); });
    menu->addAction(labels_->getString(QStringLiteral("menu.chart.saveas")), this, [this] {
        auto* dialog = new QFileDialog(this, labels_->getString(QStringLiteral("menu.chart.saveas")), QString(),
                                       QStringLiteral("PNG (*.png)"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("png"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { saveImage(path); });
        dialog->open();
    });
    menu->addAction(labels_->getString(QStringLiteral("menu.chart.print")), this, [this] { printChart(); });
    return menu;
}

void ToolTimeChart::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ToolTimeChart::copyToClipboard() {
    QApplication::clipboard()->setImage(grab().toImage());
}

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
        render(&painter);
    });
    dialog->open();
}
