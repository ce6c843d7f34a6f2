/*
 * Lets the user start a ping run against a chosen broker: the caller gives the topic, while QoS
 * and the retained flag are picked here. The base class builds the window around createOpenPanel()
 * and routes Go, by click or Enter, to handleGo(). That checks profile and topic, fills bpo and
 * ota, and only then hides the dialog and notifies the listener, which reads both through the
 * getters.
 */
#include "tools/utils/OpenTopicForPingDialog.h"

#include "chooser/BrkrGroupPanel.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const ToolSelectionDialog::Kind KIND{"menu.opentopic",
                                     "menu.topic",
                                     "topic.png",
                                     OpenTopicForPingDialog::COMMAND,
                                     ToolSelectionDialog::Generation::Second,
                                     true};
}

OpenTopicForPingDialog::OpenTopicForPingDialog(const QString& topic, BrokerInfoDB* biDB,
                                               const LanguageBundle::Ptr& labels, MTFAbstract* myParent,
                                               const QString& title)
    : ToolSelectionDialog(KIND, biDB, labels, myParent, title) {
    // build() calls the virtual createOpenPanel(), which creates topicString, so it has to run
    // before the text is set, and in this constructor: from the base constructor the override
    // would not be reached yet.
    build();
    topicString->setText(topic);
    // Setting the text leaves the cursor at its end, so a topic wider than the field would show
    // its tail; position 0 shows the beginning.
    topicString->setCursorPosition(0);
}

QWidget* OpenTopicForPingDialog::createOpenPanel() {
    auto* outer = new QWidget;
    auto* rows = new QVBoxLayout(outer);
    QGridLayout* grid = nullptr;
    QGroupBox* frame = framedPanel("menu.opentopic", grid);
    QLabel* caption = plainLabel(getLabels()->getLabel(QLatin1String("dialog.topicstring")) + u' ');
    topicString = new QLineEdit;
    topicString->setObjectName(QStringLiteral("dialog.topicstring"));
    topicString->setReadOnly(true);
    topicString->setMinimumWidth(topicString->fontMetrics().averageCharWidth() * 42);
    pressGoOnEnter(topicString);
    goButton = createGoButton(text("button.open"), QString(), QSize(isEnglish() ? 70 : 80, 25));
    grid->addWidget(caption, 0, 0, 1, 6);
    grid->addWidget(topicString, 1, 0, 1, 5);
    grid->addWidget(goButton, 1, 5);
    grid->setRowMinimumHeight(2, 12);

    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    // The order matters: handleGo() passes the box's current index as the QoS, so entry 0 must be
    // QoS 0, entry 1 QoS 1 and entry 2 QoS 2.
    const std::pair<const char*, int> levels[] = {
        {"qos.atmostonce", 0}, {"qos.atleastonce", 1}, {"qos.exactlyonce", 2}};
    QStringList names;
    for (const auto& [key, value] : levels) {
        const QString n = QStringLiteral("(%1)").arg(value);
        const QString name = rtl ? n + QLatin1Char(' ') + text(key) : text(key) + QLatin1Char(' ') + n;
        qosChoices_ << StringIntObject(name, value);
        names << name;
    }
    qos_CB = new MyJComboBox(names, this, 1, QSize(110, 25));
    qos_CB->setObjectName(QStringLiteral("cb.qualityofservice"));
    // Wide enough for the longest name: 110 pixels cut the texts of most languages.
    int longest = 0;
    for (const QString& name : names)
        longest = std::max(longest, qos_CB->fontMetrics().horizontalAdvance(name));
    // The 40 pixels leave room beside the text: a longest name of 150 gives 190, while one of 60
    // gives 100 and stays at 110.
    qos_CB->setPreferredSize(QSize(std::max(110, longest + 40), 25));
    QLabel* qosCaption = plainLabel(getLabels()->getLabel(QLatin1String("cb.qualityofservice")) + u' ', qos_CB);
    retained_CB = new QCheckBox(text("cb.retained"));
    retained_CB->setObjectName(QStringLiteral("cb.retained"));
    retained_CB->setChecked(false);
    ActionCommand::connect(retained_CB, this);
    grid->addWidget(qosCaption, 3, 0);
    grid->addWidget(qos_CB, 3, 1, 1, 5, Qt::AlignLeading);
    grid->addWidget(retained_CB, 4, 0, 1, 6);
    grid->setColumnStretch(4, 1);
    watchKeys({goButton, qos_CB, retained_CB});
    rows->addWidget(frame);
    rows->addStretch(1);
    return outer;
}

QWidget* OpenTopicForPingDialog::focusField() const {
    return topicString;
}

void OpenTopicForPingDialog::setOptions(bool enabled) {
    qos_CB->setEnabled(enabled);
    retained_CB->setEnabled(enabled);
}

// Returns false even for Close, so dispatch() goes on to its shared branch, which hides the
// dialog.
bool OpenTopicForPingDialog::handleOwnCommand(const ActionEvent&, const QString& command) {
    if (command == QLatin1String(CmdsConstants::CloseCmd))
        topicExist = false; // then hidden as every dialog
    return false;
}

void OpenTopicForPingDialog::handleGo() {
    if (!checkProfileSelected())
        return;
    const QString topic = topicString->text();
    // Trimming serves only the emptiness test; the topic itself goes out unchanged, since spaces
    // are part of an MQTT topic name.
    if (topic.trimmed().isEmpty()) {
        showError(text("popup.specifytopicstring"));
        return;
    }
    bpo = chooser()->getSelectedBPO();
    ota =
        OpenTopicAttributes(topic, bpo->brkrProfileName, bpo->brkrID, qos_CB->currentIndex(), retained_CB->isChecked());
    sendEventToWindow();
}
