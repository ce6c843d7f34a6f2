/*
 * Asks for a broker profile and a topic filter, offering the stored filters in an editable box.
 * createOpenPanel() loads them from the preferences; handleGo() validates, stores the filter
 * together with the profile and group, then hides the dialog and notifies the listener. The broker
 * name and id that handleGo() puts into ota are empty and 0, so the broker has to be taken from
 * getBPO().
 */
#include "tools/utils/SelectForTopicTreeDialog.h"

#include "chooser/BrkrGroupPanel.h"
#include "tools/utils/TopicMaskList.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
const ToolSelectionDialog::Kind KIND{"dialog.selecttopictreetitle",
                                     "dialog.topictree",
                                     "topic.png",
                                     SelectForTopicTreeDialog::COMMAND,
                                     ToolSelectionDialog::Generation::Second,
                                     true};
}

SelectForTopicTreeDialog::SelectForTopicTreeDialog(BrokerInfoDB* biDB, const LanguageBundle::Ptr& labels,
                                                   MTFAbstract* myParent, const QString& title)
    : ToolSelectionDialog(KIND, biDB, labels, myParent, title) {
    build();
}

QWidget* SelectForTopicTreeDialog::createOpenPanel() {
    auto* outer = new QWidget;
    auto* rows = new QGridLayout(outer);
    QGridLayout* grid = nullptr;
    QGroupBox* frame = framedPanel(nullptr, grid);
    maskList_CB = createTopicBox(150, TopicMaskList::load(prefs()));
    maskList_CB->setCurrentIndex(0);
    maskList_CB->setObjectName(QStringLiteral("dialog.mask"));
    QLabel* caption = plainLabel(getLabels()->getLabel(QLatin1String("dialog.mask")) + u' ', maskList_CB);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(maskList_CB, 0, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    rows->addWidget(frame, 0, 0, 1, 4);
    rows->setRowMinimumHeight(1, 12);
    goButton = createGoButton(text("button.go"), QStringLiteral("system-restart.png"), {});
    textBeforeIcon(goButton, false);
    rows->addLayout(atTrailingEdge(goButton), 2, 0, 1, 4);
    rows->setRowStretch(3, 1);
    return outer;
}

QWidget* SelectForTopicTreeDialog::focusField() const {
    return maskList_CB;
}

// BrkrSelectionChanged is claimed without any action, which keeps dispatch() from logging it as an
// unknown command; Close returns false, so the shared branch still hides the dialog.
bool SelectForTopicTreeDialog::handleOwnCommand(const ActionEvent&, const QString& command) {
    if (command == QLatin1String(CmdsConstants::CloseCmd))
        topicExist = false; // then hidden as every dialog
    return command == QLatin1String(CmdsConstants::BrkrSelectionChanged);
}

void SelectForTopicTreeDialog::handleGo() {
    const QString mask = maskList_CB->currentText().trimmed();
    ota = OpenTopicAttributes(mask, QString(), 0, 0, false);
    if (!checkProfileSelected())
        return;
    if (mask.isEmpty()) {
        showError(text("popup.specifytopicstring"));
        return;
    }
    // bpo has to be set before saveMaskPreferences(), which leaves the stored profile and group
    // alone while bpo is empty. The saves come before the event, so the listener finds them done.
    bpo = chooser()->getSelectedBPO();
    saveMaskPreferences(maskList_CB);
    saveDialogPreferences();
    sendEventToWindow();
}
