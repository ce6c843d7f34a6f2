#pragma once

#include "app/TopicViewPanel.h"
#include "chooser/MTFAbstract.h"
#include "preferences/GuiPreferences.h"
#include "preferences/MQTTPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/lang/LanguageBundle.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AboutBoxDialog;
class MyMqttMessage;
class BrokerInfoDB;
class FavoriteMenuItem;
class OrganizeFavoritesDialog;
class FieldValueTable;
class DockContentArea;
class DockController;
class DockGrid;
class DockWorkingArea;
class Dockable;
class BrkrGroupPanel;
class MHModel;
class OpenTopicDialog;
class MyCButton;
class SingleDock;
class MPModel;
class QAction;
class QDockWidget;
class QMenu;
class QScrollArea;
class QTableView;
class StatusModel;
class QAbstractItemModel;

// The main window: menus, a toolbar on the stored edge, four side docks ("MQTT Brokers", "Status",
// "Message Header", "Message Properties") around the working area of topic tabs, which shows the
// background picture while empty. Every command reaches actionPerformed.
class MainTableFrame : public MTFAbstract {
    Q_OBJECT
public:
    // The commands of its own menu items and buttons.
    static constexpr const char* CloseAllTopicCmd = "CloseAllTopic";
    static constexpr const char* BackupCmd = "Backup";
    static constexpr const char* RestoreCmd = "Restore";
    static constexpr const char* ExportMsgCmd = "ExportMsg";
    static constexpr const char* ImportMsgCmd = "ImportMsg";
    static constexpr const char* AddFavoriteCmd = "AddFavorite";
    static constexpr const char* OrganizeFavoritesCmd = "OrganizeFavorites";
    static constexpr const char* OpenTopicByFavoriteCmd = "OpenTopicByFavorite";
    // The opening size without a stored one (held to the screen); no longer the least size.
    static constexpr int MIN_WIDTH = 1020;
    static constexpr int MIN_HEIGHT = 735;
    // The work area's picture while no tab is open, at the default background choice.
    static constexpr const char* DEFAULT_BACKGROUND = "images/mouse_green.gif";
    // Grid rows of the two sides, in percent of the height.
    static constexpr int LEFT_TOP_HEIGHT = 71;
    static constexpr int RIGHT_TOP_HEIGHT = 36;

    MainTableFrame();
    ~MainTableFrame() override;

    void openTopic(const BrokerProfileObject& profile, const OpenTopicAttributes& topic, bool remember,
                   bool bringToFront) override;
    void actionPerformed(const ActionEvent& event) override;

    // Guards of the message commands: they show a warning box and answer false.
    bool isSomethingSelected(QTableView* table, const QString& message);
    bool isOnlyOneRowSelected(QTableView* table, const QString& message);

    void enableButtonsAndItems();
    void disableButtonsAndItems();
    void topicButtonsAndItems(bool enabled);
    void handleBackupRestoreButtonsAndItems();

    // Adds a topic view as a new tab and makes it current, in front or behind (the topic commands
    // come with it).
    void addTopicTab(TopicViewPanel* view, const QString& title, bool bringToFront);
    // The tab of currentMJP, titled "topic @ profile".
    void createNewDock(const BrokerProfileObject& profile, const OpenTopicAttributes& topic, bool bringToFront);
    // The showing tab becomes current; with no tab left the window returns to its empty state.
    void handleFindNextMJP();
    void resetCurrentDFInfo();
    // Window title, side docks and commands follow currentMJP.
    void setNewState();
    void saveOTA(const BrokerProfileObject& profile, const OpenTopicAttributes& topic);
    void handleCloseTopic();
    void handleCloseAllTopics();
    void handleRebuildBrkrDock();
    void saveWindowSettings();
    void removePreferences();
    void resetView(bool applyBounds);
    // Opens the preferences dialog; a successful Save rebuilds the window from the stored settings.
    void handlePreferences();
    // The open topic tabs.
    int getTopicTabCount() const;
    // A language chosen in the View menu rebuilds the window: with topic tabs open, asks first (as the
    // preferences dialog does before its rebuild); answered(true) goes on.
    void askBeforeLanguageRebuild(std::function<void(bool)> answered);
    // Closes the store and the log, stops the workers and ends the process with status 0.
    void dismiss();

    // The width of the dock, in percent of the window's width.
    int getDockWidth(const Dockable* dock) const;
    int getBrkrDockMaxWidth() const;
    void setMyLang(const QLocale& locale);

    // For the window's tests and screenshots.
    Dockable* dockById(const QString& id) const;
    // The dock's widget on its side of the content area.
    QDockWidget* dockWidgetById(const QString& id) const;
    // The menu item of a command.
    QAction* actionFor(const QString& command) const;
    MyCButton* buttonFor(const QString& command) const;
    // The toolbar's commands in order, "|" for a separator.
    QStringList toolbarCommands() const;
    Qt::ToolBarArea toolbarEdge() const;

    AboutBoxDialog* getAboutBox() const;
    bool isBackgroundInstalled() const;
    TopicViewPanel* currentView() const { return currentMJP; }
    bool isEnableBackGround() const { return enableBackGround; }
    const QImage& getBackGroundImage() const { return backGroundImage; }

    // The clipboard the topic views share: the messages last copied or cut in any tab, and their
    // payload texts on the system clipboard.
    using MessageList = QList<std::shared_ptr<MyMqttMessage>>;
    void setclipboard(const MessageList& messages, const QString& text);
    // The system clipboard's text; absent (after a warning box) when it is empty or holds no text.
    std::optional<QString> getClipboard();
    const MessageList& getInternalClipboard() const { return pasteBuffer; }
    bool isInternalClipboardEmpty() const { return !hasPasteBuffer_; }
    void lostOwnership();
    bool ownsClipboard() const { return ownsClipboardText_; }

    // Commands whose handlers are not part of this program yet; their items stay disabled.
    static const QStringList& unavailableCommands();

    // Favourites: the Favorites menu from the store, adding the current topic, opening one, the
    // favourites dialog (MainTableFrame_Favorites.cpp).
    void handleAddFavorite();
    void handleOpenTopicByFavorite(const FavoriteMenuItem* item);
    // The profile is read fresh from the store; a deleted one is reported and nothing opens.
    void commonOpenTopicByFavorite(const OpenTopicAttributes& topic, const QString& profileName);
    void handleOrganizeFavorites();
    // Empties the Favorites menu and fills it again from the store.
    void refreshFavoritesMenu();
    QList<FavoriteMenuItem*> favoriteMenuItems() const;
    OrganizeFavoritesDialog* getOrganizeFavoritesDialog() const;

private:
    class OpenTopicByFavorite : public ActionListener {
    public:
        explicit OpenTopicByFavorite(MainTableFrame* frame) : frame_(frame) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MainTableFrame* frame_;
    };
    class RefreshFavorites : public ActionListener {
    public:
        explicit RefreshFavorites(MainTableFrame* frame) : frame_(frame) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MainTableFrame* frame_;
    };
    void addFixedFavoriteItems();
    void addStoredFavorites();
    void addFavoriteMenuItem(const OpenTopicAttributes& topic, const QString& profileName);
    QAction* addFavorite = nullptr;
    QAction* organizeFavorite = nullptr;
    QPointer<OrganizeFavoritesDialog> ofd;
    OpenTopicByFavorite openTopicByFavorite_{this};
    RefreshFavorites refreshFavorites_{this};

public:
    // ---- Open Topic dialog (MainTableFrame_OpenTopic.cpp)
    // Shows the Open Topic dialog; the topics it opens become tabs.
    void handleOpenTopic();
    // The dialog while it is open.
    OpenTopicDialog* getOpenTopicDialog() const;
    // Open in the dialog: a tab in front. The dialog has stored the recent topics.
    class OpenTopicForOTD : public ActionListener {
    public:
        explicit OpenTopicForOTD(MainTableFrame* frame) : frame_(frame) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MainTableFrame* frame_;
    };
    // Open in the dialog's discovered-topics list: a tab behind, remembered, the dialog stays open.
    class OpenTopicForLOTD : public ActionListener {
    public:
        explicit OpenTopicForLOTD(MainTableFrame* frame) : frame_(frame) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MainTableFrame* frame_;
    };

private:
    void openTopicFromDialog(bool fromList);
    QPointer<OpenTopicDialog> otd;
    OpenTopicForOTD openTopicForOTD_{this};
    OpenTopicForLOTD openTopicForLOTD_{this};
    // ---- end of the Open Topic dialog

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Answers the preferences dialog's Save: the saved box, then the rebuild.
    class PreferencesSaved : public ActionListener {
    public:
        explicit PreferencesSaved(MainTableFrame* frame) : frame_(frame) {}
        void actionPerformed(const ActionEvent& event) override;

    private:
        MainTableFrame* frame_;
    };

    void commonMainWindow();
    void createCurrentTitle();
    void chooseBackground();
    void createPanelLayout();
    SingleDock* addSideDock(const QString& id, const QString& titleKey, const QString& icon, QWidget* content);
    void addDockToPosition(DockGrid& grid, Dockable* dock, int position, int leftWidth, int rightWidth);
    // A side dock with a two-column table over the model.
    // A field/value side dock sized to its field names and to the value samples at the window's font.
    SingleDock* addTableDock(const QString& id, const QString& titleKey, const QString& icon, QAbstractItemModel* model,
                             int leastFieldWidth, const QStringList& valueSamples);
    void installBackground();
    void unInstallBackground();
    void listenToTab(Dockable* dock, TopicViewPanel* view);
    void releaseFrontTabFocus();
    FieldValueTable* handleSimpleTableCreation(QAbstractItemModel* model);
    // The design's menuBar; renamed so the QMainWindow getter stays usable.
    void buildMenuBar();
    QMenu* fileMenu();
    QMenu* topicMenu();
    QMenu* messageMenu();
    QMenu* viewMenu();
    QMenu* favoritesMenuBuild();
    QMenu* helpMenu();
    void addToolBar();
    QAction* item(QMenu* menu, const char* key, bool dots, const QString& icon, const QString& command, int key2,
                  bool enabled);
    void setCommandsEnabled(const QStringList& commands, bool enabled);
    void emptySideDocks();
    void dispatchCommand(const QString& command, QObject* source);
    bool dispatchTopicCommand(const QString& command);
    void handleHelp();
    void handleAbout();
    void handleUserFormats();
    void handleResetView();
    [[noreturn]] void notAvailable(const QString& command);
    // A command that needs the broker store, which could not be opened: the box says so and why.
    [[noreturn]] void storeNotOpened(const char* key);
    bool isRightToLeft() const;
    QWidget* brokerDockPlace();
    int positionOf(const Dockable* dock) const;

    bool enableBackGround = true;
    QImage backGroundImage;
    DockController* controlMTF = nullptr;
    DockContentArea* baseMTF_ = nullptr;
    DockWorkingArea* cwAreaMTF = nullptr;
    SingleDock* brkrsDockMFT = nullptr;
    SingleDock* statusDockMFT = nullptr;
    SingleDock* msgHeaderDockMFT = nullptr;
    SingleDock* msgPropDockMFT = nullptr;
    QScrollArea* brkrJSP = nullptr;
    QPointer<BrkrGroupPanel> bgp;
    bool isMac = false;
    StatusModel* sm = nullptr;
    MHModel* mhm = nullptr;
    MPModel* mpm = nullptr;
    QPointer<TopicViewPanel> currentMJP;
    QPointer<Dockable> currentDMCD;
    int countDMCD = 0;
    QString currentTitle;
    UserPreferences uP;
    GuiPreferences gP;
    MQTTPreferences mqttP;
    std::unique_ptr<BrokerInfoDB> biDB;
    // Why the broker store could not be opened (empty while it is open).
    QString storeFailure_;
    bool windowLoaded = false;
    bool firstPaintReported_ = false;
    // Every menu item and toolbar button, by command.
    QMultiHash<QString, QAction*> commandItems_;
    QMultiHash<QString, QPointer<MyCButton>> commandButtons_;
    QAction* followTableItem = nullptr;
    QMenu* favoritesMenu = nullptr;
    LanguageBundle::Ptr labels;
    QSize savedFontSizes;
    PreferencesSaved preferencesSaved_{this};
    QPointer<AboutBoxDialog> aboutBox_;
    MessageList pasteBuffer;
    bool hasPasteBuffer_ = false;
    bool ownsClipboardText_ = false;
    bool watchingClipboard_ = false;
};
