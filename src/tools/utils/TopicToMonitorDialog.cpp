/*
 * Builds the form for a monitoring run over a topic filter and hands its choices on when Go is
 * pressed. createOpenPanel() fills the filter box from the stored list and the refresh field from
 * the preferences; the getters later read the widgets directly. An empty filter is not an error:
 * both getMask() and handleGo() reload the list, which puts "#" back on top. A refresh rate that
 * is no integer stops Go, while getRefreshRate() falls back to a default.
 */
#include "tools/utils/TopicToMonitorDialog.h"

#include "chooser/BrkrGroupPanel.h"
#include "tools/utils/TopicMaskList.h"
#include "utils/gui/components/ActionCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const ToolSelectionDialog::Kind KIND{
    "dialog.topicstomonitortitle", "dialog.topicstomonitortitle",          "listtopic.png",
    TopicToMonitorDialog::COMMAND, ToolSelectionDialog::Generation::First, false};

// Reads the whole trimmed text as an int: " 30 " gives 30, while "", "1.5" and "99999999999" give
// nullopt, the last because it overflows. An optional keeps a typed 0 apart from a failure.
std::optional<int> readInt(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

TopicToMonitorDialog::TopicToMonitorDialog(bool showWarning, const LanguageBundle::Ptr& labels, MTFAbstract* myParent,
                                           const QString& title)
    : ToolSelectionDialog(KIND, nullptr, labels, myParent, title), showWarning(showWarning) {
    // showWarning has to be set by now, since createOpenPanel() reads it to decide on the note.
    build();
}

QWidget* TopicToMonitorDialog::createOpenPanel() {
    auto* outer = new QWidget;
    auto* rows = new QGridLayout(outer);
    const int insets = panelInsets();

    QGridLayout* maskGrid = nullptr;
    QGroupBox* maskFrame = framedPanel("dialog.topicstomonitortitle", maskGrid, insets);
    maskList_CB = createTopicBox(275, TopicMaskList::load(prefs()));
    maskList_CB->setCurrentIndex(0);
    maskList_CB->setObjectName(QStringLiteral("dialog.mask"));
    QLabel* caption = plainLabel(getLabels()->getLabel(QLatin1String("dialog.mask")) + u' ', maskList_CB);
    maskGrid->addWidget(caption, 0, 0);
    maskGrid->addWidget(maskList_CB, 0, 1, 1, 2);
    maskGrid->setColumnStretch(2, 1);
    rows->addWidget(maskFrame, 0, 0, 1, 4);

    QGridLayout* optionGrid = nullptr;
    QGroupBox* options = framedPanel("dialog.options", optionGrid, insets);
    refreshRate = new QLineEdit(QString::number(prefs().getBrokerRefreshRate()));
    refreshRate->setObjectName(QStringLiteral("dialog.refreshrateinseconds"));
    refreshRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for about four digits plus 16 pixels for frame and margins: an average character of 7
    // pixels gives 7 * 4 + 16 = 44.
    refreshRate->setFixedWidth(refreshRate->fontMetrics().averageCharWidth() * 4 + 16);
    QLabel* unit = plainLabel(text("dialog.refreshrateinseconds"), refreshRate);
    writeDataToCSV = new QCheckBox(text("cb.writedatatocsv"));
    writeDataToCSV->setObjectName(QStringLiteral("cb.writedatatocsv"));
    writeDataToCSV->setChecked(true);
    appendDataToCSV = new QCheckBox(text("cb.appenddatatocsv"));
    appendDataToCSV->setObjectName(QStringLiteral("cb.appenddatatocsv"));
    appendDataToCSV->setChecked(false);
    for (QCheckBox* box : {writeDataToCSV, appendDataToCSV})
        ActionCommand::connect(box, this);
    optionGrid->addWidget(refreshRate, 0, 0);
    optionGrid->addWidget(unit, 0, 1, 1, 3);
    optionGrid->addWidget(writeDataToCSV, 1, 0, 1, 4);
    optionGrid->addWidget(appendDataToCSV, 2, 0, 1, 4);
    optionGrid->setColumnStretch(3, 1);
    rows->addWidget(options, 1, 0, 1, 4);

    goButton = createGoButton(text("button.go"), QStringLiteral("system-restart.png"), {});
    textBeforeIcon(goButton, false);
    rows->addLayout(atTrailingEdge(goButton), 2, 0, 1, 4);
    rows->setRowMinimumHeight(3, 12);
    // The note has row 4 to itself. Without it that row is empty and takes no height, so the
    // stretch in row 5 keeps the panel at the top in both cases.
    if (showWarning) {
        QLabel* note = plainLabel(text("lbl.upto30topics"));
        note->setWordWrap(true);
        rows->addWidget(note, 4, 0, 1, 4);
    }
    rows->setRowStretch(5, 1);
    watchKeys({refreshRate, writeDataToCSV, appendDataToCSV});
    return outer;
}

QWidget* TopicToMonitorDialog::focusField() const {
    return maskList_CB;
}

// Throws away the entries and any selection and reads the stored filters again.
// TopicMaskList::load() puts "#" first, so index 0 selects it.
void TopicToMonitorDialog::reloadMaskList() {
    maskList_CB->clear();
    maskList_CB->addItems(TopicMaskList::load(prefs()));
    maskList_CB->setCurrentIndex(0);
}

// Not const, because an empty filter also resets the box; that way the form shows the same "#"
// that the caller receives.
QString TopicToMonitorDialog::getMask() {
    const QString mask = maskList_CB->currentText();
    if (!mask.isEmpty())
        return mask;
    reloadMaskList();
    return QLatin1String(MQTTPreferences::MASK_FIXED);
}

int TopicToMonitorDialog::getRefreshRate() const {
    // The default serves callers that read the rate at other times; handleGo() sends nothing while
    // the field fails to parse.
    return readInt(refreshRate->text()).value_or(DEFAULT_REFRESH_RATE);
}

bool TopicToMonitorDialog::isWriteDataToCSV() const {
    return writeDataToCSV->isChecked();
}
// Independent of isWriteDataToCSV(): nothing in this class ties the two boxes together, so this
// can be true while writing is off.
bool TopicToMonitorDialog::isAppendDataToCSV() const {
    return appendDataToCSV->isChecked();
}
// Covers the refresh rate only; the filter and the CSV boxes stay as they are.
void TopicToMonitorDialog::setOpenOptions(bool enabled) {
    refreshRate->setEnabled(enabled);
}

void TopicToMonitorDialog::handleGo() {
    if (!checkProfileSelected())
        return;
    if (!readInt(refreshRate->text())) {
        showError(text("popup.invalidnumber"));
        return;
    }
    bpo = chooser()->getSelectedBPO();
    // Must come before saveMaskPreferences(), which is handed the box itself: after the reload its
    // current text is "#" instead of nothing.
    if (maskList_CB->currentText().isEmpty())
        reloadMaskList();
    saveMaskPreferences(maskList_CB);
    saveDialogPreferences();
    sendEventToWindow();
}
