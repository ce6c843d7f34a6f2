// The main window's menu bar, toolbar and the enabled state of its commands.
#include "app/MainTableFrame.h"

#include "app/TopicViewPanel.h"
#include "filetools/handlers/CreateToolsMenu.h"
#include "filetools/handlers/ToolLauncher.h"
#include "handlers/MenuIcons.h"
#include "images/Anchor.h"
#include "objects/TolvexConstants.h"
#include "tools/utils/CreateMQTTToolsMenu.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJCheckBoxMenuItem.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dockingframes/DF_TB_Utils.h"
#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockToolbarItem.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/dockingframes/SingleDock.h"
#include "utils/gui/lang/MyJMenuLanguage.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>

namespace {

// What disableButtonsAndItems turns off: everything that needs an open topic.
const QStringList& topicAndMessageCommands() {
    // Built on the first call and returned by reference afterwards. A command that is created
    // disabled in a menu or on the toolbar has to be listed here too, or enableButtonsAndItems
    // would leave it off with a topic open.
    static const QStringList commands = {CmdsConstants::CloseTopic,
                                         MainTableFrame::CloseAllTopicCmd,
                                         MainTableFrame::BackupCmd,
                                         MainTableFrame::RestoreCmd,
                                         TolvexConstants::DiscoverTopicsCmd,
                                         TolvexConstants::OrganizeDiscoveredTopicsCmd,
                                         CmdsConstants::CompareMsgToFile,
                                         CmdsConstants::Print,
                                         CmdsConstants::Report,
                                         MainTableFrame::ExportMsgCmd,
                                         CmdsConstants::CopyMsg,
                                         CmdsConstants::EditMsg,
                                         CmdsConstants::EditXmlMsg,
                                         CmdsConstants::EditHexMsg,
                                         CmdsConstants::Find,
                                         CmdsConstants::FindNext,
                                         CmdsConstants::FollowTable,
                                         CmdsConstants::SelectAll,
                                         CmdsConstants::UnselectAll,
                                         MainTableFrame::AddFavoriteCmd,
                                         CmdsConstants::CutMsg,
                                         CmdsConstants::PasteMsg,
                                         MainTableFrame::ImportMsgCmd,
                                         CmdsConstants::InsertMsg,
                                         CmdsConstants::DuplicateMsg,
                                         CmdsConstants::ForwardMsg,
                                         CmdsConstants::DeleteMsg};
    return commands;
}

// The six commands that act on topics as a whole. They also stand in the list above, so
// topicButtonsAndItems can switch them alone and leave the message commands as they are.
const QStringList& topicCommands() {
    static const QStringList commands = {
        CmdsConstants::CloseTopic,  MainTableFrame::CloseAllTopicCmd,   MainTableFrame::BackupCmd,
        MainTableFrame::RestoreCmd, TolvexConstants::DiscoverTopicsCmd, TolvexConstants::OrganizeDiscoveredTopicsCmd};
    return commands;
}

} // namespace

// A command named in this list stays disabled whatever the callers ask: item and addToolBar check
// it at creation, and setCommandsEnabled checks it on each later change. The list is empty, so it
// holds no command back.
const QStringList& MainTableFrame::unavailableCommands() {
    static const QStringList commands;
    return commands;
}

// Makes one menu entry and registers it under its command in commandItems_, which is how
// setCommandsEnabled and actionFor find it later. With dots set, "..." follows the translated
// text, so "Find" becomes "Find...". The enabled flag is only the starting state.
QAction* MainTableFrame::item(QMenu* menu, const char* key, bool dots, const QString& icon, const QString& command,
                              int acceleratorKey, bool enabled) {
    const QString label = labels->getString(key) + (dots ? "..." : "");
    QAction* action = MyMenuItem::createMenuItem(label, this, command, 0, acceleratorKey,
                                                 enabled && !unavailableCommands().contains(command), menu);
    MenuIcons::setLater(action, icon);
    menu->addAction(action);
    commandItems_.insert(command, action);
    return action;
}

void MainTableFrame::buildMenuBar() {
    QMenuBar* bar = new QMenuBar(this);
    // Has to come before the menus are built, since the entries register themselves while they are
    // made. Entries kept from a previous bar would point to actions that are deleted with it once
    // setMenuBar puts the new bar in its place.
    commandItems_.clear();
    // addMenu does not own a menu: the bar becomes its parent, so a rebuilt bar takes its menus along.
    const auto adopt = [bar](QMenu* menu) {
        // The one-argument setParent would reset the window flags and turn the menu into a plain
        // child widget inside the bar; passing its own flags keeps it a popup.
        menu->setParent(bar, menu->windowFlags());
        bar->addMenu(menu);
    };
    adopt(fileMenu());
    adopt(topicMenu());
    adopt(messageMenu());
    adopt(viewMenu());
    adopt(favoritesMenuBuild());
    auto* mqttTools = new QMenu(labels->getString("menu.mqtttools"), bar);
    CreateMQTTToolsMenu(labels).createIt(mqttTools, this);
    bar->addMenu(mqttTools);
    auto* tools = new QMenu(labels->getString("menu.tools"), bar);
    CreateToolsMenu().createIt(tools, this);
    bar->addMenu(tools);
    adopt(helpMenu());
    // Runs after the last menu is added, so the two tools menus filled by other classes are
    // covered as well. The bar holds nothing but menus, so menu() is not null here.
    for (QAction* menu : bar->actions())
        MenuIcons::loadOnShow(menu->menu());
    bar->setLayoutDirection(layoutDirection());
    setMenuBar(bar);
}

QMenu* MainTableFrame::fileMenu() {
    auto* menu = new QMenu(labels->getString("menu.file"));
    // Read once per build: the three broker entries are enabled only while the preference shows
    // the broker dock. They are in neither command list above, so opening or closing a topic does
    // not change them.
    const bool brokerDock = uP.isShowBrkr();
    item(menu, "menu.addgroup", true, "images/16/application-cascade.png", CmdsConstants::AddGroup, 0, brokerDock);
    menu->addSeparator();
    item(menu, "menu.addbrkr", true, "images/16/chart-organisation-add.png", CmdsConstants::AddQMgr, 0, brokerDock);
    menu->addSeparator();
    item(menu, "menu.refreshbrkrdock", false, "images/16/synchronize.png", CmdsConstants::RebuildBrkrDock, 0,
         brokerDock);
    menu->addSeparator();
    item(menu, "menu.preferences", true, "images/16/preferences.png", CmdsConstants::Preferences, 0, true);
    // On macOS the application menu already offers Quit, so Exit is left out, together with the
    // separator that would otherwise end the menu.
    if (!isMac) {
        menu->addSeparator();
        item(menu, "menu.exit", false, "images/16/exit.gif", CmdsConstants::Exit, 0, true);
    }
    return menu;
}

QMenu* MainTableFrame::topicMenu() {
    auto* menu = new QMenu(labels->getString("menu.topic"));
    item(menu, "menu.opentopic", true, "images/16/opentopic.png", CmdsConstants::OpenTopic, Qt::Key_O, true);
    item(menu, "menu.closetopic", false, "images/16/closetopic.png", CmdsConstants::CloseTopic, 0, false);
    item(menu, "menu.closealltopics", false, QString(), MainTableFrame::CloseAllTopicCmd, 0, false);
    menu->addSeparator();
    item(menu, "menu.backuptopic", true, "images/16/backuptopic.png", MainTableFrame::BackupCmd, 0, false);
    item(menu, "menu.restoretopic", true, "images/16/restoretopic.png", MainTableFrame::RestoreCmd, 0, false);
    menu->addSeparator();
    item(menu, "menu.discovertopics", true, "images/16/discover_green.png", TolvexConstants::DiscoverTopicsCmd, 0,
         false);
    item(menu, "menu.organizediscoveredtopics", true, "images/16/organizetopics.png",
         TolvexConstants::OrganizeDiscoveredTopicsCmd, 0, false);
    return menu;
}

// Everything here starts disabled and waits for enableButtonsAndItems, except the user formats
// entry: it is not in topicAndMessageCommands, so it stays usable with no topic open.
QMenu* MainTableFrame::messageMenu() {
    auto* menu = new QMenu(labels->getString("menu.message"));
    item(menu, "menu.cutmsg", false, "images/16/cut.png", CmdsConstants::CutMsg, Qt::Key_X, false);
    item(menu, "menu.copymsg", false, "images/16/copy.png", CmdsConstants::CopyMsg, Qt::Key_C, false);
    item(menu, "menu.pastemsg", false, "images/16/paste.png", CmdsConstants::PasteMsg, Qt::Key_V, false);
    menu->addSeparator();
    item(menu, "menu.editmsg", true, "images/16/edit.png", CmdsConstants::EditMsg, Qt::Key_E, false);
    item(menu, "menu.editmsgxml", true, "images/16/xmleditor.gif", CmdsConstants::EditXmlMsg, 0, false);
    item(menu, "menu.editmsghex", true, QString(), CmdsConstants::EditHexMsg, 0, false);
    menu->addSeparator();
    item(menu, "menu.insertmsg", true, "images/16/insert.png", CmdsConstants::InsertMsg, Qt::Key_I, false);
    item(menu, "menu.duplicatemsg", false, "images/16/copy.png", CmdsConstants::DuplicateMsg, 0, false);
    item(menu, "menu.forwardmsg", true, "images/16/forwardmsg.png", CmdsConstants::ForwardMsg, Qt::Key_W, false);
    item(menu, "menu.deletemsg", true, "images/16/deletemsg.png", CmdsConstants::DeleteMsg, Qt::Key_D, false);
    item(menu, "menu.msgtofile", false, "images/16/comparemsg.gif", CmdsConstants::CompareMsgToFile, 0, false);
    item(menu, "menu.printmsg", true, "images/16/print.png", CmdsConstants::Print, Qt::Key_P, false);
    item(menu, "menu.report", true, "images/16/pdf.gif", CmdsConstants::Report, 0, false);
    menu->addSeparator();
    item(menu, "menu.importfile", true, "images/16/loadfromdisk.png", MainTableFrame::ImportMsgCmd, 0, false);
    item(menu, "menu.exportmsg", true, "images/16/savetodisk.png", MainTableFrame::ExportMsgCmd, 0, false);
    menu->addSeparator();
    item(menu, "menu.find", true, "images/16/find.gif", CmdsConstants::Find, Qt::Key_F, false);
    item(menu, "menu.findnext", true, "images/16/findnext.gif", CmdsConstants::FindNext, Qt::Key_G, false);
    menu->addSeparator();
    item(menu, "menu.userformats", false, "images/16/format-list-unordered.png", CmdsConstants::UserFormats, 0, true);
    return menu;
}

QMenu* MainTableFrame::viewMenu() {
    auto* menu = new QMenu(labels->getString("menu.view"));
    auto* languages = new MyJMenuLanguage(this, UserPreferences::MAIN_CLASS, menu);
    // The callback holds the window through a QPointer, so a call after the window is destroyed
    // does nothing; answered is then not called at all.
    languages->setConfirm([frame = QPointer<MainTableFrame>(this)](std::function<void(bool)> answered) {
        if (frame)
            frame->askBeforeLanguageRebuild(std::move(answered));
    });
    languages->addMenuLanguageItems(menu);
    menu->addSeparator();
    // Made directly rather than through item because it carries a tick. enableButtonsAndItems sets
    // that tick through followTableItem, so the menus must exist before a topic view becomes
    // current.
    followTableItem = new MyJCheckBoxMenuItem(labels->getString("menu.follownewmsg"), this, CmdsConstants::FollowTable,
                                              0, 0, false, false, menu);
    menu->addAction(followTableItem);
    // Registered by hand, as item would have done; without this the entry would stay disabled when
    // a topic opens.
    commandItems_.insert(CmdsConstants::FollowTable, followTableItem);
    menu->addSeparator();
    item(menu, "menu.resetgui", false, QString(), CmdsConstants::ResetView, 0, true);
    menu->addSeparator();
    item(menu, "menu.selectall", false, "images/16/select_all.gif", CmdsConstants::SelectAll, Qt::Key_A, false);
    item(menu, "menu.unselectall", false, "images/16/unselect_all.gif", CmdsConstants::UnselectAll, Qt::Key_U, false);
    return menu;
}

QMenu* MainTableFrame::favoritesMenuBuild() {
    favoritesMenu = new QMenu(labels->getString("menu.favorites"));
    favoritesMenu->setObjectName(QStringLiteral("menu.favorites"));
    addFixedFavoriteItems();
    addStoredFavorites();
    return favoritesMenu;
}

QMenu* MainTableFrame::helpMenu() {
    auto* menu = new QMenu(labels->getString("menu.help"));
    QAction* help = item(menu, "menu.help", true, "images/16/help-16.png", CmdsConstants::Help, 0, true);
    // Set directly on the action, with 0 passed above as the accelerator key, so F1 works alone
    // without a modifier.
    help->setShortcut(QKeySequence(Qt::Key_F1));
    menu->addSeparator();
    item(menu, "menu.about", true, "images/16/tolvex.png", CmdsConstants::About, 0, true);
    return menu;
}

void MainTableFrame::addToolBar() {
    struct Button {
        const char* key;
        const char* icon;
        const char* command;
        bool enabled;
    };
    // One row per toolbar position, in display order; a null key marks a separator. The last field
    // is the starting state, true for the three commands that need no open topic.
    static const Button buttons[] = {
        {"menu.opentopic", "images/24/opentopic.png", CmdsConstants::OpenTopic, true},
        {"menu.closetopic", "images/24/closetopic.png", CmdsConstants::CloseTopic, false},
        {nullptr, nullptr, nullptr, false},
        {"menu.backuptopic", "images/24/backuptopic.png", MainTableFrame::BackupCmd, false},
        {"menu.restoretopic", "images/24/restoretopic.png", MainTableFrame::RestoreCmd, false},
        {nullptr, nullptr, nullptr, false},
        {"menu.insertmsg", "images/24/insert.png", CmdsConstants::InsertMsg, false},
        {"menu.editmsg", "images/24/edit.png", CmdsConstants::EditMsg, false},
        {"menu.forwardmsg", "images/24/forwardmsg.png", CmdsConstants::ForwardMsg, false},
        {"menu.deletemsg", "images/24/deletemsg.png", CmdsConstants::DeleteMsg, false},
        {nullptr, nullptr, nullptr, false},
        {"menu.cutmsg", "images/24/cut.png", CmdsConstants::CutMsg, false},
        {"menu.copymsg", "images/24/copy.png", CmdsConstants::CopyMsg, false},
        {"menu.pastemsg", "images/24/paste.png", CmdsConstants::PasteMsg, false},
        {nullptr, nullptr, nullptr, false},
        {"menu.find", "images/24/find.png", CmdsConstants::Find, false},
        {nullptr, nullptr, nullptr, false},
        {"menu.printmsg", "images/24/print.png", CmdsConstants::Print, false},
        {"menu.report", "images/24/pdf.png", CmdsConstants::Report, false},
        {nullptr, nullptr, nullptr, false},
        {"menu.preferences", "images/24/preferences.png", CmdsConstants::Preferences, true},
        {nullptr, nullptr, nullptr, false},
        {"menu.help", "images/24/help-24.png", CmdsConstants::Help, true},
    };
    // 0 top, 1 right, 2 bottom, 3 left, any other value top; items numbered 1, 2, 3 ... in order.
    const int edge = gP.getMainToolbarPosition();
    // The location takes the position counted from 0 and the toolbar item the number counted from
    // 1: the first button gets 0 and 1, the second 1 and 2, the separator after them 2 and 3.
    // Separators use up a number like buttons do, so the increment has to stay ahead of the early
    // continue.
    int index = 0;
    for (const Button& button : buttons) {
        const DockToolbarLocation location = DockToolbarLocation::atPosition(edge, index);
        ++index;
        if (!button.key) {
            DF_TB_Utils::addSeparatorToToolbar(*controlMTF, location, index);
            continue;
        }
        auto* cButton = new MyCButton(labels->getString(button.key), Anchor::getIcon(button.icon), button.command,
                                      button.enabled && !unavailableCommands().contains(button.command), this);
        DF_TB_Utils::addItemToToolbar(*controlMTF, location, index, cButton);
        commandButtons_.insert(button.command, cButton);
    }
}

// Gives the command of each toolbar item, with "|" for an item that is not a MyCButton, such as a
// separator. The list is empty while there is no dock controller.
QStringList MainTableFrame::toolbarCommands() const {
    QStringList commands;
    if (!controlMTF)
        return commands;
    for (DockToolbarItem* item : controlMTF->getToolbarItems()) {
        auto* button = qobject_cast<MyCButton*>(item->getItem());
        commands << (button ? button->getActionCommand() : QStringLiteral("|"));
    }
    return commands;
}

Qt::ToolBarArea MainTableFrame::toolbarEdge() const {
    if (!baseMTF_)
        return Qt::NoToolBarArea;
    // The preference only names the side; the area returned is the one where the docking base
    // really has that side's toolbar.
    const DockToolbarLocation::Side side = DockToolbarLocation::sideOf(gP.getMainToolbarPosition());
    return baseMTF_->toolBarArea(baseMTF_->getToolbar(side));
}

MyCButton* MainTableFrame::buttonFor(const QString& command) const {
    // Qt's multi-value containers return the latest entry first, so first() is the newest button
    // for the command. The result is null when none was registered or when that button has been
    // destroyed, so callers have to test it.
    const auto buttons = commandButtons_.values(command);
    return buttons.isEmpty() ? nullptr : buttons.first().data();
}

QAction* MainTableFrame::actionFor(const QString& command) const {
    // A command can have more than one action. The values come newest first, which makes the last
    // one the earliest registered.
    const QList<QAction*> items = commandItems_.values(command);
    // The menu item, which was made first.
    return items.isEmpty() ? nullptr : items.last();
}

Dockable* MainTableFrame::dockById(const QString& id) const {
    return controlMTF ? controlMTF->getSingleDockable(id) : nullptr;
}

QDockWidget* MainTableFrame::dockWidgetById(const QString& id) const {
    Dockable* dock = dockById(id);
    return dock ? dock->getDockWidget() : nullptr;
}

// Switches the menu entries and toolbar buttons of each command together, so the two cannot
// disagree. Unknown commands are passed over, and so are buttons already destroyed, whose QPointer
// reads null.
void MainTableFrame::setCommandsEnabled(const QStringList& commands, bool enabled) {
    for (const QString& command : commands) {
        const bool on = enabled && !unavailableCommands().contains(command);
        for (QAction* action : commandItems_.values(command))
            action->setEnabled(on);
        for (const QPointer<MyCButton>& button : commandButtons_.values(command))
            if (button)
                button->setEnabled(on);
    }
}

void MainTableFrame::disableButtonsAndItems() {
    setCommandsEnabled(topicAndMessageCommands(), false);
    // The title is worked out again before it is shown, because setWindowTitle takes whatever
    // currentTitle holds at that moment.
    createCurrentTitle();
    setWindowTitle(currentTitle);
}

// Gives both buttons their standard icon and tooltip again, whatever they showed before, and then
// enables the commands. Without a toolbar the buttons are null and only the menu entries change.
void MainTableFrame::handleBackupRestoreButtonsAndItems() {
    if (MyCButton* backup = buttonFor(MainTableFrame::BackupCmd)) {
        backup->setIcon(Anchor::getIcon("images/24/backuptopic.png"));
        backup->setToolTip(labels->getString("menu.backuptopic"));
    }
    if (MyCButton* restore = buttonFor(MainTableFrame::RestoreCmd)) {
        restore->setIcon(Anchor::getIcon("images/24/restoretopic.png"));
        restore->setToolTip(labels->getString("menu.restoretopic"));
    }
    setCommandsEnabled({MainTableFrame::BackupCmd, MainTableFrame::RestoreCmd}, true);
}

void MainTableFrame::topicButtonsAndItems(bool enabled) {
    setCommandsEnabled(topicCommands(), enabled);
}

void MainTableFrame::enableButtonsAndItems() {
    // With no current view nothing is touched, so the commands keep the state they had.
    if (!currentMJP)
        return;
    handleBackupRestoreButtonsAndItems();
    topicButtonsAndItems(true);
    // Each view has its own follow setting, while the menu has one tick for all of them; it is set
    // again here to match the current view.
    followTableItem->setChecked(currentMJP->getFollowTable());
    // This list contains the six topic commands as well, so after this call all commands that need
    // a topic are on, apart from those in unavailableCommands.
    setCommandsEnabled(topicAndMessageCommands(), true);
    setWindowTitle(currentTitle.isEmpty() ? labels->getString("tolvex.name") : currentTitle);
}
