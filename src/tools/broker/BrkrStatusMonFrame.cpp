/*
 * Shows a broker's $SYS status topics in a grid of read-only fields. Two static tables describe
 * the grid; while it is built, addField enters each field in currentJTFs under its topics, and
 * statusArrived later uses that map to route values. A start goes from handleStart to the
 * selection dialog, back through handleToolCommand, and on to startBrokerStatusMonitoring, which
 * creates a worker reporting to a new Run. The Run forwards reports to the frame only while it is
 * the current one, so leftovers of an earlier run cannot alter the display.
 */
#include "tools/broker/BrkrStatusMonFrame.h"

#include "mqtt/MQTTWorkerFactory.h"
#include "tools/utils/BrkrStatusMonitorDialog.h"
#include "utils/gui/components/AnimatedLabel.h"
#include "utils/gui/components/ContentScrollArea.h"
#include "utils/gui/components/LayoutUtils.h"
#include "utils/handlers/Logger.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <QVBoxLayout>

namespace {

// One row of a section: label key, field width in characters, cells spanned, topics, ends the row.
struct FieldRow {
    const char* key;
    // Sets a minimum width through the font's average character width; it does not limit the
    // length of the value.
    int columns;
    int span;
    // Several topics may feed one field, for counters published under different names. If more
    // than one of them arrives, the last value stays on display.
    QStringList topics;
    bool endsRow;
    bool rightAligned;
};

struct Section {
    const char* key;
    QList<FieldRow> rows;
};

// The order of sections and rows here is the order on screen, and a row's place follows from the
// spans before it. A new topic needs just an entry in this table, since both the field and its
// lookup are made from it.
const QList<Section>& sections() {
    static const QList<Section> all{
        {"dialog.mqttbroker",
         {{"lbl.version", 30, 3, {"$SYS/broker/version"}, false, false},
          {"lbl.status.uptime", 15, 2, {"$SYS/broker/uptime"}, true, true},
          {"lbl.status.timestamp", 30, 3, {"$SYS/broker/timestamp"}, true, false},
          {"lbl.status.changeset", 30, 3, {"$SYS/broker/changeset"}, true, false}}},
        {"lbl.summary",
         {{"lbl.status.subscriptions", 10, 1, {"$SYS/broker/subscriptions/count"}, true, true},
          {"lbl.status.bytesreceived",
           10,
           1,
           {"$SYS/broker/bytes/received", "$SYS/broker/load/bytes/received"},
           false,
           true},
          {"lbl.status.bytessent", 10, 1, {"$SYS/broker/bytes/sent", "$SYS/broker/load/bytes/sent"}, true, true}}},
        {"lbl.clients",
         {{"lbl.status.connected", 10, 1, {"$SYS/broker/clients/connected"}, false, true},
          {"lbl.status.disconnected", 10, 1, {"$SYS/broker/clients/disconnected"}, true, true},
          {"lbl.status.expired", 10, 1, {"$SYS/broker/clients/expired"}, false, true},
          {"lbl.status.maximum", 10, 1, {"$SYS/broker/clients/maximum"}, false, true},
          {"lbl.status.total", 10, 1, {"$SYS/broker/clients/total"}, true, true}}},
        {"lbl.messagesummary",
         {{"lbl.status.received", 10, 1, {"$SYS/broker/messages/received"}, false, true},
          {"lbl.status.sent", 10, 1, {"$SYS/broker/messages/sent"}, true, true},
          {"lbl.status.inflight", 10, 1, {"$SYS/broker/messages/inflight"}, false, true},
          {"lbl.status.retained", 10, 1, {"$SYS/broker/messages/retained/count"}, false, true},
          {"lbl.status.stored", 10, 1, {"$SYS/broker/messages/stored"}, true, true}}},
        {"lbl.publishedmessages",
         {{"lbl.status.received",
           10,
           1,
           {"$SYS/broker/messages/publish/received", "$SYS/broker/publish/messages/received"},
           false,
           true},
          {"lbl.status.sent",
           10,
           1,
           {"$SYS/broker/messages/publish/sent", "$SYS/broker/publish/messages/sent"},
           false,
           true},
          {"lbl.status.dropped",
           10,
           1,
           {"$SYS/broker/messages/publish/dropped", "$SYS/broker/publish/messages/dropped"},
           true,
           true}}},
    };
    return all;
}

// The second string is a prefix, not a full topic: addMovingAverages appends the period, so
// "$SYS/broker/load/sockets" yields the topics ending in "/1min", "/5min" and "/15min".
const QList<std::pair<const char*, const char*>>& movingAverageRows() {
    static const QList<std::pair<const char*, const char*>> rows{
        {"lbl.status.connections", "$SYS/broker/load/connections"},
        {"lbl.status.socketscount", "$SYS/broker/load/sockets"},
        {"lbl.status.bytesreceived", "$SYS/broker/load/bytes/received"},
        {"lbl.status.bytessent", "$SYS/broker/load/bytes/sent"},
        {"lbl.status.messagesreceived", "$SYS/broker/load/messages/received"},
        {"lbl.status.messagessent", "$SYS/broker/load/messages/sent"},
        {"lbl.status.publishreceived", "$SYS/broker/load/publish/received"},
        {"lbl.status.publishsent", "$SYS/broker/load/publish/sent"},
        {"lbl.status.publishdropped", "$SYS/broker/load/publish/dropped"},
    };
    return rows;
}

} // namespace

// One run's receiver: what an older worker still sends reaches nothing but this object.
class BrkrStatusMonFrame::Run : public QObject, public BrokerStatusView {
public:
    explicit Run(BrkrStatusMonFrame* frame) : frame_(frame) {}
    void statusArrived(const QList<QPair<QString, QString>>& batch) override {
        if (frame_->isCurrentRun(this))
            frame_->statusArrived(batch);
    }
    void childCalling(const QString& command) override {
        // The check matters most for an error report: one from an earlier run would otherwise drop
        // the worker of the current run and set the frame idle.
        if (frame_->isCurrentRun(this))
            frame_->childCalling(command);
    }
    QObject* brokerStatusObject() override { return this; }

private:
    BrkrStatusMonFrame* frame_;
};

BrkrStatusMonFrame::BrkrStatusMonFrame(int instance) : MQTTToolFrame(instance, "tools.BSM", Family::ToolBar) {
    // baseTitle_ stays free of any profile name, so that each start can build its title from it
    // without piling up the names of earlier runs.
    baseTitle_ = text("menu.brkrstatusmonitor") + QStringLiteral(" [BSM") + QString::number(instance) + ']';
    setTitle(baseTitle_);
    buildMenuBar();
    buildToolBar();
    m_runner = addClock();
    timeLabel = addLastRefreshed();
    // Building the panel also fills currentJTFs, which must be complete before a run clears the
    // fields or delivers values to them.
    setCentralWidget(new ContentScrollArea(createMainPanel()));
#ifdef Q_OS_MACOS
    const int height = 800;
#else
    const int height = MIN_HEIGHT;
#endif
    const QSize size(MIN_WIDTH + extraWidth(), height);
    finishConstruction(size, size, QStringLiteral("images/broker_status_monitor.png"));
}

BrkrStatusMonFrame::~BrkrStatusMonFrame() {
    stopWorker();
}

void BrkrStatusMonFrame::addSection(QGridLayout* grid, int& row, const char* key) {
    auto* title = new QLabel(text(key));
    title->setTextFormat(Qt::PlainText);
    LayoutUtils::setLabelColor(title, LayoutUtils::LABEL_COLOR);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(title, row, 0);
    // The title takes column 0 and the line columns 1 to 5, so the heading fills a row of six
    // cells.
    grid->addWidget(line, row, 1, 1, 5);
    ++row;
}

QLineEdit* BrkrStatusMonFrame::addField(QGridLayout* grid, int row, int column, int columns, int span,
                                        const QStringList& topics) {
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    // At an average character width of 8 pixels, a field of 30 columns is at least 8 * 30 + 12 =
    // 252 pixels wide.
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * columns + 12);
    grid->addWidget(field, row, column, 1, span);
    // This is the one link between a topic and its field. The topic is matched as a whole, so
    // "$SYS/broker/load/bytes/received" and the same text with "/1min" belong to different fields.
    for (const QString& topic : topics)
        currentJTFs.insert(topic, field);
    return field;
}

void BrkrStatusMonFrame::addMovingAverages(QGridLayout* grid, int& row) {
    addSection(grid, row, "lbl.movingaverage");
    // Column 0 is left to the row labels. The headings and the periods below must keep the same
    // order, because both are placed by counting up from column 1.
    int column = 1;
    for (const char* key : {"lbl.status.oneminute", "lbl.status.fiveminutes", "lbl.status.fifteenminutes"}) {
        auto* heading = new QLabel(labels->getLabel(QLatin1String(key)) + u' ');
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, row, column++);
    }
    ++row;
    for (const auto& [key, prefix] : movingAverageRows()) {
        auto* label = new QLabel(labels->getLabel(QLatin1String(key)) + u' ');
        label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        column = 1;
        for (const char* period : {"/1min", "/5min", "/15min"})
            addField(grid, row, column++, 10, 1, {QLatin1String(prefix) + QLatin1String(period)})
                ->setAlignment(Qt::AlignRight);
        ++row;
    }
}

QWidget* BrkrStatusMonFrame::createMainPanel() {
    auto* panel = new QWidget;
    auto* outer = new QVBoxLayout(panel);
    auto* grid = new QGridLayout;
    // The grid joins the panel's layout before it is filled, so the widgets added to it become
    // children of the panel, which then deletes them.
    outer->addLayout(grid);
    // The stretch takes up spare height, which keeps the grid together at the top.
    outer->addStretch(1);
    int row = 0;
    for (const Section& section : sections()) {
        addSection(grid, row, section.key);
        int column = 0;
        for (const FieldRow& f : section.rows) {
            auto* label = new QLabel(labels->getLabel(QLatin1String(f.key)) + u' ');
            label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            grid->addWidget(label, row, column++);
            QLineEdit* field = addField(grid, row, column, f.columns, f.span, f.topics);
            if (f.rightAligned)
                field->setAlignment(Qt::AlignRight);
            // A label takes one cell and its field span cells. In the first row, version uses
            // column 0 and columns 1 to 3, then uptime uses column 4 and columns 5 and 6, which
            // leaves column at 7. The row ends there by its flag; without a flag, it would end as
            // soon as column reaches 6.
            column += f.span;
            if (f.endsRow || column >= 6) {
                ++row;
                column = 0;
            }
        }
        // Closes a row that the section's last entry left open, as the next heading would
        // otherwise share its cells.
        if (column != 0)
            ++row;
        grid->setRowMinimumHeight(row++, 6); // the paragraph gap
    }
    addMovingAverages(grid, row);
    return panel;
}

bool BrkrStatusMonFrame::handleToolCommand(const ActionEvent& event) {
    // The dialog reports back as an event with itself as the source. Events from other sources get
    // false, which marks them as not handled here.
    if (bsmd && event.getSource() == bsmd.data()) {
        startBrokerStatusMonitoring();
        return true;
    }
    return false;
}

void BrkrStatusMonFrame::handleStart() {
    if (isRunning())
        return;
    showSelectionDialog(bsmd, [this] { return new BrkrStatusMonitorDialog(labels, this); });
}

void BrkrStatusMonFrame::startBrokerStatusMonitoring() {
    const std::optional<BrokerProfileObject> profile = bsmd ? bsmd->getBPP() : std::nullopt;
    // The running state is tested again, although handleStart did so, because time passes between
    // opening the dialog and its answer. Without a dialog or a profile, nothing has been changed
    // yet at this point.
    if (!profile || isRunning())
        return;
    setIdle(false);
    setTitle(labels->withDetail(baseTitle_, profile->brkrProfileName));
    // Old values go before the new worker exists, so figures of two brokers never mix. A field
    // with two topics is met twice, which does no harm.
    for (QLineEdit* field : std::as_const(currentJTFs))
        field->clear();
    timeLabel->setText(QStringLiteral(" "));
    Run* run = beginRun(new Run(this));
    // The worker is given the Run and not the frame, so that its reports pass the check for the
    // current run.
    mbsm = MQTTWorkerFactory(*profile, labels, this).brokerStatus(run);
}

void BrkrStatusMonFrame::statusArrived(const QList<QPair<QString, QString>>& batch) {
    for (const auto& [topic, value] : batch)
        if (QLineEdit* f = currentJTFs.value(topic))
            f->setText(value);
    // Field values are set in any case, but the clock and the refresh time move only for a
    // non-empty batch during a run.
    if (!isRunning() || batch.isEmpty())
        return;
    m_runner->setRunning(true);
    timeLabel->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void BrkrStatusMonFrame::childCalling(const QString& command) {
    if (command == QLatin1String("WMQActionMoreData")) {
        // An empty batch sets no field and returns before the clock and the time are touched.
        statusArrived({});
    } else if (command == QLatin1String("WMQActionError")) {
        // Unlike stopWorker, this path lets go of the worker without calling setStop first.
        mbsm.reset();
        setIdle(true);
    } else {
        Logger::log(QStringLiteral("childCalling: Unknown action=") + command);
    }
}

void BrkrStatusMonFrame::handleStop() {
    // The fields are not cleared here; that is left to the next start.
    stopWorker();
    setIdle(true);
}

void BrkrStatusMonFrame::stopWorker() {
    // The stop request has to come before the reset, which gives up the pointer needed to send it.
    // With no worker the call does nothing, so the destructor can repeat it after handleStop.
    if (mbsm)
        mbsm->setStop();
    mbsm.reset();
}

void BrkrStatusMonFrame::releaseTool() {
    if (bsmd)
        bsmd->close();
}
