#pragma once

#include "tools/utils/ToolSelectionDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// Picks the broker profile, the topic filter, the refresh rate and the CSV choices of a message count
// or moving average run. Go checks the rate, remembers the filter and sends "BrokerTopicMaskDialog".
// The dialog opens its own store; the tool keeps it and shows it again after reDisplayWindow().
class TopicToMonitorDialog : public ToolSelectionDialog {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "BrokerTopicMaskDialog";
    static constexpr int DEFAULT_REFRESH_RATE = 60;

    TopicToMonitorDialog(bool showWarning, const LanguageBundle::Ptr& labels, MTFAbstract* myParent,
                         const QString& title = {});

    // The chosen filter as it stands; an empty one loads the list afresh and gives "#".
    QString getMask();
    // The refresh rate in seconds; 60 when the field holds no integer.
    int getRefreshRate() const;
    bool isWriteDataToCSV() const;
    bool isAppendDataToCSV() const;
    void setOpenOptions(bool enabled);
    using ToolSelectionDialog::reDisplayWindow;

protected:
    QWidget* createOpenPanel() override;
    QWidget* focusField() const override;
    void handleGo() override;

private:
    void reloadMaskList();

    bool showWarning;
    QComboBox* maskList_CB = nullptr;
    QLineEdit* refreshRate = nullptr;
    QCheckBox* writeDataToCSV = nullptr;
    QCheckBox* appendDataToCSV = nullptr;
};
