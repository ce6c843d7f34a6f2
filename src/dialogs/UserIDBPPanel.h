#pragma once

#include "db/BrokerInfoDB.h"
#include "dialogs/BrokerProfilePage.h"

class BrokerProfileObject;
class QCheckBox;
class QLineEdit;

// Credentials page of the broker profile dialog: user name, password, or a prompt for the password.
class UserIDBPPanel : public BrokerProfilePage {
    Q_OBJECT
public:
    // The broker store keeps at most this many bytes of a password (UTF-8).
    static constexpr int MAX_PASSWORD_BYTES = BrokerInfoDB::MAX_PASSWORD_BYTES;

    UserIDBPPanel(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels);

    void setBrokerProfileValues(const BrokerProfileObject& profile);
    bool validInput() override;

    QString getUserID() const;
    QString getPassword() const;
    bool isPromptForPassword() const;

    QLineEdit* _userID;
    QLineEdit* _password;
    QCheckBox* promptForPassword;
};
