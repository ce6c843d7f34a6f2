#pragma once

#include "mqtt/MQTTVisualizeMessageData.h"
#include "mqtt/MQTTWorker.h"
#include "mqtt/VisualizeMessageDataView.h"
#include "mqtttools/core/ChartPointWindow.h"
#include "tools/frame/MQTTToolFrame.h"
#include "tools/utils/TopicDataToMonitorDialog.h"

#include <QPointer>
#include <QTimer>

class AnimatedLabel;
class QLineEdit;
class ToolChartArea;
class ToolTimeChart;

// Charts the number each message on one topic carries (the whole payload, an XML element or a JSON
// member) at its arrival time, over the last 60 seconds. Values arrive in batches and the chart is
// redrawn at most 25 times a second, whatever the message rate.
class VisualizeMessageDataFrame : public MQTTToolFrame {
    Q_OBJECT
public:
    static constexpr const char* TOOL_NAME = "VisualizeMessageData";
    static constexpr int MIN_WIDTH = 1000;
    static constexpr int MIN_HEIGHT = 700;
    static constexpr qint64 WINDOW_MS = 60000;
    static constexpr int REDRAW_MS = 40;

    explicit VisualizeMessageDataFrame(int instance);
    ~VisualizeMessageDataFrame() override;

    // The chart of the current or last run; none before the first value.
    ToolTimeChart* chart() const;
    const ChartPointWindow& points() const { return timeSeries; }
    // Values handed over in this run, and those of them dropped for sharing a millisecond with the one before.
    qint64 valuesReceived() const { return received_; }
    qint64 valuesDropped() const { return dropped_; }

    // Worker reports, on the GUI thread.
    void childCallingUpdateChart(const QString& topic, const QList<VisualizeMessageDataView::Point>& points);
    void childCalling(const QString& command);

protected:
    bool handleToolCommand(const ActionEvent& event) override;
    void handleStart() override;
    void handleStop() override;
    void stopWorker() override;
    void releaseTool() override;
    QString unknownCommandText(const QString& command) const override {
        return QStringLiteral("VMD: Unknown action command: ") + command;
    }

private:
    class Run;

    void startVisualMessageData();
    void addGraphToPane(const QString& topic);
    void redraw();

    QPointer<TopicDataToMonitorDialog> tdtmd;
    MQTTWorker<MQTTVisualizeMessageData> mvmd;
    bool builtTimeSeries = false;
    bool dirty_ = false;
    QString topic_;
    ChartPointWindow timeSeries{WINDOW_MS};
    qint64 received_ = 0;
    qint64 dropped_ = 0;
    QTimer redrawTimer_;
    ToolChartArea* pane1 = nullptr;
    AnimatedLabel* m_runner = nullptr;
    QLineEdit* timeLabel = nullptr;
    QString baseTitle_;
};
