/*
 * Collects the settings for a copybook import and hands control back to a listener; the copybook
 * itself is not opened here. Button commands arrive in actionPerformed and keyboard input through
 * a key filter, and both lead to the same handlers. Browse opens a file chooser whose answer
 * travels through Browse_FC to chooserApproved and into the file-name field. Load checks the name,
 * hides the dialog and notifies the listener, which reads the choices through the getters while
 * the dialog still exists. Each way of closing ends in deleteLater, so the dialog must be created
 * with new.
 */
#include "utils/gui/dialogs/format/ImportCobolCopybookDialog.h"

#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/format/FormatDialogKit.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Parallel to the entries of prefixConcat_CB: the position chosen there is the index used here.
// Both lists must change together, or a prefix gets a different separator from the one shown.
const QStringList ImportCobolCopybookDialog::CONCATINATION_CHARS = {QStringLiteral("."), QStringLiteral("-->"),
                                                                    QStringLiteral("/"), QStringLiteral("\\"),
                                                                    QStringLiteral("-"), QStringLiteral("_")};

// Passes the chooser's answer on to the dialog. The dialog owns this object and the chooser gets
// its plain pointer.
class ImportCobolCopybookDialog::Browse_FC : public ActionListener {
public:
    explicit Browse_FC(ImportCobolCopybookDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override {
        // sfcd is a QPointer, so it reads null once the chooser has been destroyed or
        // chooserApproved has cleared it; the event is then ignored.
        if (d_->sfcd)
            d_->chooserApproved(d_->sfcd->getSelectedFile(), d_->sfcd->getCurrentDirectory());
    }

private:
    ImportCobolCopybookDialog* d_;
};

ImportCobolCopybookDialog::ImportCobolCopybookDialog(const GuiPreferences& gP, LanguageBundle::Ptr labels,
                                                     QWidget* parent, const QString& title)
    : QDialog(parent), gP(gP), labels(std::move(labels)) {
    Logger::log(MY_NAME, "<init>", QString());
    setWindowTitle(title);
    // Uses this->labels because the constructor parameter of the same name hides the member and
    // has already been moved from.
    const auto text = [this](const char* key) { return this->labels->getString(QString::fromLatin1(key)); };
    auto* outer = new QVBoxLayout(this);

    auto* filePanel = new QGroupBox(u' ' + text("lbl.cobolcopybook"));
    auto* fileGrid = new QGridLayout(filePanel);
    fileGrid->addWidget(new QLabel(text("dialog.filename") + u' '), 0, 0, 1, 2);
    fileName = new QLineEdit;
    fileName->setObjectName(QStringLiteral("dialog.filename"));
    fileName->setMinimumWidth(fileName->fontMetrics().averageCharWidth() * 50);
    // One size computed from all three captions, so that Browse, Load and Cancel come out equally
    // large.
    const QSize size =
        FormatDialogKit::buttonSize(*this->labels, {"button.browse", "button.load", "button.cancel"}, 90);
    browseButton = new MyJButtonWithImage(text("button.browse"), this, QStringLiteral("images/16/tree.gif"), size, true,
                                          QLatin1String(CmdsConstants::Browse));
    fileGrid->addWidget(fileName, 1, 0);
    fileGrid->addWidget(browseButton, 1, 1);
    outer->addWidget(filePanel);

    auto* columnPanel =
        new QGroupBox(u' ' + this->labels->getLabel(QLatin1String("lbl.scancobolcopybookusingcolumns")) + u' ');
    auto* columnRow = new QHBoxLayout(columnPanel);
    startColumn_CB = new QComboBox;
    startColumn_CB->setObjectName(QStringLiteral("lbl.startposition"));
    startColumn_CB->addItems({QStringLiteral("1"), QStringLiteral("6")});
    // Together with index 0 of the end positions this preselects columns 6 to 71.
    startColumn_CB->setCurrentIndex(1);
    endColumn_CB = new QComboBox;
    endColumn_CB->setObjectName(QStringLiteral("lbl.endposition"));
    // getEndColumn recognises "Max" by its position, index 3. An entry inserted before it must be
    // matched there.
    endColumn_CB->addItems({QStringLiteral("71"), QStringLiteral("72"), QStringLiteral("80"), QStringLiteral("Max")});
    endColumn_CB->setCurrentIndex(0);
    columnRow->addWidget(new QLabel(this->labels->getLabel(QLatin1String("lbl.startposition"))));
    columnRow->addWidget(startColumn_CB);
    columnRow->addSpacing(20);
    columnRow->addWidget(new QLabel(this->labels->getLabel(QLatin1String("lbl.endposition"))));
    columnRow->addWidget(endColumn_CB);
    columnRow->addStretch();
    outer->addWidget(columnPanel);

    auto* prefixPanel = new QGroupBox(u' ' + text("lbl.prefix"));
    auto* prefixGrid = new QGridLayout(prefixPanel);
    prefixGroup_CKB = new QCheckBox(text("lbl.prefixgroupnametothefieldname"));
    prefixGroup_CKB->setObjectName(QStringLiteral("lbl.prefixgroupnametothefieldname"));
    concat_JL = new QLabel(this->labels->getLabel(QLatin1String("lbl.concatenationcharactertobeused")));
    prefixConcat_CB = new QComboBox;
    prefixConcat_CB->setObjectName(QStringLiteral("lbl.concatenationcharactertobeused"));
    for (const char* key : {"cb.delimier.period", "cb.delimier.arrow", "cb.delimier.forwardslash",
                            "cb.delimier.backslash", "cb.delimier.dash", "cb.delimier.underscore"})
        prefixConcat_CB->addItem(text(key));
    // The check box starts unchecked, and toggled fires only on a change, so the initial disabled
    // state has to be set by hand.
    concat_JL->setEnabled(false);
    prefixConcat_CB->setEnabled(false);
    prefixGrid->addWidget(prefixGroup_CKB, 0, 0, 1, 3);
    prefixGrid->addWidget(concat_JL, 1, 0);
    prefixGrid->addWidget(prefixConcat_CB, 1, 1);
    prefixGrid->setColumnStretch(2, 1);
    connect(prefixGroup_CKB, &QCheckBox::toggled, this, [this](bool on) {
        concat_JL->setEnabled(on);
        prefixConcat_CB->setEnabled(on);
    });
    outer->addWidget(prefixPanel);

    loadButton = new MyJButtonWithImage(text("button.load"), this, QStringLiteral("images/16/loadfromdisk.png"), size,
                                        true, QLatin1String(Load));
    cancelButton = new MyJButtonWithImage(text("button.cancel"), this, QStringLiteral("images/16/dialog-disable.png"),
                                          size, true, QLatin1String(CmdsConstants::CloseCmd));
    auto* buttons = new DialogButtonRow;
    buttons->add(loadButton, DialogButtonRow::AcceptRole);
    buttons->add(cancelButton, DialogButtonRow::RejectRole);
    outer->addWidget(buttons);

    auto* keys = new DialogKeyFilter(
        this, [this] { dialogCleanUp(); },
        [this](QObject* watched) {
            // Cancel is tested on its own so that a key press on it never falls through to
            // loading.
            if (watched == cancelButton)
                dialogCleanUp();
            else if (watched == browseButton)
                handleBrowseButton();
            else if (watched == loadButton || watched == fileName)
                handleLoadButton(); // Return in the file-name field runs the default action
        });
    keys->watch({fileName, browseButton, loadButton, cancelButton});
    setWindowModality(Qt::WindowModal);
    setLayoutDirection(QLocale().textDirection());
    adjustSize();
    // Comes last because the size hint is final only when all panels are in the layout; the user
    // cannot resize the window afterwards.
    setFixedSize(sizeHint());
}

// Defined here, where Browse_FC is a complete type; the header only declares it, and the
// unique_ptr needs the full class to delete it.
ImportCobolCopybookDialog::~ImportCobolCopybookDialog() = default;

void ImportCobolCopybookDialog::actionPerformed(const ActionEvent& event) {
    const QString& command = event.getActionCommand();
    if (command == QLatin1String(CmdsConstants::Browse))
        handleBrowseButton();
    else if (command == QLatin1String(Load))
        handleLoadButton();
    else if (command == QLatin1String(CmdsConstants::CloseCmd))
        dialogCleanUp();
}

bool ImportCobolCopybookDialog::hasCopybookExtension(const QString& name) {
    for (const char* ext : {".cob", ".cbl", ".cpy", ".ccp"})
        if (name.endsWith(QLatin1String(ext)))
            return true;
    return false;
}

// Shows two lines: the message with the refused name in it, then the text about the required
// endings.
void ImportCobolCopybookDialog::showExtensionError(const QString& name) {
    FormatDialogKit::showError(this, *labels,
                               labels->format(QStringLiteral("dialog.invalidfileextension"), {name}) + u'\n' +
                                   labels->getString(QStringLiteral("dialog.itmustendwith")));
}

void ImportCobolCopybookDialog::handleBrowseButton() {
    // The callback is created before the chooser that receives its pointer, and kept in a member
    // because the answer arrives after this method has returned.
    browseCallback_ = std::make_unique<Browse_FC>(this);
    sfcd = new ShowFileChooserDialog(this, browseCallback_.get());
    sfcd->setCurrentDirectory(gP.getLastUserDir());
    sfcd->setDialogType(ShowFileChooserDialog::OPEN_DIALOG);
    sfcd->setMultiSelectionEnabled(false);
    sfcd->setFileFilter(labels->getString(QStringLiteral("lbl.cobolcopybook")) +
                        QStringLiteral(" (*.cob *.cbl *.cpy *.ccp *.COB *.CBL *.CPY *.CCP)"));
}

// Takes over a path only if its ending is accepted. After a refusal the field keeps its former
// text and the remembered directory stays as it was, so a wrong pick loses nothing.
void ImportCobolCopybookDialog::chooserApproved(const QString& path, const QString& directory) {
    const QString chosen = path.trimmed();
    if (hasCopybookExtension(chosen)) {
        fileName->setText(chosen);
        gP.setLastUserDir(directory);
    } else {
        showExtensionError(chosen);
    }
    // Forgets the chooser without deleting it; the next Browse creates a new one.
    sfcd = nullptr;
}

// Checks the ending again although chooserApproved already does, because the field can also be
// typed into. With "a.txt" the error appears and the dialog stays open for a correction; "a.cpy"
// goes on to the listener.
void ImportCobolCopybookDialog::handleLoadButton() {
    const QString name = getFileName();
    if (!hasCopybookExtension(name)) {
        showExtensionError(name);
        return;
    }
    hide();
    if (al)
        al->actionPerformed(ActionEvent(this, QString::fromLatin1(COMMAND)));
    // Deletion is requested after the listener has run, since the listener reads its values from
    // this dialog's widgets.
    deleteLater();
}

// Closes without notifying the listener. The reject override also leads here without calling
// QDialog::reject, so no rejected or finished signal is sent on this path.
void ImportCobolCopybookDialog::dialogCleanUp() {
    hide();
    deleteLater();
}

QString ImportCobolCopybookDialog::getFileName() const {
    return fileName->text().trimmed();
}
QString ImportCobolCopybookDialog::getStartColumn() const {
    return startColumn_CB->currentText();
}
// Turns "Max" into the numeric text "999999", so the caller always gets digits: index 0 gives
// "71", index 3 gives "999999".
QString ImportCobolCopybookDialog::getEndColumn() const {
    return endColumn_CB->currentIndex() == 3 ? QString::fromLatin1(MAX_END_COLUMN) : endColumn_CB->currentText();
}
bool ImportCobolCopybookDialog::isPrefixGroup() const {
    return prefixGroup_CKB->isChecked();
}
// Returns the separator, not the caption: index 1 yields "-->". The value is there even when
// prefixing is switched off, so callers need isPrefixGroup first. Without a selection the index is
// -1 and the result is an empty string.
QString ImportCobolCopybookDialog::getPrefixConcatinationChar() const {
    return CONCATINATION_CHARS.value(prefixConcat_CB->currentIndex());
}
