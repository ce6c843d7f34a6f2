/*
 * Builds the form for drawing numbers out of one topic's messages and guards its Go button. The
 * constructor builds the window, createOpenPanel() fills the widget fields, and the getters read
 * those widgets live, so they need a built panel and tell its present state, not that of the last
 * Go. A change in the type box arrives in handleOwnCommand(), which opens or locks the tag field.
 * handleGo() runs its checks first, then stores the choices and sends the event last.
 */
#include "tools/utils/TopicDataToMonitorDialog.h"

#include "chooser/BrkrGroupPanel.h"
#include "preferences/LastAccessPreferences.h"
#include "utils/gui/components/MyJComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// TopicToMonitorDialog::COMMAND holds the same string, so a receiver cannot tell the two dialogs
// apart by the command alone.
const ToolSelectionDialog::Kind KIND{
    "dialog.topicdatatomonitortitle",  "dialog.topicdatatomonitortitle",       "listtopic.png",
    TopicDataToMonitorDialog::COMMAND, ToolSelectionDialog::Generation::First, false};
}

TopicDataToMonitorDialog::TopicDataToMonitorDialog(const LanguageBundle::Ptr& labels, MTFAbstract* myParent,
                                                   const QString& title)
    : ToolSelectionDialog(KIND, nullptr, labels, myParent, title) {
    // Has to run in this body: during the base constructor virtual calls would not reach the
    // overrides here, and the null initialisers of the widget fields would wipe pointers set that
    // early.
    build();
}

// Reads the topics stored for the profile used last, in their stored order. Without such a profile
// the list is empty; unset slots and empty topics are skipped.
QStringList TopicDataToMonitorDialog::recentTopics() const {
    const QString profile = prefs().getLastAccessedBrokerProfile();
    QStringList topics;
    if (profile.isEmpty())
        return topics;
    for (const auto& slot : LastAccessPreferences(profile).getLastAccessedTopics())
        if (slot && !slot->getTopicString().isEmpty())
            topics << slot->getTopicString();
    return topics;
}

QWidget* TopicDataToMonitorDialog::createOpenPanel() {
    auto* outer = new QWidget;
    auto* rows = new QGridLayout(outer);
    const int insets = panelInsets();

    QGridLayout* topicGrid = nullptr;
    QGroupBox* topicFrame = framedPanel("dialog.topicdatatomonitortitle", topicGrid, insets);
    topicStringList_CB = createTopicBox(275, recentTopics());
    topicStringList_CB->setObjectName(QStringLiteral("dialog.topicstring"));
    QLabel* caption = plainLabel(getLabels()->getLabel(QLatin1String("dialog.topicstring")) + u' ', topicStringList_CB);
    topicGrid->addWidget(caption, 0, 0, 1, 3);
    topicGrid->addWidget(topicStringList_CB, 1, 0, 1, 2);
    topicGrid->setColumnStretch(2, 1);
    rows->addWidget(topicFrame, 0, 0, 1, 4);

    QGridLayout* typeGrid = nullptr;
    QGroupBox* typeFrame = framedPanel("lbl.typeofmessagedata", typeGrid, insets);
    // The order must match DataType, because getMsgDataType() returns the bare index and
    // handleOwnCommand() compares it with RAW.
    const QStringList types{text("cb.data.raw"), text("cb.data.xml"), text("cb.data.json")};
    dataType_CB = new MyJComboBox(types, this, RAW, QSize(60, 25));
    dataType_CB->setObjectName(QStringLiteral("lbl.typeofmessagedata"));
    int longest = 0;
    // Translated names differ in length, so the box grows with the longest: a text 28 pixels wide
    // gives 28 + 40 = 68, one of 15 stays at the floor of 60.
    for (const QString& t : types)
        longest = std::max(longest, dataType_CB->fontMetrics().horizontalAdvance(t));
    dataType_CB->setPreferredSize(QSize(std::max(60, longest + 40), 25));
    fieldTag = new QLineEdit;
    fieldTag->setObjectName(QStringLiteral("lbl.fieldtagname"));
    fieldTag->setMinimumWidth(fieldTag->fontMetrics().averageCharWidth() * 20);
    fieldTag->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // Matches the initial choice RAW; from then on handleOwnCommand() keeps the field in step with
    // the type.
    fieldTag->setEnabled(false);
    QLabel* tagCaption = plainLabel(getLabels()->getLabel(QLatin1String("lbl.fieldtagname")), fieldTag);
    typeGrid->addWidget(dataType_CB, 0, 0, 1, 4, Qt::AlignLeading);
    typeGrid->addWidget(tagCaption, 1, 0, 1, 2);
    typeGrid->addWidget(fieldTag, 1, 2, 1, 2);
    typeGrid->setColumnStretch(3, 1);
    rows->addWidget(typeFrame, 1, 0, 1, 4);

    goButton = createGoButton(text("button.go"), QStringLiteral("system-restart.png"), {});
    textBeforeIcon(goButton, false);
    rows->addLayout(atTrailingEdge(goButton), 2, 0, 1, 4);
    rows->setRowStretch(3, 1);
    return outer;
}

QWidget* TopicDataToMonitorDialog::focusField() const {
    return topicStringList_CB;
}

bool TopicDataToMonitorDialog::handleOwnCommand(const ActionEvent& event, const QString&) {
    if (event.getSource() != dataType_CB)
        return false;
    // Locking the field keeps its text, so getFieldTagName() can still return a name after a
    // switch back to RAW. Callers have to look at getMsgDataType() too.
    fieldTag->setEnabled(dataType_CB->currentIndex() != RAW);
    return true;
}

QString TopicDataToMonitorDialog::getTopic() const {
    return topicStringList_CB->currentText();
}
int TopicDataToMonitorDialog::getMsgDataType() const {
    return dataType_CB->currentIndex();
}
QString TopicDataToMonitorDialog::getFieldTagName() const {
    return fieldTag->text().trimmed();
}
void TopicDataToMonitorDialog::flipMsgDataTypeAudit(bool enabled) {
    dataType_CB->setEnabled(enabled);
}

void TopicDataToMonitorDialog::handleGo() {
    if (!checkProfileSelected())
        return;
    const QString topic = getTopic();
    if (topic.isEmpty()) {
        showError(text("popup.specifytopicstring"));
        return;
    }
    // A wildcard is refused wherever it stands, so "sport/+" and "a*b" both stop here.
    if (topic.contains(QLatin1Char('#')) || topic.contains(QLatin1Char('+')) || topic.contains(QLatin1Char('*'))) {
        showError(text("popup.specifytopicstringwithoutwildcards"));
        return;
    }
    // Reached only when all checks have passed, so a refused topic is not remembered. The broker
    // and preferences are set before the event goes out, so its receiver finds them up to date.
    bpo = chooser()->getSelectedBPO();
    saveMaskPreferences(topicStringList_CB);
    saveDialogPreferences();
    sendEventToWindow();
}
