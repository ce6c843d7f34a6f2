#pragma once

#include "dialogs/BrokerProfilePage.h"

class BrokerProfileObject;
class MyJComboBox;
class QCheckBox;
class QLineEdit;

// Last-will page of the broker profile dialog.
class LWTBPPanel : public BrokerProfilePage {
    Q_OBJECT
public:
    LWTBPPanel(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels);

    void setBrokerProfileValues(const BrokerProfileObject& profile);
    // A will is published to one topic: a filter with "+" or "#" is refused.
    bool validInput() override;

    int getQoSLWT() const;
    bool isRetained() const;
    QString getTopicStringLWT() const;
    QString getMessageLWT() const;

    MyJComboBox* _qos_CB;
    QCheckBox* _retained;
    QLineEdit* _topicString;
    QLineEdit* _message;
};
