/*
 * Lets the user overtype the bytes of one message in a hex panel, then publish, print or copy
 * them. Menu items and toolbar buttons carry command strings that meet in actionPerformed, which
 * hands copy and find to the panel and deals with the rest itself. The opener calls setByteData
 * and then addDocksToCWArea, which creates the panel; from then on the panel holds the current
 * bytes and getByteData reads them from there.
 */
#include "dialogs/msgedit/HexEditDialog.h"

#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadText.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

HexEditDialog::HexEditDialog(QWidget* owner, const QString& title, LanguageBundle::Ptr bundle)
    : MessageDockingDialog(owner, title, std::move(bundle)) {
    Logger::log(MY_NAME, "<init>", QString());
    setWindowTitle(labels->getString("dialog.hexeditmessagetitle"));
    // The hex dump has a fixed width: the window may grow in height only.
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    // Left to right, the window opens 600 wide and 700 high and can widen to 640 at most; right to
    // left, the widths are 640 and 680.
    setMinimumSize(rtl ? MIN_WIDTH_RTL : MIN_WIDTH, MIN_HEIGHT);
    setMaximumWidth(rtl ? MAX_WIDTH_RTL : MAX_WIDTH);
    resize(rtl ? MIN_WIDTH_RTL : MIN_WIDTH, MIN_HEIGHT);
    buildMenuBar();
    buildToolBar();
    centreOnOwner(owner);
    setLayoutDirection(QLocale().textDirection());
}

HexEditDialog::~HexEditDialog() = default;

void HexEditDialog::buildMenuBar() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(labels->getString("menu.file"));
    // Starts disabled, as does its toolbar twin, and both are kept as members because EnableSaveQ
    // switches them on later.
    saveQItem = menuItem(file, labels->getString("menu.publishtotopic"), "images/16/savetotopic.png",
                         CmdsConstants::SaveQ, false);
    file->addAction(saveQItem);
    file->addSeparator();
    file->addAction(menuItem(file, labels->getString("menu.printmsg") + "...", "images/16/print.png",
                             CmdsConstants::Print, true, Qt::Key_P));
    file->addSeparator();
    file->addAction(
        menuItem(file, labels->getString("menu.close"), "images/16/exit.gif", CmdsConstants::CloseCmd, true));

    QMenu* edit = bar->addMenu(labels->getString("menu.edit"));
    edit->addAction(
        menuItem(edit, labels->getString("menu.copy"), "images/16/copy.png", CmdsConstants::Copy, true, Qt::Key_C));
    edit->addSeparator();
    edit->addAction(menuItem(edit, labels->getString("menu.find") + "...", "images/16/find.gif", CmdsConstants::Find,
                             true, Qt::Key_F));

    QMenu* help = bar->addMenu(labels->getString("menu.help"));
    help->addAction(helpItem(help));
    bar->setLayoutDirection(QLocale().textDirection());
}

// The buttons send the same commands as the menu items, so both ways end in the same branch of
// actionPerformed.
void HexEditDialog::buildToolBar() {
    saveQCButton = toolButton("menu.publishtotopic", "images/24/savetotopic.png", CmdsConstants::SaveQ, false);
    addToolbarSeparator();
    toolButton("menu.printmsg", "images/24/print.png", CmdsConstants::Print, true);
    addToolbarSeparator();
    copyMsgCButton = toolButton("menu.copymsg", "images/24/copy.png", CmdsConstants::Copy, true);
    addToolbarSeparator();
    findTextCButton = toolButton("menu.find", "images/24/find.png", CmdsConstants::Find, true);
    addToolbarSeparator();
    helpTextCButton = toolButton("menu.help", "images/24/help.png", CmdsConstants::Help, true);
}

void HexEditDialog::addDocksToCWArea() {
    // hep is null until this call, which is why getByteData and the copy and find commands test it
    // first.
    hep = new HexEditorPanel(this, this);
    // QByteArray is shared until written: the panel's edits never reach byteData or the opener's array.
    hep->setByteData(byteData, false);
    firstDock = createAndAddDock(labels->getString("tp.tabs.hexdata"), "binary.png", hep);
    firstDock->toFront();
    setLayoutDirection(QLocale().textDirection());
}

// Before the docks are placed there is no panel, and the bytes given to setByteData are the
// answer.
QByteArray HexEditDialog::getByteData() const {
    return hep ? hep->getByteData() : byteData;
}

// Null before the first print and again once the text area has been destroyed.
SimplePrintableJTextArea* HexEditDialog::getPrintable() const {
    return printable_.data();
}

void HexEditDialog::handlePrint() {
    // The text is taken now, so bytes changed while the job prints do not reach the printout.
    delete printable_.data();
    // Deleting the previous area has already set the guarded pointer to null. The new one is a
    // child of the dialog, so it is destroyed with it at the latest.
    printable_ = new SimplePrintableJTextArea(PayloadText::toText(getByteData()), this);
    // The area serves only as the source of the print job and is not meant to appear in the
    // dialog.
    printable_->hide();
    printable_->print(QStringLiteral("MQ Message"));
}

void HexEditDialog::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "HexEditDialog: actionCmd=" + command);
    try {
        if (command == QLatin1String(CmdsConstants::CloseCmd)) {
            dialogCleanUp();
        } else if (command == QLatin1String(CmdsConstants::Copy) || command == QLatin1String(CmdsConstants::Find)) {
            // The event is passed on unchanged, so the panel sees the same command string.
            if (hep)
                hep->actionPerformed(event);
        } else if (command == QLatin1String(CmdsConstants::SaveQ)) {
            complete();
        } else if (command == QLatin1String(CmdsConstants::EnableSaveQ)) {
            // The menu item and the button change together. Nothing in this class disables them
            // again, so typing the old byte back leaves publishing enabled.
            saveQCButton->setEnabled(true);
            saveQItem->setEnabled(true);
        } else if (command == QLatin1String(CmdsConstants::Print)) {
            handlePrint();
        } else if (command == QLatin1String(CmdsConstants::Help)) {
            openUserGuide();
        }
    } catch (const std::exception& e) {
        // Qt does not support exceptions that leave an event handler, so they end here as a
        // message. Only types derived from std::exception are caught.
        showCommandError(MY_NAME, e);
    }
}
