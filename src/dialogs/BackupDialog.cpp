/*
 * Collects a backup path and a create-or-append choice, then reports them with a single event
 * whose source is the dialog. A save starts in handleSaveButton, which checks the extension and,
 * for a new file over an existing one, leaves the decision to replaceAnswered. Both routes end in
 * finishSave. The event carries no data of its own; path and choice are read through the getters.
 */
#include "dialogs/BackupDialog.h"

#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/StringUtils.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// Gives the replace question a listener of its own, so its answer does not arrive in
// actionPerformed among the button events. The plain pointer is enough because the dialog owns
// this object.
class BackupDialog::ReplaceResponse : public ActionListener {
public:
    explicit ReplaceResponse(BackupDialog* d) : d_(d) {}
    void actionPerformed(const ActionEvent&) override { d_->replaceAnswered(); }

private:
    BackupDialog* d_;
};

BackupDialog::BackupDialog(const QString& profileName, const QString& topicString, QWidget* owner, const QString& title)
    : BulkDialog(owner, title, "menu.backuptopic"), replaceResponse_(new ReplaceResponse(this)) {

    // Has to come before installKeys below: the call also fills the inherited files member, whose
    // buttons are watched and compared there.
    const FileControls controls = buildFileControls("dialog.backupfiletitle", 45);
    QGroupBox* filePane = controls.filePane;
    fileName = controls.fileName;

    QGroupBox* handlingPane = titledGroup("lbl.filehandling");
    auto* handling = new QVBoxLayout(handlingPane);
    create_RB = new QRadioButton(labels->getString("cb.createnewbackup"));
    create_RB->setObjectName(QStringLiteral("cb.createnewbackup"));
    append_RB = new QRadioButton(labels->getString("cb.appendmessagestobackup"));
    append_RB->setObjectName(QStringLiteral("cb.appendmessagestobackup"));
    // The group makes the two buttons exclusive. Once the preference has checked one of them,
    // isCreateFileSelected and isAppendFileSelected are opposites.
    auto* group = new QButtonGroup(this);
    group->addButton(create_RB);
    group->addButton(append_RB);
    handling->addWidget(create_RB);
    handling->addWidget(append_RB);

    auto* grid = new QGridLayout(this);
    grid->addWidget(filePane, 0, 0, 1, 2);
    grid->addWidget(handlingPane, 1, 0, 1, 2);
    grid->addWidget(controls.buttons, 2, 0, 1, 2);

    installKeys([this](QObject* watched) {
        // Return in the file-name field runs the default action, as on the Save button.
        if (watched == files.saveButton || watched == fileName)
            handleSaveButton();
        else if (watched == files.cancelButton)
            dialogCleanUp();
    })->watch({files.saveButton, files.cancelButton, fileName});

    (MQTTPreferences().isTopicBackupNewFile() ? create_RB : append_RB)->setChecked(true);
    fileName->setText(proposedFileName(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir(), profileName,
                                       topicString, QDate::currentDate()));
    // Comes last because it measures the filled layout and then fixes the dialog at that size.
    finishLayout();
}

// Defined here because destroying the unique_ptr members needs the full types ShowConfirmDialog
// and ReplaceResponse, which the header only declares.
BackupDialog::~BackupDialog() = default;

QString BackupDialog::proposedFileName(const QString& dir, const QString& profileName, const QString& topicString,
                                       const QDate& date) {
    // Profile "my broker" and topic "a/b" become "my_broker_a_b"; the date and the extension
    // follow. Separators are replaced so that a topic level cannot turn into a directory.
    QString base = profileName + "_" + topicString;
    for (const char* find : {"/", "\\", ";", ":"})
        base = StringUtils::replaceAll(base, QString::fromLatin1(find), QStringLiteral("_"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // A run of whitespace shrinks to one underscore.
    base.replace(blanks, QStringLiteral("_"));
    const QString file = base + "_" + date.toString(QStringLiteral("yyyy-MM-dd")) + EXTENSION;
    return pathInDir(dir, StringUtils::qNameToFileName(file));
}

QString BackupDialog::getFileName() const {
    return fileName->text().trimmed();
}

bool BackupDialog::isCreateFileSelected() const {
    return create_RB->isChecked();
}

bool BackupDialog::isAppendFileSelected() const {
    return append_RB->isChecked();
}

void BackupDialog::actionPerformed(const ActionEvent& event) {
    // The result is dropped, so an event from any other source does nothing.
    dispatchFileControls(event.getSource());
}

void BackupDialog::showInvalidExtension(const QString& name) {
    ShowMessageDialog(this, labels->format("dialog.invalidfileextension", {name}), labels->getString("popup.error"),
                      StandardBoxes::ERROR_MESSAGE, nullptr);
}

void BackupDialog::handleSaveButton() {
    const QString name = getFileName();
    // The comparison is case-sensitive, so "x.VOVURI" is refused. An empty name fails here as
    // well, and the dialog stays open for a correction.
    if (!name.endsWith(QLatin1String(EXTENSION))) {
        showInvalidExtension(name);
        return;
    }
    // A new backup over an existing file would destroy the earlier one: ask first.
    if (isCreateFileSelected() && QFileInfo::exists(name)) {
        // The answer comes through replaceResponse_, so this method saves nothing itself. The
        // assignment also destroys the question left from an earlier attempt.
        scd =
            std::make_unique<ShowConfirmDialog>(this, labels->format("popup.replacebackupfile", {name}), windowTitle(),
                                                OptionPaneDialog::YES_NO_OPTION, replaceResponse_.get());
        return;
    }
    finishSave();
}

void BackupDialog::replaceAnswered() {
    // Any answer but Yes leaves the dialog open with its entries, so another name can be tried.
    if (scd && scd->getResponse() == OptionPaneDialog::YES_OPTION)
        finishSave();
}

void BackupDialog::finishSave() {
    // Clean-up hides the dialog and merely schedules its deletion, so the object still exists
    // while the listener handles the event and calls the getters.
    dialogCleanUp();
    sendEvent(this, COMMAND);
}

void BackupDialog::handleBrowseButton() {
    openFileChooser(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir(), {},
                    labels->getString("dialog.backupfilefilter"), [this](const QString& chosen, const QString& dir) {
                        const QString path = chosen.trimmed();
                        // A path with another extension changes neither the field nor the
                        // remembered directory.
                        if (!path.endsWith(QLatin1String(EXTENSION))) {
                            showInvalidExtension(path);
                            return;
                        }
                        fileName->setText(path);
                        GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(dir);
                    });
}
