#pragma once

#include "mqtt/BrokerStatusView.h"
#include "mqtt/MQTTBrokerStatusMonitor.h"
#include "mqtt/MQTTWorker.h"
#include "tools/frame/MQTTToolFrame.h"
#include "tools/utils/BrkrStatusMonitorDialog.h"

#include <QHash>
#include <QPointer>

class AnimatedLabel;
class QGridLayout;
class QLineEdit;

// Shows the statistics a broker publishes about itself under $SYS: Start picks a profile, a worker
// subscribes to the status filters and each arrival fills the field of its topic.
class BrkrStatusMonFrame : public MQTTToolFrame {
    Q_OBJECT
public:
    static constexpr const char* TOOL_NAME = "BrokerStatusMonitor";
    static constexpr int MIN_WIDTH = 650;
    static constexpr int MIN_HEIGHT = 780;

    explicit BrkrStatusMonFrame(int instance);
    ~BrkrStatusMonFrame() override;

    // The field of a topic, or none; two topics may share one field.
    QLineEdit* field(const QString& topic) const { return currentJTFs.value(topic); }
    const QHash<QString, QLineEdit*>& fields() const { return currentJTFs; }

    // Worker reports, on the GUI thread.
    void statusArrived(const QList<QPair<QString, QString>>& batch);
    void childCalling(const QString& command);

protected:
    bool handleToolCommand(const ActionEvent& event) override;
    void handleStart() override;
    void handleStop() override;
    void stopWorker() override;
    void releaseTool() override;
    QString unknownCommandText(const QString& command) const override {
        return QStringLiteral("BSM: Unknown action command: ") + command;
    }

private:
    class Run;

    void startBrokerStatusMonitoring();
    QWidget* createMainPanel();
    void addSection(QGridLayout* grid, int& row, const char* key);
    QLineEdit* addField(QGridLayout* grid, int row, int column, int columns, int span, const QStringList& topics);
    void addMovingAverages(QGridLayout* grid, int& row);

    QPointer<BrkrStatusMonitorDialog> bsmd;
    MQTTWorker<MQTTBrokerStatusMonitor> mbsm;
    QHash<QString, QLineEdit*> currentJTFs;
    AnimatedLabel* m_runner = nullptr;
    QLineEdit* timeLabel = nullptr;
    QString baseTitle_;
};
