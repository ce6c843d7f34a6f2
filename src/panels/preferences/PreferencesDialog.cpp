/*
 * Runs the preferences dialog from building its pages to storing their values. A Save command
 * enters through actionPerformed, passes validInput and, when topics are open, a question whose
 * answer comes back as another command to actionPerformed. Both ways end in storeAndClose, which
 * writes the pages, flushes the store and only then closes and tells the listener. Every way of
 * closing goes through dialogCleanUp, which hides the window and schedules its deletion.
 */
#include "panels/preferences/PreferencesDialog.h"

#include "panels/preferences/EditPrefPanel.h"
#include "panels/preferences/GeneralPrefPanel.h"
#include "panels/preferences/MainPrefPanel.h"
#include "panels/preferences/PreferencesDialogButtonBarPanel.h"
#include "panels/preferences/TopicPrefPanel.h"
#include "preferences/GuiPreferences.h"
#include "preferences/PreferenceStore.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/handlers/WindowFit.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCloseEvent>
#include <QVBoxLayout>

PreferencesDialog::PreferencesDialog(LanguageBundle::Ptr labels, QWidget* owner)
    : QDialog(owner), labels(std::move(labels)) {
    Logger::log(MY_NAME, "<init>", qobject_cast<QDialog*>(owner) ? "owner is a dialog" : "owner is a frame");
    initCommon();
}

// Defined here because unique_ptr needs the complete ShowConfirmDialog to delete it, and the
// header only declares that class.
PreferencesDialog::~PreferencesDialog() = default;

// The locale must match as a whole, ignoring case. On Linux with locale "de" and the large font
// the result is 650 by 770 + 25 = 795; on Windows with "en" and the normal font it is 600 by 750.
QSize PreferencesDialog::dialogSize(const QString& osName, const QString& locale, bool largeFont) {
    const QString os = osName.toLower();
    int height = os.startsWith("mac") ? 700 : os.startsWith("linux") ? 770 : 750;
    if (largeFont)
        height += 25;
    const bool wide =
        locale.compare("ja_JP", Qt::CaseInsensitive) == 0 || locale.compare("de", Qt::CaseInsensitive) == 0;
    return {wide ? 650 : 600, height};
}

void PreferencesDialog::initCommon() {
    setWindowTitle(labels->getString("dialog.preferencestitle"));
    setModal(false);
    const GuiPreferences gpDB{QLatin1String(UserPreferences::MAIN_CLASS)};
    const QString locale = gpDB.getMyLocale().toString();
    Logger::log(MY_NAME, "initCommon", "gpDB.getMyLocale().toString()=" + locale);
    const QSize design = dialogSize(SystemProperties::getProperty("os.name"), locale, gpDB.isLargeFont());

    gpp = new GeneralPrefPanel(this, labels);
    mpp = new MainPrefPanel(this, labels);
    epp = new EditPrefPanel(this, labels);
    tpp = new TopicPrefPanel(this, labels);
    // Icons are matched to pages by position, so this list must follow the order of getPages. The
    // pages must be created first, because getPages returns the member pointers as they are now.
    bar_ = new ButtonBarPanel(
        getPages(), {"images/gear.png", "images/main_window.gif", "images/edit_window.gif", "images/topic.png"});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(bar_);
    setLayoutDirection(QLocale().textDirection());
    WindowFit::open(this, design);
}

// The listener and the topic counter are set before the dialog is shown, so they are in place for
// the first Save. The returned pointer becomes invalid some time after the dialog closes, so a
// caller must not rely on it beyond that.
PreferencesDialog* PreferencesDialog::open(LanguageBundle::Ptr labels, QWidget* owner, ActionListener* al,
                                           std::function<int()> openTopicCount) {
    auto* dialog = new PreferencesDialog(std::move(labels), owner);
    dialog->setCallBackListener(al);
    dialog->setOpenTopicCount(std::move(openTopicCount));
    dialog->showDialog();
    return dialog;
}

void PreferencesDialog::showDialog() {
    // The owner takes no input while the dialog is up; the caller is not blocked.
    if (parentWidget()) {
        // Set before show(), because Qt does not apply a changed modality to a window that is
        // already visible.
        setWindowModality(Qt::WindowModal);
        // Subtracting the dialog's own centre turns the owner's centre into a top-left corner:
        // with the owner centred at (800, 500) and a dialog of 600 by 750, that is (800 - 299, 500
        // - 374) = (501, 126).
        move(parentWidget()->window()->frameGeometry().center() - rect().center());
    }
    show();
    activateWindow();
}

QList<PrefPanelAbstract*> PreferencesDialog::getPages() const {
    return {gpp, mpp, epp, tpp};
}

QList<QAbstractButton*> PreferencesDialog::getPageButtons() const {
    return bar_->buttons();
}

PrefPanelAbstract* PreferencesDialog::getShownPage() const {
    return bar_->shown();
}

// Runs over the pages before savePref stores anything, so a refusal on the last page does not
// leave the earlier pages already saved.
bool PreferencesDialog::validInput() {
    for (PrefPanelAbstract* page : getPages()) {
        if (!page->validInput())
            return false;
    }
    return true;
}

void PreferencesDialog::savePref() {
    for (PrefPanelAbstract* page : getPages())
        page->saveIt();
}

void PreferencesDialog::handleSaveButton() {
    Logger::log(MY_NAME, "handleSaveButton", QString());
    if (!validInput())
        return;
    // Without a counter function the number is 0, and Save stores without asking.
    const int openTopics = openTopicCount_ ? openTopicCount_() : 0;
    if (openTopics > 0)
        askBeforeRebuild(openTopics);
    else
        storeAndClose();
}

// The dialog passes itself as the listener, so the answer reaches handleRebuildAnswer through
// actionPerformed. Assigning a new question destroys the one from an earlier Save.
void PreferencesDialog::askBeforeRebuild(int openTopics) {
    rebuildQuestion_ = std::make_unique<ShowConfirmDialog>(
        this, labels->format("popup.preferencesclosetopics", {QString::number(openTopics)}),
        labels->getString("popup.preferencestitle"), OptionPaneDialog::OK_CANCEL_OPTION, this);
}

void PreferencesDialog::handleRebuildAnswer() {
    // A missing question counts as closed. Any answer but OK stores nothing and leaves the dialog
    // open with its edits.
    const int answer = rebuildQuestion_ ? rebuildQuestion_->getResponse() : OptionPaneDialog::CLOSED_OPTION;
    Logger::log(MY_NAME, "handleRebuildAnswer", QString::number(answer));
    if (answer == OptionPaneDialog::OK_OPTION)
        storeAndClose();
}

void PreferencesDialog::storeAndClose() {
    savePref();
    // Success is reported only once the file holds the values.
    if (!PreferenceStore::flushChecked()) {
        Logger::log(MY_NAME, "storeAndClose", "Error: the settings file could not be written");
        ShowMessageDialog(this, labels->format("popup.preferencesnotsaved", {PreferenceStore::fileName()}),
                          labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
        // The dialog stays open and the listener is not told, so the user can press Save again,
        // which repeats the flush.
        return;
    }
    // deleteLater only schedules the deletion, so this object and al can still be used for the
    // notification below.
    dialogCleanUp();
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, COMMAND));
}

void PreferencesDialog::dialogCleanUp() {
    Logger::log(MY_NAME, "dialogCleanUp", QString());
    // A hidden dialog has already been cleaned up or was never shown; returning here keeps a
    // second call from repeating the work.
    if (!isVisible())
        return;
    hide();
    deleteLater();
}

void PreferencesDialog::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "actionCmd=" + command);
    if (command == QLatin1String(CmdsConstants::SaveFile))
        handleSaveButton();
    else if (command == QLatin1String(CmdsConstants::Cancel))
        dialogCleanUp();
    else if (command == ShowConfirmDialog::COMMAND)
        handleRebuildAnswer();
    else
        Logger::log("PreferencesDialog: actionCmd=" + command);
}

// QDialog calls this for Escape. Its own version would only hide the dialog, and this one also
// schedules the deletion.
void PreferencesDialog::reject() {
    dialogCleanUp();
}

void PreferencesDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    dialogCleanUp();
}
