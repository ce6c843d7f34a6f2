#include "tools/servers/SubscribeServerFrame.h"

#include "db/BrokerInfoDB.h"
#include "dialogs/OpenTopicDialog.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "tools/SS.h"
#include "tools/frame/FormKeys.h"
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
        if (frame_->run_ == this)
            frame_->updateMsgCount(lines);
    }
    void doneMsgWork(bool) override {
        if (frame_->run_ == this)
            frame_->doneMsgWork();
    }
    QObject* subscribeServerObject() override { return this; }

private:
    SubscribeServerFrame* frame_;
};

SubscribeServerFrame::SubscribeServerFrame(const BrokerProfileObject& profile, const OpenTopicAttributes& topic,
                                           int instance)
    : MQTTToolFrame(instance, SS::CLASS_NAME, Family::Form), biDB(std::make_unique<BrokerInfoDB>()) {
    try {
        biDB->openDB();
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
    }
    setTitle(text("menu.subscribeserver") + QStringLiteral(" [S") + QString::number(instance) + ']');
    buildMenuBar();
    setCentralWidget(createForm());
    activityMonitor.setInterval(1000);
    connect(&activityMonitor, &QTimer::timeout, this, &SubscribeServerFrame::activityTick);
    showLines.setInterval(SHOW_LINES_MS);
    connect(&showLines, &QTimer::timeout, this, &SubscribeServerFrame::showPendingLines);
    if (!profile.brkrProfileName.isEmpty()) {
        bpo = profile;
        ota = topic;
        topicAndBrkr_->setText(topic.getTopicString() + QStringLiteral(" @ ") + profile.brkrProfileName);
        enableButtonsAndItems();
    }
    finishConstruction(QSize(MIN_WIDTH + extraWidth(), MIN_HEIGHT), QSize(MIN_WIDTH, MIN_HEIGHT),
                       QStringLiteral("images/subscribe_server.png"));
}

SubscribeServerFrame::~SubscribeServerFrame() {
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
    const QStringList keys{"button.select", "button.start", "button.stop", "button.close"};
    auto* caption = new QLabel(text("dialog.topicstring") + QStringLiteral(" @ ") + text("dialog.mqttbroker") + ' ');
    caption->setTextFormat(Qt::PlainText);
    grid->addWidget(caption, 0, 0, 1, 3);
    topicAndBrkr_ = new QLineEdit;
    topicAndBrkr_->setReadOnly(true);
    grid->addWidget(topicAndBrkr_, 1, 0, 1, 6);
    selectButton_ = formButton("button.select", "images/16/opentopic.png", "Select", keys);
    grid->addWidget(selectButton_, 1, 6, Qt::AlignLeading);
    grid->setRowMinimumHeight(2, 6);

    auto* counters = new QGridLayout;
    const std::pair<const char*, QLineEdit**> rows[] = {{"lbl.messagespersecond", &messagesPerSecond_},
                                                        {"lbl.totalmessagesretrieve", &totalMessages_},
                                                        {"lbl.elapsedtime", &elapsedTime_}};
    int row = 0;
    for (const auto& [key, field] : rows) {
        auto* label = new QLabel(text(key));
        label->setTextFormat(Qt::PlainText);
        *field = counterField();
        counters->addWidget(label, row, 0);
        counters->addWidget(*field, row, 1, Qt::AlignLeading);
        ++row;
    }
    counters->setColumnStretch(2, 1);
    grid->addLayout(counters, 3, 0, 1, 6, Qt::AlignTop);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(formButton("button.start", "images/16/green_ball.gif", "StartCmd", keys));
    buttons->addWidget(formButton("button.stop", "images/16/stop_sign_red.gif", "StopCmd", keys));
    closeButton_ = formButton("button.close", "images/16/document-close-3.png", "CloseCmd", keys);
    buttons->addWidget(closeButton_);
    grid->addLayout(buttons, 3, 6, Qt::AlignLeading | Qt::AlignTop);
    startButton()->setEnabled(false);
    stopButton()->setEnabled(false);

    msgData_ = new QPlainTextEdit;
    msgData_->setReadOnly(true);
    msgData_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    msgData_->setUndoRedoEnabled(false);
    msgData_->setFont(MyJTextArea::fixedWidthFont());
    msgData_->setMinimumSize(600, 300);
    grid->addWidget(msgData_, 4, 0, 1, 7);
    grid->setRowMinimumHeight(5, 10);
    grid->setRowStretch(4, 100);
    grid->setColumnStretch(5, 100);

    auto* keysOf = new FormKeys(this, this);
    keysOf->watch(this);
    keysOf->watch(topicAndBrkr_, QStringLiteral("Select"));
    keysOf->watch(selectButton_, QStringLiteral("Select"));
    keysOf->watch(startButton(), QStringLiteral("StartCmd"));
    keysOf->watch(stopButton(), QStringLiteral("StopCmd"));
    keysOf->watch(closeButton_, QStringLiteral("CloseCmd"));
    return form;
}

void SubscribeServerFrame::updateTitle() {
    QString title = text("menu.subscribeserver") + QStringLiteral(" [S") + QString::number(getInstance()) + ']';
    if (bpo && ota)
        title +=
            QStringLiteral(" - ") + ota->getTopicString() + ' ' + text("jframe.titleon") + ' ' + bpo->brkrProfileName;
    setTitle(title);
}

void SubscribeServerFrame::idleChanged(bool idle) {
    selectButton_->setEnabled(idle);
    closeButton_->setEnabled(idle);
    closeMenuItem()->setEnabled(idle);
    updateTitle();
}

void SubscribeServerFrame::enableButtonsAndItems() {
    setIdle(true);
}

bool SubscribeServerFrame::handleToolCommand(const ActionEvent& event) {
    QObject* source = event.getSource();
    if (source && source == otfsd.data()) {
        openQueue();
        return true;
    }
    if (event.getActionCommand() == QLatin1String("Select")) {
        handleSelectButton();
        return true;
    }
    return false;
}

void SubscribeServerFrame::handleSelectButton() {
    if (otfsd || isRunning())
        return;
    otfsd = new OpenTopicDialog(biDB.get(), labels, this);
    connect(otfsd, &DockingDialogFrame::cleanedUp, otfsd, &QObject::deleteLater);
    otfsd->setCallBackListener(this);
    otfsd->showFrame();
}

void SubscribeServerFrame::openQueue() {
    if (!otfsd)
        return;
    const OpenTopicAttributes attributes = otfsd->getOpenTopicAttributes();
    const auto profile = otfsd->getBPP();
    otfsd = nullptr;
    if (!profile)
        return;
    ota = attributes;
    bpo = profile;
    topicAndBrkr_->setText(ota->getTopicString() + QStringLiteral(" @ ") + bpo->brkrProfileName);
    topicAndBrkr_->setCursorPosition(0);
    enableButtonsAndItems();
}

void SubscribeServerFrame::handleStart() {
    if (isRunning() || !bpo || !ota)
        return;
    setIdle(false);
    msgCount = 0;
    elapsedSeconds = 0;
    pending_.clear();
    entryBlocks_.clear();
    msgData_->clear();
    for (QLineEdit* field : {messagesPerSecond_, totalMessages_, elapsedTime_})
        field->setText(QStringLiteral("0"));
    // The old run's receiver goes, and with it whatever the old worker still sends.
    if (run_)
        run_->deleteLater();
    run_ = new Run(this);
    run_->setParent(this);
    mss = MQTTWorkerFactory(*bpo, labels, this).subscribeServer(*ota, run_);
    stopPlease = false;
    activityMonitor.start(); // one timer: a restart replaces the old run's ticks
    showLines.start();
}

void SubscribeServerFrame::updateMsgCount(const QList<SubscribeServerView::Line>& lines) {
    msgCount += lines.size();
    // Only the newest MAX_LINES can still be shown.
    const qsizetype first = std::max<qsizetype>(0, lines.size() - MAX_LINES);
    for (qsizetype i = first; i < lines.size(); ++i)
        pending_.push_back(lines[i]);
    while (pending_.size() > size_t(MAX_LINES))
        pending_.pop_front();
    if (!showLines.isActive())
        showLines.start();
}

QString SubscribeServerFrame::lineText(const SubscribeServerView::Line& line) {
    QString payload = QString::fromLocal8Bit(line.payload);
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
    totalMessages_->setText(QString::number(msgCount));
    if (pending_.empty()) {
        if (stopPlease)
            showLines.stop();
        return;
    }
    const bool atTop = uP.isNewMessageAtTop();
    // A full text's worth replaces the text; fewer lines go in at their end and the oldest go.
    const bool replace = pending_.size() >= size_t(MAX_LINES);
    QString text;
    std::deque<int> blocks;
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
        QTextCursor cursor(msgData_->document());
        cursor.movePosition(atTop ? QTextCursor::Start : QTextCursor::End);
        cursor.insertText(text);
        entryBlocks_.insert(atTop ? entryBlocks_.begin() : entryBlocks_.end(), blocks.begin(), blocks.end());
        trimTo(MAX_LINES, atTop);
    }
    msgData_->moveCursor(atTop ? QTextCursor::Start : QTextCursor::End);
}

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
        cursor.setPosition(document->findBlockByNumber(lastLineBlock - dropBlocks + 1).position());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(document->findBlockByNumber(dropBlocks).position(), QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void SubscribeServerFrame::activityTick() {
    ++elapsedSeconds;
    elapsedTime_->setText(QString::number(elapsedSeconds));
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    messagesPerSecond_->setText(locale.toString(double(msgCount) / double(elapsedSeconds), 'f', 2));
    if (stopPlease)
        activityMonitor.stop();
}

void SubscribeServerFrame::doneMsgWork() {
    stopPlease = true;
    mss.reset();
    enableButtonsAndItems();
}

void SubscribeServerFrame::handleStop() {
    stopPlease = true;
    stopWorker();
    enableButtonsAndItems();
}

void SubscribeServerFrame::stopWorker() {
    if (mss)
        mss->setStop();
    mss.reset();
}

void SubscribeServerFrame::releaseTool() {
    activityMonitor.stop();
    showLines.stop();
    if (otfsd)
        otfsd->close();
    if (biDB) {
        biDB->closeDB();
        biDB.reset();
    }
}
