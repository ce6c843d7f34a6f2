#pragma once

#include "mqtt/FindRetainedView.h"
#include "mqtt/MQTTFindRetainedMessages.h"
#include "mqtt/MQTTWorker.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "tools/dialogs/ListTopicsWithRetainedMessagesDialog.h"
#include "tools/frame/MQTTToolFrame.h"
#include "tools/utils/FoundTopicsPanel.h"
#include "tools/utils/SelectForTopicTreeDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"

#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

class BrokerInfoDB;

// Finds the topics holding a retained message under a filter and deletes the ones the user marks:
// Start picks profile and filter, Stop lists what was found; the deletion runs on a worker, and a
// second subscription then checks each topic, so a topic the broker kept is reported, not hidden.
class FindRetainedMessagesFrame : public MQTTToolFrame {
    Q_OBJECT
public:
    static constexpr const char* TOOL_NAME = "FindDeleteRetainedMessages";
    static constexpr int MIN_WIDTH = 750;
    static constexpr int MIN_HEIGHT = 550;

    explicit FindRetainedMessagesFrame(int instance);
    ~FindRetainedMessagesFrame() override;

    bool isDeleting() const { return deleting_; }

    // Worker reports, on the GUI thread.
    void updateMsgCount(const QString& topic);
    void doneMsgWork(bool failed);

protected:
    bool handleToolCommand(const ActionEvent& event) override;
    void handleStart() override;
    void handleStop() override;
    void stopWorker() override;
    void releaseTool() override;
    void idleChanged(bool idle) override;

private:
    class Run;
    class Check;
    class Answer;

    void startWatching();
    void askToDelete();
    void deleteTopics(const QStringList& topics);
    void checkDeleted(const QStringList& topics);
    void checkDone(const QStringList& deleted, const QSet<QString>& kept, bool failed);
    void updateTitle();

    std::unique_ptr<BrokerInfoDB> biDB;
    QPointer<SelectForTopicTreeDialog> sfttd;
    QPointer<ListTopicsWithRetainedMessagesDialog> ltwrmd;
    std::shared_ptr<ShowConfirmDialog> scd;
    std::unique_ptr<Answer> answer_;
    std::optional<BrokerProfileObject> bpo;
    std::optional<OpenTopicAttributes> ota;
    MQTTWorker<MQTTFindRetainedMessages> mdt;
    FoundTopicsPanel* found_ = nullptr;
    QString baseTitle_;
    bool deleting_ = false;
};
