#pragma once

#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QGroupBox>

class MasterEdit_JD;
class MyJComboBox;
class QLineEdit;

// The header of a message being edited or composed. Only QoS, retained and mutable can be changed; the
// other rows show what setMHData put there and are read back unchanged.
class MessageHeaderPanel : public QGroupBox, public ActionListener {
    Q_OBJECT
public:
    MessageHeaderPanel(bool allFields, QString timeZone, LanguageBundle::Ptr labels, MasterEdit_JD* parent);

    void actionPerformed(const ActionEvent&) override {}
    void setMHData(const MessageHeaderAndPropertyOnly& header);
    MessageHeaderAndPropertyOnly getMHData() const;
    bool validInput() const { return true; }

    MyJComboBox* qosBox() const { return qos_CB; }
    MyJComboBox* retainedBox() const { return retained_CB; }
    MyJComboBox* mutableBox() const { return mutable_CB; }

    // The QoS entry text: digit first in a left-to-right locale, after the text otherwise.
    static QString qosText(int qos, const LanguageBundle& labels, Qt::LayoutDirection direction);
    // Makes a box wide enough for its longest entry.
    static void widenToEntries(MyJComboBox* box);

private:
    QLineEdit* readOnlyField(int columns, bool trailing);
    void addRow(const char* key, QWidget* control, bool shown);
    void changed();

    bool allFields_;
    QString timeZone_;
    LanguageBundle::Ptr labels_;
    MasterEdit_JD* parent_;
    QLineEdit* dataLength = nullptr;
    QLineEdit* messageId = nullptr;
    QLineEdit* duplicate = nullptr;
    QLineEdit* receivedDate = nullptr;
    QLineEdit* receivedTime = nullptr;
    QLineEdit* topicString = nullptr;
    MyJComboBox* qos_CB = nullptr;
    MyJComboBox* mutable_CB = nullptr;
    MyJComboBox* retained_CB = nullptr;
    bool watchFields_ = false;
    int row_ = 0;
};
