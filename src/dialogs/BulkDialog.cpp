/*
 * Supplies the life cycle, file controls and key handling that dialogs such as BackupDialog build
 * on. A derived constructor creates its controls, calls installKeys and finishes with
 * finishLayout; button events then reach its actionPerformed, which can hand them to
 * dispatchFileControls. Browsing goes through openFileChooser and comes back in chooserApproved.
 * Ending the dialog hides it and schedules its deletion, so one object serves one showing.
 */
#include "dialogs/BulkDialog.h"

#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Receives the file chooser's approval apart from the button events that go to the dialog's own
// actionPerformed.
class BulkDialog::Chooser_FC : public ActionListener {
public:
    explicit Chooser_FC(BulkDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override { d_->chooserApproved(); }

private:
    BulkDialog* d_;
};

BulkDialog::BulkDialog(QWidget* owner, const QString& title, const QString& defaultTitleKey)
    : QDialog(owner), labels(LanguageBundle::load(LanguageBundle::MAIN)), parent(owner),
      chooserFC_(new Chooser_FC(this)) {
    setModal(false);
    setWindowTitle(title.isEmpty() ? labels->getString(defaultTitleKey) : title);
}

void BulkDialog::showDialog() {
    // Set before show(), since Qt applies a change of modality when the window is next shown. It
    // blocks the owner's window, yet the call returns at once, so results have to travel by event.
    setWindowModality(Qt::WindowModal);
    show();
    activateWindow();
}

void BulkDialog::dialogCleanUp() {
    hide();
    // Deletion waits for the event loop because this is called from handlers of the dialog's own
    // buttons, and BackupDialog::finishSave goes on using the object afterwards.
    deleteLater();
}

// QDialog calls this for Escape and for the window's close button, so both end the dialog like
// Cancel.
void BulkDialog::reject() {
    if (isVisible())
        dialogCleanUp();
}

QSize BulkDialog::buttonSize(const QStringList& keys) const {
    const QFontMetrics metrics(QPushButton().font());
    int widest = 0;
    for (const QString& key : keys)
        widest = qMax(widest, metrics.horizontalAdvance(labels->getString(key)));
    // A widest caption of 20 pixels gives 75, raised to 90; one of 50 gives 105. Using one size
    // for all keys makes the buttons equal.
    return QSize(qMax(90, widest + 55), 25);
}

void BulkDialog::setColumns(QLineEdit* field, int columns) {
    // A column is as wide as the letter m, so 45 columns at 10 pixels each ask for at least 450.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(u'm') * columns);
}

QString BulkDialog::pathInDir(const QString& dir, const QString& name) {
    const QString separator = QDir::separator();
    // With "/" as separator, "/tmp" and "/tmp/" both lead to "/tmp/name".
    return dir.endsWith(separator) ? dir + name : dir + separator + name;
}

QGroupBox* BulkDialog::titledGroup(const QString& key) const {
    return new QGroupBox(" " + labels->getString(key) + " ");
}

void BulkDialog::sendEvent(QObject* source, const char* command) {
    // Without a listener the event is dropped.
    if (al)
        al->actionPerformed(ActionEvent(source, ActionEvent::ACTION_PERFORMED, QString::fromLatin1(command)));
}

DialogKeyFilter* BulkDialog::installKeys(std::function<void(QObject*)> enter) {
    // A hidden dialog has ended already: closing it again does nothing.
    return new DialogKeyFilter(
        this,
        [this] {
            if (isVisible())
                dialogCleanUp();
        },
        std::move(enter));
}

void BulkDialog::finishLayout() {
    setLayoutDirection(QLocale().textDirection());
    // The size has to be settled before centring: rect() below must be that of the finished
    // layout, or the dialog would sit off the middle of its owner.
    adjustSize();
    if (parent) {
        const QRect frame = parent->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
    setFixedSize(sizeHint());
}

void BulkDialog::openFileChooser(const QString& dir, const QString& selected, const QString& filter,
                                 Approved approved) {
    // Kept until the approval arrives, because the chosen path is delivered to this callback and
    // not returned.
    approved_ = std::move(approved);
    sfcd = new ShowFileChooserDialog(this, chooserFC_.get());
    sfcd->setCurrentDirectory(dir);
    sfcd->setDialogType(ShowFileChooserDialog::SAVE_DIALOG);
    sfcd->setMultiSelectionEnabled(false);
    if (!filter.isEmpty())
        sfcd->setFileFilter(filter);
    if (!selected.isEmpty())
        sfcd->setSelectedFile(selected);
}

void BulkDialog::chooserApproved() {
    if (!sfcd)
        return;
    ShowFileChooserDialog* chooser = sfcd;
    // Cleared before the callback runs, so a second approval finds nothing to do; the local
    // pointer still gives access to the selection.
    sfcd = nullptr;
    if (approved_)
        approved_(chooser->getSelectedFile(), chooser->getCurrentDirectory());
    // Deferred because this runs inside a call made by the chooser itself.
    chooser->deleteLater();
}

BulkDialog::FileControls BulkDialog::buildFileControls(const QString& titleKey, int columns) {
    const QSize size = buttonSize({"button.browse", "button.save", "button.cancel"});
    FileControls c{};
    // The group box and the button row have no parent yet; the caller has to put both into its
    // layout, which takes them over.
    c.filePane = titledGroup(titleKey);
    auto* fileGrid = new QGridLayout(c.filePane);
    auto* label = new QLabel(labels->getString("dialog.filename") + " ");
    label->setTextFormat(Qt::PlainText);
    c.fileName = new QLineEdit;
    c.fileName->setObjectName(QStringLiteral("dialog.filename"));
    setColumns(c.fileName, columns);
    c.browseButton = new MyJButtonWithImage(labels->getString("button.browse"), this, "images/16/tree.gif", size, true,
                                            CmdsConstants::Browse);
    c.browseButton->setObjectName(QStringLiteral("Browse"));
    fileGrid->addWidget(label, 0, 0, Qt::AlignLeading);
    fileGrid->addWidget(c.fileName, 1, 0);
    fileGrid->addWidget(c.browseButton, 1, 1);

    c.saveButton = new MyJButtonWithImage(labels->getString("button.save"), this, "images/16/media-floppy-3.5-2.png",
                                          size, true, CmdsConstants::SaveFile);
    c.cancelButton = new MyJButtonWithImage(labels->getString("button.cancel"), this, "images/16/dialog-disable.png",
                                            size, true, CmdsConstants::Cancel);
    c.buttons = new DialogButtonRow;
    c.buttons->add(c.saveButton, DialogButtonRow::AcceptRole);
    c.buttons->add(c.cancelButton, DialogButtonRow::RejectRole);
    // The copy lets dispatchFileControls and the key handlers of derived dialogs recognise a
    // control by its pointer.
    files = c;
    return c;
}

// Returns false for a source that is not one of the three file buttons, so a derived dialog can go
// on to check controls of its own.
bool BulkDialog::dispatchFileControls(QObject* source) {
    if (source == files.browseButton)
        handleBrowseButton();
    else if (source == files.saveButton)
        handleSaveButton();
    else if (source == files.cancelButton)
        dialogCleanUp();
    else
        return false;
    return true;
}
