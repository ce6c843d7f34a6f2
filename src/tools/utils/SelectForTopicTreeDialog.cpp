#include "tools/utils/SelectForTopicTreeDialog.h"

#include "dock/BrkrGroupPanel.h"
#include "dock/DockPrompts.h"
#include "images/Anchor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int MAX_RECENT_MASKS = 20;
}

SelectForTopicTreeDialog::SelectForTopicTreeDialog(BrokerInfoDB* biDB, const LanguageBundle::Ptr& labels,
                                                   QWidget* myParent)
    : QDialog(myParent), biDB(biDB), labels(labels) {
    setWindowTitle(labels->getString(QStringLiteral("dialog.selecttopictreetitle")));
    brkrJSP = new QScrollArea;
    brkrJSP->setWidgetResizable(true);
    brkrJSP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    brkrJSP->verticalScrollBar()->setSingleStep(10);
    rebuildChooser();

    auto* options = new QGroupBox(labels->getString(QStringLiteral("dialog.topictree")));
    auto* form = new QVBoxLayout(options);
    auto* caption = new QLabel(labels->getString(QStringLiteral("dialog.topicstring")) + QStringLiteral(": "));
    caption->setTextFormat(Qt::PlainText);
    maskList_CB = new QComboBox;
    maskList_CB->setEditable(true);
    maskList_CB->addItems(mqP.getLastAccessedTopicMasks());
    if (maskList_CB->count() == 0)
        maskList_CB->setEditText(QStringLiteral("#"));
    caption->setBuddy(maskList_CB);
    form->addWidget(caption);
    form->addWidget(maskList_CB);
    form->addStretch(1);
    goButton_ = new QPushButton(Anchor::getIcon(QStringLiteral("images/16/green_ball.gif")),
                                labels->getString(QStringLiteral("button.go")));
    auto* cancel = new QPushButton(labels->getString(QStringLiteral("button.cancel")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(goButton_);
    buttons->addWidget(cancel);
    form->addLayout(buttons);
    connect(goButton_, &QPushButton::clicked, this, [this] { handleGoButton(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(brkrJSP, 3);
    layout->addWidget(options, 7);
    resize(640, 400);
    QTimer::singleShot(0, maskList_CB, [this] { maskList_CB->setFocus(); });
}

void SelectForTopicTreeDialog::rebuildChooser() {
    if (QWidget* old = brkrJSP->takeWidget())
        old->deleteLater();
    bgp = new BrkrGroupPanel(biDB, nullptr, false, this, BrkrGroupPanel::DEFAULT_MAX_WIDTH, labels);
    brkrJSP->setWidget(bgp);
    bgp->setSelection();
}

bool SelectForTopicTreeDialog::handleGoButton() {
    const auto profile = bgp->getSelectedBPO();
    const QString mask = maskList_CB->currentText().trimmed();
    const QString title = labels->getString(QStringLiteral("popup.warning"));
    if (!profile) {
        DockPrompts::warn(this, labels->getString(QStringLiteral("popup.selectbrokerprofile")), title);
        return false;
    }
    if (mask.isEmpty()) {
        DockPrompts::warn(this, labels->getString(QStringLiteral("popup.specifytopicfilter")), title);
        return false;
    }
    QStringList masks = mqP.getLastAccessedTopicMasks();
    masks.removeAll(mask);
    masks.prepend(mask);
    mqP.setLastAccessedTopicMasks(masks.mid(0, MAX_RECENT_MASKS));
    bpo = profile;
    ota = OpenTopicAttributes(mask, profile->brkrProfileName, profile->brkrID, mqP.getTopicQoS(),
                              mqP.isTopicRetained());
    hide();
    if (al)
        al->actionPerformed(ActionEvent(this, QLatin1String(COMMAND)));
    return true;
}

void SelectForTopicTreeDialog::actionPerformed(const ActionEvent& event) {
    // The chooser tells of its stored changes; a pick needs nothing here.
    if (event.getActionCommand() == QLatin1String("RebuildBrkrDock"))
        QTimer::singleShot(0, this, [this] { rebuildChooser(); });
}
