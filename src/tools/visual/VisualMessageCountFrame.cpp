/*
 * Counts messages per topic during a run and draws them as a live chart, one point per line and
 * interval. A start from the selection dialog creates a counter object shared with the worker; the
 * interval timer then takes each interval's counts out of it, appends them to the lines and
 * redraws. A second timer writes the latest counts to the data files just after each minute.
 * Worker reports arrive through a receiver made for each run and count only while that run is
 * current. After a stop the points stay, until the next run's first topics replace them.
 */
#include "tools/visual/VisualMessageCountFrame.h"

#include "mqtt/MQTTWorkerFactory.h"
#include "mqtttools/core/RefreshInterval.h"
#include "preferences/UserPreferences.h"
#include "tools/VMC.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "tools/visual/ToolChartArea.h"
#include "tools/visual/ToolTimeChart.h"
#include "utils/gui/components/AnimatedLabel.h"
#include "utils/gui/dialogs/CountDownTimerDialog.h"
#include "utils/handlers/Logger.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

// One run's receiver: what an older worker still sends reaches nothing but this object.
class VisualMessageCountFrame::Run : public QObject, public VisualMessageCountView {
public:
    explicit Run(VisualMessageCountFrame* frame) : frame_(frame) {}
    void childCalling(const QString& command) override {
        if (frame_->isCurrentRun(this))
            frame_->childCalling(command);
    }
    QObject* visualMessageCountObject() override { return this; }

private:
    VisualMessageCountFrame* frame_;
};

VisualMessageCountFrame::VisualMessageCountFrame(int instance)
    : MQTTToolFrame(instance, VMC::CLASS_NAME, Family::ToolBar) {
    // Kept without a profile name, so each start can add the name of its own profile.
    baseTitle_ = text("menu.visualmessagecount") + QStringLiteral(" [") + QLatin1String(VMC::WHO_AM_I) +
                 QString::number(instance) + ']';
    setTitle(text("menu.visualmessagecount") + QStringLiteral(" [VTMC") + QString::number(instance) + ']');
    buildMenuBar();
    QToolBar* bar = buildToolBar();
    m_runner = addClock();
    timeLabel = addLastRefreshed();
    // What the run has to tell (data file failures, topics left off the chart), once, in dark red.
    auto* gap = new QWidget;
    gap->setFixedWidth(16);
    bar->addWidget(gap);
    notice_ = new QLabel;
    notice_->setObjectName(QLatin1String(NOTICE_NAME));
    // Plain text, so characters of a topic or path that look like markup are shown as they are.
    notice_->setTextFormat(Qt::PlainText);
    // The text's width is ignored in the layout, so a long notice is cut off rather than widening
    // the window; the tool tip holds it in full.
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    notice_->setStyleSheet(QStringLiteral("color: #b00000;"));
    bar->addWidget(notice_);
    pane1 = new ToolChartArea;
    setCentralWidget(pane1);

    // A coarse timer, Qt's default, may be off by 5 percent, which is half a second on a 10 s
    // interval.
    intervalTimer_.setTimerType(Qt::PreciseTimer);
    connect(&intervalTimer_, &QTimer::timeout, this, [this] { getTopicMessageCount(); });
    minuteTimer_.setSingleShot(true);
    connect(&minuteTimer_, &QTimer::timeout, this, [this] {
        writeCSVData();
        scheduleMinuteTick();
    });
    const QSize size(MIN_WIDTH + extraWidth(), MIN_HEIGHT);
    finishConstruction(size, size, QStringLiteral("images/visual_topic_msg_count.png"));
}

VisualMessageCountFrame::~VisualMessageCountFrame() {
    // The timers and the worker have to end while this class's members still exist; a base
    // destructor could no longer reach this override.
    stopWorker();
}

ToolTimeChart* VisualMessageCountFrame::chart() const {
    return pane1->chart();
}

bool VisualMessageCountFrame::handleToolCommand(const ActionEvent& event) {
    // The null check matters because the dialog may be gone, and an event without a source must
    // not match it.
    if (ttmd && event.getSource() == ttmd.data()) {
        startVisualMessageCount();
        return true;
    }
    return false;
}

void VisualMessageCountFrame::handleStart() {
    if (isRunning())
        return;
    showSelectionDialog(ttmd, [this] { return new TopicToMonitorDialog(true, labels, this); });
}

void VisualMessageCountFrame::startVisualMessageCount() {
    const std::optional<BrokerProfileObject> profile = ttmd ? ttmd->getBPO() : std::nullopt;
    if (!profile || isRunning())
        return;
    setIdle(false);
    setTitle(labels->withDetail(baseTitle_, profile->brkrProfileName));
    showNotice({});
    pane1->setMessage({});
    // Makes the first interval with topics build a new chart instead of adding to the last run's.
    builtTimeSeries = false;
    // Otherwise a minute tick before the first interval ends would write the previous run's counts
    // into this run's files.
    savedData_.clear();
    counted_ = 0;

    writeToCSV_ = ttmd->isWriteDataToCSV();
    dataFiles_ = std::make_unique<ToolDataFiles>(UserPreferences().getSettingsDirectory(), QLatin1String(VMC::WHO_AM_I),
                                                 profile->brkrProfileName,
                                                 QStringList{text("lbl.cvs.time"), text("lbl.cvs.messagecount")});
    // A failure here is only reported; the run still starts and draws its chart.
    if (!dataFiles_->prepare(writeToCSV_, ttmd->isAppendDataToCSV()))
        showNotice(labels->format(QStringLiteral("lbl.csvfolderfailed"), {dataFiles_->errorString()}));

    const int rate = ttmd->getRefreshRate();
    intervalMs_ = RefreshInterval::ms(rate);
    // A new object for each run: an older worker that is still finishing holds the previous one
    // and cannot add to these counts.
    counts_ = std::make_shared<MessageCountIntervals>();
    Run* run = beginRun(new Run(this));
    mvmc = MQTTWorkerFactory(*profile, labels, this).visualCount(ttmd->getMask(), counts_, run);
    intervalTimer_.start(int(intervalMs_));
    scheduleMinuteTick();
    // Counts down one interval, the time until the first counts can appear.
    new CountDownTimerDialog(int(intervalMs_ / 1000), text("lbl.collectingmsgcountsfortopics"), text("lbl.pleasewait"),
                             this);
}

void VisualMessageCountFrame::getTopicMessageCount() {
    if (!isRunning() || !counts_)
        return;
    m_runner->setRunning(true);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Taking the counts ends the interval, so every call starts a new one, whether it comes from
    // the timer or from a worker report.
    const MessageCountIntervals::Interval interval = counts_->takeInterval();
    // Replaced at each interval, not added up, so after an interval without topics the minute tick
    // has nothing to write.
    savedData_.clear();
    for (const auto& [topic, count] : interval.all) {
        savedData_.append({topic, {QString::number(count)}});
        counted_ += count;
    }
    // No topics means no new point and no new refresh time. The message is shown only while this
    // run has no chart yet.
    if (interval.all.isEmpty()) {
        if (!builtTimeSeries)
            pane1->setMessage(text("popup.nodatacollected"));
        return;
    }
    // Lines must exist before the points are appended below. Later topics get their lines from the
    // end of the list: with 3 lines drawn and 5 charted topics, mid(3) gives the two new ones.
    // This relies on chartedTopics() keeping its order.
    if (interval.chartStarted || !builtTimeSeries)
        addGraphToPane(counts_->chartedTopics());
    else if (interval.newlyCharted > 0)
        addLines(counts_->chartedTopics().mid(topics_.size()));
    if (interval.reportUncharted) {
        const QString note =
            labels->format(QStringLiteral("lbl.topicsnotcharted"), {QString::number(interval.unchartedTopics)});
        Logger::log(QStringLiteral("VMC: ") + note);
        showNotice(note);
    }
    // Matched by position: the k-th count belongs to the k-th line. All points of an interval
    // share one time.
    for (int k = 0; k < timeSeries.size() && k < interval.charted.size(); ++k)
        timeSeries[k].append(now, double(interval.charted[k]));
    newest_ = now;
    redraw();
    timeLabel->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

// The old topics go first, since addLines() tells the first line by an empty topics_, and the
// chart is placed before addLines(), which fetches it from the pane. At an interval of 10 s the
// window spans 60 of them, 600 s.
void VisualMessageCountFrame::addGraphToPane(const QStringList& topics) {
    topics_.clear();
    timeSeries.clear();
    auto* chart = new ToolTimeChart(labels, text("menu.visualmessagecount"), text("lbl.time"),
                                    text("dialog.messagecount"), intervalMs_ * WINDOW_INTERVALS, Qt::AlignRight);
    chart->setValuesFromZero(true);
    connect(chart, &ToolTimeChart::viewChanged, this, [this] { redraw(); });
    pane1->setChart(chart);
    addLines(topics);
    builtTimeSeries = true;
}

// The chart's lines, topics_ and timeSeries share one index, so each topic is appended to all
// three in the same pass.
void VisualMessageCountFrame::addLines(const QStringList& topics) {
    ToolTimeChart* chart = pane1->chart();
    for (const QString& topic : topics) {
        // The first line is drawn without point markers, every further one with them.
        chart->addLine(topic, !topics_.isEmpty());
        topics_.append(topic);
        timeSeries.append(ChartPointWindow(intervalMs_ * WINDOW_INTERVALS, WINDOW_INTERVALS));
    }
}

// Also answers the chart's viewChanged; showPoints() does not emit that signal, so the two cannot
// loop. After a stop newest_ stays at the last interval, so a reset zoom still ends at the last
// points.
void VisualMessageCountFrame::redraw() {
    ToolTimeChart* c = pane1->chart();
    if (!c || timeSeries.isEmpty())
        return;
    QList<const ChartPointWindow*> lines;
    // The addresses must be those of the stored elements, hence the reference. They are used only
    // during the call below, as a later append may move the elements.
    for (const ChartPointWindow& line : timeSeries)
        lines.append(&line);
    c->showPoints(lines, newest_);
}

void VisualMessageCountFrame::scheduleMinuteTick() {
    // Just after every full minute of the local clock, set afresh each time so it never drifts.
    const QTime now = QTime::currentTime();
    // At 10:15:42.300 this is 60000 - 42300 = 17700, so the timer is set to 17750 ms, aiming 50 ms
    // past 10:16.
    const int toNextMinute = 60000 - (now.second() * 1000 + now.msec());
    minuteTimer_.start(toNextMinute + 50);
}

void VisualMessageCountFrame::writeCSVData() {
    if (!writeToCSV_ || !dataFiles_ || savedData_.isEmpty())
        return;
    const ToolDataFiles::WriteResult result =
        dataFiles_->writeMinute(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), savedData_);
    // A failed write is logged and shown but stops nothing; the next minute tries again.
    if (!result.firstFailure.isEmpty()) {
        Logger::log(QStringLiteral("VMC: writeCSVData: ") + result.firstFailure);
        showNotice(labels->format(QStringLiteral("lbl.csvwritefailed"), {result.firstFailure}));
    }
}

void VisualMessageCountFrame::showNotice(const QString& text) {
    notice_->setText(text);
    notice_->setToolTip(text);
}

void VisualMessageCountFrame::childCalling(const QString& command) {
    if (command == QLatin1String("WMQActionMoreData")) {
        getTopicMessageCount();
    } else if (command == QLatin1String("WMQActionError")) {
        // The timers stop before the worker is let go, so no further tick belongs to the failed
        // run.
        stopTimers();
        mvmc.reset();
        setIdle(true);
    } else {
        Logger::log(QStringLiteral("childCalling: Unknown action=") + command);
    }
}

void VisualMessageCountFrame::handleStop() {
    stopWorker();
    builtTimeSeries = false;
    setIdle(true);
}

void VisualMessageCountFrame::stopTimers() {
    intervalTimer_.stop();
    minuteTimer_.stop();
}

// Works with or without a worker, so the destructor can call it after handleStop() has. The stop
// request has to come before reset(), which gives up the handle.
void VisualMessageCountFrame::stopWorker() {
    stopTimers();
    if (mvmc)
        mvmc->setStop();
    mvmc.reset();
}

void VisualMessageCountFrame::releaseTool() {
    if (ttmd)
        ttmd->close();
}
