/*
 * Collects the settings for a report: document type, output file, data format and one include
 * option. The constructor proposes a file name made from profile, topic and current time in the
 * last report directory, and choosing a document type afterwards rewrites only its extension. Save
 * cleans up the dialog and then sends COMMAND. The settings are not stored separately:
 * getReportObject() reads them from the controls at the moment it is called.
 */
#include "dialogs/ReportDialog.h"

#include "preferences/GuiPreferences.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// Connects the button to actionPerformed. The document types need this to change the file
// extension; the data format buttons are created without it, as their state is only read in
// getReportObject().
QRadioButton* ReportDialog::radio(const QString& key) {
    auto* button = new QRadioButton(labels->getString(key));
    button->setObjectName(key);
    ActionCommand::connect(button, this);
    return button;
}

ReportDialog::ReportDialog(const QString& profileName, const QString& topicString, QWidget* owner, const QString& title)
    : BulkDialog(owner, title, "menu.report") {

    QGroupBox* typePane = titledGroup("pane.reporttype");
    auto* types = new QHBoxLayout(typePane);
    pdf_RB = radio("radio.pdf");
    rtf_RB = radio("radio.rtf");
    html_RB = radio("radio.html");
    auto* typeGroup = new QButtonGroup(this);
    for (QRadioButton* b : {pdf_RB, rtf_RB, html_RB}) {
        typeGroup->addButton(b);
        types->addWidget(b);
    }
    types->addStretch();
    // PDF has to stay the initial choice as long as defaultFileName() ends in .pdf, or type and
    // file name would disagree.
    pdf_RB->setChecked(true);

    const FileControls controls = buildFileControls("dialog.outputfilenametitle", 45);
    QGroupBox* filePane = controls.filePane;
    fileName = controls.fileName;
    fileName->setText(QStringLiteral("report.pdf"));

    QGroupBox* formatPane = titledGroup("pane.reportformat");
    auto* format = new QHBoxLayout(formatPane);
    QGroupBox* textPane = titledGroup("dialog.messagetext");
    auto* text = new QVBoxLayout(textPane);
    raw_RB = new QRadioButton(labels->getString("tp.tabs.rawdata"));
    raw_RB->setObjectName(QStringLiteral("tp.tabs.rawdata"));
    hexdata_RB = new QRadioButton(labels->getString("tp.tabs.hexdata"));
    hexdata_RB->setObjectName(QStringLiteral("tp.tabs.hexdata"));
    hexebcdic_RB = new QRadioButton(labels->getString("tp.tabs.ebcdicdata"));
    hexebcdic_RB->setObjectName(QStringLiteral("tp.tabs.ebcdicdata"));
    auto* dataGroup = new QButtonGroup(this);
    for (QRadioButton* b : {raw_RB, hexdata_RB, hexebcdic_RB}) {
        dataGroup->addButton(b);
        text->addWidget(b, 0, Qt::AlignLeading);
    }
    raw_RB->setChecked(true);
    includeMP = new QCheckBox(labels->getString("pane.includemp"));
    includeMP->setObjectName(QStringLiteral("pane.includemp"));
    format->addWidget(textPane);
    format->addWidget(includeMP, 0, Qt::AlignLeading | Qt::AlignTop);

    auto* grid = new QGridLayout(this);
    grid->addWidget(typePane, 0, 0, 1, 2);
    grid->addWidget(filePane, 1, 0, 1, 2);
    grid->addWidget(formatPane, 2, 0, 1, 2);
    grid->addWidget(controls.buttons, 3, 0, 1, 2);

    // The action depends on the widget the key arrives at: the file name field and Save both save,
    // Cancel cleans up, and Browse opens the chooser.
    installKeys([this](QObject* watched) {
        if (watched == files.cancelButton)
            dialogCleanUp();
        else if (watched == fileName || watched == files.saveButton)
            handleSaveButton();
        else if (watched == files.browseButton)
            handleBrowseButton();
    })->watch({fileName, files.browseButton, files.saveButton, files.cancelButton});

    fileName->setText(defaultFileName(GuiPreferences(UserPreferences::MAIN_CLASS).getLastReportDir(), profileName,
                                      topicString, QDateTime::currentDateTime()));
    finishLayout();
}

ReportDialog::~ReportDialog() = default;

// A slash in a name would read as a directory, so it becomes an underscore, as do spaces in the
// profile. Profile "My Broker/1" and topic "sport/news" give "My_Broker_1_sport_news_" plus time
// and ".pdf". The time is written with hyphens because Windows file names cannot hold colons.
QString ReportDialog::defaultFileName(const QString& dir, const QString& profileName, const QString& topicString,
                                      const QDateTime& now) {
    const QString p = StringUtils::replaceAll(StringUtils::replaceAll(profileName, " ", u'_'), "/", u'_');
    const QString t = StringUtils::replaceAll(topicString, "/", u'_');
    const QString name = p + "_" + t + "_" + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + ".pdf";
    // Only the bare name is converted; the directory is joined afterwards, so its separators stay
    // untouched.
    return pathInDir(dir, StringUtils::qNameToFileName(name));
}

QString ReportDialog::replaceExtension(const QString& path, const QString& extension) {
    const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot starts an extension only if it follows the last separator of either kind. In
    // "/a.b/report" the dot is at 2 and the slash at 4, so "rtf" is appended; "/a.b/x.pdf" becomes
    // "/a.b/x.rtf". Without dot and separator both are -1, and the extension is appended too.
    if (dot <= slash)
        return path + "." + extension;
    return path.left(dot) + "." + extension;
}

ReportObject ReportDialog::getReportObject() const {
    ReportObject ro;
    // PDF here, and raw below, are the fall-through cases, used when neither of the other two
    // buttons is checked.
    ro.docType = rtf_RB->isChecked()    ? TolvexConstants::DOC_TYPE_RTF
                 : html_RB->isChecked() ? TolvexConstants::DOC_TYPE_HTML
                                        : TolvexConstants::DOC_TYPE_PDF;
    ro.includeMP = includeMP->isChecked();
    ro.dataFromat = QChar(hexdata_RB->isChecked()     ? TolvexConstants::DATA_FORMAT_HEX
                          : hexebcdic_RB->isChecked() ? TolvexConstants::DATA_FORMAT_EBCDIC
                                                      : TolvexConstants::DATA_FORMAT_RAW);
    ro.outputFilename = fileName->text();
    return ro;
}

void ReportDialog::actionPerformed(const ActionEvent& event) {
    QObject* source = event.getSource();
    if (dispatchFileControls(source))
        return;
    if (source == pdf_RB)
        handleFileExtension(QStringLiteral("pdf"));
    else if (source == rtf_RB)
        handleFileExtension(QStringLiteral("rtf"));
    else if (source == html_RB)
        handleFileExtension(QStringLiteral("html"));
}

void ReportDialog::handleFileExtension(const QString& extension) {
    fileName->setText(replaceExtension(fileName->text(), extension));
}

void ReportDialog::handleSaveButton() {
    // The controls must still exist after this cleanup, because a receiver of COMMAND may call
    // getReportObject() while handling the event.
    dialogCleanUp();
    sendEvent(this, COMMAND);
}

void ReportDialog::handleBrowseButton() {
    openFileChooser(GuiPreferences(UserPreferences::MAIN_CLASS).getLastReportDir(), fileName->text(), {},
                    [this](const QString& path, const QString& dir) {
                        // The picked path replaces the whole field. The directory is remembered as
                        // the start for the next proposed name and the next chooser.
                        fileName->setText(path);
                        GuiPreferences(UserPreferences::MAIN_CLASS).setLastReportDir(dir);
                    });
}
