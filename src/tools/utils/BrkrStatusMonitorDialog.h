#pragma once

#include "tools/utils/ToolSelectionDialog.h"

// Picks the broker profile whose status topics the broker status monitor watches. Go remembers the
// profile and its group and sends "BrkrTopicMaskDialog". The dialog opens its own store; the monitor
// keeps it and shows it again after reDisplayWindow().
class BrkrStatusMonitorDialog : public ToolSelectionDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "BrkrTopicMaskDialog";

    BrkrStatusMonitorDialog(const LanguageBundle::Ptr& labels, MTFAbstract* myParent, const QString& title = {});

    std::optional<BrokerProfileObject> getBPP() const { return bpo; }
    using ToolSelectionDialog::reDisplayWindow;

protected:
    QWidget* createOpenPanel() override;
    void handleGo() override;
};
