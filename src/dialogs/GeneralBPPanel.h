/*
 * Declares the page that edits the general settings of a broker profile. Values go in through
 * setBrokerProfileValues(), are checked by validInput() and come out through the getters. The
 * nested icon bar reaches the chosen icon name through a pointer back to the page.
 */
#pragma once

#include "dialogs/BrokerProfilePage.h"
#include "utils/handlers/TimeZoneList.h"

#include <QButtonGroup>
#include <QScrollArea>

class BrokerProfileObject;
class MyJComboBox;
class QCheckBox;
class QLineEdit;

// General page of the broker profile dialog: network address, session settings, time zone and icon.
class GeneralBPPanel : public BrokerProfilePage {
    Q_OBJECT
public:
    // MQTT 3.1 limits client ids to 23 characters; the shorter limit below adds up to the same, 17
    // + 1 + 5.
    static constexpr int MAX_CLIENT_ID = 23;
    static constexpr int MAX_CLIENT_ID_WITH_NUMBER = 17; // room for "_" and five digits

    GeneralBPPanel(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels);

    // With create set, the host name also receives the focus.
    void setBrokerProfileValues(const BrokerProfileObject& profile, bool create);
    bool validInput() override;

    QString getHostName() const;
    QString getPortNumberStr() const;
    int getPortNumber() const;
    bool getCleanSession() const;
    int getMQTTVersion() const;
    QString getClientId() const;
    bool getAppendNumToClientId() const;
    int getConnectionTimeout() const;
    int getKeepAliveInterval() const;
    QString getTimeZone() const;
    QString getBrokerIcon() const { return _iconName; }

    // The icon chooser: a horizontal green bar of icon toggle buttons.
    class ButtonBarPanel : public QScrollArea {
    public:
        explicit ButtonBarPanel(GeneralBPPanel* page);
        void setContent();

    private:
        // Not owned; the page is this panel's parent and outlives it.
        GeneralBPPanel* page_;
        QWidget* toolbar = nullptr;
        QButtonGroup* group_ = nullptr;
    };

    QLineEdit* _hostName;
    QLineEdit* _portNumberStr;
    MyJComboBox* _cleanSession;
    MyJComboBox* _mqttVersion_CB;
    QLineEdit* _clientId;
    QCheckBox* _appendNumToClientId;
    QLineEdit* _connectionTimeoutStr;
    QLineEdit* _keepAliveIntervalStr;
    MyJComboBox* _timeZone_CB;
    // Holds the choice itself: getBrokerIcon() returns it without asking the buttons.
    QString _iconName;
    ButtonBarPanel* bbp;

private:
    static int decimalOr(const QString& text, int empty);
    bool numberInRange(const QString& text, int low, int high) const;
    QString defaultClientId() const;
    int zoneIndex(const QString& id);

    // Same order as the entries of _timeZone_CB; change both together.
    QList<TimeZoneList::Entry> zones_;
};
