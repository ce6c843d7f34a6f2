// The main window's favourites: the Favorites menu built from the store, adding the current topic,
// opening a favourite and the favourites dialog.
#include "app/MainTableFrame.h"

#include "app/MyJPanel.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/OrganizeFavoritesDialog.h"
#include "objects/FavoriteMenuItem.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QMenu>

#include <optional>
#include <stdexcept>

// Keeps the Favorites menu in step with the broker store and opens the topics it lists. The menu
// holds two fixed items, a separator and then one FavoriteMenuItem for each stored favourite, so
// the fixed part has to be added before the stored one. A chosen item comes back through the
// window's dispatcher to handleOpenTopicByFavorite, while the favourites dialog reports through
// the OpenTopicByFavorite listener; both end in commonOpenTopicByFavorite, which looks the profile
// up by name and calls openTopic.
void MainTableFrame::addFixedFavoriteItems() {
    // Enabled at build time only if a topic view is current, since adding takes its topic from
    // that view.
    addFavorite = item(favoritesMenu, "menu.addfavorites", false, "images/16/edit-add.png",
                       MainTableFrame::AddFavoriteCmd, 0, currentMJP != nullptr);
    organizeFavorite = item(favoritesMenu, "menu.organizefavorites", true, "images/16/listtopic.png",
                            MainTableFrame::OrganizeFavoritesCmd, 0, true);
    favoritesMenu->addSeparator();
}

// Without a store the menu simply keeps its fixed items; no error is raised while it is being
// built.
void MainTableFrame::addStoredFavorites() {
    if (!biDB)
        return;
    for (const OpenTopicAttributes& favorite : biDB->getFavorites())
        addFavoriteMenuItem(favorite, favorite.getBrkrProfileName());
}

// Used both for filling the menu from the store and for a favourite just added, so the two kinds
// of entry behave alike. The entry goes to the end of the menu.
void MainTableFrame::addFavoriteMenuItem(const OpenTopicAttributes& topic, const QString& profileName) {
    auto* entry = new FavoriteMenuItem(topic, profileName, favoritesMenu);
    // The dispatcher knows a favourite by its source; the command only names it in the log.
    ActionCommand::set(entry, QString::fromLatin1(MainTableFrame::OpenTopicByFavoriteCmd));
    ActionCommand::connect(entry, this);
    // Set explicitly, because Qt otherwise follows the application-wide setting, which can hide
    // icons in menus.
    entry->setIconVisibleInMenu(true);
    favoritesMenu->addAction(entry);
}

// The cast leaves out the fixed items and the separator. The result is a list of its own in menu
// order, so a caller may remove actions from the menu while walking it.
QList<FavoriteMenuItem*> MainTableFrame::favoriteMenuItems() const {
    QList<FavoriteMenuItem*> items;
    if (!favoritesMenu)
        return items;
    for (QAction* action : favoritesMenu->actions())
        if (auto* favorite = qobject_cast<FavoriteMenuItem*>(action))
            items << favorite;
    return items;
}

OrganizeFavoritesDialog* MainTableFrame::getOrganizeFavoritesDialog() const {
    return ofd;
}

// Every addition is stored and listed again, as the user asked; the store's refusal is shown.
void MainTableFrame::handleAddFavorite() {
    // The cast gives null both when no view is current and when the view is of another kind;
    // either way nothing is added and no box appears.
    auto* view = qobject_cast<MyJPanel*>(currentMJP.data());
    if (!view)
        return;
    if (!biDB)
        storeNotOpened("popup.brokerstoreunavailable");
    const BrokerProfileObject& profile = view->getBPP();
    // Works on a copy, so the open view's attributes stay as they are. The profile's id and name
    // are written into it because addStoredFavorites later takes the name from the stored
    // favourite to find the profile again.
    OpenTopicAttributes favorite = view->getOTA();
    favorite.setBrkrId(profile.brkrID);
    favorite.setBrkrProfileName(profile.brkrProfileName);
    // Any result but 0 counts as a refusal. It throws before the menu is touched, so the menu does
    // not show a favourite that was not stored.
    if (biDB->addFavorite(favorite) != 0)
        throw std::runtime_error(labels->format("popup.favoriteaddfailed", {favorite.getTopicString()}).toStdString());
    addFavoriteMenuItem(favorite, profile.brkrProfileName);
    favoritesMenu->setLayoutDirection(layoutDirection());
}

void MainTableFrame::handleOpenTopicByFavorite(const FavoriteMenuItem* item) {
    commonOpenTopicByFavorite(item->getOTA(), item->getBrkrProfileName());
}

// No store and an unknown profile name both give an empty optional, so both end in the same
// warning and return without throwing.
void MainTableFrame::commonOpenTopicByFavorite(const OpenTopicAttributes& topic, const QString& profileName) {
    const std::optional<BrokerProfileObject> profile =
        biDB ? biDB->getBroker(profileName) : std::optional<BrokerProfileObject>();
    if (!profile) {
        // The item outlived its profile (deleted or renamed since the menu was built).
        const QString text = labels->format("popup.favoriteprofilemissing", {profileName, topic.getTopicString()});
        Logger::log("commonOpenTopicByFavorite: " + text);
        StandardBoxes::showMessage(
            {this, text, labels->getString("popup.warning"), StandardBoxes::WARNING_MESSAGE, nullptr, 0});
        return;
    }
    // A favourite is opened without being remembered (false) and its tab comes to the front
    // (true).
    openTopic(*profile, topic, false, true);
}

void MainTableFrame::handleOrganizeFavorites() {
    if (!biDB)
        storeNotOpened("popup.brokerstoreunavailable");
    // At most one dialog is tracked: an earlier one still alive is discarded before its
    // replacement is built.
    if (ofd)
        ofd->deleteLater();
    ofd = new OrganizeFavoritesDialog(biDB.get(), labels, this, labels->getString("dialog.organizefavoritestitle"));
    // Both listeners are members of this window and are handed over by address, so they must
    // outlive the dialog's use of them. They are set before show, so the dialog can't report
    // without them.
    ofd->setCallBackTopicListener(&openTopicByFavorite_);
    ofd->setCallBackListenerRefreshMenuItem(&refreshFavorites_);
    ofd->show();
}

void MainTableFrame::refreshFavoritesMenu() {
    if (!favoritesMenu)
        return;
    // The two fixed items and their separator stay; their state goes with the window's commands.
    for (FavoriteMenuItem* favorite : favoriteMenuItems()) {
        // Taken off the menu at once, but deleted only when control is back in the event loop, as
        // the item may still be in use further up the call chain. The refilled menu therefore
        // never lists old and new entries together.
        favoritesMenu->removeAction(favorite);
        favorite->deleteLater();
    }
    addStoredFavorites();
}

// The topic and profile name are copied out before ofd is cleared, as they are read from the
// dialog. Clearing it first also means a second call finds no dialog and returns. This listener is
// not reached through the window's actionPerformed, so it needs its own catch to show what
// openTopic or the store lookup throws.
void MainTableFrame::OpenTopicByFavorite::actionPerformed(const ActionEvent&) {
    if (!frame_->ofd)
        return;
    const OpenTopicAttributes topic = frame_->ofd->getOTA();
    const QString profileName = frame_->ofd->getBrkrProfileName();
    // The dialog deletes itself once closed.
    frame_->ofd = nullptr;
    try {
        frame_->commonOpenTopicByFavorite(topic, profileName);
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        Logger::log("Error: " + message);
        StandardBoxes::showMessage(
            {frame_, message, frame_->labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
    }
}

void MainTableFrame::RefreshFavorites::actionPerformed(const ActionEvent&) {
    frame_->refreshFavoritesMenu();
}
