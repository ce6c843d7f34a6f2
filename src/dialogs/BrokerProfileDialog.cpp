/*
 * Spreads a broker profile over four pages, collects it again and carries out the Save, Cancel and
 * Test commands of their button rows. setBrokerProfileValues keeps a full copy in loaded_ and
 * fills the pages; getBrokerProfileValues lays the pages' current values over that copy, and both
 * saving and testing use the result. setCreateBrokerProfile has to be called before the name and
 * value setters, because they read its flag when they run. Closing hides the dialog without
 * deleting it.
 */
#include "dialogs/BrokerProfileDialog.h"

#include "dialogs/BPButtonPanel.h"
#include "dialogs/GeneralBPPanel.h"
#include "dialogs/LWTBPPanel.h"
#include "dialogs/SSLBPPanel.h"
#include "dialogs/UserIDBPPanel.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "objects/TolvexConstants.h"
#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarPanel.h"
#include "utils/gui/buttonbar/GreenishButtonBarUI.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCloseEvent>

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

BrokerProfileDialog::BrokerProfileDialog(const LanguageBundle::Ptr& labels, QWidget* owner)
    : QDialog(owner), labels(labels) {
    setWindowTitle(labels->getString(QStringLiteral("dialog.newbrokerprofile")));
    resize(640, 600);
    gcpp = new GeneralBPPanel(this, this, labels);
    ucpp = new UserIDBPPanel(this, this, labels);
    sslcpp = new SSLBPPanel(this, this, labels);
    lwtcpp = new LWTBPPanel(this, this, labels);
    auto* bar = new ButtonBar(Qt::Vertical);
    bar->setUI(GreenishButtonBarUI::createUI(bar));
    bbp_ = new ButtonBarPanel(bar, this);
    bbp_->addButton(labels->getString(QStringLiteral("tp.tabs.general")), QStringLiteral("images/gear.png"), gcpp);
    bbp_->addButton(labels->getString(QStringLiteral("lbl.credentials")), QStringLiteral("images/user.png"), ucpp);
    bbp_->addButton(labels->getString(QStringLiteral("dialog.ssltls")), QStringLiteral("images/ssl.png"), sslcpp);
    bbp_->addButton(labels->getString(QStringLiteral("lbl.lwt")), QStringLiteral("images/report4.png"), lwtcpp);
    bbp_->fitBarWidth();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bbp_);
}

// The title is built at the time of the call, as the translated caption, " - " and the name.
// Changing createBrokerProfile later does not refresh it.
void BrokerProfileDialog::setBrokerProfileName(const QString& name) {
    commProfileName = name;
    const char* key = createBrokerProfile ? "dialog.newbrokerprofile" : "dialog.brokerprofiletitle";
    setWindowTitle(labels->getString(QLatin1String(key)) + QStringLiteral(" - ") + name);
}

void BrokerProfileDialog::setBrokerProfileValues(const BrokerProfileObject& profile) {
    loaded_ = profile;
    // Overrides a name given earlier through setBrokerProfileName but leaves the window title
    // alone, so a caller using both has to pass matching names.
    commProfileName = profile.brkrProfileName;
    gcpp->setBrokerProfileValues(profile, createBrokerProfile);
    ucpp->setBrokerProfileValues(profile);
    sslcpp->setBrokerProfileValues(profile);
    lwtcpp->setBrokerProfileValues(profile);
}

BrokerProfileObject BrokerProfileDialog::getBrokerProfileValues() const {
    // Starts from the loaded profile so that fields no page shows (vendor name, id) survive the edit.
    BrokerProfileObject p = loaded_;
    // The name comes from the two setters; it is not read back from a page.
    p.brkrProfileName = commProfileName;
    p.hostName = gcpp->getHostName();
    p.portNumber = gcpp->getPortNumber();
    p.cleanSession = gcpp->getCleanSession();
    p.mqttVersion = gcpp->getMQTTVersion();
    p.clientId = gcpp->getClientId();
    p.appendNumToClientId = gcpp->getAppendNumToClientId();
    p.timeout = gcpp->getConnectionTimeout();
    p.keepAliveInterval = gcpp->getKeepAliveInterval();
    p.timeZone = gcpp->getTimeZone();
    p.iconName = gcpp->getBrokerIcon();
    p.userID = ucpp->getUserID();
    p.password = ucpp->getPassword();
    p.promptForPassword = ucpp->isPromptForPassword();
    p.enableSSL = sslcpp->getEnableSSL();
    p.typeOfSSL = sslcpp->getTypeOfSSL();
    p.protocol = sslcpp->getProtocol();
    p.pemFormatted = sslcpp->isPEMFormat();
    p.caCertificateFile = sslcpp->getCACertificateFile();
    p.personalCertificateFile = sslcpp->getPersonalCertificateFile();
    p.trustedCertStore = sslcpp->getTrustedStore();
    p.trustedCertStorePwd = sslcpp->getTrustedStorePasswd();
    p.personalCertStore = sslcpp->getPersonalCertificateStore();
    p.personalCertStorePwd = sslcpp->getPersonalCertificateStorePasswd();
    p.personalKeyPairPwd = sslcpp->getPersonalKeyPairPsswd();
    p.qosLWT = lwtcpp->getQoSLWT();
    p.retainedLWT = lwtcpp->isRetained();
    p.topicStringLWT = lwtcpp->getTopicStringLWT();
    p.messageLWT = lwtcpp->getMessageLWT();
    return p;
}

bool BrokerProfileDialog::validInput() {
    // Stops at the first page that fails, so the pages after it are not asked until that one is
    // corrected.
    return gcpp->validInput() && ucpp->validInput() && sslcpp->validInput() && lwtcpp->validInput();
}

bool BrokerProfileDialog::handleSaveButton() {
    if (!validInput())
        return false;
    // Not const, because the handler takes the profile by reference and may change it.
    BrokerProfileObject profile = getBrokerProfileValues();
    // A handler that knows why the store refused throws the reason; the box names it.
    QString reason;
    bool saved = true;
    try {
        // Without a handler the save counts as done, and the dialog goes on to close and notify.
        saved = !saveHandler_ || saveHandler_(profile);
    } catch (const std::exception& e) {
        saved = false;
        reason = QString::fromUtf8(e.what());
    }
    if (!saved) {
        QString text = labels->getString(QStringLiteral("popup.brokerprofilesavefailed"));
        if (!reason.isEmpty())
            text += u'\n' + reason;
        StandardBoxes::showMessage(
            {this, text, labels->getString(QStringLiteral("popup.error")), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
        return false;
    }
    // Keeps the handler's version, not a fresh reading of the pages, so a change it made to a
    // field without a widget is the base of the next edit.
    loaded_ = profile;
    // The dialog is hidden before the listener hears of the save. The listener can still call
    // getBrokerProfileValues, since hiding keeps the pages and their contents.
    dialogCleanUp();
    if (callbackAL)
        callbackAL->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QLatin1String(COMMAND)));
    return true;
}

void BrokerProfileDialog::setTestButtonsEnabled(bool enabled) {
    // Each page has its own button row, so four Test buttons have to change together; otherwise
    // switching pages would offer a live one during a test.
    for (BrokerProfilePage* page : std::initializer_list<BrokerProfilePage*>{gcpp, ucpp, sslcpp, lwtcpp})
        page->buttonPanel()->testButton()->setEnabled(enabled);
}

// Returns whether a test was started: false while one is running, when a page refuses its input,
// or when testBroker declines.
bool BrokerProfileDialog::handleTestButton() {
    if (testRunning_ || !validInput())
        return false;
    // The test can outlast the dialog. QPointer turns null when the dialog is destroyed, and the
    // callback then does nothing.
    MqttOutcome::Callback done = [dialog = QPointer<BrokerProfileDialog>(this)](const MqttOutcome&) {
        if (dialog) {
            dialog->testRunning_ = false;
            dialog->setTestButtonsEnabled(true);
        }
    };
    const bool started = MQTTWorkerFactory(getBrokerProfileValues(), labels, this).testBroker(this, std::move(done));
    // If testBroker declines, the flag and the buttons stay as they were and the user can try
    // again at once.
    if (started) {
        testRunning_ = true;
        setTestButtonsEnabled(false);
    }
    return started;
}

void BrokerProfileDialog::dialogCleanUp() {
    // Does not stop a running test; its callback later clears testRunning_ and enables the buttons
    // of the hidden dialog.
    hide();
}

void BrokerProfileDialog::reject() {
    // QDialog calls this for Escape. The base version is not called, so no rejected() signal is
    // sent and the dialog ends just as with Cancel.
    dialogCleanUp();
}

void BrokerProfileDialog::closeEvent(QCloseEvent* event) {
    dialogCleanUp();
    event->accept();
}

void BrokerProfileDialog::actionPerformed(const ActionEvent& event) {
    const QString& cmd = event.getActionCommand();
    try {
        if (cmd == QLatin1String(CmdsConstants::SaveFile))
            handleSaveButton();
        else if (cmd == QLatin1String(CmdsConstants::Cancel) || cmd == QLatin1String(TolvexConstants::EscKeyPressed))
            dialogCleanUp();
        else if (cmd == QLatin1String(CmdsConstants::Test))
            handleTestButton();
        else
            Logger::log(QStringLiteral("BrokerProfileDialog: actionCmd=") + cmd);
    } catch (const std::exception& e) {
        // Exceptions end here because Qt does not support letting them pass through its event
        // handling. handleSaveButton already catches those of the save handler; this covers the
        // rest, such as one thrown by the callback listener.
        Logger::log(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        StandardBoxes::showMessage({this, QString::fromUtf8(e.what()), labels->getString(QStringLiteral("popup.error")),
                                    StandardBoxes::ERROR_MESSAGE, nullptr, 0});
    }
}
