/*
 * Supplies the panel and the Go action that a ToolSelectionDialog needs to pick a broker profile
 * for monitoring. Go stores the selected profile in bpo and then sends the dialog's event, after
 * which the receiver can fetch the profile with getBPP.
 */
#include "tools/utils/BrkrStatusMonitorDialog.h"

#include "chooser/BrkrGroupPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const ToolSelectionDialog::Kind KIND{"menu.brkrstatusmonitor",
                                     "menu.brkrstatusmonitor",
                                     "listtopic.png",
                                     BrkrStatusMonitorDialog::COMMAND,
                                     ToolSelectionDialog::Generation::Second,
                                     false};
}

BrkrStatusMonitorDialog::BrkrStatusMonitorDialog(const LanguageBundle::Ptr& labels, MTFAbstract* myParent,
                                                 const QString& title)
    : ToolSelectionDialog(KIND, nullptr, labels, myParent, title) {
    // Called from this constructor because a virtual call made while the base class is being
    // constructed would not reach createOpenPanel here.
    build();
}

QWidget* BrkrStatusMonitorDialog::createOpenPanel() {
    auto* outer = new QWidget;
    auto* rows = new QVBoxLayout(outer);
    QGridLayout* grid = nullptr;
    QGroupBox* frame = framedPanel("menu.brkrstatusmonitor", grid);
    QLabel* caption = plainLabel(getLabels()->getLabel(QLatin1String("dialog.startmonitoring")) + u' ');
    goButton =
        createGoButton(text("button.go"), QStringLiteral("system-restart.png"), QSize(isEnglish() ? 90 : 100, 28));
    textBeforeIcon(goButton, true);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(goButton, 0, 5);
    // The empty column 1 takes the spare width, which keeps the caption at the left and the button
    // at the right.
    grid->setColumnStretch(1, 1);
    rows->addWidget(frame);
    rows->addStretch(1);
    return outer;
}

void BrkrStatusMonitorDialog::handleGo() {
    // Without a selection nothing is stored or sent. bpo must be set before the event goes out,
    // since its receiver may read it at once.
    if (!checkProfileSelected())
        return;
    bpo = chooser()->getSelectedBPO();
    saveLastProfileAndGroup();
    sendEventToWindow();
}
