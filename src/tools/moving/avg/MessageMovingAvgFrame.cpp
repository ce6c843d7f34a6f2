/*
 * Shows moving averages of message counts per topic and, if chosen, writes them to data files
 * every minute. Start only opens the selection dialog, whose event returns through
 * handleToolCommand() and begins the run with a new counter, receiver and worker. The refresh
 * timer copies the counter's snapshot into savedData and the table, and the minute timer writes
 * savedData out. Worker events pass through a Run object, which drops them once its run is over.
 * Stop, a worker error and closing all go through stopWorker().
 */
#include "tools/moving/avg/MessageMovingAvgFrame.h"

#include "images/Anchor.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "mqtttools/core/MessageMovingAvgModel.h"
#include "mqtttools/core/RefreshInterval.h"
#include "mqtttools/core/ToolDataFiles.h"
#include "preferences/UserPreferences.h"
#include "tools/MMA.h"
#include "tools/utils/TopicToMonitorDialog.h"
#include "utils/gui/components/AnimatedLabel.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/dialogs/CountDownTimerDialog.h"
#include "utils/gui/renderers/GreyOddLineRenderer.h"
#include "utils/handlers/Logger.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {
// The time comes first, then the averages in the order valuesOf() returns them; the two lists must
// be changed together or the columns get wrong headings.
const char* const CSV_HEADER_KEYS[] = {
    "lbl.cvs.time",           "lbl.csv.oneminute",     "lbl.csv.fiveminutes",      "lbl.csv.tenminutes",
    "lbl.csv.fifteenminutes", "lbl.csv.thrityminutes", "lbl.csv.fortyfiveminutes", "lbl.csv.sixtyminutes"};

QStringList valuesOf(const MovingAverageObject& o) {
    return {QString::number(o.getOneMinute()),     QString::number(o.getFiveMinutes()),
            QString::number(o.getTenMinutes()),    QString::number(o.getFifteenMinutes()),
            QString::number(o.getThirtyMinutes()), QString::number(o.getFortyFiveMinutes()),
            QString::number(o.getSixtyMinutes())};
}
} // namespace

// One run's receiver: what an older worker still sends reaches nothing but this object.
class MessageMovingAvgFrame::Run : public QObject, public MovingAverageView {
public:
    explicit Run(MessageMovingAvgFrame* frame) : frame_(frame) {}
    void childCalling(const QString& command) override {
        // A replaced receiver lives on until its deferred deletion runs, so an event can still
        // reach it; the check keeps that event from the new run.
        if (frame_->isCurrentRun(this))
            frame_->childCalling(command);
    }
    QObject* movingAverageObject() override { return this; }

private:
    // A plain pointer is enough, because beginRun() makes the frame the parent and owner of this
    // object.
    MessageMovingAvgFrame* frame_;
};

MessageMovingAvgFrame::MessageMovingAvgFrame(int instance) : MQTTToolFrame(instance, MMA::CLASS_NAME, Family::ToolBar) {
    baseTitle_ = text("menu.messagemovingavg") + QStringLiteral(" [") + QLatin1String(MMA::WHO_AM_I) +
                 QString::number(instance) + ']';
    setTitle(baseTitle_);
    buildMenuBar();
    buildToolBar();
    m_runner = addClock();
    timeLabel = addLastRefreshed();

    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    // The logo is page 0 until the first refresh; addTableToPane() relies on that position.
    pane1 = new QStackedWidget;
    pane1->addWidget(createLogo());
    layout->addWidget(pane1, 1);
    problemLine_ = new QLabel;
    problemLine_->setObjectName(QLatin1String(PROBLEM_NAME));
    problemLine_->setTextFormat(Qt::PlainText);
    problemLine_->setWordWrap(true);
    problemLine_->setStyleSheet(QStringLiteral("color: #b00000;"));
    problemLine_->hide();
    layout->addWidget(problemLine_);
    setCentralWidget(area);

    refreshTimer_.setTimerType(Qt::PreciseTimer);
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { getMessageMovingAverage(); });
    minuteTimer.setSingleShot(true);
    minuteTimer.setTimerType(Qt::PreciseTimer);
    // The timer is armed again whether or not anything was written, so a failed or empty minute
    // does not end the series.
    connect(&minuteTimer, &QTimer::timeout, this, [this] {
        writeCSVData();
        armMinuteTimer();
    });

    // The opening size is also the minimum, so the window can grow but not shrink below it. This
    // comes last because finishConstruction() shows the window.
    const QSize size(MIN_WIDTH + extraWidth(), MIN_HEIGHT);
    finishConstruction(size, size, QStringLiteral("images/view-calendar-day.png"));
}

MessageMovingAvgFrame::~MessageMovingAvgFrame() {
    // Covers a window destroyed without a close event. The call has to be made here, because the
    // base destructor can no longer reach this override.
    stopWorker();
}

QWidget* MessageMovingAvgFrame::createLogo() {
    auto* logo = new QLabel;
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(Anchor::getPixmap(QStringLiteral("images/5-computer-screens.png")));
    return logo;
}

QString MessageMovingAvgFrame::dataFolder() const {
    return dataFiles_ ? dataFiles_->directory() : QString();
}

// A clock set in clock_ replaces the system time for the minute timer, the refresh label and the
// data files alike.
qint64 MessageMovingAvgFrame::now() const {
    return clock_ ? clock_() : QDateTime::currentMSecsSinceEpoch();
}

bool MessageMovingAvgFrame::handleToolCommand(const ActionEvent& event) {
    // The dialog is recognised as the source of the event, whatever its command is; other events
    // are left to the frame.
    if (ttmd && event.getSource() == ttmd.data()) {
        startTopicMonitoring();
        return true;
    }
    return false;
}

void MessageMovingAvgFrame::handleStart() {
    if (isRunning())
        return;
    showSelectionDialog(ttmd, [this] { return new TopicToMonitorDialog(false, labels, this); });
}

// The selection dialog has reported (StartTopicMonitoring).
void MessageMovingAvgFrame::startTopicMonitoring() {
    const std::optional<BrokerProfileObject> profile = ttmd ? ttmd->getBPO() : std::nullopt;
    // Checked again although handleStart() did so: the dialog can report without a profile, or
    // while a run is already active.
    if (!profile || isRunning())
        return;
    setIdle(false);
    setTitle(labels->withDetail(baseTitle_, profile->brkrProfileName));
    startDataFiles(profile->brkrProfileName, ttmd->isWriteDataToCSV(), ttmd->isAppendDataToCSV());
    savedData.clear(); // the table keeps the last run's rows, the data files never get them
    // A new counter per run keeps the old run's counts out of the new averages. It is shared with
    // the worker, which counts into it while the refresh reads it.
    counter_ = std::make_shared<MovingAverageCounter>(clock_);
    Run* run = beginRun(new Run(this));
    mmma = MQTTWorkerFactory(*profile, labels, this).movingAverage(ttmd->getMask(), counter_, run);
    const int rate = ttmd->getRefreshRate();
    // QTimer takes an int, so an interval above 2147483647 ms, about 24.8 days, is capped and does
    // not overflow the cast.
    refreshTimer_.start(int(std::min<qint64>(RefreshInterval::ms(rate), std::numeric_limits<int>::max())));
    armMinuteTimer();
    // Gets the same rate as the refresh timer, whose first tick comes only after one full
    // interval.
    new CountDownTimerDialog(rate, text("lbl.collectingmsgcountsfortopics"), text("lbl.pleasewait"), this);
}

void MessageMovingAvgFrame::startDataFiles(const QString& profileName, bool write, bool append) {
    QStringList header;
    for (const char* key : CSV_HEADER_KEYS)
        header << text(key);
    writeToCSV = write;
    dataFiles_ = std::make_unique<ToolDataFiles>(UserPreferences().getSettingsDirectory(), QLatin1String(MMA::WHO_AM_I),
                                                 profileName, header);
    problemLine_->clear();
    problemLine_->hide();
    // A failure here is logged and shown, but the run goes on and the table still fills.
    if (!dataFiles_->prepare(write, append)) {
        Logger::log(QStringLiteral("Error: cannot prepare ") + dataFiles_->errorString());
        showProblem(labels->format(QStringLiteral("lbl.csvfolderfailed"), {dataFiles_->errorString()}));
    }
}

// Fires just after every full minute of the clock; armed afresh each time, so a late tick never drifts.
void MessageMovingAvgFrame::armMinuteTimer() {
    // The second modulo keeps the result within 0 to 59999 for times before the epoch too: -1
    // gives 59999.
    const qint64 intoMinute = ((now() % 60000) + 60000) % 60000;
    // With minuteMs at 60000 and 20 seconds into the minute, this is 60000 - 20000 + 50 = 40050
    // ms, just past the full minute. A smaller minuteMs shrinks all three parts in proportion.
    const qint64 delay = minuteMs - intoMinute * minuteMs / 60000 + minuteMs / 1200;
    minuteTimer.start(int(delay));
}

// Reached from the refresh timer and from the worker's more-data event; either may come when no
// run is active, and then nothing changes.
void MessageMovingAvgFrame::getMessageMovingAverage() {
    if (!isRunning() || !counter_)
        return;
    m_runner->setRunning(true);
    const int rowPointer = table && table->currentIndex().isValid() ? table->currentIndex().row() : -1;
    savedData = counter_->snapshot();
    // The table is made on the first refresh. The model must exist before addTableToPane(), which
    // attaches it and measures its column names.
    if (!mmam) {
        mmam = new MessageMovingAvgModel(labels, this);
        addTableToPane();
    }
    mmam->setTableData(savedData);
    timeLabel->setText(QDateTime::fromMSecsSinceEpoch(now()).toString(QStringLiteral("HH:mm:ss")));
    // A new run resets the table; the row the user had selected is selected again by its place.
    if (rowPointer != -1 && !table->currentIndex().isValid() && rowPointer < mmam->rowCount())
        table->selectRow(rowPointer);
}

void MessageMovingAvgFrame::writeCSVData() {
    // Writes the snapshot of the last refresh, not a newer one, so nothing is written until a run
    // has refreshed once with data.
    if (!writeToCSV || !dataFiles_ || savedData.isEmpty())
        return;
    QList<ToolDataFiles::Row> rows;
    rows.reserve(savedData.size());
    for (const MovingAverageObject& o : std::as_const(savedData))
        rows.append({o.getTopicName(), valuesOf(o)});
    const QString time = QDateTime::fromMSecsSinceEpoch(now()).toString(QStringLiteral("HH:mm:ss"));
    const ToolDataFiles::WriteResult result = dataFiles_->writeMinute(time, rows);
    // Only the first failure of the minute is shown. The line stays until the next run clears it,
    // even if later minutes succeed.
    if (!result.firstFailure.isEmpty()) {
        Logger::log(QStringLiteral("Error: writeCSVData ") + result.firstFailure);
        showProblem(labels->format(QStringLiteral("lbl.csvwritefailed"), {result.firstFailure}));
    }
}

void MessageMovingAvgFrame::showProblem(const QString& text) {
    problemLine_->setText(text);
    problemLine_->show();
}

void MessageMovingAvgFrame::addTableToPane() {
    table = new QTableView;
    table->setObjectName(QLatin1String(TABLE_NAME));
    table->setModel(mmam);
    table->setFont(MyJTextArea::fixedWidthFont());
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setLayoutDirection(layoutDirection());
    sizeOutColumns();
    pane1->addWidget(table);
    pane1->setCurrentWidget(table);
    // Removing a page does not delete it, so the logo is deleted separately. Page 0 is the logo
    // only on the first call, which the check of mmam in getMessageMovingAverage() ensures.
    QWidget* logo = pane1->widget(0);
    pane1->removeWidget(logo);
    logo->deleteLater();
}

void MessageMovingAvgFrame::sizeOutColumns() {
    table->setItemDelegateForColumn(0, new GreyOddLineRenderer(layoutDirection() != Qt::RightToLeft, table));
    // The topic column takes the width that the fixed number columns leave over.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < MessageMovingAvgModel::COLUMN_COUNT; ++column)
        setColumnProperties(column, 16, 80);
}

// The heading decides the width above the minimum: with 16 extra and a minimum of 80, a heading of
// 50 pixels gives 80 and one of 90 gives 106.
void MessageMovingAvgFrame::setColumnProperties(int column, int extraPixels, int minimumWidth) {
    QHeaderView* header = table->horizontalHeader();
    const int width =
        std::max(minimumWidth, header->fontMetrics().horizontalAdvance(mmam->getColumnName(column)) + extraPixels);
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    header->resizeSection(column, width);
    table->setItemDelegateForColumn(column, new GreyOddLineRenderer(table));
}

void MessageMovingAvgFrame::childCalling(const QString& command) {
    if (command == QLatin1String("WMQActionMoreData")) {
        getMessageMovingAverage();
    } else if (command == QLatin1String("WMQActionError")) {
        // An error ends the run just as Stop does, and the window is ready for another Start.
        stopWorker();
        setIdle(true);
    } else {
        Logger::log(QStringLiteral("childCalling: Unknown action=") + command);
    }
}

void MessageMovingAvgFrame::handleStop() {
    stopWorker();
    setIdle(true);
}

// Can be called repeatedly: stopping an idle timer does nothing, and the worker is told to stop
// only while mmma is held. The timers go first, so no refresh or write follows. It does not change
// the idle state; callers that stay open do that themselves.
void MessageMovingAvgFrame::stopWorker() {
    refreshTimer_.stop();
    minuteTimer.stop();
    if (mmma)
        mmma->setStop();
    mmma.reset();
}

void MessageMovingAvgFrame::releaseTool() {
    // The dialog exists only after the first Start, and the guarded pointer turns null if it has
    // been deleted since.
    if (ttmd)
        ttmd->close();
}
