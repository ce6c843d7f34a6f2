/*
 * Shows Qt's own file dialog without blocking and reports an approved choice through a callback.
 * Construction sets the defaults and shows the window; the setters then adjust it while it is
 * already visible. Dialog type, selection mode and multi-selection are kept as fields, and
 * applyFileMode combines them into one Qt file mode after each change. Approval copies the
 * selection into approved_, which the getters prefer over the live selection.
 */
#include "utils/gui/dialogs/ShowFileChooserDialog.h"

#include "utils/handlers/Logger.h"

#include <QAbstractItemView>
#include <QCompleter>

ShowFileChooserDialog::ShowFileChooserDialog(QWidget* parent, ActionListener* al)
    : QFileDialog(parent ? parent->window() : nullptr), parent_(parent), al_(al) {
    Logger::log(MY_NAME, "<init>", parent ? "with parent" : "without parent");
    initCommon();
}

void ShowFileChooserDialog::initCommon() {
    Logger::log(MY_NAME, "initCommon", {});
    setModal(false);
    // The toolkit's own chooser, so it behaves the same everywhere and never blocks the event loop.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);
    // Loads labels, which the window title below reads, so it has to come first.
    setMyLang(QLocale());
    setFileFilter(QString()); // a caller without a filter still sees the one in use
    applyFileMode();
    setWindowTitle(labels->getString("dialog.opentitle"));
    connect(this, &QDialog::accepted, this, [this] {
        // The choice is saved before the window hides and before the event goes out, so a callback
        // that asks for the selected files gets the approved ones.
        approved_ = selectedFiles();
        dialogCleanUp();
        al_.send(this, COMMAND);
    });
    connect(this, &QDialog::rejected, this, [this] { dialogCleanUp(); });
    setLayoutDirection(QLocale().textDirection());
    if (parentWidget()) {
        adjustSize();
        // Centres the dialog on its parent window, which is why adjustSize runs first. With the
        // parent's centre at (500, 400) and a 600x400 dialog, rect().center() is (299, 199) and
        // the top left corner lands at (201, 201).
        move(parentWidget()->frameGeometry().center() - rect().center());
        // Must come before show(), since a change of modality has no effect on a visible window.
        setWindowModality(Qt::WindowModal);
    }
    show();
}

void ShowFileChooserDialog::setDialogType(int type) {
    Logger::log(MY_NAME, "setDialogType", QString::number(type));
    // Any value other than SAVE_DIALOG counts as open.
    dialogType_ = type == SAVE_DIALOG ? SAVE_DIALOG : OPEN_DIALOG;
    setAcceptMode(dialogType_ == SAVE_DIALOG ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setWindowTitle(labels->getString(dialogType_ == SAVE_DIALOG ? "dialog.savetitle" : "dialog.opentitle"));
    applyFileMode();
}

void ShowFileChooserDialog::setCurrentDirectory(const QString& directory) {
    Logger::log(MY_NAME, "setCurrentDirectory", directory);
    setDirectory(directory);
}

void ShowFileChooserDialog::setFileFilter(const QString& filter) {
    Logger::log(MY_NAME, "setFileFilter", filter);
    QStringList filters;
    if (!filter.isEmpty())
        filters << filter;
    // The caller's filter goes in first because Qt starts with the first entry; without one, this
    // is the only entry.
    filters << tr("All Files (*)");
    setNameFilters(filters);
}

void ShowFileChooserDialog::setFileSelectionMode(int mode) {
    Logger::log(MY_NAME, "setFileSelectionMode", QString::number(mode));
    selectionMode_ = mode;
    applyFileMode();
}

void ShowFileChooserDialog::setMultiSelectionEnabled(bool enabled) {
    Logger::log(MY_NAME, "setMultiSelectionEnabled", enabled ? "true" : "false");
    multiSelection_ = enabled;
    applyFileMode();
}

// Derives the Qt mode from the three stored settings, so the setters can be called in any order.
// Directories come first, whatever the dialog type. Saving needs AnyFile because the file may not
// exist yet, so multi-selection has no effect there: SAVE_DIALOG with multiSelection_ true still
// gives AnyFile.
void ShowFileChooserDialog::applyFileMode() {
    if (selectionMode_ == DIRECTORIES_ONLY) {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly, true);
        return;
    }
    setOption(QFileDialog::ShowDirsOnly, false);
    if (dialogType_ == SAVE_DIALOG || selectionMode_ == FILES_AND_DIRECTORIES)
        setFileMode(QFileDialog::AnyFile);
    else
        setFileMode(multiSelection_ ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
}

void ShowFileChooserDialog::setSelectedFile(const QString& file) {
    Logger::log(MY_NAME, "setSelectedFile", file);
    selectFile(file);
}

QString ShowFileChooserDialog::getSelectedFile() const {
    Logger::log(MY_NAME, "getSelectedFile", {});
    // Before approval this is the live selection, afterwards the saved one; with neither, the
    // result is a null string.
    const QStringList files = approved_.isEmpty() ? selectedFiles() : approved_;
    return files.isEmpty() ? QString() : files.first();
}

QStringList ShowFileChooserDialog::getSelectedFiles() const {
    Logger::log(MY_NAME, "getSelectedFiles", {});
    return approved_.isEmpty() ? selectedFiles() : approved_;
}

QString ShowFileChooserDialog::getCurrentDirectory() const {
    Logger::log(MY_NAME, "getCurrentDirectory", {});
    return directory().absolutePath();
}

void ShowFileChooserDialog::dialogCleanUp() {
    Logger::log(MY_NAME, "dialogCleanUp", {});
    hide();
}

void ShowFileChooserDialog::hideEvent(QHideEvent* event) {
    // The name field's completion popup is a window of its own: left open, it would stay over the window the
    // user returns to and take the next key.
    for (QCompleter* completer : findChildren<QCompleter*>())
        if (completer->popup() && completer->popup()->isVisible())
            completer->popup()->hide();
    QFileDialog::hideEvent(event);
}

void ShowFileChooserDialog::setMyLang(const QLocale& locale) {
    Logger::log(MY_NAME, "setMyLang", locale.name());
    labels = LanguageBundle::load(QLatin1String(LanguageBundle::UTILS), locale);
}
