#pragma once

#include "tools/utils/ToolSelectionDialog.h"

class MyJComboBox;
class QComboBox;
class QLineEdit;

// Picks the broker profile, the topic, the kind of payload (Raw, XML, JSON) and the field or tag whose
// numbers the data visualizer draws. Go refuses an empty topic and one with wildcards, remembers the
// topic and sends "BrokerTopicMaskDialog". The dialog opens its own store; the tool keeps it and shows
// it again after reDisplayWindow().
class TopicDataToMonitorDialog : public ToolSelectionDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "BrokerTopicMaskDialog";
    enum DataType { RAW = 0, XML = 1, JSON = 2 };

    TopicDataToMonitorDialog(const LanguageBundle::Ptr& labels, MTFAbstract* myParent, const QString& title = {});

    // The topic as typed or chosen, not trimmed.
    QString getTopic() const;
    // 0 Raw, 1 XML, 2 JSON.
    int getMsgDataType() const;
    QString getFieldTagName() const;
    void flipMsgDataTypeAudit(bool enabled);
    using ToolSelectionDialog::reDisplayWindow;

protected:
    QWidget* createOpenPanel() override;
    QWidget* focusField() const override;
    void handleGo() override;
    bool handleOwnCommand(const ActionEvent& event, const QString& command) override;

private:
    QStringList recentTopics() const;

    QComboBox* topicStringList_CB = nullptr;
    MyJComboBox* dataType_CB = nullptr;
    QLineEdit* fieldTag = nullptr;
};
