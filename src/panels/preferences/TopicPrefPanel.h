#pragma once

#include "panels/preferences/PrefPanelAbstract.h"
#include "preferences/MQTTPreferences.h"

class PrefChoiceBox;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// The Topic page: the QoS and retained flag offered when a topic is opened, the export defaults
// (one file per message, trailer text) and whether a backup starts a new file.
class TopicPrefPanel : public PrefPanelAbstract {
    Q_OBJECT
public:
    static constexpr const char* APPEND_TRAILER_COMMAND = "AppendTrailer";

    TopicPrefPanel(ActionListener* parent, LanguageBundle::Ptr labels, QWidget* parentWidget = nullptr);

protected:
    void pageAction(const ActionEvent& event) override;
    void setState() override;

private:
    void buildOpenTopicRows();
    void buildExportRows();
    void buildBackupRows();
    void bindSettings();
    QString qosText(const char* key, int qos) const;

    PrefChoiceBox* qos_CB = nullptr;
    QCheckBox* retained_CB = nullptr;
    QRadioButton* separateMsg2File = nullptr;
    QRadioButton* combineMsg2File = nullptr;
    QCheckBox* appendTrailerData = nullptr;
    QLineEdit* trailerData = nullptr;
    QRadioButton* create_RB = nullptr;
    QRadioButton* append_RB = nullptr;
    MQTTPreferences mqttP;
};
