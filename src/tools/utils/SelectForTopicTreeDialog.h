#pragma once

#include "objects/BrokerProfileObject.h"
#include "objects/OpenTopicAttributes.h"
#include "preferences/MQTTPreferences.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class BrkrGroupPanel;
class BrokerInfoDB;
class QComboBox;
class QPushButton;
class QScrollArea;

// Picks a broker profile and a topic filter for a run of the Discover Topics window or a tool. Go
// checks both, remembers the filter among the recent ones, hides the dialog and sends
// "OPENTOPICDIALOG" to the callback, which then reads the choices.
class SelectForTopicTreeDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "OPENTOPICDIALOG";

    SelectForTopicTreeDialog(BrokerInfoDB* biDB, const LanguageBundle::Ptr& labels, QWidget* myParent);

    void setCallBackListener(ActionListener* listener) { al = listener; }
    std::optional<OpenTopicAttributes> getOpenTopicAttributes() const { return ota; }
    std::optional<BrokerProfileObject> getBPO() const { return bpo; }
    BrkrGroupPanel* chooser() const { return bgp; }
    QComboBox* maskBox() const { return maskList_CB; }
    QPushButton* goButton() const { return goButton_; }

    bool handleGoButton();
    void actionPerformed(const ActionEvent& event) override;

private:
    void rebuildChooser();

    BrokerInfoDB* biDB;
    LanguageBundle::Ptr labels;
    ActionListener* al = nullptr;
    QScrollArea* brkrJSP;
    BrkrGroupPanel* bgp = nullptr;
    QComboBox* maskList_CB;
    QPushButton* goButton_;
    std::optional<OpenTopicAttributes> ota;
    std::optional<BrokerProfileObject> bpo;
    MQTTPreferences mqP;
};
