#include "dialogs/msgedit/HexEditDialog.h"

#include "images/Anchor.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

HexEditDialog::HexEditDialog(QWidget* owner, const QString& title, LanguageBundle::Ptr bundle)
    : DockingDialogFrame(owner, title), labels(bundle ? std::move(bundle) : LanguageBundle::load(LanguageBundle::MAIN)) {
    Logger::log(MY_NAME, "<init>", QString());
    setWindowTitle(labels->getString("dialog.hexeditmessagetitle"));
    // The hex dump has a fixed width: the window may grow in height only.
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    setMinimumSize(rtl ? MIN_WIDTH_RTL : MIN_WIDTH, MIN_HEIGHT);
    setMaximumWidth(rtl ? MAX_WIDTH_RTL : MAX_WIDTH);
    resize(rtl ? MIN_WIDTH_RTL : MIN_WIDTH, MIN_HEIGHT);
    buildMenuBar();
    buildToolBar();
    if (owner) {
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
    setLayoutDirection(QLocale().textDirection());
}

HexEditDialog::~HexEditDialog() = default;

QAction* HexEditDialog::item(QObject* parent, const QString& text, const QString& icon, const QString& command,
                             bool enabled, int accelerator) {
    return MyMenuItem::createMenuItemWithIcon(text, icon, this, command, 0, accelerator, enabled, parent);
}

void HexEditDialog::buildMenuBar() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(labels->getString("menu.file"));
    saveQItem = item(file, labels->getString("menu.publishtotopic"), "images/16/savetotopic.png", "SaveQ", false);
    file->addAction(saveQItem);
    file->addSeparator();
    file->addAction(item(file, labels->getString("menu.printmsg") + "...", "images/16/print.png", "Print", true,
                         Qt::Key_P));
    file->addSeparator();
    file->addAction(item(file, labels->getString("menu.close"), "images/16/exit.gif", "CloseCmd", true));

    QMenu* edit = bar->addMenu(labels->getString("menu.edit"));
    edit->addAction(item(edit, labels->getString("menu.copy"), "images/16/copy.png", "Copy", true, Qt::Key_C));
    edit->addSeparator();
    edit->addAction(item(edit, labels->getString("menu.find") + "...", "images/16/find.gif", "Find", true, Qt::Key_F));

    QMenu* help = bar->addMenu(labels->getString("menu.help"));
    QAction* helpItem = item(help, labels->getString("menu.help") + "...", "images/16/help.gif", "Help", true);
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    help->addAction(helpItem);
    bar->setLayoutDirection(QLocale().textDirection());
}

MyCButton* HexEditDialog::toolButton(const char* key, const QString& icon, const QString& command, bool enabled) {
    auto* button = new MyCButton(labels->getString(key), Anchor::getIcon(icon), command, enabled, this);
    addToolbarButton(button);
    return button;
}

void HexEditDialog::buildToolBar() {
    saveQCButton = toolButton("menu.publishtotopic", "images/24/savetotopic.png", "SaveQ", false);
    addToolbarSeparator();
    toolButton("menu.printmsg", "images/24/print.png", "Print", true);
    addToolbarSeparator();
    copyMsgCButton = toolButton("menu.copymsg", "images/24/copy.png", "Copy", true);
    addToolbarSeparator();
    findTextCButton = toolButton("menu.find", "images/24/find.png", "Find", true);
    addToolbarSeparator();
    helpTextCButton = toolButton("menu.help", "images/24/help.png", "Help", true);
}

void HexEditDialog::addDocksToCWArea() {
    hep = new HexEditorPanel(this, this);
    // QByteArray is shared until written: the panel's edits never reach byteData or the opener's array.
    hep->setByteData(byteData, false);
    firstDock = createAndAddDock(labels->getString("tp.tabs.hexdata"), "binary.png", hep);
    firstDock->toFront();
    setLayoutDirection(QLocale().textDirection());
}

QByteArray HexEditDialog::getByteData() const {
    return hep ? hep->getByteData() : byteData;
}

SimplePrintableJTextArea* HexEditDialog::getPrintable() const {
    return printable_.data();
}

void HexEditDialog::handlePrint() {
    // The text is taken now, so bytes changed while the job prints do not reach the printout.
    delete printable_.data();
    printable_ = new SimplePrintableJTextArea(PayloadText::toText(getByteData()), this);
    printable_->hide();
    printable_->print(QStringLiteral("MQ Message"));
}

void HexEditDialog::publish() {
    dialogCleanUp();
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QString::fromLatin1(COMMAND)));
}

void HexEditDialog::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "HexEditDialog: actionCmd=" + command);
    try {
        if (command == u"CloseCmd") {
            dialogCleanUp();
        } else if (command == u"Copy" || command == u"Find") {
            if (hep)
                hep->actionPerformed(event);
        } else if (command == u"SaveQ") {
            publish();
        } else if (command == u"EnableSaveQ") {
            saveQCButton->setEnabled(true);
            saveQItem->setEnabled(true);
        } else if (command == u"Print") {
            handlePrint();
        } else if (command == u"Help") {
            AccessOther::openFile(SystemProperties::getProperty(UtilsConstants::BRANTWICK_USER_GUIDE));
        }
    } catch (const std::exception& e) {
        Logger::log(MY_NAME, "actionPerformed", "Error: " + QString::fromUtf8(e.what()));
        ShowMessageDialog(this, QString::fromUtf8(e.what()), labels->getString("popup.error"),
                          StandardBoxes::ERROR_MESSAGE, nullptr);
    }
}

void HexEditDialog::dialogCleanUp() {
    if (ended_)
        return;
    ended_ = true;
    DockingDialogFrame::dialogCleanUp();
    deleteLater();
}
