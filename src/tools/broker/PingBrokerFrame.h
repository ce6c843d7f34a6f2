#pragma once

#include "mqtt/MQTTPingSubscriber.h"
#include "mqtt/MQTTWorker.h"
#include "mqtt/PingView.h"
#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "tools/frame/TopicFormFrame.h"
#include "tools/utils/OpenTopicForPingDialog.h"

#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

// Times a broker: the connect, the round trips of 1 to 100,000 messages from a publisher connection
// to a subscriber connection (each test on a topic of its own), and the disconnect. Select picks the
// profile and the QoS and retained flag of the fixed topic; Start runs the ticked tests.
class PingBrokerFrame : public TopicFormFrame {
    Q_OBJECT
public:
    static constexpr const char* TOOL_NAME = "PingBroker";
    static constexpr const char* DEFAULT_TOPIC = "brantwick/tolvex/ping";
    static constexpr int MIN_WIDTH = 500;
    static constexpr int MIN_HEIGHT = 350;
    // The rows of the results, in the order of the tests: connection, 1 ... 100,000 messages, disconnection.
    static constexpr int ROWS = 8;

    PingBrokerFrame(const BrokerProfileObject& profile, int instance);
    explicit PingBrokerFrame(int instance) : PingBrokerFrame(BrokerProfileObject(), instance) {}
    ~PingBrokerFrame() override;

    // Worker reports, on the GUI thread.
    void updateMsgCount(qint64 total);
    void timeMeasured(const QString& command, double seconds);
    void doneMsgWork();

    QCheckBox* checkBox(int row) const { return checks_[size_t(row)]; }
    QLineEdit* resultField(int row) const { return results_[size_t(row)]; }
    qint64 totalMsgReceived() const { return totalMsgReceived_; }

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
    QWidget* createResults();
    void openTopic();
    void enableButtonsAndItems();

    QPointer<OpenTopicForPingDialog> otfpd;
    MQTTWorker<MQTTPingSubscriber> mps;
    bool stopPlease = false;
    qint64 totalMsgReceived_ = 0;
    QLineEdit* pingMsgSize_ = nullptr;
    std::array<QCheckBox*, ROWS> checks_{};
    std::array<QLineEdit*, ROWS> results_{};
    QLineEdit* msgReceived_ = nullptr;
};
