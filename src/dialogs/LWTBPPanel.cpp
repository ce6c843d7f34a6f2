/*
 * Lays out the last-will fields of a broker profile, fills them from the profile and gives the
 * edited values back through getters, leaving it to the caller to store them.
 */
#include "dialogs/LWTBPPanel.h"
#include "mqtt/hdrs/TopicFilterCheck.h"

#include "objects/BrokerProfileObject.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// The list is built in the order 0, 1, 2, so a row's index is its QoS value. Right-to-left layouts
// put the number first, "(1) text" in place of "text (1)".
LWTBPPanel::LWTBPPanel(QWidget* parent, ActionListener* dialog, const LanguageBundle::Ptr& labels)
    : BrokerProfilePage(parent, dialog, labels, QStringLiteral("lbl.lastwilltestament")) {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QStringList qos;
    const char* keys[] = {"qos.atmostonce", "qos.atleastonce", "qos.exactlyonce"};
    for (int i = 0; i < 3; ++i)
        qos << (rtl ? QStringLiteral("(%1) %2").arg(i).arg(text(keys[i]))
                    : QStringLiteral("%2 (%1)").arg(i).arg(text(keys[i])));
    _qos_CB = new MyJComboBox(qos, nullptr, 1, QSize(130, 25));
    addRow(QStringLiteral("cb.qualityofservice"), _qos_CB);
    _retained = new QCheckBox(text("cb.retained"));
    // The check box already shows this text, so the row's own label is blanked.
    addRow(QStringLiteral("cb.retained"), _retained)->setText(QString());
    _topicString = new QLineEdit;
    setColumns(_topicString, 35);
    addRow(QStringLiteral("dialog.topicstring"), _topicString, 3);
    _message = new QLineEdit;
    setColumns(_message, 45);
    addRow(QStringLiteral("menu.message"), _message, 3);
    finishRows();
}

void LWTBPPanel::setBrokerProfileValues(const BrokerProfileObject& p) {
    // A stored value outside the list is clamped: 5 selects entry 2 and -1 selects entry 0.
    _qos_CB->setCurrentIndex(qBound(0, p.qosLWT, 2));
    _retained->setChecked(p.retainedLWT);
    _topicString->setText(p.topicStringLWT.value_or(QString()));
    _message->setText(p.messageLWT.value_or(QString()));
}

// Checks the trimmed topic, the same text that getTopicStringLWT returns.
bool LWTBPPanel::validInput() {
    const QString topic = getTopicStringLWT();
    if (TopicFilterCheck::hasWildcard(topic))
        return warn(text("popup.lwttopicwildcard"));
    return true;
}

int LWTBPPanel::getQoSLWT() const {
    return _qos_CB->currentIndex();
}
bool LWTBPPanel::isRetained() const {
    return _retained->isChecked();
}
QString LWTBPPanel::getTopicStringLWT() const {
    return _topicString->text().trimmed();
}
QString LWTBPPanel::getMessageLWT() const {
    return _message->text().trimmed();
}
