// The main window's command dispatcher and the selection guards of the message commands.
#include "app/MainTableFrame.h"

#include "app/SelectedRows.h"
#include "app/Tolvex.h"
#include "app/TopicViewPanel.h"
#include "chooser/AddGroup.h"
#include "chooser/BrkrGroupPanel.h"
#include "filetools/handlers/ToolLauncher.h"
#include "frames/DiscoverTopicsFrame.h"
#include "objects/FavoriteMenuItem.h"
#include "objects/TolvexConstants.h"
#include "tools/utils/MQTTToolLauncher.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/gui/dialogs/format/UserFormatsDialog.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <QThread>

#include <exception>
#include <stdexcept>

// Turns a command string from a menu item, toolbar button or favourite into the call that carries
// it out. actionPerformed settles which command was meant, then dispatchCommand compares it with
// the window's own commands in order and passes the message commands to dispatchTopicCommand,
// whose table names a selection guard and a TopicViewPanel method for currentMJP. What neither of
// them knows is offered to the two tool launchers. Handlers report failure by throwing, and the
// catch here turns that into an error box, so a handler needs no box of its own for errors.
void MainTableFrame::actionPerformed(const ActionEvent& event) {
    Logger::log("actionPerformed()");
    QObject* source = event.getSource();
    QString command = event.getActionCommand();
    Logger::log("actionPerformed() on " + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    Logger::log("actionPerformed() : MJP=" + QString(currentMJP ? currentMJP->objectName() : "null"));
    if (!source) {
        Logger::log("actionPerformed() : source is null - return");
        return;
    }
    // A docking-toolbar button carries its command itself.
    if (auto* button = qobject_cast<MyCButton*>(source)) {
        // The button's own command replaces the one in the event, so everything below sees the
        // button's value.
        command = button->getActionCommand();
        Logger::log(command + " - MyCButton!!!");
    }
    Logger::log("actionPerformed() : actionCmd='" + command + "'");
    // Covers only what runs before dispatchCommand returns. The handlers it queues for later run
    // from the event loop, outside this try.
    try {
        dispatchCommand(command, source);
    } catch (const std::exception& e) {
        // The window stays usable; the user sees what failed.
        const QString message = QString::fromUtf8(e.what());
        Logger::log("Error: " + message);
        StandardBoxes::showMessage(
            {this, message, labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
    }
}

void MainTableFrame::notAvailable(const QString& command) {
    throw std::runtime_error(labels->format("popup.commandnotavailable", {command}).toStdString());
}

// Does not return: the exception ends the calling handler, so callers may use biDB after their
// check without an else. The reason for the failure is put on a second line, and only if one was
// recorded.
void MainTableFrame::storeNotOpened(const char* key) {
    QString text = labels->getString(QLatin1String(key));
    if (!storeFailure_.isEmpty())
        text += QLatin1Char('\n') + storeFailure_;
    throw std::runtime_error(text.toStdString());
}

// The window's commands in a fixed order; the first match ends the dispatch.
void MainTableFrame::dispatchCommand(const QString& command, QObject* source) {
    if (command == QLatin1String("WMQActionQueueStatus")) {
        if (currentMJP)
            currentMJP->updateStatusView();
        return;
    }
    // The store is part of the condition, so without one this branch is skipped and the command
    // falls through to the storeNotOpened test below.
    if (command == QLatin1String(CmdsConstants::AddGroup) && biDB) {
        AddGroup(biDB.get(), bgp, labels, this).doIt();
        return;
    }
    if (command == QLatin1String(CmdsConstants::AddQMgr) && bgp) {
        bgp->addBrokerProfile(true);
        return;
    }
    // Must stay below the two branches above, which take the cases that can be served. AddQMgr
    // with a chooser never gets here; AddGroup gets here only without a store.
    if ((command == QLatin1String(CmdsConstants::AddGroup) || command == QLatin1String(CmdsConstants::AddQMgr)) &&
        !biDB)
        storeNotOpened("popup.brokerstorenotopened");
    // What is left is AddQMgr with an open store but no chooser: bgp is null, so there is nothing
    // to add the profile to and the command is only logged.
    if (command == QLatin1String(CmdsConstants::AddQMgr)) {
        Logger::log("AddQMgr: no broker chooser is shown");
        return;
    }
    if (command == QLatin1String(CmdsConstants::OpenTopic)) {
        handleOpenTopic();
        return;
    }
    if (command == QLatin1String(CmdsConstants::CloseTopic)) {
        handleCloseTopic();
        return;
    }
    if (command == QLatin1String(MainTableFrame::CloseAllTopicCmd)) {
        handleCloseAllTopics();
        return;
    }
    // True means the command was recognised, not that it was carried out: a refused guard or a
    // missing topic view also ends the dispatch here, so the launchers below never see a topic
    // command.
    if (dispatchTopicCommand(command))
        return;
    // The rebuild replaces the menu bar whose item may be sending this command: it runs once the
    // sender is done.
    if (command == QLatin1String(CmdsConstants::NewLanguage)) {
        // Passing this as the context ties the queued call to the window: Qt drops it if the
        // window is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { resetView(true); }, Qt::QueuedConnection);
        return;
    }
    if (command == QLatin1String(CmdsConstants::ResetView)) {
        // Queued for the same reason as the language change, since handleResetView also goes
        // through resetView.
        QMetaObject::invokeMethod(
            this, [this] { handleResetView(); }, Qt::QueuedConnection);
        return;
    }
    if (command == QLatin1String(CmdsConstants::Preferences)) {
        handlePreferences();
        return;
    }
    // Chosen by the type of the source, not by the command, because all favourites share one
    // command string and only the item knows its topic and profile.
    if (auto* favorite = qobject_cast<FavoriteMenuItem*>(source)) {
        handleOpenTopicByFavorite(favorite);
        return;
    }
    if (command == QLatin1String(MainTableFrame::AddFavoriteCmd)) {
        handleAddFavorite();
        return;
    }
    if (command == QLatin1String(MainTableFrame::OrganizeFavoritesCmd)) {
        handleOrganizeFavorites();
        return;
    }
    if (command == QLatin1String(CmdsConstants::UserFormats)) {
        handleUserFormats();
        return;
    }
    if (command == QLatin1String(CmdsConstants::About)) {
        handleAbout();
        return;
    }
    if (command == QLatin1String(CmdsConstants::Exit)) {
        // The order matters: the tabs are closed and the settings saved while the window is still
        // whole, and dismiss comes last.
        handleCloseAllTopics();
        saveWindowSettings();
        dismiss();
        return;
    }
    // A launcher answers true when it took the command. The MQTT launcher is asked first, so it
    // wins a command both would accept, and a command taken by either does not reach the Help and
    // RebuildBrkrDock tests below.
    if (MQTTToolLauncher::launchIt(UserPreferences::isSeparateProcess(), command))
        return;
    if (ToolLauncher::launchIt(UserPreferences::isSeparateProcess(), command))
        return;
    if (command == QLatin1String(CmdsConstants::Help)) {
        handleHelp();
        return;
    }
    if (command == QLatin1String(CmdsConstants::RebuildBrkrDock)) {
        Logger::log("actionCmd.equals(CmdsConstants.RebuildBrkrDock)");
        handleRebuildBrkrDock();
        return;
    }
    // An unknown command is only logged; the user gets no box.
    Logger::log(command + " - NOT defined!!!");
}

// The commands of the topic view in focus, each behind its selection guard.
bool MainTableFrame::dispatchTopicCommand(const QString& command) {
    // Rows asks for at least one selected row, OneRow for exactly one. None skips the selection
    // check altogether.
    enum Guard { None, Rows, OneRow };
    struct Row {
        const char* command;
        Guard guard;
        const char* messageKey;
        void (TopicViewPanel::*handler)();
    };
    // A row with a guard other than None needs a message key, as the key is read when the guard
    // runs. The four rows with a null handler (discover topics, follow table, find, find next) are
    // handled by name in the loop; another such row needs its own branch there, or the call
    // through the null member pointer is undefined.
    static const Row rows[] = {
        {MainTableFrame::BackupCmd, Rows, "popup.selectrowfirstexport", &TopicViewPanel::handleBackup},
        {MainTableFrame::RestoreCmd, None, nullptr, &TopicViewPanel::handleRestore},
        {TolvexConstants::DiscoverTopicsCmd, None, nullptr, nullptr},
        {TolvexConstants::OrganizeDiscoveredTopicsCmd, None, nullptr, &TopicViewPanel::handleOrganizeDiscoveredTopics},
        {MainTableFrame::ImportMsgCmd, None, nullptr, &TopicViewPanel::handleImportMessage},
        {MainTableFrame::ExportMsgCmd, Rows, "popup.selectrowfirstexport", &TopicViewPanel::handleExportMessage},
        {CmdsConstants::CutMsg, Rows, "popup.selectrowfirstcutcopy", &TopicViewPanel::handleCutMessage},
        {CmdsConstants::CopyMsg, Rows, "popup.selectrowfirstcutcopy", &TopicViewPanel::handleCopyMessage},
        {CmdsConstants::PasteMsg, None, nullptr, &TopicViewPanel::handlePasteMessage},
        {CmdsConstants::EditMsg, OneRow, "popup.selectrowfirstedit", &TopicViewPanel::handleMessageEdit},
        {CmdsConstants::EditXmlMsg, OneRow, "popup.selectrowfirstedit", &TopicViewPanel::handleXmlEditMessage},
        {CmdsConstants::EditHexMsg, OneRow, "popup.selectrowfirstedit", &TopicViewPanel::handleHexEditMessage},
        {CmdsConstants::InsertMsg, None, nullptr, &TopicViewPanel::handleInsertMessage},
        {CmdsConstants::DuplicateMsg, Rows, "popup.selectrowfirstduplicate", &TopicViewPanel::handleDuplicateMessage},
        {CmdsConstants::ForwardMsg, Rows, "popup.selectrowfirstforward", &TopicViewPanel::handleForwardMessage},
        {CmdsConstants::DeleteMsg, Rows, "popup.selectrowfirstdelete", &TopicViewPanel::handleDeleteMessage},
        {CmdsConstants::CompareMsgToFile, Rows, "popup.selectrowfirstcompare", &TopicViewPanel::handleCompareMsgToFile},
        {CmdsConstants::Print, OneRow, "popup.selectrowfirstedit", &TopicViewPanel::handlePrint},
        {CmdsConstants::Report, Rows, "popup.selectrowfirstedit", &TopicViewPanel::handleReportMessage},
        {CmdsConstants::FollowTable, None, nullptr, nullptr},
        {CmdsConstants::SelectAll, None, nullptr, &TopicViewPanel::selectAll},
        {CmdsConstants::UnselectAll, None, nullptr, &TopicViewPanel::unSelectAll},
        {CmdsConstants::Find, None, nullptr, nullptr},
        {CmdsConstants::FindNext, None, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        if (command != QLatin1String(row.command))
            continue;
        // Tested before currentMJP, so this command works with no topic tab open.
        if (command == QLatin1String(TolvexConstants::DiscoverTopicsCmd)) {
            (new DiscoverTopicsFrame)->handleStartButton();
            return true;
        }
        // The commands are disabled while no topic view is current.
        if (!currentMJP)
            return true;
        QTableView* table = currentMJP->getTable();
        // OneRow passes through both checks, so each mistake gets its own message. With 0 rows
        // selected this check shows the row's text and stops; with 3 rows it passes and the next
        // one shows the two-line "one row" text. With 1 row both pass and the handler runs.
        if (row.guard != None && !isSomethingSelected(table, labels->getString(row.messageKey)))
            return true;
        if (row.guard == OneRow && !isOnlyOneRowSelected(table, labels->getString("popup.onerowattime") + "\n" +
                                                                    labels->getString("popup.justonerow")))
            return true;
        // These methods take a bool, so they don't fit the table's handler type. Follow table
        // passes on the menu item's check mark, or false without an item; the find method gets
        // true for Find and false for FindNext.
        if (command == QLatin1String(CmdsConstants::FollowTable))
            currentMJP->setFollowTable(followTableItem && followTableItem->isChecked());
        else if (command == QLatin1String(CmdsConstants::Find) || command == QLatin1String(CmdsConstants::FindNext))
            currentMJP->handleFindText(command == QLatin1String(CmdsConstants::Find));
        else
            (currentMJP->*row.handler)();
        return true;
    }
    // Not a topic command: dispatchCommand goes on with its remaining tests.
    return false;
}

namespace {

// A missing table or selection model counts as 0 rows, so both guards refuse instead of
// dereferencing null.
int selectedRowCount(QTableView* table) {
    if (!table || !table->selectionModel())
        return 0;
    return SelectedRows::count(*table->selectionModel());
}

} // namespace

bool MainTableFrame::isSomethingSelected(QTableView* table, const QString& message) {
    if (selectedRowCount(table) > 0)
        return true;
    StandardBoxes::showMessage(
        {this, message, labels->getString("popup.warning"), StandardBoxes::WARNING_MESSAGE, nullptr, 0});
    return false;
}

// Refuses 0 rows as well as 2 or more. The dispatcher calls isSomethingSelected first, so there an
// empty selection has already had its own message.
bool MainTableFrame::isOnlyOneRowSelected(QTableView* table, const QString& message) {
    if (selectedRowCount(table) == 1)
        return true;
    StandardBoxes::showMessage(
        {this, message, labels->getString("popup.warning"), StandardBoxes::WARNING_MESSAGE, nullptr, 0});
    return false;
}

// An empty setting and a path with no file give the same "missing" error; a file that exists but
// can't be opened gives a different one. Both are thrown for actionPerformed to show.
void MainTableFrame::handleHelp() {
    const QString guide = SystemProperties::getProperty(UtilsConstants::BRANTWICK_USER_GUIDE);
    if (guide.isEmpty() || !QFile::exists(guide))
        throw std::runtime_error(labels->format("popup.userguidemissing", {guide}).toStdString());
    if (!AccessOther::openFile(guide))
        throw std::runtime_error(labels->format("popup.userguidenotopened", {guide}).toStdString());
}

void MainTableFrame::handleAbout() {
    // Built fresh each time; the one shown before goes.
    if (aboutBox_)
        aboutBox_->deleteLater();
    // aboutBox_ is a QPointer, so it turns null by itself when the box is destroyed, and the test
    // above never touches a dead box.
    aboutBox_ = new AboutBoxDialog(this, labels->getString("tolvex.name"), Tolvex::VERSION, Tolvex::RELEASE_DATE,
                                   Tolvex::COPYRIGHT_YEARS, "images/tolvex.png", uP.getSettingsDirectory());
    aboutBox_->showDialog();
}

// The manager deletes itself when closed; one whose store cannot be opened has said so already.
void MainTableFrame::handleUserFormats() {
    auto* manager = new UserFormatsDialog(uP.getSettingsDirectory(), gP, this);
    if (manager->isUsable())
        manager->show();
    else
        delete manager;
}

// The stored preferences go first, so that the rebuild does not start from them. The label is
// fetched after the rebuild, from the bundle the window holds by then, and serves as both message
// and title.
void MainTableFrame::handleResetView() {
    removePreferences();
    resetView(true);
    const QString text = labels->getString("popup.resetpreferences");
    StandardBoxes::showMessage({this, text, text, StandardBoxes::INFORMATION_MESSAGE, nullptr, 0});
}

AboutBoxDialog* MainTableFrame::getAboutBox() const {
    return aboutBox_;
}
