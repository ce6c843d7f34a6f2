#pragma once

#include "dialogs/BrokerProfilePage.h"
#include "utils/objects/ActionListener.h"

#include <QPointer>

#include <memory>

class BrokerProfileObject;
class MyJComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class ShowFileChooserDialog;

// SSL/TLS page of the broker profile dialog. Which fields are usable follows the chosen kind of TLS
// material; disabled fields keep their values and are stored all the same.
class SSLBPPanel : public BrokerProfilePage {
    Q_OBJECT
public:
    SSLBPPanel(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels);
    ~SSLBPPanel() override;

    void setBrokerProfileValues(const BrokerProfileObject& profile);
    // With TLS on, the files and stores the chosen kind connects with must be named.
    bool validInput() override;

    bool getEnableSSL() const;
    int getTypeOfSSL() const;
    QString getProtocol() const;
    bool isPEMFormat() const;
    QString getCACertificateFile() const;
    QString getPersonalCertificateFile() const;
    QString getTrustedStore() const;
    QString getPersonalCertificateStore() const;
    QString getTrustedStorePasswd() const;
    QString getPersonalCertificateStorePasswd() const;
    QString getPersonalKeyPairPsswd() const;

    void disableAll();
    void setFieldsForTypeOfSSL();

    MyJComboBox* _enableSSL;
    MyJComboBox* _typeOfSSL_CB;
    MyJComboBox* _protocol_CB;
    MyJComboBox* _pemFormat;
    QLineEdit* _caCertificateFile;
    QLineEdit* _personalCertFile;
    QLineEdit* _trustedStore;
    QLineEdit* _trustedStorePasswd;
    QLineEdit* _personalCertStore;
    QLineEdit* _personalCertStorePasswd;
    QLineEdit* _personalKeyPairPsswd;
    QPushButton* tsBrowseButton;
    QPushButton* psBrowseButton;
    QPushButton* cacfBrowseButton;
    QPushButton* pfBrowseButton;
    QPointer<ShowFileChooserDialog> sfcd;

private:
    class BrowseCallback;
    struct Row {
        QLabel* label;
        QWidget* widget;
        QPushButton* browse;
    };

    QLineEdit* fileField();
    QPushButton* browseButton(QLineEdit* field);
    QHBoxLayout* fieldWithBrowse(QLineEdit* field, QPushButton* button);
    void enable(const Row& row, bool on);
    void browse(QLineEdit* field);
    bool required(QLineEdit* field, const char* captionKey);

    QLabel* procotolLabel;
    QLabel* pemFormattedLabel;
    QList<Row> rows_; // every widget that the kind switches
    std::unique_ptr<BrowseCallback> browseCallback_;
};
