#pragma once

#include "objects/BrokerProfileObject.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QDialog>

#include <functional>

class ButtonBarPanel;
class GeneralBPPanel;
class LWTBPPanel;
class SSLBPPanel;
class UserIDBPPanel;

// Editor of one broker profile: four pages behind a green page selector, Save, Cancel and Test on each.
// Save stores through the caller's save handler first and closes only when the store took the profile;
// Test connects on a worker thread, so the dialog stays responsive.
class BrokerProfileDialog : public QDialog, public ActionListener {
    Q_OBJECT
public:
    static constexpr const char* COMMAND = "COMMPROFILESDIALOG";
    // Stores the edited profile; false when the store refused it (the dialog then stays open).
    using SaveHandler = std::function<bool(BrokerProfileObject& profile)>;

    BrokerProfileDialog(const LanguageBundle::Ptr& labels, QWidget* owner);

    void setCreateBrokerProfile(bool create) { createBrokerProfile = create; }
    void setBrokerProfileName(const QString& name);
    void setBrokerProfileValues(const BrokerProfileObject& profile);
    void setCallBackListener(ActionListener* listener) { callbackAL = listener; }
    void setSaveHandler(SaveHandler handler) { saveHandler_ = std::move(handler); }

    // The profile loaded, with every field the pages show replaced by what they hold now.
    BrokerProfileObject getBrokerProfileValues() const;
    bool validInput();

    bool handleSaveButton();
    bool handleTestButton();
    void dialogCleanUp();
    bool isTestRunning() const { return testRunning_; }

    void actionPerformed(const ActionEvent& event) override;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setTestButtonsEnabled(bool enabled);

    ActionListener* callbackAL = nullptr;
    QString commProfileName;
    GeneralBPPanel* gcpp;
    UserIDBPPanel* ucpp;
    SSLBPPanel* sslcpp;
    LWTBPPanel* lwtcpp;
    bool createBrokerProfile = false;
    LanguageBundle::Ptr labels;
    ButtonBarPanel* bbp_;
    BrokerProfileObject loaded_;
    SaveHandler saveHandler_;
    bool testRunning_ = false;
};
