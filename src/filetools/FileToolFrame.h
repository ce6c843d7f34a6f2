#pragma once

#include "handlers/CommandTable.h"
#include "preferences/GuiPreferences.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/ActionListener.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <exception>
#include <memory>

class DockContentArea;
class DockController;
class DockWorkingArea;
class MyCButton;
class MyJMenuLanguage;
class QAction;
class QMenu;

// The window of the file tools that keep one tab per file (text editor, tail file, XML and hex editors):
// menu bar, docking toolbar, a working area with a closeable tab per file and the tool's logo while none
// is open, recent files, the open chooser, Languages, Reset View, About, Help, Exit and the stored window
// bounds, all in the preference node of the tool's identity class. A tool derives from it, fills in its
// Spec, adds its rows to the command table (the shared rows are there already), lays out its menus,
// toolbar and popup from the table's names, builds its tab panels in the hooks below and calls build()
// at the end of its constructor. GUI thread only.
class FileToolFrame : public QMainWindow, public ActionListener {
    Q_OBJECT

public:
    static constexpr const char* VERSION = "3.0.0";
    static constexpr const char* RELEASE_DATE = "2019/11/28";
    static constexpr const char* COPYRIGHT_YEARS = "2019-2026";

    struct Spec {
        const char* identity;  // the identity class's full name: keys the preference node
        const char* myName;    // the class name given to the logger
        const char* titleKey;  // "jframe.texteditor"
        const char* icon;      // window icon, "images/textedit.gif"
        const char* aboutIcon; // 16-pixel icon of the About item
        const char* logo;      // shown centred in the empty working area
        QSize defaultSize;
        QPoint defaultLocation;
        QSize minimumSize;
        int maxWidthAtOpening = 0; // 0: no upper bound
    };

    ~FileToolFrame() override;

    void actionPerformed(const ActionEvent& event) override;

    // The tabs of the working area in their order.
    QList<Dockable*> tabs() const;
    QWidget* currentPanel() const;
    LanguageBundle::Ptr getLabels() const { return labels; }
    const GuiPreferences& preferences() const { return guiDB; }
    QString titleWhileEmpty() const;
    const CommandTable& commandTable() const { return commands_; }
    // The toolbar's and the popup's commands in their order, CommandTable::SEPARATOR between groups.
    virtual QStringList toolBarLayout() const { return {}; }
    virtual QStringList popupLayout() const { return {}; }

    // The file commands; false when a tab's closing work refused (Cancel) and the tab stayed.
    bool handleCloseFile();
    bool handleCloseAllFiles();
    void handleOpenFile();
    void handleRecentFiles(const QString& path);
    // Opens the path as the open chooser does (the tool builds the tab); no recent-files change. Without
    // room for one more file it says so and opens nothing.
    void openPath(const QString& path);
    // Save As: the save chooser, then (saveAsChosen) the overwrite question for an existing file, then
    // the tool's doSaveAsWork.
    void handleSaveAs();
    void saveAsChosen(const QString& path);

protected:
    FileToolFrame(const Spec& spec, QWidget* parent = nullptr);
    // Builds and shows the window; the tool's constructor calls it last.
    void build();

    // Hooks of the tool. handleToolCommand: true when the command, one outside the table (a dialog's
    // answer), was the tool's own.
    virtual bool handleToolCommand(const QString& command, const ActionEvent& event) {
        Q_UNUSED(command);
        Q_UNUSED(event);
        return false;
    }
    virtual void buildMenus(QMenuBar* bar) = 0;
    // The toolbar of toolBarLayout().
    virtual void buildToolBar();
    // The popup of popupLayout() (none when empty), attached to each text area by attachPopup.
    virtual void addPopup();
    // Opens an existing file into a new tab (createNewDock); the path exists.
    virtual void commonForOpen(const QString& path) = 0;
    // Before a tab closes: false keeps it (the user cancelled, or a save failed).
    virtual bool confirmClose(QWidget* panel) {
        Q_UNUSED(panel);
        return true;
    }
    // While a tab closes (stop reading, release the document).
    virtual void closingWork(QWidget* panel) { Q_UNUSED(panel); }
    virtual void enableButtonsAndItems() {}
    virtual void disableButtonsAndItems();
    virtual void updatetButtonsAndItems() {}
    // A tab became current.
    virtual void setNewState();
    // Reset View drops the tool's dialogs that hold the old language.
    virtual void dropLanguageDialogs() {}
    // The size a resize is brought back to: at least the minimum size.
    virtual QSize boundedSize(const QSize& size) const { return size.expandedTo(spec_.minimumSize); }
    // Writes the current document under path; true when written (the tool then sets title and recent files).
    virtual bool doSaveAsWork(const QString& path) {
        Q_UNUSED(path);
        return false;
    }

    Dockable* createNewDock(const QString& path, QWidget* panel);
    // Says in a box when another program changes the file of the tab (the tab keeps what it shows). Called
    // again after each save of the tab, with its new path after Save As, so the program's own writes are
    // not reported.
    void watchFile(QWidget* panel, const QString& path);
    // Writes a tab's bytes (FileToolSave) and watches the file again; false after the error box, or when the
    // user declined the in-place write.
    bool saveDocument(QWidget* panel, const QString& path, const QByteArray& bytes);
    void updateRecentFiles(const QString& path);
    void loadRecentFilesMenuItems();
    void showError(const QString& message);
    // A file that could not be opened: the box for no descriptor left, or the message.
    void showOpenFailure(const std::exception& failure, const QString& message);
    void showFileDoesNotExist(const QString& path);
    void focusLater(QWidget* widget);

    // A row of the command table; the tool adds its own before build().
    void addCommand(ToolCommand row) { commands_.add(std::move(row)); }
    // A row whose text, icons and shortcut all tools share (Save, Save As, Print, Copy, Find, Wrap, Font,
    // Select All, Unselect All) with the tool's handler.
    void addStandardCommand(const char* name, ToolCommand::Handler handler);
    // The layout's items in the menu, each kept under its command (items_).
    void addMenuItems(QMenu* menu, const QStringList& layout);
    // The layout's items in a popup menu, in order.
    QList<QAction*> addPopupItems(QMenu* menu, const QStringList& layout);
    // Every command that needs a document.
    void setDocumentCommandsEnabled(bool on) { setEnabled(commands_.namesNeedingDocument(), on); }

    // A menu item kept under its command (items_), so the document commands can be switched together.
    QAction* keep(QAction* action);
    void setEnabled(const QStringList& commands, bool on);
    // A new popup menu (popup), the old one gone.
    QMenu* newPopup();
    // A right click on the text area shows the popup.
    void attachPopup(QWidget* area);
    void addSeparator(int position);
    // The Recent Files submenu, a separator and Exit: the end of every File menu.
    void addFileMenuEnd(QMenu* file);
    // Open, Close, Close All, Save, Save As, Print and the menu's end: the File menu of a document tool.
    void addDocumentFileItems(QMenu* file);
    // The Languages submenu at the top of the View menu.
    void addLanguagesMenu(QMenu* view);
    QAction* addResetViewItem(QMenu* view);
    void addToolsAndHelpMenus(QMenuBar* bar);

    QString text(const char* key) const { return labels->getString(QLatin1String(key)); }
    QString nameOf(const QString& path) const;

    const Spec spec_;
    GuiPreferences guiDB;
    LanguageBundle::Ptr labels;
    DockController* control = nullptr;
    DockContentArea* base_ = nullptr;
    DockWorkingArea* cwArea = nullptr;
    QPointer<Dockable> currentDMCD;
    int countDMCD = 0;
    QString currentTitle;
    QPointer<ShowFileChooserDialog> sfcd;
    QMenu* recentFilesMenu = nullptr;
    MyJMenuLanguage* languages_ = nullptr;
    CommandTable commands_;
    QHash<QString, QAction*> items_;
    QHash<QString, MyCButton*> buttons_;
    QMenu* popup = nullptr;

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addSharedCommands();
    void addToolBarButton(int position, const ToolCommand& row);
    void setMyLang(const QLocale& locale);
    void createPanelLayout();
    void installBackground();
    void resetDisplayForLanguage();
    void handleResetView();
    void handleAbout();
    void saveWindowSettings();
    bool closeTab(Dockable* dock);
    void connectTab(Dockable* dock, QWidget* panel);
    void tabGainedFocus(Dockable* dock);
    void afterTabClosed();
    class OpenChoice;
    OpenChoice* openChoice_ = nullptr;
    class SaveAsChoice;
    SaveAsChoice* saveAsChoice_ = nullptr;
    QPointer<ShowFileChooserDialog> saveChooser_;
    QString pendingSaveAs_;
    std::unique_ptr<ShowConfirmDialog> scd;
    bool firstPaintReported_ = false;
};
