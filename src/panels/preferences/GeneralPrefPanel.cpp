/*
 * Lays out the page, binds each control to its setting and handles the browse button. The Browse
 * command reaches pageAction, which opens a chooser; the chooser answers through chosen_, which
 * writes its current directory into the read-only field. Browsing thus changes the field's text,
 * while the setting itself is read and written through the functions bound to that field. The two
 * font boxes share one list of sizes.
 */
#include "panels/preferences/GeneralPrefPanel.h"

#include "panels/preferences/PrefChoiceBox.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

GeneralPrefPanel::GeneralPrefPanel(ActionListener* parent, LanguageBundle::Ptr labels, QWidget* parentWidget)
    : PrefPanelAbstract(parent, std::move(labels), "tp.tabs.general", parentWidget),
      gP(QLatin1String(UserPreferences::MAIN_CLASS)) {
    separateProcess = new QCheckBox(text("cb.separateprocess"));
    separateProcess->setObjectName(QStringLiteral("cb.separateprocess"));
    addRow({separateProcess});
    // The constructor's labels parameter was moved into the base class, so the member has to be
    // named with this->; the parameter is empty by now.
    addRow({label(this->labels->getLabel(QLatin1String("dialog.settingsdirectory")))});

    settingsDirectory = new QLineEdit;
    settingsDirectory->setObjectName(QStringLiteral("dialog.settingsdirectory"));
    // Typing is blocked, but setText still works, so the path comes from the bound setting or the
    // chooser.
    settingsDirectory->setReadOnly(true);
    settingsDirectory->setMinimumWidth(settingsDirectory->fontMetrics().averageCharWidth() * 40);
    browseButton = browseButtonFor();
    addGrowingRow({settingsDirectory, browseButton});
    addParagraphGap();

    addSeparator("lbl.font.sizes");
    fontVariableWidthSize_CB = fontSizeBox();
    fontFixedWidthSize_CB = fontSizeBox();
    fontVariableWidthSize_CB->setObjectName(QStringLiteral("lbl.variable.width"));
    fontFixedWidthSize_CB->setObjectName(QStringLiteral("lbl.fixed.width"));
    addRow({label(this->labels->getLabel(QLatin1String("lbl.variable.width"))), fontVariableWidthSize_CB,
            label(this->labels->getLabel(QLatin1String("lbl.fixed.width"))), fontFixedWidthSize_CB});

    const auto number = [](int value) { return QString::number(value); };
    // These accessors are static, so the lambdas need no capture, unlike the others on this page.
    bindCheck(
        separateProcess, [] { return UserPreferences::isSeparateProcess(); },
        [](bool v) { UserPreferences::setSeparateProcess(v); }, [] { return false; });
    bindText(
        settingsDirectory, [this] { return uP.getSettingsDirectory(); },
        [this](const QString& v) { uP.setSettingsDirectory(v); },
        [] { return QDir::homePath() + QDir::separator() + "Brantwick"; });
    // The default 12 is one of fontSizes(), so it has an entry in the box. Both font boxes use the
    // same default.
    bindChoice(
        fontVariableWidthSize_CB, [this] { return gP.getFontVariableWidthSize(); },
        [this](int v) { gP.setFontVariableWidthSize(v); }, [] { return 12; }, number);
    bindChoice(
        fontFixedWidthSize_CB, [this] { return gP.getFontFixedWidthSize(); },
        [this](int v) { gP.setFontFixedWidthSize(v); }, [] { return 12; }, number);
    finishPage();
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order in the boxes.
const QList<int>& GeneralPrefPanel::fontSizes() {
    static const QList<int> sizes{10, 11, 12, 14, 16, 18, 20, 22, 24};
    return sizes;
}

// The entry's value is the size itself, not its position: choosing "14" gives 14 although it is
// the fourth entry.
PrefChoiceBox* GeneralPrefPanel::fontSizeBox() {
    auto* box = new PrefChoiceBox(nullptr, QSize(50, 25));
    for (int size : fontSizes())
        box->addEntry(QString::number(size), size);
    return box;
}

void GeneralPrefPanel::pageAction(const ActionEvent& event) {
    if (event.getActionCommand() == QLatin1String(CmdsConstants::Browse))
        handleBrowseButton();
}

void GeneralPrefPanel::handleBrowseButton() {
    Logger::log("GeneralPrefPanel: handleBrowseButton");
    // A chooser left from an earlier click is dropped first. deleteLater waits for the event loop,
    // so a dialog still handling an event is not destroyed under its own code.
    if (sfcd)
        sfcd->deleteLater();
    sfcd = new ShowFileChooserDialog(window(), &chosen_);
    sfcd->setFileSelectionMode(ShowFileChooserDialog::FILES_AND_DIRECTORIES);
    // Starts from the setting, not from the text now in the field.
    sfcd->setCurrentDirectory(uP.getSettingsDirectory());
    sfcd->setFileFilter(text("dialog.filter.brokerinfo") + " (" + BROKER_DB_NAME + ")");
}

// sfcd turns null when the dialog is destroyed, and an answer without a dialog changes nothing.
void GeneralPrefPanel::SettingsDirectoryChosen::actionPerformed(const ActionEvent&) {
    if (page_->sfcd)
        page_->settingsDirectory->setText(QDir::toNativeSeparators(page_->sfcd->getCurrentDirectory()));
}
