#pragma once

#include "dialogs/OpenTopicDialog.h"
#include "mqtt/MQTTSubscribeServer.h"
#include "mqtt/MQTTWorker.h"
#include "mqtt/SubscribeServerView.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "preferences/UserPreferences.h"
#include "tools/frame/TopicFormFrame.h"

#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

// Shows every message arriving on one topic or filter as a line with its arrival time and payload,
// with the number read, the rate and the seconds since Start. The count is exact; the text keeps the
// newest MAX_LINES messages (the oldest go first) and at most DISPLAY_BYTES of each payload, and is
// brought up to date a few times a second, so a flood neither stalls the window nor fills memory.
class SubscribeServerFrame : public TopicFormFrame {
    Q_OBJECT
public:
    static constexpr const char* TOOL_NAME = "SubscribeServer";
    static constexpr int MIN_WIDTH = 650;
    static constexpr int MIN_HEIGHT = 550;
    static constexpr int MAX_LINES = 1000;
    static constexpr int SHOW_LINES_MS = 100;
    // The text of the received messages.
    static constexpr const char* MSG_DATA_NAME = "subscribe.messages";

    SubscribeServerFrame(const BrokerProfileObject& profile, const OpenTopicAttributes& topic, int instance);
    explicit SubscribeServerFrame(int instance)
        : SubscribeServerFrame(BrokerProfileObject(), OpenTopicAttributes(), instance) {}
    ~SubscribeServerFrame() override;

    // Worker reports, on the GUI thread.
    void updateMsgCount(const QList<SubscribeServerView::Line>& lines);
    void doneMsgWork();

    qint64 getMsgCount() const { return msgCount; }
    // The messages the text shows now.
    int shownLines() const { return int(entryBlocks_.size()); }
    bool isActivityTimerActive() const { return activityMonitor.isActive(); }
    // The text of one line as it is shown: time stamp, blank, payload as text (cut, controls made visible).
    static QString lineText(const SubscribeServerView::Line& line);
    // Brings the text up to date now (otherwise a few times a second).
    void showPendingLines();

protected:
    bool handleToolCommand(const ActionEvent& event) override;
    void handleStart() override;
    void handleStop() override;
    void stopWorker() override;
    void releaseTool() override;
    void handleSelectButton() override;

private:
    class Run;

    QWidget* createForm();
    QLineEdit* counterField();
    void openQueue();
    void enableButtonsAndItems();
    void activityTick();
    void trimTo(int lines, bool fromBottom);

    QPointer<OpenTopicDialog> otfsd;
    UserPreferences uP;
    MQTTWorker<MQTTSubscribeServer> mss;
    // The receiver of the current worker: it lives until the next Start, so lines that arrive between
    // Stop and the disconnect are still shown and counted.
    QPointer<Run> run_;
    QTimer activityMonitor;
    QTimer showLines_;
    bool stopPlease = true;
    qint64 msgCount = 0;
    qint64 elapsedSeconds = 0;
    // Arrived, not yet shown (the newest MAX_LINES at most).
    std::deque<SubscribeServerView::Line> pending_;
    // Blocks of each shown message, top to bottom.
    std::deque<int> entryBlocks_;
    QLineEdit* messagesPerSecond_ = nullptr;
    QLineEdit* totalMessages_ = nullptr;
    QLineEdit* elapsedTime_ = nullptr;
    QPlainTextEdit* msgData_ = nullptr;
};
