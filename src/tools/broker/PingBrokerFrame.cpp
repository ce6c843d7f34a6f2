/*
 * Builds the ping form, checks the input at Start and shows the times a worker reports. Select
 * opens a dialog whose result comes back through handleToolCommand and openTopic as the chosen
 * profile and topic attributes. handleStart turns the ticked rows into a request; the worker
 * reports to a Run, which passes a report on while it is still the current run. Labels, command
 * names, check boxes and result fields share one row index. The run ends with the disconnect
 * report or with Stop, and both make the form idle again.
 */
#include "tools/broker/PingBrokerFrame.h"

#include "mqtt/MQTTWorkerFactory.h"
#include "mqtttools/core/PingTests.h"
#include "tools/PB.h"
#include "utils/handlers/Logger.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Index 0 is the connection, 1 to 6 are the message tests and 7 is the disconnection.
// ROW_COMMANDS, ROW_TICKED, checks_ and results_ use the same order, so a new row must go into
// each at the same place.
const char* const ROW_KEYS[PingBrokerFrame::ROWS] = {"lbl.connectiontime",          "lbl.elapsedtimefor1msg",
                                                     "lbl.elapsedtimefor10msg",     "lbl.elapsedtimefor100msg",
                                                     "lbl.elapsedtimefor1000msg",   "lbl.elapsedtimefor10000msg",
                                                     "lbl.elapsedtimefor100000msg", "lbl.disconnectiontime"};
const char* const ROW_COMMANDS[PingBrokerFrame::ROWS] = {
    "ConnectionTime",          "OneMsgTime",       "TenMsgsTime",
    "HundredMsgsTime",         "ThousandMsgsTime", "TenThousandMsgsTime",
    "HundredThousandMsgsTime", "DisconnectTime"};
// Ticked at construction: the connection, the 1, 10 and 100 message tests and the disconnection.
constexpr bool ROW_TICKED[PingBrokerFrame::ROWS] = {true, true, true, true, false, false, false, true};

// Turns the command of a report into its row, so "TenMsgsTime" gives 2; an unknown command gives
// -1, which timeMeasured drops.
int rowOf(const QString& command) {
    for (int row = 0; row < PingBrokerFrame::ROWS; ++row)
        if (command == QLatin1String(ROW_COMMANDS[row]))
            return row;
    return -1;
}

QLineEdit* readOnlyField(int columns, Qt::Alignment alignment) {
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setAlignment(alignment);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * columns + 12);
    return field;
}
} // namespace

// One run's receiver: a late report of an older run reaches nothing but this object.
class PingBrokerFrame::Run : public QObject, public PingView {
public:
    explicit Run(PingBrokerFrame* frame) : frame_(frame) {}
    void pingTimeMeasured(const QString& command, double seconds) override {
        if (frame_->isCurrentRun(this))
            frame_->timeMeasured(command, seconds);
    }
    void pingMsgCount(qint64 total) override {
        if (frame_->isCurrentRun(this))
            frame_->updateMsgCount(total);
    }
    QObject* pingObject() override { return this; }

private:
    PingBrokerFrame* frame_;
};

PingBrokerFrame::PingBrokerFrame(const BrokerProfileObject& profile, int instance)
    : TopicFormFrame(instance, PB::CLASS_NAME, "menu.pingbroker", PB::WHO_AM_I) {
    buildMenuBar();
    setCentralWidget(createForm());
    if (!profile.brkrProfileName.isEmpty())
        setChoice(profile,
                  OpenTopicAttributes(QLatin1String(DEFAULT_TOPIC), profile.brkrProfileName, profile.brkrID, 1, false));
    else
        idleChanged(true); // no choice yet: Select and Close only
    finishConstruction(QSize(), QSize(MIN_WIDTH + extraWidth(), MIN_HEIGHT), QStringLiteral("images/16/knmap.png"));
}

// Stopped here because a virtual call from a base destructor no longer reaches this class's
// stopWorker, and mps is gone by then.
PingBrokerFrame::~PingBrokerFrame() {
    stopWorker();
}

QWidget* PingBrokerFrame::createForm() {
    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    grid->addWidget(topicCaption(), 0, 0, 1, 8);
    grid->addWidget(createTopicAndBrkr(), 1, 0, 1, 8);
    grid->addWidget(createSelectButton(), 1, 8, Qt::AlignLeading);
    grid->setRowMinimumHeight(2, 6);

    pingMsgSize_ = new QLineEdit(QStringLiteral("100"));
    pingMsgSize_->setObjectName(QStringLiteral("lbl.pingmsgsize"));
    pingMsgSize_->setAlignment(Qt::AlignRight);
    pingMsgSize_->setFixedWidth(pingMsgSize_->fontMetrics().averageCharWidth() * 5 + 16);
    auto* sizeLabel = new QLabel(text("lbl.pingmsgsize"));
    sizeLabel->setTextFormat(Qt::PlainText);
    grid->addWidget(pingMsgSize_, 3, 0);
    grid->addWidget(sizeLabel, 3, 1, 1, 7);
    grid->setRowMinimumHeight(4, 6);

    grid->addWidget(createResults(), 5, 0, 1, 8);
    QVBoxLayout* buttons = createButtonColumn();
    buttons->addStretch(1);
    grid->addLayout(buttons, 5, 8, Qt::AlignLeading | Qt::AlignTop);
    grid->setColumnStretch(7, 1);
    grid->setRowStretch(6, 1);
    watchFormKeys();
    return form;
}

QWidget* PingBrokerFrame::createResults() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(2, 2, 2, 2);
    auto* title = new QLabel(text("lbl.elapsedtimeinseconds"));
    title->setTextFormat(Qt::PlainText);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(title, 0, 0);
    grid->addWidget(line, 0, 1);
    const Qt::Alignment trailing = Qt::AlignRight;
    // The title takes grid row 0, so result row n sits in grid row n + 1: the disconnection, row
    // 7, lands in 8, the gap in 9 and the message count in 10.
    for (int row = 0; row < ROWS; ++row) {
        checks_[size_t(row)] = new QCheckBox(labels->getLabel(QLatin1String(ROW_KEYS[row])));
        checks_[size_t(row)]->setChecked(ROW_TICKED[row]);
        results_[size_t(row)] = readOnlyField(10, trailing);
        grid->addWidget(checks_[size_t(row)], row + 1, 0);
        grid->addWidget(results_[size_t(row)], row + 1, 1);
    }
    grid->setRowMinimumHeight(ROWS + 1, 8);
    auto* received = new QLabel(labels->getLabel(QLatin1String("lbl.status.messagesreceived")));
    received->setTextFormat(Qt::PlainText);
    msgReceived_ = readOnlyField(7, trailing);
    msgReceived_->setObjectName(QStringLiteral("lbl.status.messagesreceived"));
    grid->addWidget(received, ROWS + 2, 0);
    grid->addWidget(msgReceived_, ROWS + 2, 1);
    grid->setColumnStretch(1, 1);
    return panel;
}

void PingBrokerFrame::enableButtonsAndItems() {
    setIdle(true);
}

bool PingBrokerFrame::handleToolCommand(const ActionEvent& event) {
    QObject* source = event.getSource();
    // otfpd.data() is null when no dialog is open, so a null source must be ruled out first or it
    // would pass for the dialog.
    if (source && source == otfpd.data()) {
        openTopic();
        return true;
    }
    return false;
}

void PingBrokerFrame::handleSelectButton() {
    if (otfpd)
        return;
    otfpd = new OpenTopicForPingDialog(QLatin1String(DEFAULT_TOPIC), store(), labels, this);
    connect(otfpd, &DockingDialogFrame::cleanedUp, otfpd, &QObject::deleteLater);
    otfpd->setCallBackListener(this);
    otfpd->showFrame();
}

void PingBrokerFrame::openTopic() {
    if (!otfpd)
        return;
    const auto attributes = otfpd->getOpenTopicAttributes();
    const auto profile = otfpd->getBPP();
    const bool completed = otfpd->doesTopicExist();
    // The answers are copied out before the pointer is let go, which allows Select to open a new
    // dialog; the old one is deleted after cleanedUp. One that was not completed leaves the
    // earlier choice as it was.
    otfpd = nullptr;
    if (completed && attributes && profile)
        setChoice(*profile, *attributes);
}

void PingBrokerFrame::handleStart() {
    if (isRunning() || !hasChoice())
        return;
    totalMsgReceived_ = 0;
    msgReceived_->setText(QStringLiteral("0"));
    bool ok = false;
    // Empty text, letters or a number beyond the int range make ok false. Both checks come before
    // setIdle(false), so a refused size leaves the form idle with the old times still shown.
    const int size = pingMsgSize_->text().trimmed().toInt(&ok);
    if (!ok) {
        showError(text("popup.invalidnumber"));
        return;
    }
    if (size > PingTests::MAX_MSG_SIZE) {
        showError(
            labels->format(QStringLiteral("popup.pingmsgsizetoolarge"), {QString::number(PingTests::MAX_MSG_SIZE)}));
        return;
    }
    PingRequest request;
    // The tests start at row 1, as row 0 is the connection: entry 0 is the 1 message test from
    // checks_[1], and the ticks set at construction give true for entries 0, 1 and 2. The
    // connection and disconnection boxes are not part of the request.
    for (int i = 0; i < PingTests::COUNT; ++i)
        request.selectedTests[size_t(i)] = checks_[size_t(i + 1)]->isChecked();
    request.ota = *ota;
    request.requiredMsgSize = size;
    for (QLineEdit* field : results_)
        field->clear();
    msgReceived_->clear();
    stopPlease = false;
    setIdle(false);
    Run* run = beginRun(new Run(this));
    mps = MQTTWorkerFactory(*bpo, labels, this).ping(request, run);
}

void PingBrokerFrame::updateMsgCount(qint64 total) {
    totalMsgReceived_ = total;
    msgReceived_->setText(QString::number(total));
}

void PingBrokerFrame::timeMeasured(const QString& command, double seconds) {
    const int row = rowOf(command);
    if (row < 0)
        return;
    // The worker is not told about these two boxes, so they decide here whether a reported time is
    // shown.
    const bool displayOnly = row == 0 || row == ROWS - 1;
    if (!displayOnly || checks_[size_t(row)]->isChecked())
        results_[size_t(row)]->setText(PingTests::formatSeconds(seconds));
    // Tested apart from the box: an unticked disconnection shows no time but still has to end the
    // run.
    if (row == ROWS - 1)
        doneMsgWork(); // the disconnect ends the run
}

void PingBrokerFrame::doneMsgWork() {
    stopPlease = true;
    mps.reset();
    enableButtonsAndItems();
}

void PingBrokerFrame::handleStop() {
    stopPlease = true;
    stopWorker();
    enableButtonsAndItems();
}

// setStop comes before the reset, as no handle to the worker is left afterwards.
void PingBrokerFrame::stopWorker() {
    if (mps)
        mps->setStop();
    mps.reset();
}

void PingBrokerFrame::releaseTool() {
    // An open Select dialog calls back into this frame, so it is closed before the base class
    // releases the tool.
    if (otfpd)
        otfpd->close();
    TopicFormFrame::releaseTool();
}
