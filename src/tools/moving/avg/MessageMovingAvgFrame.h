#pragma once

#include "mqtt/MQTTMessageMovingAverage.h"
#include "mqtt/MQTTWorker.h"
#include "mqtttools/core/MovingAverageCounter.h"
#include "tools/frame/MQTTToolFrame.h"
#include "tools/utils/TopicToMonitorDialog.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <memory>

class AnimatedLabel;
class MessageMovingAvgModel;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;
class ToolDataFiles;

// A table of how many messages each topic under one filter received in the current minute and in the
// last 5 to 60 minutes. The worker only counts (MovingAverageCounter); two GUI-thread timers take the
// sums: the refresh timer fills the table, the minute tick writes the sums of the last refresh into the
// per-topic data files while the Write box of the selection dialog is ticked.
class MessageMovingAvgFrame : public MQTTToolFrame {
    Q_OBJECT
public:
    static constexpr const char* TOOL_NAME = "MessageMovingAverage";
    static constexpr int MIN_WIDTH = 950;
    static constexpr int MIN_HEIGHT = 720;
    // The table, none until the first refresh.
    static constexpr const char* TABLE_NAME = "mma.table";
    // The line under the table that tells of a data file problem; empty when there was none.
    static constexpr const char* PROBLEM_NAME = "mma.problem";
    // Length of a minute for the minute tick; tests make it shorter.
    static inline int minuteMs = 60000;

    explicit MessageMovingAvgFrame(int instance);
    ~MessageMovingAvgFrame() override;

    // The clock of the next runs' counts and shown times; the system clock when empty.
    void setClock(MovingAverageCounter::Clock clock) { clock_ = std::move(clock); }

    MessageMovingAvgModel* model() const { return mmam; }
    // The data folder of the current or last run; empty before the first run.
    QString dataFolder() const;

    void childCalling(const QString& command);

protected:
    bool handleToolCommand(const ActionEvent& event) override;
    void handleStart() override;
    void handleStop() override;
    void stopWorker() override;
    void releaseTool() override;
    QString unknownCommandText(const QString& command) const override {
        return QStringLiteral("MMA: Unknown action command: ") + command;
    }

private:
    class Run;

    void startTopicMonitoring();
    void startDataFiles(const QString& profileName, bool write, bool append);
    void getMessageMovingAverage();
    void writeCSVData();
    void armMinuteTimer();
    void addTableToPane();
    void sizeOutColumns();
    void setColumnProperties(int column, int extraPixels, int minimumWidth);
    void showProblem(const QString& text);
    qint64 now() const;

    QWidget* createLogo();

    QPointer<TopicToMonitorDialog> ttmd;
    MQTTWorker<MQTTMessageMovingAverage> mmma;
    MovingAverageCounter::Clock clock_;
    std::shared_ptr<MovingAverageCounter> counter_;
    std::unique_ptr<ToolDataFiles> dataFiles_;
    bool writeToCSV = false;
    // The sums of the last refresh, which the minute tick writes.
    QList<MovingAverageObject> savedData;
    QTimer refreshTimer_;
    QTimer minuteTimer;
    MessageMovingAvgModel* mmam = nullptr;
    QTableView* table = nullptr;
    QStackedWidget* pane1 = nullptr;
    QLabel* problemLine_ = nullptr;
    AnimatedLabel* m_runner = nullptr;
    QLineEdit* timeLabel = nullptr;
    QString baseTitle_;
};
