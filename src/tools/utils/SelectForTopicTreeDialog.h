#pragma once

#include "objects/OpenTopicAttributes.h"
#include "tools/utils/ToolSelectionDialog.h"

class QComboBox;

// Picks a broker profile and a topic filter for a run of the Discover Topics window or the retained
// message finder. Go checks both, remembers the filter among the recent ones and sends
// "OPENTOPICDIALOG"; the window reads getBPO() and getOpenTopicAttributes(). Uses the window's store.
class SelectForTopicTreeDialog : public ToolSelectionDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "OPENTOPICDIALOG";

    SelectForTopicTreeDialog(BrokerInfoDB* biDB, const LanguageBundle::Ptr& labels, MTFAbstract* myParent,
                             const QString& title = {});

    std::optional<OpenTopicAttributes> getOpenTopicAttributes() const { return ota; }
    void setOpenTopicAttributes(const OpenTopicAttributes& attributes) { ota = attributes; }
    bool doesTopicExist() const { return topicExist; }

protected:
    QWidget* createOpenPanel() override;
    QWidget* focusField() const override;
    void handleGo() override;
    bool handleOwnCommand(const ActionEvent& event, const QString& command) override;

private:
    QComboBox* maskList_CB = nullptr;
    std::optional<OpenTopicAttributes> ota;
    bool topicExist = true;
};
