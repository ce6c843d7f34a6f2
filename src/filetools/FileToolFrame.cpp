/*
 * Runs a tabbed document window whose menus, toolbar and popup are built from one command table,
 * and actionPerformed() leads their commands back to it. The constructor only registers commands;
 * build() must follow to load the labels, create the menus and docking area and show the window. A
 * chosen or recent file goes through handleRecentFiles() and openPath() to commonForOpen(), and
 * createNewDock() turns a panel into a tab. currentDMCD holds the current tab, which connectTab()
 * keeps in step with focus and closing. Closing the window or rebuilding its display first closes
 * the tabs, and one refusal stops either.
 */
#include "filetools/FileToolFrame.h"

#include "filetools/handlers/CreateToolsMenu.h"
#include "filetools/handlers/FileToolSave.h"
#include "filetools/handlers/TabIcon.h"
#include "filetools/handlers/ToolLauncher.h"
#include "filetools/objects/FileCommands.h"
#include "handlers/CommandMenuItems.h"
#include "handlers/FirstPaintReport.h"
#include "handlers/MenuIcons.h"
#include "handlers/UserGuide.h"
#include "images/Anchor.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/dockingframes/DF_TB_Utils.h"
#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/DockToolbarLocation.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/dockingframes/MyColorBridge.h"
#include "utils/gui/lang/MyJMenuLanguage.h"
#include "utils/handlers/FileChangeWatch.h"
#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/lang/QtTranslations.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

// The open chooser answers here, so the window's own dispatcher never sees its command.
class FileToolFrame::OpenChoice : public ActionListener {
public:
    explicit OpenChoice(FileToolFrame& frame) : frame_(frame) {}
    void actionPerformed(const ActionEvent&) override {
        // sfcd is null when no chooser is open, so an answer that comes after the chooser was
        // dropped does nothing.
        ShowFileChooserDialog* chooser = frame_.sfcd;
        if (!chooser)
            return;
        const QString path = chooser->getSelectedFile();
        // Path and folder are both read before dialogCleanUp(), as the chooser is not touched
        // after it. The folder is remembered even when no file was chosen.
        frame_.guiDB.setLastUserDir(chooser->getCurrentDirectory());
        chooser->dialogCleanUp();
        frame_.sfcd = nullptr;
        if (path.isEmpty())
            return;
        frame_.handleRecentFiles(path);
    }

private:
    FileToolFrame& frame_;
};

// The save chooser and the overwrite question answer here, apart from the window's menu commands.
class FileToolFrame::SaveAsChoice : public ActionListener {
public:
    explicit SaveAsChoice(FileToolFrame& frame) : frame_(frame) {}
    void actionPerformed(const ActionEvent& event) override {
        // One listener serves two dialogs: this command marks the answer to the overwrite
        // question, and any other event is taken as the save chooser's.
        if (event.getActionCommand() == QLatin1String(ShowConfirmDialog::COMMAND)) {
            const bool yes = frame_.scd && frame_.scd->getResponse() == 0;
            // The path is taken out and cleared before the answer is acted on, so neither yes nor
            // no leaves an old target behind.
            const QString path = frame_.pendingSaveAs_;
            frame_.pendingSaveAs_.clear();
            if (yes)
                frame_.doSaveAsWork(path);
            return;
        }
        ShowFileChooserDialog* chooser = frame_.saveChooser_;
        if (!chooser)
            return;
        const QString path = chooser->getSelectedFile();
        frame_.guiDB.setLastUserDir(chooser->getCurrentDirectory());
        chooser->dialogCleanUp();
        frame_.saveChooser_ = nullptr;
        if (!path.isEmpty())
            frame_.saveAsChosen(path);
    }

private:
    FileToolFrame& frame_;
};

FileToolFrame::FileToolFrame(const Spec& spec, QWidget* parent)
    : QMainWindow(parent), spec_(spec), guiDB(QLatin1String(spec.identity)), openChoice_(new OpenChoice(*this)),
      saveAsChoice_(new SaveAsChoice(*this)) {
    // Qt deletes the window once a close is accepted, so it has to be created with new and not be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The rows carry text keys instead of texts, so they can be registered before setMyLang() has
    // loaded any labels.
    addSharedCommands();
}

namespace {

constexpr const char* floppy16 = "images/16/media-floppy-3.5-2.png";

// The rows several tools share, without their handlers (each tool's document differs).
const ToolCommand standardRows[] = {
    {FileCommands::SaveFile,
     "menu.save",
     floppy16,
     "images/24/media-floppy-3.5-2.png",
     Qt::Key_S,
     true,
     false,
     {},
     "button.save"},
    {FileCommands::SaveAsFile, "menu.saveas", floppy16, nullptr, 0, true, true},
    {FileCommands::Print, "menu.print", "images/16/print.png", "images/24/print.png", Qt::Key_P, true, true},
    {FileCommands::Copy, "menu.copy", "images/16/copy.png", "images/24/copy.png", Qt::Key_C, true},
    {FileCommands::Find, "menu.find", "images/16/find.gif", "images/24/find.png", Qt::Key_F, true, true},
    {FileCommands::Wrap, "menu.wraptext", nullptr, nullptr, 0, true, false, {}, nullptr, true},
    {FileCommands::Font, "menu.font", "images/16/font.gif", nullptr, 0, true, true},
    {FileCommands::SelectAll, "menu.selectall", "images/16/select_all.gif", nullptr, Qt::Key_A, true},
    {FileCommands::UnselectAll, "menu.unselectall", "images/16/unselect_all.gif", nullptr, Qt::Key_U, true},
};

} // namespace

// Copies the shared row of that name and gives the copy the tool's own handler, so the static
// table stays unchanged. An unknown name is a programming error: it is logged, and a debug build
// stops at the assertion.
void FileToolFrame::addStandardCommand(const char* name, ToolCommand::Handler handler) {
    for (const ToolCommand& row : standardRows) {
        if (row.name == QLatin1String(name)) {
            ToolCommand own = row;
            own.handler = std::move(handler);
            addCommand(std::move(own));
            return;
        }
    }
    Logger::log(QLatin1String(spec_.myName), "addStandardCommand",
                QLatin1String(name) + " - NOT a standard command!!!");
    Q_ASSERT_X(false, "FileToolFrame::addStandardCommand", name);
}

void FileToolFrame::addSharedCommands() {
    addCommand({FileCommands::OpenFile, "menu.open", "images/16/folder-yellow_open.png",
                "images/24/folder-horizontal-open.png", Qt::Key_O, false, true,
                [this](const ActionEvent&) { handleOpenFile(); }, "button.open"});
    addCommand({FileCommands::CloseFile, "menu.close", "images/16/folder-yellow.png", "images/24/folder-horizontal.png",
                0, true, false, [this](const ActionEvent&) { handleCloseFile(); }, "button.close"});
    addCommand({FileCommands::CloseAllFiles, "menu.closeall", nullptr, nullptr, 0, true, false,
                [this](const ActionEvent&) { handleCloseAllFiles(); }});
    addCommand({FileCommands::ResetView, "menu.resetgui", nullptr, nullptr, 0, false, false,
                [this](const ActionEvent&) { handleResetView(); }});
    // Exit only asks the window to close, so it takes the same way through closeEvent() as the
    // close control, and a tab that refuses keeps the window open.
    addCommand({FileCommands::Exit, "menu.exit", "images/16/exit.gif", nullptr, 0, false, false,
                [this](const ActionEvent&) { close(); }});
    addCommand({FileCommands::Help, "menu.help", "images/16/help2.png", "images/24/help.png", 0, false, true,
                [](const ActionEvent&) { UserGuide::open(LanguageBundle::load(LanguageBundle::MAIN)); }, nullptr, false,
                Qt::Key_F1});
    addCommand({FileCommands::About, "menu.about", spec_.aboutIcon, nullptr, 0, false, true,
                [this](const ActionEvent&) { handleAbout(); }});
}

FileToolFrame::~FileToolFrame() {
    delete control; // docks before the areas that show them
    control = nullptr;
    // The save chooser was given saveAsChoice_ as its listener, so it goes before that listener is
    // deleted.
    if (saveChooser_)
        delete saveChooser_.data();
    delete openChoice_;
    delete saveAsChoice_;
}

// Starts the save-as flow; the answer comes later to SaveAsChoice, which passes the path to
// saveAsChosen(). A chooser still open from an earlier request is closed first.
void FileToolFrame::handleSaveAs() {
    if (saveChooser_)
        saveChooser_->dialogCleanUp();
    // Drops an overwrite question left from an earlier save-as, so it cannot be answered while a
    // new target is being chosen.
    scd.reset();
    saveChooser_ = new ShowFileChooserDialog(this, saveAsChoice_);
    saveChooser_->setDialogType(ShowFileChooserDialog::SAVE_DIALOG);
    const QString dir = guiDB.getLastUserDir();
    saveChooser_->setCurrentDirectory(dir.isEmpty() ? QDir::homePath() : dir);
}

// A free path is written at once. An existing one waits in pendingSaveAs_, because the question
// reports back through saveAsChoice_ instead of returning an answer here.
void FileToolFrame::saveAsChosen(const QString& path) {
    if (!QFileInfo::exists(path)) {
        doSaveAsWork(path);
        return;
    }
    pendingSaveAs_ = path;
    scd = std::make_unique<ShowConfirmDialog>(this, text("popup.fileexist") + u'\n' + text("popup.overwriteit"),
                                              text("popup.warning"), OptionPaneDialog::YES_NO_OPTION, saveAsChoice_);
}

void FileToolFrame::build() {
    // Has to come first: the title, menus and toolbar below all take their texts from the labels
    // loaded here.
    setMyLang(guiDB.getMyLocale().toQLocale());
    QSize size = guiDB.getMainWindowSize(spec_.defaultSize.width(), spec_.defaultSize.height());
    // Zero or less means no limit. With a limit of 900, a stored width of 1200 opens at 900 and
    // one of 700 stays 700.
    if (spec_.maxWidthAtOpening > 0)
        size.setWidth(qMin(size.width(), spec_.maxWidthAtOpening));
    resize(boundedSize(size));
    move(guiDB.getMainWindowLocation(spec_.defaultLocation.x(), spec_.defaultLocation.y()));
    setWindowTitle(titleWhileEmpty());
    setWindowIcon(Anchor::getIcon(QLatin1String(spec_.icon)));
    // buildMenus() fills this map again through keep(), so it is emptied before and not after.
    items_.clear();
    buildMenus(QMainWindow::menuBar());
    addPopup();
    createPanelLayout();
    setLayoutDirection(QLocale().textDirection());
    show();
}

// Setting the default locale makes each plain QLocale() created later follow this language, the
// layout direction included. Only the labels are replaced: widgets already built keep their old
// texts until they are built again.
void FileToolFrame::setMyLang(const QLocale& locale) {
    QLocale::setDefault(locale);
    QtTranslations::follow(locale);
    labels = LanguageBundle::load(LanguageBundle::FILETOOLS, locale);
}

QString FileToolFrame::titleWhileEmpty() const {
    return text(spec_.titleKey) + QStringLiteral(" v") + QLatin1String(VERSION);
}

// Returns what follows the last separator: with "/" as separator, "/tmp/a.txt" gives "a.txt". A
// path without one comes back whole, and a path that ends in one gives an empty name.
QString FileToolFrame::nameOf(const QString& path) const {
    const qsizetype slash = path.lastIndexOf(QDir::separator());
    return slash < 0 ? path : path.mid(slash + 1);
}

// Overwrites control without deleting it, so a caller that rebuilds the layout must delete the old
// controller first, as resetDisplayForLanguage() does.
void FileToolFrame::createPanelLayout() {
    control = new DockController();
    control->setTheme(DockController::THEME_ECLIPSE);
    MyColorBridge::install(*control);
    base_ = control->createContentArea(QStringLiteral("base"), this);
    setCentralWidget(base_);
    cwArea = control->createWorkingArea(QStringLiteral("work"));
    installBackground();
    // Forgets the buttons of an earlier layout, so setEnabled() finds only those that
    // buildToolBar() is about to add.
    buttons_.clear();
    buildToolBar();
    DockGrid grid;
    // The working area is the grid's single cell and so fills the content area; the document tabs
    // are later shown inside it.
    grid.add(0, 0, 100, 100, cwArea);
    base_->deploy(grid);
}

void FileToolFrame::installBackground() {
    const QString logo = QLatin1String(spec_.logo);
    // The logo is centred across and starts 28 pixels from the top: an image 200 wide in an area
    // 800 wide is drawn at x = 300. Its name is captured by value because the painter runs long
    // after this call.
    cwArea->setBackgroundPainter([logo](QPainter& painter, QWidget* area) {
        const QPixmap image = Anchor::getPixmap(logo);
        painter.drawPixmap((area->width() - image.width()) / 2, 28, image);
    });
}

// Each item made here also goes into items_, which is how setEnabled() reaches it later by its
// command name.
void FileToolFrame::addMenuItems(QMenu* menu, const QStringList& layout) {
    for (QAction* item : CommandMenuItems::add(menu, commands_, layout, *labels, this, QLatin1String(spec_.myName)))
        keep(item);
}

void FileToolFrame::buildToolBar() {
    const QStringList layout = toolBarLayout();
    commands_.require(layout, QLatin1String(spec_.myName));
    for (int i = 0; i < layout.size(); ++i) {
        // Positions start at 1 and separators use one too: in the layout open, separator, save,
        // the save button gets position 3.
        const int position = i + 1;
        if (layout.at(i) == QLatin1String(CommandTable::SEPARATOR))
            addSeparator(position);
        else if (const ToolCommand* row = commands_.find(layout.at(i)))
            addToolBarButton(position, *row);
    }
}

void FileToolFrame::addToolBarButton(int position, const ToolCommand& row) {
    // The label falls back to the menu text when the row has no buttonKey. A command that needs a
    // document or a selection starts disabled and waits for setEnabled().
    auto* button =
        new MyCButton(text(row.buttonKey ? row.buttonKey : row.textKey), Anchor::getIcon(QLatin1String(row.icon24)),
                      row.name, !row.needsDocument && !row.bySelection, this);
    button->setObjectName(row.name);
    DF_TB_Utils::addItemToToolbar(*control, DockToolbarLocation::atPosition(guiDB.getMainToolbarPosition(), position),
                                  position, button);
    buttons_.insert(row.name, button);
}

void FileToolFrame::addPopup() {
    const QStringList layout = popupLayout();
    // newPopup() is not reached with an empty layout, so a popup that already exists is left as it
    // is.
    if (layout.isEmpty())
        return;
    addPopupItems(newPopup(), layout);
}

// The new items are returned and not put into items_, where they would replace the menu bar's
// items of the same command. The caller has to switch the selection items on and off itself.
QList<QAction*> FileToolFrame::addPopupItems(QMenu* menu, const QStringList& layout) {
    commands_.require(layout, QLatin1String(spec_.myName));
    QList<QAction*> items;
    for (const QString& name : layout) {
        if (name == QLatin1String(CommandTable::SEPARATOR)) {
            menu->addSeparator();
            continue;
        }
        const ToolCommand* row = commands_.find(name);
        if (!row)
            continue;
        // The popup shows over a document: its items are enabled, but those that follow the selection,
        // which also keep the menu's text.
        QString label = text(row->textKey);
        if (row->bySelection && row->dots)
            label += QStringLiteral("...");
        QAction* item = MyMenuItem::createMenuItemWithIcon(label, row->icon16 ? QLatin1String(row->icon16) : QString(),
                                                           this, row->name, 0, 0, !row->bySelection, menu);
        item->setObjectName(row->name);
        menu->addAction(item);
        items.append(item);
    }
    return items;
}

QAction* FileToolFrame::keep(QAction* action) {
    // A second action with the same command replaces the first in the map, and setEnabled() then
    // reaches only the later one.
    items_.insert(ActionCommand::get(action), action);
    return action;
}

// A command without a menu item or button gives null from the maps and is skipped there, so a list
// may name commands that appear in just one place or in neither.
void FileToolFrame::setEnabled(const QStringList& commands, bool on) {
    for (const QString& command : commands) {
        if (QAction* action = items_.value(command))
            action->setEnabled(on);
        if (MyCButton* toolbarButton = buttons_.value(command))
            toolbarButton->setEnabled(on);
    }
}

QMenu* FileToolFrame::newPopup() {
    // Deleting the old menu also deletes the actions it owns, so item pointers kept from
    // addPopupItems() must be fetched again after this.
    delete popup;
    popup = new QMenu(this);
    return popup;
}

void FileToolFrame::attachPopup(QWidget* area) {
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is looked up when the request comes, so an area attached earlier shows the present
    // popup even after newPopup() has replaced it. The point arrives in the area's own
    // coordinates, while popup() needs global ones.
    connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint& at) {
        if (popup)
            popup->popup(area->mapToGlobal(at));
    });
}

void FileToolFrame::addSeparator(int position) {
    DF_TB_Utils::addSeparatorToToolbar(
        *control, DockToolbarLocation::atPosition(guiDB.getMainToolbarPosition(), position), position);
}

void FileToolFrame::addFileMenuEnd(QMenu* file) {
    // Must be set before loadRecentFilesMenuItems(), which does nothing while the pointer is null.
    recentFilesMenu = file->addMenu(text("menu.recentfiles"));
    recentFilesMenu->setObjectName(QStringLiteral("menu.recentfiles"));
    loadRecentFilesMenuItems();
    addMenuItems(file, {CommandTable::SEPARATOR, FileCommands::Exit});
}

void FileToolFrame::addDocumentFileItems(QMenu* file) {
    using namespace FileCommands;
    // The closing separator divides Print from the recent files submenu that addFileMenuEnd() adds
    // next.
    addMenuItems(file, {OpenFile, CloseFile, CloseAllFiles, CommandTable::SEPARATOR, SaveFile, SaveAsFile,
                        CommandTable::SEPARATOR, Print, CommandTable::SEPARATOR});
    addFileMenuEnd(file);
}

void FileToolFrame::addLanguagesMenu(QMenu* view) {
    // The menus can be built more than once, so the language object of the previous round is
    // released first.
    delete languages_;
    languages_ = new MyJMenuLanguage(this, QLatin1String(spec_.identity), this);
    QMenu* langs = view->addMenu(text("menu.languages"));
    languages_->addMenuLanguageItems(langs);
}

QAction* FileToolFrame::addResetViewItem(QMenu* view) {
    addMenuItems(view, {FileCommands::ResetView});
    // addMenuItems() has just stored the item under its command, so the map can hand it back.
    return items_.value(FileCommands::ResetView);
}

void FileToolFrame::addToolsAndHelpMenus(QMenuBar* bar) {
    QMenu* tools = bar->addMenu(text("menu.tools"));
    CreateToolsMenu().createIt(tools, this);
    MenuIcons::loadOnShow(tools);
    QMenu* help = bar->addMenu(text("menu.help"));
    addMenuItems(help, {FileCommands::Help, CommandTable::SEPARATOR, FileCommands::About});
    MenuIcons::loadOnShow(help);
}

QList<Dockable*> FileToolFrame::tabs() const {
    // Without a working area, as in the middle of resetDisplayForLanguage(), the list is empty, so
    // callers can loop over it without a check.
    return cwArea ? cwArea->dockables() : QList<Dockable*>();
}

// Gives null when no tab is current, which callers must allow for.
QWidget* FileToolFrame::currentPanel() const {
    return currentDMCD ? currentDMCD->getComponent() : nullptr;
}

// Offers the command in turn to the table, the tool's own handleToolCommand(), the recent files
// and ToolLauncher, and stops at the first that takes it. This is also the last stop for standard
// exceptions from these handlers: they are logged and shown in an error box.
void FileToolFrame::actionPerformed(const ActionEvent& event) {
    QString command = event.getActionCommand();
    // For an event from a toolbar button, the button's own command replaces the one in the event.
    if (auto* button = qobject_cast<MyCButton*>(event.getSource()))
        command = button->getActionCommand();
    Logger::log(QLatin1String(spec_.myName), "actionPerformed", "actionCmd=" + command);
    try {
        if (commands_.dispatch(command, event) || handleToolCommand(command, event))
            return;
        if (command == QLatin1String("RecentFile")) {
            // The path is read from the item's data, where loadRecentFilesMenuItems() put it, and
            // not from its visible text.
            const auto* item = qobject_cast<const QAction*>(event.getSource());
            if (item)
                handleRecentFiles(item->data().toString());
        } else if (ToolLauncher::launchIt(true, command)) {
            return;
        } else {
            Logger::log(QLatin1String(spec_.myName), "actionPerformed", command + " - NOT defined!!!");
        }
    } catch (const std::exception& e) {
        Logger::log(QLatin1String(spec_.myName), "actionPerformed", QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
    }
}

void FileToolFrame::showError(const QString& message) {
    ShowMessageDialog(this, message, text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
}

// Running out of file descriptors gets its own explanation, as the caller's message would blame
// the file. Only an IOException carries the error code that tells the two apart.
void FileToolFrame::showOpenFailure(const std::exception& failure, const QString& message) {
    const auto* io = dynamic_cast<const IOException*>(&failure);
    if (io && FileDescriptors::isExhausted(io->error()))
        FileDescriptors::tellExhausted(*labels, this);
    else
        showError(message);
}

void FileToolFrame::showFileDoesNotExist(const QString& path) {
    showError(text("popup.filedoesnotexist") + u'\n' + path);
}

void FileToolFrame::focusLater(QWidget* widget) {
    // The focus is set in a later pass of the event loop, and the widget may be deleted by then;
    // the QPointer turns null in that case.
    QPointer<QWidget> target(widget);
    QTimer::singleShot(0, this, [target] {
        if (target)
            target->setFocus();
    });
}

void FileToolFrame::handleOpenFile() {
    if (sfcd)
        sfcd->dialogCleanUp();
    // Cleared before the room check, so an early return leaves no pointer to the chooser just
    // closed.
    sfcd = nullptr;
    // A chooser that cannot read the folder shows nothing, and its file could not be opened either.
    if (!FileDescriptors::checkRoom(*labels, this))
        return;
    // The choice comes later to OpenChoice, which accepts it only while sfcd is set.
    sfcd = new ShowFileChooserDialog(this, openChoice_);
    sfcd->setDialogType(ShowFileChooserDialog::OPEN_DIALOG);
    QString dir = guiDB.getLastUserDir();
    sfcd->setCurrentDirectory(dir.isEmpty() ? QDir::homePath() : dir);
}

void FileToolFrame::handleRecentFiles(const QString& path) {
    // Runs before the existence test, so a file that is gone still moves to the top of the recent
    // list.
    updateRecentFiles(path);
    if (!QFileInfo::exists(path)) {
        showFileDoesNotExist(path);
        return;
    }
    openPath(path);
}

// Neither touches the recent list nor tests that the file exists; handleRecentFiles() does both
// before it calls this.
void FileToolFrame::openPath(const QString& path) {
    if (FileDescriptors::checkRoom(*labels, this))
        commonForOpen(path);
}

// Puts the path first and drops its earlier entry: opening b when the list is a, b, c stores b, a,
// c. The list is not cut to a length here.
void FileToolFrame::updateRecentFiles(const QString& path) {
    // Paths compare as the file system does: case matters here.
    QStringList files{path};
    for (const QString& file : guiDB.getRecentFiles())
        if (!file.isEmpty() && file != path)
            files.append(file);
    guiDB.setRecentFiles(files);
    loadRecentFilesMenuItems();
}

void FileToolFrame::loadRecentFilesMenuItems() {
    if (!recentFilesMenu)
        return;
    // clear() deletes the actions the menu owns, possibly the very one whose click led here. The
    // path must therefore be copied out of the item beforehand, and the item not be used
    // afterwards.
    recentFilesMenu->clear();
    for (const QString& file : guiDB.getRecentFiles()) {
        if (file.isEmpty())
            continue;
        QAction* item =
            MyMenuItem::createMenuItem(file, this, QStringLiteral("RecentFile"), 0, 0, true, recentFilesMenu);
        item->setData(file);
        recentFilesMenu->addAction(item);
    }
}

// Keeps one watcher for each panel, as its direct child, so the watcher goes when the panel does.
// The first call creates it; later ones, such as after a save under another name, move it to the
// new path.
void FileToolFrame::watchFile(QWidget* panel, const QString& path) {
    if (auto* watch = panel->findChild<FileChangeWatch*>(QString(), Qt::FindDirectChildrenOnly)) {
        watch->rebase(path);
        return;
    }
    auto* watch = new FileChangeWatch(path, panel);
    connect(watch, &FileChangeWatch::changedOnDisk, this, [this](const QString& changed) {
        Logger::log(QLatin1String(spec_.myName), "watchFile", "changed on disk: " + changed);
        ShowMessageDialog(this, labels->format(QStringLiteral("popup.changedondisk"), {changed}), text("popup.warning"),
                          StandardBoxes::WARNING_MESSAGE, nullptr);
    });
}

// Returns true only when the bytes were written. False covers both a save that was declined and
// one that failed with an IOException, which has then been logged and shown already.
bool FileToolFrame::saveDocument(QWidget* panel, const QString& path, const QByteArray& bytes) {
    try {
        if (!FileToolSave::save(this, labels, path, bytes))
            return false;
    } catch (const IOException& e) {
        Logger::log(QLatin1String(spec_.myName), "save", "IOException: " + QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
        return false;
    }
    // Reached only after a successful save, so a failed one leaves the watcher on its previous
    // path.
    watchFile(panel, path);
    return true;
}

Dockable* FileToolFrame::createNewDock(const QString& path, QWidget* panel) {
    auto* dock = new MultipleDock(nameOf(path), TabIcon::getIcon(path), panel);
    // More than a hint: setNewState() reads the full path back from the tool tip to make the
    // window title.
    dock->setTitleToolTip(path);
    dock->setCloseable(true);
    dock->setExternalizable(false);
    dock->setRemoveOnClose(true);
    DockTabColors::apply(*dock);
    // Connected before the dock is shown, so signals sent during show() already find their
    // handlers.
    connectTab(dock, panel);
    try {
        cwArea->show(dock);
    } catch (const std::exception& e) {
        Logger::log(QLatin1String(spec_.myName), "createNewDock",
                    "Exception : cwArea.show : " + QString::fromUtf8(e.what()));
    }
    // Set before setNewState(), which takes the title from currentDMCD.
    currentDMCD = dock;
    dock->toFront();
    setNewState();
    return dock;
}

void FileToolFrame::connectTab(Dockable* dock, QWidget* panel) {
    // A running number that only serves the log line on closing. It is captured by value, so each
    // tab keeps its own.
    const int index = countDMCD++;
    QPointer<QWidget> guarded(panel);
    // The tool's confirmClose() decides whether the tab may close; if the panel is already gone
    // there is nothing to ask about and the close goes ahead.
    dock->setCloseGuard([this, guarded](Dockable*) { return !guarded || confirmClose(guarded); });
    connect(dock, &Dockable::closing, this, [this, guarded](Dockable* closing) {
        if (guarded)
            closingWork(guarded);
        // Clears the pointer only if it is this tab, so closing a tab in the background leaves the
        // current one alone.
        if (currentDMCD == closing)
            currentDMCD = nullptr;
    });
    connect(dock, &Dockable::focusGained, this, &FileToolFrame::tabGainedFocus);
    // The check waits for the next pass of the event loop, so the tabs are counted after the
    // change in progress and not in the middle of it.
    connect(dock, &Dockable::visibilityChanged, this, [this](Dockable*, bool visible) {
        if (!visible)
            QTimer::singleShot(0, this, &FileToolFrame::afterTabClosed);
    });
    connect(dock, &Dockable::closed, this, [this, index](Dockable*) {
        Logger::log(QLatin1String(spec_.myName), "MyDockableListener", "closed " + QString::number(index));
    });
}

void FileToolFrame::tabGainedFocus(Dockable* dock) {
    currentDMCD = dock;
    setNewState();
}

void FileToolFrame::afterTabClosed() {
    // A tab that turned invisible need not be closed, so only an empty working area puts the
    // window back into its empty state.
    if (cwArea && cwArea->count() == 0)
        disableButtonsAndItems();
}

void FileToolFrame::setNewState() {
    if (!currentDMCD)
        return;
    currentTitle = currentDMCD->getTitleToolTip();
    setWindowTitle(currentTitle);
}

void FileToolFrame::disableButtonsAndItems() {
    setWindowTitle(titleWhileEmpty());
}

// Makes the tab current before asking, and leaves it current if the close is refused, so the
// window stays on the document in question.
bool FileToolFrame::closeTab(Dockable* dock) {
    currentDMCD = dock;
    if (!dock->requestClose())
        return false;
    currentDMCD = nullptr;
    return true;
}

// Returns false only when the tab refuses to close; with no current tab there is nothing to do and
// the result is true.
bool FileToolFrame::handleCloseFile() {
    if (!currentDMCD)
        return true;
    if (!closeTab(currentDMCD))
        return false;
    // Without a break the last visible tab wins: if A and C are visible among A, B, C, then C
    // becomes current. If none is visible, currentDMCD stays null from closeTab().
    for (Dockable* dock : tabs()) {
        if (!dock->isVisible())
            continue;
        currentDMCD = dock;
    }
    if (currentDMCD) {
        currentDMCD->toFront();
        updatetButtonsAndItems();
        focusLater(currentDMCD->getComponent());
        setNewState();
    } else {
        disableButtonsAndItems();
    }
    return true;
}

bool FileToolFrame::handleCloseAllFiles() {
    // A snapshot: the question of one tab may not change which tabs are asked about.
    const QList<QPointer<Dockable>> snapshot = [this] {
        QList<QPointer<Dockable>> docks;
        for (Dockable* dock : tabs())
            docks.append(dock);
        return docks;
    }();
    Logger::log(QLatin1String(spec_.myName), "handleCloseAllFiles", "tc=" + QString::number(snapshot.size()));
    // Works from the last tab to the first. With A, B, C open and B refusing, C is closed while A
    // and B stay.
    for (qsizetype i = snapshot.size() - 1; i >= 0; --i) {
        Dockable* dock = snapshot.at(i);
        // A tab deleted since the snapshot was taken reads as null here and is passed over.
        if (!dock)
            continue;
        // Brings the tab forward, so the user sees the document that the question is about.
        if (cwArea)
            cwArea->setCurrentDockable(dock);
        if (!closeTab(dock)) {
            // closeTab() left the refusing tab current, so this puts its path into the window
            // title.
            setNewState();
            return false;
        }
    }
    currentDMCD = nullptr;
    disableButtonsAndItems();
    return true;
}

void FileToolFrame::handleAbout() {
    auto* about = new AboutBoxDialog(this, text(spec_.titleKey), QLatin1String(VERSION), QLatin1String(RELEASE_DATE),
                                     QLatin1String(COPYRIGHT_YEARS), QLatin1String(spec_.icon), QString());
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->showDialog();
}

void FileToolFrame::handleResetView() {
    // Removed before the rebuild, so the toolbar position is read afresh from the emptied
    // preferences. Window size and place are not applied again here, as only build() does that.
    guiDB.removePreferences();
    resetDisplayForLanguage();
    ShowMessageDialog(this, text("popup.resetpreferences"), text("popup.resetpreferences"),
                      StandardBoxes::INFORMATION_MESSAGE, nullptr);
}

// Tears down and rebuilds menus, popup and docking area in the same window. If a tab refuses to
// close, it returns before anything is taken apart and the old display stays.
void FileToolFrame::resetDisplayForLanguage() {
    if (!handleCloseAllFiles())
        return;
    hide();
    // The docks go before the areas that show them. The pointers are then set to null, so tabs()
    // and afterTabClosed() cannot reach deleted areas before createPanelLayout() sets them again.
    delete control;
    control = nullptr;
    cwArea = nullptr;
    base_ = nullptr;
    // takeCentralWidget() hands over ownership, so the old content area has to be deleted here.
    delete takeCentralWidget();
    // QLocale() gives the default locale, so a change of language must have set that default
    // before this method is called.
    setMyLang(QLocale());
    dropLanguageDialogs();
    setWindowTitle(titleWhileEmpty());
    // The old menu bar takes this submenu and the items with it, so both are forgotten before
    // buildMenus() creates new ones.
    recentFilesMenu = nullptr;
    items_.clear();
    auto* bar = new QMenuBar(this);
    setMenuBar(bar); // the old bar and its menus go
    buildMenus(bar);
    addPopup();
    createPanelLayout();
    disableButtonsAndItems();
    setLayoutDirection(QLocale().textDirection());
    show();
}

void FileToolFrame::saveWindowSettings() {
    // Negative values are stored as 0: a window at x = -8 is remembered at x = 0.
    guiDB.setMainWindowSize(qMax(0, width()), qMax(0, height()));
    guiDB.setMainWindowLocation(qMax(0, x()), qMax(0, y()));
}

void FileToolFrame::closeEvent(QCloseEvent* event) {
    // Saved before the tabs are asked, so size and place are kept even when the close is then
    // refused.
    saveWindowSettings();
    if (!handleCloseAllFiles()) {
        // Keeps the window alive; an accepted close would delete it because of WA_DeleteOnClose.
        event->ignore();
        return;
    }
    if (sfcd)
        sfcd->dialogCleanUp();
    event->accept();
}

void FileToolFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // resize() brings on another resizeEvent(), and this ends only when boundedSize() returns the
    // size it is given. It must therefore leave a size it has already bounded unchanged.
    const QSize bounded = boundedSize(size());
    if (bounded != size())
        resize(bounded);
}

void FileToolFrame::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (firstPaintReported_)
        return;
    // Set before the report is written, so further paints return early and the report is tried
    // once for each window.
    firstPaintReported_ = true;
    // When write() returns true the window closes itself, from a timer so that close() does not
    // run inside the paint event.
    if (FirstPaintReport::write())
        QTimer::singleShot(0, this, [this] { close(); });
}
