/*
 * Builds toolbar buttons and menu items that report their command to the dialog itself, and gives
 * derived dialogs a common way to finish and to report failures. The command doubles as the object
 * name, so a control can be found by it. A missing bundle is replaced by the main one before any
 * text is looked up.
 */
#include "dialogs/msgedit/MessageDockingDialog.h"

#include "images/Anchor.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAction>

MessageDockingDialog::MessageDockingDialog(QWidget* owner, const QString& title, LanguageBundle::Ptr bundle)
    : DockingDialogFrame(owner, title),
      labels(bundle ? std::move(bundle) : LanguageBundle::load(LanguageBundle::MAIN)) {
    setDeleteOnCleanUp();
}

MyCButton* MessageDockingDialog::toolButton(const char* key, const QString& icon, const QString& command,
                                            bool enabled) {
    auto* button = new MyCButton(labels->getString(key), Anchor::getIcon(icon), command, enabled, this);
    button->setObjectName(command);
    addToolbarButton(button);
    return button;
}

QAction* MessageDockingDialog::menuItem(QObject* parent, const QString& text, const QString& icon,
                                        const QString& command, bool enabled, int accelerator) {
    QAction* item = MyMenuItem::createMenuItemWithIcon(text, icon, this, command, 0, accelerator, enabled, parent);
    item->setObjectName(command);
    return item;
}

QAction* MessageDockingDialog::helpItem(QObject* parent) {
    QAction* help =
        menuItem(parent, labels->getString("menu.help") + "...", "images/16/help.gif", CmdsConstants::Help, true);
    // Set directly because the accelerator argument of menuItem() would add the platform's menu
    // modifier to the key.
    help->setShortcut(QKeySequence(Qt::Key_F1));
    return help;
}

void MessageDockingDialog::complete() {
    // Clean-up comes first, so the dialog has ended before the listener acts on the event. The
    // listener field and the event source are used afterwards, so clean-up must leave the object
    // alive until this call returns.
    dialogCleanUp();
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QString::fromLatin1(COMMAND)));
}

void MessageDockingDialog::openUserGuide() {
    AccessOther::openFile(SystemProperties::getProperty(UtilsConstants::BRANTWICK_USER_GUIDE));
}

void MessageDockingDialog::showCommandError(const char* className, const std::exception& e) {
    Logger::log(className, "actionPerformed", "Error: " + QString::fromUtf8(e.what()));
    ShowMessageDialog(this, QString::fromUtf8(e.what()), labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE,
                      nullptr);
}
