#pragma once

#include "mqtt/MQTTVisualMessageCount.h"
#include "mqtt/MQTTWorker.h"
#include "mqtt/VisualMessageCountView.h"
#include "mqtttools/core/ChartPointWindow.h"
#include "mqtttools/core/MessageCountIntervals.h"
#include "mqtttools/core/ToolDataFiles.h"
#include "tools/frame/MQTTToolFrame.h"
#include "tools/utils/TopicToMonitorDialog.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class AnimatedLabel;
class QLabel;
class QLineEdit;
class ToolChartArea;
class ToolTimeChart;

// Charts how many messages arrive per topic under one filter, one point per topic and refresh
// interval, for up to 30 topics, each getting its line as it appears; the last 60 intervals are in view. Once a minute
// the counts of the last finished interval go to one CSV file per topic when the user asked for them. The worker only
// counts; the intervals and the minute end on this window's timers.
class VisualMessageCountFrame : public MQTTToolFrame {
    Q_OBJECT
public:
    static constexpr const char* TOOL_NAME = "VisualMessageCount";
    static constexpr int MAX_NUMBER_TOPICS = MessageCountIntervals::MAX_CHARTED;
    static constexpr int MIN_WIDTH = 1000;
    static constexpr int MIN_HEIGHT = 700;
    static constexpr int WINDOW_INTERVALS = 60;
    // The line of the tool bar that tells of a data file problem.
    static constexpr const char* NOTICE_NAME = "vmc.notice";

    explicit VisualMessageCountFrame(int instance);
    ~VisualMessageCountFrame() override;

    // The chart of the current or last run; none before the first interval with topics.
    ToolTimeChart* chart() const;
    QStringList chartedTopics() const { return topics_; }
    // The points kept for the line of the k-th charted topic.
    const ChartPointWindow* points(int k) const { return k >= 0 && k < timeSeries.size() ? &timeSeries[k] : nullptr; }
    // Messages counted in the intervals of the current or last run, all topics.
    qint64 messagesCounted() const { return counted_; }
    QString dataDirectory() const { return dataFiles_ ? dataFiles_->directory() : QString(); }

    // One refresh: ends the interval and adds its point to every line (the interval timer).
    void getTopicMessageCount();
    // The minute tick: the last finished interval's counts into the data files.
    void writeCSVData();
    // Worker reports, on the GUI thread.
    void childCalling(const QString& command);

protected:
    bool handleToolCommand(const ActionEvent& event) override;
    void handleStart() override;
    void handleStop() override;
    void stopWorker() override;
    void releaseTool() override;
    QString unknownCommandText(const QString& command) const override {
        return QStringLiteral("VMC: Unknown action command: ") + command;
    }

private:
    class Run;

    void startVisualMessageCount();
    void addGraphToPane(const QStringList& topics);
    void addLines(const QStringList& topics);
    // Hands the chart every line's points, after an interval or a change of the chart's view.
    void redraw();
    void scheduleMinuteTick();
    void showNotice(const QString& text);
    void stopTimers();

    QPointer<TopicToMonitorDialog> ttmd;
    MQTTWorker<MQTTVisualMessageCount> mvmc;
    std::shared_ptr<MessageCountIntervals> counts_;
    std::unique_ptr<ToolDataFiles> dataFiles_;
    bool writeToCSV_ = false;
    QList<ToolDataFiles::Row> savedData_;
    bool builtTimeSeries = false;
    QList<ChartPointWindow> timeSeries;
    QStringList topics_;
    qint64 intervalMs_ = 0;
    qint64 newest_ = 0; // the time of the last interval's points
    qint64 counted_ = 0;
    QTimer intervalTimer_;
    QTimer minuteTimer_;
    ToolChartArea* pane1 = nullptr;
    AnimatedLabel* m_runner = nullptr;
    QLineEdit* timeLabel = nullptr;
    QLabel* notice_ = nullptr;
    QString baseTitle_;
};
