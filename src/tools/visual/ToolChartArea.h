#pragma once

#include <QPointer>
#include <QStackedWidget>

class QLabel;
class ToolTimeChart;

// The area of a chart tool below its tool bar: the logo on white with a line of text under it (what
// the run waits for, "No data") until the run's chart exists, then the chart, which the next run's
// chart replaces.
class ToolChartArea : public QStackedWidget {
    Q_OBJECT
public:
    explicit ToolChartArea(QWidget* parent = nullptr);

    void setLogo();
    bool logoIsShown() const { return currentIndex() == 0; }
    void setMessage(const QString& text);
    QString message() const;
    // Takes chart, replacing the chart shown before.
    void setChart(ToolTimeChart* chart);
    ToolTimeChart* chart() const { return chart_; }

private:
    QLabel* logoLabel = nullptr;
    QLabel* messageLabel_ = nullptr;
    QPointer<ToolTimeChart> chart_;
};
