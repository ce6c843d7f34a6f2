/*
 * Edits the user name and password of a broker profile, with a box to be prompted for the password
 * instead. Ticking the box disables the password field but keeps its text, so getPassword still
 * returns what was typed and validInput still measures it.
 */
#include "dialogs/UserIDBPPanel.h"

#include "objects/BrokerProfileObject.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

UserIDBPPanel::UserIDBPPanel(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels)
    : BrokerProfilePage(parent, dialog, labels, QStringLiteral("lbl.usercredentials")) {
    _userID = new QLineEdit;
    setColumns(_userID, 20);
    addRow(QStringLiteral("lbl.username"), _userID);
    _password = new QLineEdit;
    _password->setEchoMode(QLineEdit::Password);
    setColumns(_password, 20);
    addRow(QStringLiteral("pane.password"), _password);
    promptForPassword = new QCheckBox(text("cb.promptforpassword"));
    // The box shows its own caption, so the label that addRow makes for the row is blanked.
    addRow(QStringLiteral("pane.password"), promptForPassword, 3)->setText(QString());
    finishRows();
    connect(promptForPassword, &QCheckBox::toggled, this, [this](bool on) { _password->setEnabled(!on); });
}

void UserIDBPPanel::setBrokerProfileValues(const BrokerProfileObject& p) {
    _userID->setText(p.userID);
    _password->setText(p.password);
    promptForPassword->setChecked(p.promptForPassword);
    // toggled is sent only when the box changes state, so the field is also switched directly
    // here.
    _password->setEnabled(!p.promptForPassword);
}

bool UserIDBPPanel::validInput() {
    // The limit counts UTF-8 bytes and not characters: ten letters "é" take 20 bytes.
    if (_password->text().toUtf8().size() > MAX_PASSWORD_BYTES)
        return warn(text("popup.passwordtoolong"));
    return true;
}

QString UserIDBPPanel::getUserID() const {
    return _userID->text().trimmed();
}
QString UserIDBPPanel::getPassword() const {
    return _password->text();
}
bool UserIDBPPanel::isPromptForPassword() const {
    return promptForPassword->isChecked();
}
