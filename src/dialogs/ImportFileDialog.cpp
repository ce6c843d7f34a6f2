/*
 * Builds a docked dialog that collects how imported files are cut into messages and which header
 * flags those messages get, then tells a listener when the user publishes. The constructor creates
 * the widgets; addDocksToCWArea and setMPData are separate steps for the opener, which place the
 * header pane and fill it. Commands and the three handling radio buttons end in actionPerformed,
 * which switches the delimiter fields or runs the command. The choices are not copied into fields
 * as they change: getImportFileOptions, delimiterError and getMPData read the widgets at the time
 * of the call.
 */
#include "dialogs/ImportFileDialog.h"

#include "dialogs/BulkDialog.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "utils/gui/components/MyJComboBox.h"

#include "images/Anchor.h"
#include "objects/TolvexConstants.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/dockingframes/SingleDock.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Turns spaced hex such as "0D 0A" into "0D0A" by dropping each run of whitespace. The pattern is
// static, so it is compiled once and not on each call.
QString withoutBlanks(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).remove(blanks);
}

} // namespace

// The profile may be null, in which case the header pane gets an empty time zone. The parameter
// has been moved from by the time the body runs, so the body must read the member bpo. The options
// pane is docked here, in the lower 70 of 100 grid units, while the header pane is only created
// and waits for addDocksToCWArea.
ImportFileDialog::ImportFileDialog(std::shared_ptr<BrokerProfileObject> profile, QWidget* owner, const QString& title)
    : DockingDialogFrame(owner, title), bpo(std::move(profile)), labels(LanguageBundle::load(LanguageBundle::MAIN)),
      header_(QString()) {
    setDeleteOnCleanUp();
    setWindowTitle(title.isEmpty() ? labels->getString("menu.importfile") : title);
    resize(MIN_WIDTH, MIN_HEIGHT);
    buildMenuBar();
    // The header pane of the message dialogs, with only the choices an import takes.
    emdp = new MessageHeaderPanel(false, bpo ? bpo->timeZone : QString(), labels, nullptr);

    saveQCButton = new MyCButton(labels->getString("menu.publishtotopic"), Anchor::getIcon("images/24/savetotopic.png"),
                                 CmdsConstants::SaveQ, true, this);
    saveQCButton->setObjectName(QStringLiteral("SaveQ"));
    helpTextCButton = new MyCButton(labels->getString("menu.help"), Anchor::getIcon("images/24/help-24.png"),
                                    CmdsConstants::Help, true, this);
    addToolbarButton(saveQCButton);
    addToolbarSeparator();
    addToolbarButton(helpTextCButton);

    importDock = new SingleDock("importFile", labels->getString("menu.importfile"), QIcon(), buildOptionsPane());
    DockTabColors::apply(*importDock, QColor(TolvexConstants::TAB_COLOR));
    importDock->setLocked();
    DockGrid grid;
    grid.add(0, 0, 100, 30, getWorkingArea());
    grid.add(0, 30, 100, 70, importDock);
    deployGrid(grid);
    setLayoutDirection(QLocale().textDirection());
    centreOnOwner(owner);
}

ImportFileDialog::~ImportFileDialog() = default;

void ImportFileDialog::buildMenuBar() {
    // Each entry carries its command string and reports to this dialog, so actionPerformed can
    // tell entries apart without keeping pointers to them. The label is escaped because Qt reads
    // "&" in menu text as a mnemonic marker. The action is returned so that a caller can add to
    // it, as Help does with its F1 shortcut.
    auto item = [this](QMenu* menu, const QString& text, const QString& icon, const QString& command) {
        QAction* action = menu->addAction(Anchor::getIcon(icon), ActionCommand::escapeMnemonics(text));
        ActionCommand::set(action, command);
        ActionCommand::connect(action, this);
        return action;
    };
    QMenu* file = menuBar()->addMenu(labels->getString("menu.file"));
    item(file, labels->getString("menu.publishtotopic"), "images/16/savetotopic.png", CmdsConstants::SaveQ);
    file->addSeparator();
    item(file, labels->getString("menu.close"), "images/16/exit.gif", CmdsConstants::CloseCmd);
    QMenu* help = menuBar()->addMenu(labels->getString("menu.help"));
    item(help, labels->getString("menu.help") + "...", "images/16/help-16.png", CmdsConstants::Help)
        ->setShortcut(QKeySequence(Qt::Key_F1));
}

QComboBox* ImportFileDialog::getQoSBox() const {
    return emdp->qosBox();
}

QComboBox* ImportFileDialog::getRetainedBox() const {
    return emdp->retainedBox();
}

QComboBox* ImportFileDialog::getMutableBox() const {
    return emdp->mutableBox();
}

// Runs once, from the constructor, and sets the radio button, delimiter and check box fields that
// the other methods use without a null check.
QWidget* ImportFileDialog::buildOptionsPane() {
    auto* pane = new QGroupBox(" " + labels->getString("dialog.fileoptions") + " ");
    auto* grid = new QGridLayout(pane);
    // Plain text is forced because a QLabel otherwise guesses the format and could render a
    // translated label as markup.
    auto* from = new QLabel(labels->getLabel("dialog.asuniquemessagefrom"));
    from->setTextFormat(Qt::PlainText);
    oneFileOneMsg_RB = new QRadioButton(labels->getString("radio.eachfile"));
    oneFileOneMsg_RB->setObjectName(QStringLiteral("radio.eachfile"));
    oneLineOneMsg_RB = new QRadioButton(labels->getString("radio.everylineeachfile"));
    oneLineOneMsg_RB->setObjectName(QStringLiteral("radio.everylineeachfile"));
    delimitedFile_RB = new QRadioButton(labels->getString("radio.delimiterfile"));
    delimitedFile_RB->setObjectName(QStringLiteral("radio.delimiterfile"));
    // A button group lets one member be checked at a time, so the handling choice and the
    // delimiter type below each need a group of their own.
    auto* handling = new QButtonGroup(pane);
    // These three report to actionPerformed because they switch the delimiter fields on or off.
    // The ASCII and hex buttons change nothing else on screen, so they are just read when the
    // options are asked for.
    for (QRadioButton* b : {oneFileOneMsg_RB, oneLineOneMsg_RB, delimitedFile_RB}) {
        handling->addButton(b);
        ActionCommand::connect(b, this);
    }
    oneFileOneMsg_RB->setChecked(true);

    auto* typePane = new QGroupBox(" " + labels->getString("dialog.delimitertype") + " ");
    auto* types = new QVBoxLayout(typePane);
    delimitedAscii_RB = new QRadioButton(labels->getString("radio.delimiterascii"));
    delimitedAscii_RB->setObjectName(QStringLiteral("radio.delimiterascii"));
    delimitedHex_RB = new QRadioButton(labels->getString("radio.delimiterhex"));
    delimitedHex_RB->setObjectName(QStringLiteral("radio.delimiterhex"));
    auto* typeGroup = new QButtonGroup(pane);
    typeGroup->addButton(delimitedAscii_RB);
    typeGroup->addButton(delimitedHex_RB);
    types->addWidget(delimitedAscii_RB);
    types->addWidget(delimitedHex_RB);
    delimitedAscii_RB->setChecked(true);

    auto* delimiterLabel = new QLabel(labels->getLabel("dialog.delimiter"));
    delimiterLabel->setTextFormat(Qt::PlainText);
    delimitedValue = new QLineEdit;
    delimitedValue->setObjectName(QStringLiteral("dialog.delimiter"));
    BulkDialog::setColumns(delimitedValue, 30);
    includeDelimiter = new QCheckBox(labels->getString("dialog.includedelimiter"));
    includeDelimiter->setObjectName(QStringLiteral("dialog.includedelimiter"));

    grid->addWidget(from, 0, 0, 1, 3);
    grid->addWidget(oneFileOneMsg_RB, 1, 0, 1, 2);
    grid->addWidget(oneLineOneMsg_RB, 2, 0, 1, 2);
    grid->addWidget(delimitedFile_RB, 3, 0, 1, 2);
    grid->addWidget(typePane, 4, 0, 1, 4);
    grid->addWidget(delimiterLabel, 5, 0);
    grid->addWidget(delimitedValue, 5, 1, 1, 2);
    grid->addWidget(includeDelimiter, 6, 0, 1, 3);
    // Row 7 is empty and takes the spare height, which keeps rows 0 to 6 together at the top.
    // Column 3, reached only by the type box, takes the spare width.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(3, 1);
    // Matches the preselected "each file" button. It has to follow the creation of the four
    // delimiter widgets, since enableDelimiter uses their pointers directly.
    enableDelimiter(false);
    return pane;
}

void ImportFileDialog::addDocksToCWArea() {
    mqmdDock = createAndAddDock(labels->getString("dialog.messageheader"), "properties.gif", emdp);
    mqmdDock->toFront();
    setLayoutDirection(QLocale().textDirection());
}

// The whole header is kept as well as shown, because getMPData uses it as the base for its result.
void ImportFileDialog::setMPData(const MessageHeaderAndPropertyOnly& header) {
    header_ = header;
    emdp->setMHData(header);
}

// Starts from the header given to setMPData and overwrites just QoS, retained and mutable with the
// pane's values, so whatever else that header held is returned as it came in.
MessageHeaderAndPropertyOnly ImportFileDialog::getMPData() const {
    MessageHeaderAndPropertyOnly header = header_;
    const MessageHeaderAndPropertyOnly chosen = emdp->getMHData();
    header.setQoS(chosen.getQoS());
    header.setRetained(chosen.isRetained());
    header.setMutable(chosen.isMutable());
    return header;
}

// Disabling leaves the typed delimiter and the ticks in place, so they are back when the user
// returns to the delimiter choice. The list type is spelled out because the widgets have different
// classes.
void ImportFileDialog::enableDelimiter(bool on) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{delimitedAscii_RB, delimitedHex_RB, delimitedValue, includeDelimiter})
        w->setEnabled(on);
}

// The first two modes return without looking at the delimiter fields. In delimiter mode the text
// is not checked here: hex "0D0" would be returned as it is, so delimiterError has to be asked
// first, as publish does.
ImportFileOptions ImportFileDialog::getImportFileOptions() const {
    if (oneFileOneMsg_RB->isChecked())
        return ImportFileOptions(QChar(ImportFileOptions::EACH_FILE));
    if (oneLineOneMsg_RB->isChecked())
        return ImportFileOptions(QChar(ImportFileOptions::EVERY_LINE));
    const QString typed = delimitedValue->text();
    const bool ascii = delimitedAscii_RB->isChecked();
    // Hex digit pairs may be spaced ("0D 0A"); a delimiter of blanks or tabs alone is kept as typed.
    QString value = ascii ? typed.trimmed() : withoutBlanks(typed);
    // ASCII " ; " becomes ";", but two blanks trim to nothing and are therefore taken back from
    // the typed text. Hex gets no such fallback.
    if (ascii && value.isEmpty())
        value = typed;
    return ImportFileOptions(QChar(ImportFileOptions::DELIMITED_FILE), ascii, value, includeDelimiter->isChecked());
}

// An empty result means the import can go ahead, which is so at once for the two modes without a
// delimiter.
QString ImportFileDialog::delimiterError() const {
    if (!delimitedFile_RB->isChecked())
        return {};
    // The text is tested untrimmed, so a delimiter made of blanks counts as typed. It passes as
    // ASCII and fails as hex, where the pattern wants at least one digit pair.
    const QString typed = delimitedValue->text();
    if (typed.isEmpty())
        return labels->getString("popup.import.nodelimiter");
    if (delimitedAscii_RB->isChecked())
        return {};
    // Blanks may part whole pairs only: "0 D0A" is a typing slip, not 0D 0A.
    static const QRegularExpression hexPairs(
        QStringLiteral("^\\s*(?:[0-9A-Fa-f]{2})+(?:\\s+(?:[0-9A-Fa-f]{2})+)*\\s*$"));
    // "0D0A 1B" matches as two pairs, a gap and one pair; "0D0" fails because its last digit has
    // no partner.
    if (!hexPairs.match(typed).hasMatch())
        return labels->format("popup.import.invalidhex", {typed.trimmed()});
    return {};
}

// The handling buttons are recognised by their address before the command string is looked at.
// Exceptions are caught here because Qt does not support them passing through its event loop.
void ImportFileDialog::actionPerformed(const ActionEvent& event) {
    try {
        QObject* source = event.getSource();
        if (source == oneFileOneMsg_RB || source == oneLineOneMsg_RB) {
            enableDelimiter(false);
            return;
        }
        if (source == delimitedFile_RB) {
            enableDelimiter(true);
            return;
        }
        const QString command = event.getActionCommand();
        if (command == QLatin1String(CmdsConstants::Cancel) || command == QLatin1String(CmdsConstants::CloseCmd))
            dialogCleanUp();
        else if (command == QLatin1String(CmdsConstants::SaveQ))
            publish();
        else if (command == QLatin1String(CmdsConstants::Help))
            AccessOther::openFile(SystemProperties::getProperty(UtilsConstants::BRANTWICK_USER_GUIDE));
        else
            Logger::log(MY_NAME, "actionPerformed",
                        "source=" + (source ? source->objectName() : QString()) + " : actionCmd=" + command);
    } catch (const std::exception& e) {
        Logger::log(MY_NAME, "actionPerformed", QString("Error: ") + e.what());
        showError(QString::fromUtf8(e.what()));
    }
}

void ImportFileDialog::showError(const QString& text) {
    ShowMessageDialog(this, text, labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
}

void ImportFileDialog::publish() {
    // A split without a usable delimiter would publish nonsense: say so and stay open.
    const QString error = delimiterError();
    // Returning before the clean-up keeps the dialog and the user's input as they are for a
    // correction.
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    // The listener is called after the clean-up and receives this dialog as the source to read the
    // choices from, so the clean-up must not destroy the object at once. Without a listener the
    // dialog just closes.
    dialogCleanUp();
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QString::fromLatin1(COMMAND)));
}

// Enforces the minimum size by growing the dialog again: 500 x 700 becomes 600 x 700. The resize
// can trigger this handler once more, but both sides then meet the minimum and it stops.
void ImportFileDialog::resizeEvent(QResizeEvent* event) {
    DockingDialogFrame::resizeEvent(event);
    const QSize size = event->size();
    if (size.width() < MIN_WIDTH || size.height() < MIN_HEIGHT)
        resize(qMax(size.width(), MIN_WIDTH), qMax(size.height(), MIN_HEIGHT));
}
