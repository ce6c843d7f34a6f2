/*
 * Shows followed files as tabs in a window and turns menu, tool bar and popup commands into calls
 * on the current tab's text area. The command table is filled first, and the layouts then name its
 * entries by command. commonForOpen() checks a path, builds the panel, docks it and starts its
 * polling; closingWork() ends the polling again. Follow and wrap belong to each area, so their
 * check marks are copied from the current area whenever the document commands are switched or
 * refreshed.
 */
#include "filetools/tf/TailFileFrame.h"

#include "filetools/TF.h"
#include "filetools/dialogs/FontDialog.h"
#include "filetools/objects/FileCommands.h"
#include "filetools/objects/ToolsConstants.h"
#include "filetools/tf/FileFollower.h"
#include "filetools/tf/MyJPanelForTFTA.h"
#include "filetools/tf/TailFileTextArea.h"
#include "handlers/MenuIcons.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

const FileToolFrame::Spec spec{TF::CLASS_NAME,
                               TailFileFrame::MY_NAME,
                               "jframe.tailfile",
                               "images/eye.gif",
                               "images/16/eye.gif",
                               "images/beaver.gif",
                               QSize(TailFileFrame::MIN_WIDTH, TailFileFrame::MIN_HEIGHT),
                               QPoint(50, 50),
                               QSize(TailFileFrame::MIN_WIDTH, TailFileFrame::MIN_HEIGHT),
                               0};

} // namespace

// The building is started here because virtual calls reach this class's overrides only after the
// base constructor has finished. With no file open yet, the document commands start disabled.
TailFileFrame::TailFileFrame() : FileToolFrame(spec) {
    addCommands();
    build();
    disableButtonsAndItems();
}

void TailFileFrame::addCommands() {
    using namespace FileCommands;
    addStandardCommand(Print, onArea([this](TailFileTextArea&) { handlePrint(); }));
    addStandardCommand(Copy, onArea([](TailFileTextArea& area) { area.copy(); }));
    addStandardCommand(Find, onArea([](TailFileTextArea& area) { area.findText(true); }));
    addCommand({FindNext, "menu.findnext", "images/16/findnext.gif", nullptr, Qt::Key_G, true, true,
                onArea([](TailFileTextArea& area) { area.findText(false); })});
    addCommand({ToolsConstants::FollowFileCmd, "menu.followfile", nullptr, nullptr, 0, true, false,
                onArea([this](TailFileTextArea& area) {
                    // The item's check mark is the wanted state. It is copied into the area, and
                    // the status line, which shows the follow mode too, is refreshed at once.
                    area.setFollowFile(items_.value(ToolsConstants::FollowFileCmd)->isChecked());
                    area.caretUpdate();
                }),
                nullptr, true});
    addStandardCommand(Wrap, onArea([this](TailFileTextArea& area) {
                           area.setLineWrap(items_.value(FileCommands::Wrap)->isChecked());
                           area.caretUpdate();
                       }));
    addStandardCommand(Font, onArea([this](TailFileTextArea& area) { (new FontDialog(&area, this))->show(); }));
    addStandardCommand(SelectAll, onArea([](TailFileTextArea& area) { area.selectAllText(); }));
    addStandardCommand(UnselectAll, onArea([](TailFileTextArea& area) { area.unSelectText(); }));
}

// Wraps the work so that the area is looked up when the command arrives, not when it is
// registered. One handler therefore serves whichever tab is current at that moment.
ToolCommand::Handler TailFileFrame::onArea(std::function<void(TailFileTextArea&)> work) {
    return [this, work = std::move(work)](const ActionEvent&) {
        if (TailFileTextArea* area = currentArea())
            work(*area); // no file: nothing to act on
    };
}

void TailFileFrame::buildMenus(QMenuBar* bar) {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    QMenu* file = bar->addMenu(text("menu.file"));
    // The list ends with a separator because addFileMenuEnd() adds its entries below it.
    addMenuItems(file, {OpenFile, CloseFile, CloseAllFiles, sep, Print, sep});
    addFileMenuEnd(file);
    MenuIcons::loadOnShow(file);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    addMenuItems(edit, {Copy, sep, Find, FindNext});
    MenuIcons::loadOnShow(edit);

    QMenu* view = bar->addMenu(text("menu.view"));
    addLanguagesMenu(view);
    // The separator at the end divides these items from the reset item that follows, and the next
    // list begins with one for the same reason.
    addMenuItems(view, {ToolsConstants::FollowFileCmd, sep, Wrap, Font, sep});
    addResetViewItem(view);
    addMenuItems(view, {sep, SelectAll, UnselectAll});
    MenuIcons::loadOnShow(view);

    addToolsAndHelpMenus(bar);
}

QStringList TailFileFrame::toolBarLayout() const {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    return {OpenFile, CloseFile, sep, Copy, sep, Find, sep, Print, sep, Help};
}

QStringList TailFileFrame::popupLayout() const {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    return {Copy, sep, Find, sep, CloseFile};
}

// The cast gives null when there is no current panel or it is of another type, and currentArea()
// passes that null on.
MyJPanelForTFTA* TailFileFrame::currentMJPTFTA() const {
    return qobject_cast<MyJPanelForTFTA*>(currentPanel());
}

TailFileTextArea* TailFileFrame::currentArea() const {
    MyJPanelForTFTA* panel = currentMJPTFTA();
    return panel ? panel->getMyTFTA() : nullptr;
}

// A missing path and a path that is not a regular file get their own messages before anything is
// built. What remains, such as a file without read permission, surfaces as the IOException caught
// below, and then no dock has been made.
void TailFileFrame::commonForOpen(const QString& path) {
    if (!QFileInfo::exists(path)) {
        showFileDoesNotExist(path);
        return;
    }
    if (!FileFollower::isRegularFile(path)) {
        showError(labels->format(QStringLiteral("popup.notregularfile"), {path}));
        return;
    }
    MyJPanelForTFTA* panel = nullptr;
    try {
        panel = new MyJPanelForTFTA(path, labels, this);
    } catch (const IOException& e) {
        const QString message = QStringLiteral("Error reading file: ") + path + QStringLiteral("\nException: ") +
                                QString::fromUtf8(e.what());
        Logger::log(MY_NAME, "commonForOpen", message);
        showOpenFailure(e, message);
        return;
    }
    // Asked before the new dock exists, so this is the tab that was showing until now. It keeps
    // polling but no longer refreshes its status line.
    if (TailFileTextArea* previous = currentArea())
        previous->setNowShowing(false);
    TailFileTextArea* area = panel->getMyTFTA();
    attachPopup(area);
    createNewDock(path, panel);
    // Comes after the dock is created, because enabling the commands also copies the follow and
    // wrap marks from the current area.
    enableButtonsAndItems();
    addPopup();
    area->setNowShowing(true);
    area->caretUpdate();
    // Starts the regular timer. Until here only the read step made by the constructor, and any
    // catch-up step it queued, bring in text.
    area->doWork();
    panel->setLayoutDirection(QLocale().textDirection());
}

// Stops the timer and closes the file handle of the tab that is going away; a panel of another
// type is left alone.
void TailFileFrame::closingWork(QWidget* panel) {
    if (auto* tail = qobject_cast<MyJPanelForTFTA*>(panel))
        tail->getMyTFTA()->closeFile();
}

// The base class settles its own state first; the area that is current afterwards then refreshes
// its status line on each read step.
void TailFileFrame::setNewState() {
    FileToolFrame::setNewState();
    if (TailFileTextArea* area = currentArea())
        area->setNowShowing(true);
}

// Uses the area without a null test, so it must be reached through onArea(), which has already
// checked for one. The text is copied into a separate hidden component, so lines that arrive later
// do not change what is printed.
void TailFileFrame::handlePrint() {
    TailFileTextArea* area = currentArea();
    auto* printable = new SimplePrintableJTextArea(area->toPlainText(), area);
    printable->hide();
    printable->setFont(area->font());
    printable->print(area->getCompleteFileName());
}

// The check marks are set again after the base class has switched the commands, so they match the
// current area or are clear without one.
void TailFileFrame::setDocumentCommandsEnabled(bool on) {
    FileToolFrame::setDocumentCommandsEnabled(on);
    updatetButtonsAndItems();
}

void TailFileFrame::enableButtonsAndItems() {
    setDocumentCommandsEnabled(true);
}

void TailFileFrame::disableButtonsAndItems() {
    setDocumentCommandsEnabled(false);
    // Cleared explicitly, because the refresh in the call above copies the wrap state of an area
    // that may still be current.
    if (QAction* wrap = items_.value(FileCommands::Wrap))
        wrap->setChecked(false);
    FileToolFrame::disableButtonsAndItems();
}

// Without a current area both marks are cleared. The lookups are tested for null, so this also
// works while an item does not exist.
void TailFileFrame::updatetButtonsAndItems() {
    TailFileTextArea* area = currentArea();
    if (QAction* follow = items_.value(ToolsConstants::FollowFileCmd))
        follow->setChecked(area && area->getFollowFile());
    if (QAction* wrap = items_.value(FileCommands::Wrap))
        wrap->setChecked(area && area->getLineWrap());
}
