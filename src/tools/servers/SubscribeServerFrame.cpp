/*
 * Runs one subscription at a time and shows what arrives as time-stamped text with a total, a rate
 * and a running time. The worker reports to a Run object, which passes lines on to updateMsgCount
 * only while it is the current one. Lines wait in pending_ until the showLines_ timer has
 * showPendingLines move them into the text, so the cost of drawing does not grow with each report.
 * entryBlocks_ mirrors the text message by message, and every change to one must be matched in the
 * other. Stopping sets stopPlease, and both timers then end themselves on a later tick.
 */
#include "tools/servers/SubscribeServerFrame.h"

#include "dialogs/OpenTopicDialog.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "tools/SS.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/handlers/Logger.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

// One run's receiver: reports of an older run reach nothing but this object.
class SubscribeServerFrame::Run : public QObject, public SubscribeServerView {
public:
    explicit Run(SubscribeServerFrame* frame) : frame_(frame) {}
    void linesArrived(const QList<Line>& lines) override {
        // A replaced Run lives on until its deleteLater takes effect, so reports can still reach
        // it; this test keeps them out of the new run's count and text.
        if (frame_->run_ == this)
            frame_->updateMsgCount(lines);
    }
    void doneMsgWork(bool) override {
        if (frame_->run_ == this)
            frame_->doneMsgWork();
    }
    QObject* subscribeServerObject() override { return this; }

private:
    // Not owned. The frame is also the parent of this object, so it outlives it.
    SubscribeServerFrame* frame_;
};

SubscribeServerFrame::SubscribeServerFrame(const BrokerProfileObject& profile, const OpenTopicAttributes& topic,
                                           int instance)
    : TopicFormFrame(instance, SS::CLASS_NAME, "menu.subscribeserver", "S") {
    buildMenuBar();
    setCentralWidget(createForm());
    activityMonitor.setInterval(1000);
    connect(&activityMonitor, &QTimer::timeout, this, &SubscribeServerFrame::activityTick);
    showLines_.setInterval(SHOW_LINES_MS);
    connect(&showLines_, &QTimer::timeout, this, &SubscribeServerFrame::showPendingLines);
    if (!profile.brkrProfileName.isEmpty())
        setChoice(profile, topic);
    else
        idleChanged(true); // no choice yet: Select and Close only
    finishConstruction(QSize(MIN_WIDTH + extraWidth(), MIN_HEIGHT), QSize(MIN_WIDTH, MIN_HEIGHT),
                       QStringLiteral("images/subscribe_server.png"));
}

SubscribeServerFrame::~SubscribeServerFrame() {
    // In a destructor the call resolves to this class's own stopWorker, whatever a subclass
    // overrides.
    stopWorker();
}

QLineEdit* SubscribeServerFrame::counterField() {
    auto* field = new QLineEdit(QStringLiteral("0"));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(field->fontMetrics().averageCharWidth() * 9 + 16);
    return field;
}

QWidget* SubscribeServerFrame::createForm() {
    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    grid->addWidget(topicCaption(), 0, 0, 1, 3);
    grid->addWidget(createTopicAndBrkr(), 1, 0, 1, 6);
    grid->addWidget(createSelectButton(), 1, 6, Qt::AlignLeading);
    grid->setRowMinimumHeight(2, 6);

    auto* counters = new QGridLayout;
    // Each label key is paired with the address of the member that is to hold its field, so the
    // loop below both creates the row and fills in the pointer.
    const std::pair<const char*, QLineEdit**> rows[] = {{"lbl.messagespersecond", &messagesPerSecond_},
                                                        {"lbl.totalmessagesretrieve", &totalMessages_},
                                                        {"lbl.elapsedtime", &elapsedTime_}};
    int row = 0;
    for (const auto& [key, field] : rows) {
        auto* label = new QLabel(text(key));
        label->setTextFormat(Qt::PlainText);
        *field = counterField();
        (*field)->setObjectName(QLatin1String(key));
        counters->addWidget(label, row, 0);
        counters->addWidget(*field, row, 1, Qt::AlignLeading);
        ++row;
    }
    counters->setColumnStretch(2, 1);
    grid->addLayout(counters, 3, 0, 1, 6, Qt::AlignTop);

    grid->addLayout(createButtonColumn(), 3, 6, Qt::AlignLeading | Qt::AlignTop);

    msgData_ = new QPlainTextEdit;
    msgData_->setObjectName(QLatin1String(MSG_DATA_NAME));
    msgData_->setReadOnly(true);
    msgData_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With undo on, the document would keep the text of every trimmed message, and memory would
    // grow despite MAX_LINES.
    msgData_->setUndoRedoEnabled(false);
    msgData_->setFont(MyJTextArea::fixedWidthFont());
    msgData_->setMinimumSize(600, 300);
    grid->addWidget(msgData_, 4, 0, 1, 7);
    grid->setRowMinimumHeight(5, 10);
    grid->setRowStretch(4, 100);
    grid->setColumnStretch(5, 100);

    watchFormKeys();
    return form;
}

void SubscribeServerFrame::enableButtonsAndItems() {
    setIdle(true);
}

bool SubscribeServerFrame::handleToolCommand(const ActionEvent& event) {
    QObject* source = event.getSource();
    // The first test matters when no dialog is open: an event without a source would otherwise
    // equal the null pointer.
    if (source && source == otfsd.data()) {
        openQueue();
        return true;
    }
    return false;
}

void SubscribeServerFrame::handleSelectButton() {
    if (otfsd)
        return;
    otfsd = new OpenTopicDialog(store(), labels, this);
    // Deleting the dialog also clears the QPointer otfsd, which lets the Select button open a new
    // one.
    connect(otfsd, &DockingDialogFrame::cleanedUp, otfsd, &QObject::deleteLater);
    otfsd->setCallBackListener(this);
    otfsd->showFrame();
}

void SubscribeServerFrame::openQueue() {
    if (!otfsd)
        return;
    // Both results are fetched before otfsd is cleared, since the pointer is the only way to the
    // dialog here. Without a profile the previous choice stays.
    const OpenTopicAttributes attributes = otfsd->getOpenTopicAttributes();
    const auto profile = otfsd->getBPP();
    otfsd = nullptr;
    if (profile)
        setChoice(*profile, attributes);
}

void SubscribeServerFrame::handleStart() {
    if (isRunning() || !hasChoice())
        return;
    setIdle(false);
    msgCount = 0;
    elapsedSeconds = 0;
    // These three go together: counts left in entryBlocks_ for an emptied text would make trimTo
    // cut at the wrong blocks.
    pending_.clear();
    entryBlocks_.clear();
    msgData_->clear();
    for (QLineEdit* field : {messagesPerSecond_, totalMessages_, elapsedTime_})
        field->setText(QStringLiteral("0"));
    // The old run's receiver goes, and with it whatever the old worker still sends.
    if (run_)
        run_->deleteLater();
    // run_ has to name the new receiver before the worker exists, because a Run that is not the
    // current one drops its reports.
    run_ = new Run(this);
    run_->setParent(this);
    mss = MQTTWorkerFactory(*bpo, labels, this).subscribeServer(*ota, run_);
    // Must be reset before control returns to the event loop, or the first tick of each timer
    // would stop it again.
    stopPlease = false;
    activityMonitor.start(); // one timer: a restart replaces the old run's ticks
    showLines_.start();
}

void SubscribeServerFrame::updateMsgCount(const QList<SubscribeServerView::Line>& lines) {
    // The total counts the whole batch, even lines never shown. For a batch of 1500, msgCount
    // grows by 1500, first is 500, and the last 1000 lines are queued; whatever was waiting before
    // is then pushed out at the front.
    msgCount += lines.size();
    // Only the newest MAX_LINES can still be shown.
    const qsizetype first = std::max<qsizetype>(0, lines.size() - MAX_LINES);
    for (qsizetype i = first; i < lines.size(); ++i)
        pending_.push_back(lines[i]);
    while (pending_.size() > size_t(MAX_LINES))
        pending_.pop_front();
    // After a stop the timer ends once nothing is pending, so lines that arrive later have to wake
    // it.
    if (!showLines_.isActive())
        showLines_.start();
}

QString SubscribeServerFrame::lineText(const SubscribeServerView::Line& line) {
    QString payload = QString::fromLocal8Bit(line.payload);
    // Pairs are replaced before single carriage returns, so that a pair gives one line break and
    // not two: "a\r\nb\rc" becomes three lines. The block counts rely on line feed being the one
    // break left among these.
    payload.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : payload) {
        if (c == u'\r')
            c = u'\n';
        else if (c.unicode() < 0x20 && c != u'\n' && c != u'\t')
            c = QChar(0xFFFD); // a control character would not show, or would break the line
    }
    return QDateTime::fromMSecsSinceEpoch(line.arrivedMs).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss.zzz")) + u' ' +
           payload;
}

void SubscribeServerFrame::showPendingLines() {
    // Set before the early return, so the total is refreshed even when no line is waiting.
    totalMessages_->setText(QString::number(msgCount));
    if (pending_.empty()) {
        if (stopPlease)
            showLines_.stop();
        return;
    }
    // Asked at each refresh, so one batch goes in at one end as a whole.
    const bool atTop = uP.isNewMessageAtTop();
    // A full text's worth replaces the text; fewer lines go in at their end and the oldest go.
    const bool replace = pending_.size() >= size_t(MAX_LINES);
    QString text;
    std::deque<int> blocks;
    // Every message ends with a line feed, so its line feeds equal the blocks it fills: a payload
    // "a\nb" counts 2. Wrapped lines add no blocks.
    const auto add = [&](const SubscribeServerView::Line& line) {
        const QString one = lineText(line) + u'\n';
        text += one;
        blocks.push_back(int(one.count(u'\n')));
    };
    if (atTop)
        std::for_each(pending_.rbegin(), pending_.rend(), add); // newest first
    else
        std::for_each(pending_.begin(), pending_.end(), add);
    pending_.clear();
    if (replace) {
        msgData_->setPlainText(text);
        entryBlocks_ = std::move(blocks);
    } else {
        // A cursor of its own edits the document although the widget is read-only. At the end it
        // stands in the empty last block, and the inserted text leaves such a block behind again.
        QTextCursor cursor(msgData_->document());
        cursor.movePosition(atTop ? QTextCursor::Start : QTextCursor::End);
        cursor.insertText(text);
        // blocks was collected in the order of the text, so it goes in at the same end unchanged.
        entryBlocks_.insert(atTop ? entryBlocks_.begin() : entryBlocks_.end(), blocks.begin(), blocks.end());
        trimTo(MAX_LINES, atTop);
    }
    // Scrolls to the newest message, and drops any selection the user had made.
    msgData_->moveCursor(atTop ? QTextCursor::Start : QTextCursor::End);
}

// Removes the oldest messages, which lie at the bottom when new ones enter at the top. Whole
// messages are dropped from entryBlocks_ first, adding up their blocks, and the text is then cut
// once.
void SubscribeServerFrame::trimTo(int lines, bool fromBottom) {
    int dropBlocks = 0;
    while (entryBlocks_.size() > size_t(lines)) {
        if (fromBottom) {
            dropBlocks += entryBlocks_.back();
            entryBlocks_.pop_back();
        } else {
            dropBlocks += entryBlocks_.front();
            entryBlocks_.pop_front();
        }
    }
    if (dropBlocks == 0)
        return;
    QTextDocument* document = msgData_->document();
    // The document ends with the empty block after the last line's end.
    const int lastLineBlock = document->blockCount() - 2;
    QTextCursor cursor(document);
    if (fromBottom) {
        // With 1003 one-block messages and a limit of 1000, the document has 1004 blocks,
        // lastLineBlock is 1002 and the cut starts at block 1002 - 3 + 1 = 1000. Blocks 0 to 999
        // stay, and block 1000 remains as the empty last one.
        cursor.setPosition(document->findBlockByNumber(lastLineBlock - dropBlocks + 1).position());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    } else {
        // A new cursor has its anchor at 0, so keeping it selects everything above the first block
        // that stays.
        cursor.setPosition(document->findBlockByNumber(dropBlocks).position(), QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void SubscribeServerFrame::activityTick() {
    // Counted up before the division below, so the divisor is at least 1. The rate is the average
    // since Start: 150 messages after 4 seconds show as 37.50.
    ++elapsedSeconds;
    elapsedTime_->setText(QString::number(elapsedSeconds));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    messagesPerSecond_->setText(locale.toString(double(msgCount) / double(elapsedSeconds), 'f', 2));
    // Checked last, so one more tick after a stop still updates the figures.
    if (stopPlease)
        activityMonitor.stop();
}

// The worker has ended by itself, so its handle is released without setStop.
void SubscribeServerFrame::doneMsgWork() {
    stopPlease = true;
    mss.reset();
    enableButtonsAndItems();
}

// run_ is left in place and the timers keep running until their next checks of stopPlease, so late
// lines still reach the text.
void SubscribeServerFrame::handleStop() {
    stopPlease = true;
    stopWorker();
    enableButtonsAndItems();
}

void SubscribeServerFrame::stopWorker() {
    // The handle is empty after the first call, so a second one, such as from the destructor after
    // Stop, asks nothing of the worker.
    if (mss)
        mss->setStop();
    mss.reset();
}

void SubscribeServerFrame::releaseTool() {
    // Unlike after Stop, the timers end at once, so no later tick touches the widgets while the
    // base class releases the rest.
    activityMonitor.stop();
    showLines_.stop();
    if (otfsd)
        otfsd->close();
    TopicFormFrame::releaseTool();
}
