/*
 * Plots the numbers carried by one topic's messages while a worker is running. The start command
 * opens a selection dialog; its event leads to startVisualMessageData, which creates a worker
 * reporting to a fresh Run, and Run passes reports on to the frame. Incoming batches just fill
 * timeSeries and set dirty_, while painting is left to redraw, driven by a timer. Stopping, an
 * error report and destruction each paint what is pending before the timer stops.
 */
#include "tools/visual/VisualizeMessageDataFrame.h"

#include "mqtt/MQTTWorkerFactory.h"
#include "tools/VMD.h"
#include "tools/utils/TopicDataToMonitorDialog.h"
#include "tools/visual/ToolChartArea.h"
#include "tools/visual/ToolTimeChart.h"
#include "utils/gui/components/AnimatedLabel.h"
#include "utils/handlers/Logger.h"

#include <QLineEdit>
#include <QTime>

namespace {
// A type code other than XML or JSON is read as a raw payload.
PayloadNumber::Kind kindOf(int msgDataType) {
    switch (msgDataType) {
    case TopicDataToMonitorDialog::XML:
        return PayloadNumber::Kind::Xml;
    case TopicDataToMonitorDialog::JSON:
        return PayloadNumber::Kind::Json;
    default:
        return PayloadNumber::Kind::Raw;
    }
}
} // namespace

// One run's receiver: what an older worker still sends reaches nothing but this object.
class VisualizeMessageDataFrame::Run : public QObject, public VisualizeMessageDataView {
public:
    explicit Run(VisualizeMessageDataFrame* frame) : frame_(frame) {}
    void childCallingUpdateChart(const QString& topic, const QList<Point>& points) override {
        if (frame_->isCurrentRun(this))
            frame_->childCallingUpdateChart(topic, points);
    }
    void childCalling(const QString& command) override {
        if (frame_->isCurrentRun(this))
            frame_->childCalling(command);
    }
    QObject* visualizeMessageDataObject() override { return this; }

private:
    VisualizeMessageDataFrame* frame_;
};

VisualizeMessageDataFrame::VisualizeMessageDataFrame(int instance)
    : MQTTToolFrame(instance, VMD::CLASS_NAME, Family::ToolBar) {
    // Kept without a profile name: each run's title is built from this text and not from the
    // previous title, so names do not pile up over several runs.
    baseTitle_ = text("menu.visualizemessagedata") + QStringLiteral(" [") + QLatin1String(VMD::WHO_AM_I) +
                 QString::number(instance) + ']';
    setTitle(baseTitle_);
    buildMenuBar();
    buildToolBar();
    m_runner = addClock();
    timeLabel = addLastRefreshed();
    pane1 = new ToolChartArea;
    setCentralWidget(pane1);
    redrawTimer_.setInterval(REDRAW_MS);
    connect(&redrawTimer_, &QTimer::timeout, this, [this] { redraw(); });
    const QSize size(MIN_WIDTH + extraWidth(), MIN_HEIGHT);
    finishConstruction(size, size, QStringLiteral("images/visualize_message_data.png"));
}

VisualizeMessageDataFrame::~VisualizeMessageDataFrame() {
    // In a destructor the virtual call resolves to this class's own stopWorker. The base
    // destructor could no longer reach it.
    stopWorker();
}

ToolTimeChart* VisualizeMessageDataFrame::chart() const {
    return pane1->chart();
}

bool VisualizeMessageDataFrame::handleToolCommand(const ActionEvent& event) {
    // tdtmd is a QPointer and turns null once the dialog is deleted; without the first test an
    // event with a null source would match it.
    if (tdtmd && event.getSource() == tdtmd.data()) {
        startVisualMessageData();
        return true;
    }
    return false;
}

void VisualizeMessageDataFrame::handleStart() {
    if (isRunning())
        return;
    showSelectionDialog(tdtmd, [this] { return new TopicDataToMonitorDialog(labels, this); });
}

void VisualizeMessageDataFrame::startVisualMessageData() {
    const std::optional<BrokerProfileObject> profile = tdtmd ? tdtmd->getBPO() : std::nullopt;
    // Tested before any state changes, so a missing dialog, a missing profile or a run in progress
    // leaves the frame as it was.
    if (!profile || isRunning())
        return;
    setIdle(false);
    setTitle(labels->withDetail(baseTitle_, profile->brkrProfileName));
    builtTimeSeries = false;
    dirty_ = false;
    received_ = 0;
    dropped_ = 0;
    // The receiver has to exist before the worker, which is handed it as the target of its
    // reports.
    Run* run = beginRun(new Run(this));
    mvmd = MQTTWorkerFactory(*profile, labels, this)
               .visualizeData(tdtmd->getTopic(), kindOf(tdtmd->getMsgDataType()), tdtmd->getFieldTagName(), run);
    redrawTimer_.start();
}

void VisualizeMessageDataFrame::childCallingUpdateChart(const QString& topic,
                                                        const QList<VisualizeMessageDataView::Point>& points) {
    // An empty first batch would otherwise throw away the last run's points and put up a chart
    // with nothing in it.
    if (!isRunning() || points.isEmpty())
        return;
    // Counts the whole batch, including values dropped below: five values of which two share a
    // time add 5 here and 1 to dropped_.
    received_ += points.size();
    // The last run's points stay with its chart until this run's first data replaces both.
    if (!builtTimeSeries)
        timeSeries = ChartPointWindow(WINDOW_MS);
    for (const VisualizeMessageDataView::Point& p : points) {
        if (!timeSeries.append(p.epochMs, p.value)) {
            ++dropped_;
            if (Logger::isTracing())
                Logger::trace(QStringLiteral("VMD: duplicate time, value dropped: ") + QString::number(p.value));
        }
    }
    if (!builtTimeSeries)
        addGraphToPane(topic);
    dirty_ = true;
}

void VisualizeMessageDataFrame::addGraphToPane(const QString& topic) {
    topic_ = topic;
    auto* chart = new ToolTimeChart(labels, text("menu.visualizemessagedata"), text("lbl.time"), text("dialog.value"),
                                    WINDOW_MS, Qt::AlignBottom);
    chart->addLine(topic, false);
    // Repaints at once when the view changes, which also works after a run, when the timer no
    // longer ticks. The captured chart is the sender itself, so the lambda is not called once the
    // chart is gone.
    connect(chart, &ToolTimeChart::viewChanged, this,
            [this, chart] { chart->showPoints({&timeSeries}, timeSeries.newest()); });
    pane1->setChart(chart);
    builtTimeSeries = true;
}

void VisualizeMessageDataFrame::redraw() {
    // Ticks without new data cost nothing, and three batches arriving between two ticks cost one
    // repaint.
    if (!dirty_ || !builtTimeSeries)
        return;
    dirty_ = false;
    m_runner->setRunning(true);
    if (ToolTimeChart* c = pane1->chart())
        c->showPoints({&timeSeries}, timeSeries.newest());
    timeLabel->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void VisualizeMessageDataFrame::childCalling(const QString& command) {
    if (command == QLatin1String("WMQActionError")) {
        // Comes before the timer stops so that points received since the last tick still reach the
        // chart.
        redraw();
        redrawTimer_.stop();
        mvmd.reset();
        setIdle(true);
    } else {
        Logger::log(QStringLiteral("childCalling: Unknown action=") + command);
    }
}

void VisualizeMessageDataFrame::handleStop() {
    stopWorker();
    // Cleared after stopWorker, whose final redraw would paint nothing with the flag already
    // false.
    builtTimeSeries = false;
    setIdle(true);
}

void VisualizeMessageDataFrame::stopWorker() {
    redraw();
    redrawTimer_.stop();
    // There is no worker before the first run or after an error, and the destructor may come here
    // a second time. setStop must precede reset, which gives up the handle.
    if (mvmd)
        mvmd->setStop();
    mvmd.reset();
}

void VisualizeMessageDataFrame::releaseTool() {
    if (tdtmd)
        tdtmd->close();
}
