#pragma once

#include "objects/OpenTopicAttributes.h"
#include "tools/utils/ToolSelectionDialog.h"
#include "utils/objects/StringIntObject.h"

class MyJComboBox;
class QCheckBox;
class QLineEdit;

// Picks the broker profile of a ping run and the QoS and retained flag of its fixed topic, which is
// shown but cannot be edited. Open sends "OPENTOPICDIALOG"; nothing is remembered. Uses the window's
// store.
class OpenTopicForPingDialog : public ToolSelectionDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "OPENTOPICDIALOG";

    OpenTopicForPingDialog(const QString& topic, BrokerInfoDB* biDB, const LanguageBundle::Ptr& labels,
                           MTFAbstract* myParent, const QString& title = {});

    std::optional<BrokerProfileObject> getBPP() const { return bpo; }
    std::optional<OpenTopicAttributes> getOpenTopicAttributes() const { return ota; }
    void setOpenTopicAttributes(const OpenTopicAttributes& attributes) { ota = attributes; }
    bool doesTopicExist() const { return topicExist; }
    // Enables or disables the QoS and retained choices together.
    void setOptions(bool enabled);

protected:
    QWidget* createOpenPanel() override;
    QWidget* focusField() const override;
    void handleGo() override;
    bool handleOwnCommand(const ActionEvent& event, const QString& command) override;

private:
    QLineEdit* topicString = nullptr;
    MyJComboBox* qos_CB = nullptr;
    QCheckBox* retained_CB = nullptr;
    QList<StringIntObject> qosChoices_;
    std::optional<OpenTopicAttributes> ota;
    bool topicExist = true;
};
