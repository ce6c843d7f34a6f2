/*
 * Builds the export dialog from the shared file controls, two radio buttons for one or many files
 * and an optional trailer, then fills it from the stored preferences. Clicks arrive in
 * actionPerformed() and keys through the key filter, and both lead to the same handlers. Save
 * hides the dialog and sends one event, after which the listener reads the choices through the
 * getters. Of the settings used here, only the last directory is written back.
 */
#include "dialogs/ExportMessageDialog.h"

#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/dialogs/DialogButtonRow.h"
#include "utils/gui/dialogs/DialogKeyFilter.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/handlers/StringUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

ExportMessageDialog::ExportMessageDialog(QWidget* owner, const QString& title)
    : BulkDialog(owner, title, "dialog.exportmessagetitle") {

    const FileControls controls = buildFileControls("dialog.outputfilenametitle", 40);
    QGroupBox* filePane = controls.filePane;
    fileName = controls.fileName;
    // The field starts with a complete path, message.txt in the directory used last, so Browse is
    // optional.
    fileName->setText(
        pathInDir(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir(), QStringLiteral("message.txt")));

    QGroupBox* handlingPane = titledGroup("dialog.messageandfilehandlingtitle");
    auto* handling = new QVBoxLayout(handlingPane);
    separateMsg2File = new QRadioButton(labels->getString("radio.separatemsg2file"));
    separateMsg2File->setObjectName(QStringLiteral("radio.separatemsg2file"));
    combineMsg2File = new QRadioButton(labels->getString("radio.allmessages2file"));
    combineMsg2File->setObjectName(QStringLiteral("radio.allmessages2file"));
    auto* group = new QButtonGroup(this);
    group->addButton(separateMsg2File);
    group->addButton(combineMsg2File);
    handling->addWidget(separateMsg2File, 0, Qt::AlignLeading);
    handling->addWidget(combineMsg2File, 0, Qt::AlignLeading);

    QGroupBox* trailerPane = titledGroup("dialog.trailertexttitle");
    auto* trailer = new QVBoxLayout(trailerPane);
    appendTrailer_ = new QCheckBox(labels->getString("cb.appendtrailertext"));
    appendTrailer_->setObjectName(QStringLiteral("cb.appendtrailertext"));
    // Routes the check box to actionPerformed(), which enables or disables the trailer field.
    ActionCommand::connect(appendTrailer_, this);
    trailerData = new QLineEdit;
    trailerData->setObjectName(QStringLiteral("dialog.trailertexttitle"));
    BulkDialog::setColumns(trailerData, 35);
    trailerData->setEnabled(false);
    auto* hint = new QLabel(labels->format("lbl.useslashn", {QStringLiteral("'\\n'")}));
    hint->setTextFormat(Qt::PlainText);
    trailer->addWidget(appendTrailer_, 0, Qt::AlignLeading);
    trailer->addWidget(trailerData);
    trailer->addWidget(hint);

    auto* grid = new QGridLayout(this);
    grid->addWidget(filePane, 0, 0, 1, 2);
    grid->addWidget(handlingPane, 1, 0, 1, 2);
    grid->addWidget(trailerPane, 2, 0, 1, 2);
    grid->addWidget(controls.buttons, 3, 0, 1, 2);

    // Enter acts on the widget it is pressed in, and in the file name field it saves. The trailer
    // field has no branch, so Enter there starts nothing here.
    installKeys([this](QObject* watched) {
        if (watched == files.cancelButton)
            dialogCleanUp();
        else if (watched == fileName || watched == files.saveButton)
            handleSaveButton();
        else if (watched == files.browseButton)
            handleBrowseButton();
    })->watch({fileName, files.browseButton, files.saveButton, files.cancelButton});

    const MQTTPreferences mqpdb;
    // Also seeds the member, so that getseparateFiles() agrees with the radio buttons before the
    // first Save.
    separateFiles = mqpdb.isEachMessageSeparateFile();
    (separateFiles ? separateMsg2File : combineMsg2File)->setChecked(true);
    appendTrailer_->setChecked(mqpdb.isAppendTrailerText());
    trailerData->setText(mqpdb.getTrailerText());
    // Set directly, so the field matches the loaded state whether or not setChecked() led to an
    // event.
    trailerData->setEnabled(appendTrailer_->isChecked());
    finishLayout();
}

ExportMessageDialog::~ExportMessageDialog() = default;

QString ExportMessageDialog::getFileName() const {
    return fileName->text().trimmed();
}

// Read live from the check box, unlike separateFiles, which takes over the radio buttons only on
// Save.
bool ExportMessageDialog::appendTrailerData() const {
    return appendTrailer_->isChecked();
}

QString ExportMessageDialog::getTrailerData() const {
    // Blanks at both ends go, but a typed "\n" at the end stays, since it is still a backslash and
    // a letter here: " bye\n " becomes "bye" plus one line separator.
    const QString t = trailerData->text().trimmed();
    if (t.isEmpty())
        return {};
#ifdef Q_OS_WIN
    const QString lineSeparator = QStringLiteral("\r\n");
#else
    const QString lineSeparator = QStringLiteral("\n");
#endif
    return StringUtils::replaceAll(t, QStringLiteral("\\n"), lineSeparator);
}

void ExportMessageDialog::actionPerformed(const ActionEvent& event) {
    QObject* source = event.getSource();
    if (dispatchFileControls(source))
        return;
    if (source == appendTrailer_)
        trailerData->setEnabled(appendTrailer_->isChecked());
}

void ExportMessageDialog::handleSaveButton() {
    // Must come before the event, because the listener reads this value through
    // getseparateFiles().
    separateFiles = separateMsg2File->isChecked();
    // Hidden first, so that the owner already takes input again when the listener runs.
    dialogCleanUp();
    sendEvent(this, COMMAND);
}

void ExportMessageDialog::handleBrowseButton() {
    // The approved path replaces the whole field. The directory is stored at once, so it is
    // remembered even if the export is then cancelled.
    openFileChooser(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir(), fileName->text(), {},
                    [this](const QString& path, const QString& dir) {
                        fileName->setText(path);
                        GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(dir);
                    });
}
