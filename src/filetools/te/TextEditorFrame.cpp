/*
 * Turns menu, toolbar and popup commands into work on the text area of the current tab.
 * addCommands registers a handler for each command, mostly through onArea, which finds the current
 * area when the command runs. New and opened documents both pass through addTab, while Save, Save
 * As and the question on closing all write through saveArea. The find dialog, the XML viewer and
 * the print helper are held in QPointers, which turn null when their object is deleted.
 */
#include "filetools/te/TextEditorFrame.h"

#include "filetools/TE.h"
#include "filetools/dialogs/FontDialog.h"
#include "filetools/dialogs/UnsavedChangesQuestion.h"
#include "filetools/objects/FileCommands.h"
#include "filetools/te/MyJPanelForTETA.h"
#include "filetools/te/TextEditorTextArea.h"
#include "handlers/MenuIcons.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/xml/XMLTreeDialog.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

const FileToolFrame::Spec spec{TE::CLASS_NAME,
                               TextEditorFrame::MY_NAME,
                               "jframe.texteditor",
                               "images/textedit.gif",
                               "images/16/textedit.gif",
                               "images/chickhen_typing.png",
                               QSize(TextEditorFrame::MIN_WIDTH, TextEditorFrame::MIN_HEIGHT),
                               QPoint(50, 0),
                               QSize(TextEditorFrame::MIN_WIDTH, TextEditorFrame::MIN_HEIGHT),
                               TextEditorFrame::MAX_WIDTH};

} // namespace

// build() is called here and not in the base constructor, where virtual calls would not yet reach
// this class's overrides. No tab exists at this point, so the document commands start switched
// off.
TextEditorFrame::TextEditorFrame() : FileToolFrame(spec) {
    addCommands();
    build();
    disableButtonsAndItems();
}

TextEditorFrame::~TextEditorFrame() = default;

void TextEditorFrame::addCommands() {
    using namespace FileCommands;
    // New does not go through onArea, because it must work with no document open.
    addCommand({NewFile, "menu.new", "images/16/document-new-3.png", "images/24/insert.png", Qt::Key_N, false, true,
                [this](const ActionEvent&) { handleNewFile(); }});
    addStandardCommand(SaveFile, onArea([this](TextEditorTextArea&) { saveArea(currentMJPTETA()); }));
    addStandardCommand(SaveAsFile, onArea([this](TextEditorTextArea&) { handleSaveAs(); }));
    addStandardCommand(Print, onArea([this](TextEditorTextArea&) { handlePrint(); }));
    addCommand({Undo, "menu.undo", "images/16/undo.gif", nullptr, Qt::Key_Z, true, false,
                onArea([](TextEditorTextArea& area) { area.myUndo(); })});
    addCommand({Redo, "menu.redo", "images/16/redo.gif", nullptr, Qt::Key_Y, true, false,
                onArea([](TextEditorTextArea& area) { area.myRedo(); })});
    addCommand({Cut, "menu.cut", "images/16/cut.png", "images/24/cut.png", Qt::Key_X, true, false,
                onArea([](TextEditorTextArea& area) { area.cut(); })});
    addStandardCommand(Copy, onArea([](TextEditorTextArea& area) { area.copy(); }));
    addCommand({Paste, "menu.paste", "images/16/paste.png", "images/24/paste.png", Qt::Key_V, true, false,
                onArea([](TextEditorTextArea& area) { area.paste(); })});
    addStandardCommand(Find, onArea([this](TextEditorTextArea&) { handleFindReplace(false); }));
    addCommand({Replace, "menu.replace", nullptr, nullptr, Qt::Key_H, true, true,
                onArea([this](TextEditorTextArea&) { handleFindReplace(true); })});
    addCommand({ShowXMLViewer, "dialog.xmlviewer", "images/16/tree.png", "images/24/tree.png", 0, true, true,
                onArea([this](TextEditorTextArea&) { handleShowXMLTree(); })});
    // The check mark of the menu item is the wanted state, so it is copied to the area and not
    // toggled. The check itself is set from the area in setDocumentCommandsEnabled and
    // updatetButtonsAndItems.
    addStandardCommand(Wrap, onArea([this](TextEditorTextArea& area) {
                           area.setLineWrap(items_.value(FileCommands::Wrap)->isChecked());
                       }));
    addStandardCommand(Font, onArea([this](TextEditorTextArea& area) { (new FontDialog(&area, this))->show(); }));
    addStandardCommand(SelectAll, onArea([](TextEditorTextArea& area) { area.selectAllText(); }));
    addStandardCommand(UnselectAll, onArea([](TextEditorTextArea& area) { area.unSelectText(); }));
}

// The area is looked up on each run, not when the handler is made, so one handler serves whichever
// tab is current. Handlers wrapped here, such as handlePrint and handleShowXMLTree, rely on this
// check and use currentArea() without testing it.
ToolCommand::Handler TextEditorFrame::onArea(std::function<void(TextEditorTextArea&)> work) {
    return [this, work = std::move(work)](const ActionEvent&) {
        if (TextEditorTextArea* area = currentArea())
            work(*area); // no document: nothing to act on
    };
}

void TextEditorFrame::buildMenus(QMenuBar* bar) {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    QMenu* file = bar->addMenu(text("menu.file"));
    addMenuItems(file, {NewFile});
    addDocumentFileItems(file);
    MenuIcons::loadOnShow(file);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    addMenuItems(edit, {Undo, Redo, sep, Cut, Copy, Paste, sep, Find, Replace});
    MenuIcons::loadOnShow(edit);

    QMenu* view = bar->addMenu(text("menu.view"));
    addLanguagesMenu(view);
    addMenuItems(view, {sep, ShowXMLViewer, sep, Wrap, Font, sep});
    addResetViewItem(view);
    addMenuItems(view, {sep, SelectAll, UnselectAll});
    MenuIcons::loadOnShow(view);

    addToolsAndHelpMenus(bar);
}

QStringList TextEditorFrame::toolBarLayout() const {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    return {NewFile, OpenFile, SaveFile, CloseFile,     sep, Cut,   Copy, Paste,
            sep,     Find,     sep,      ShowXMLViewer, sep, Print, sep,  Help};
}

QStringList TextEditorFrame::popupLayout() const {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    return {Undo, Redo, sep, Cut, Copy, Paste, sep, Find, sep, SaveFile, sep, CloseFile};
}

MyJPanelForTETA* TextEditorFrame::currentMJPTETA() const {
    return qobject_cast<MyJPanelForTETA*>(currentPanel());
}

TextEditorTextArea* TextEditorFrame::currentArea() const {
    MyJPanelForTETA* panel = currentMJPTETA();
    return panel ? panel->getMyTETA() : nullptr;
}

// Takes the formatted text sent back by the XML viewer. The answer is true for that command even
// when the source is no viewer or no document is open, in which case the text stays as it is;
// other commands get false.
bool TextEditorFrame::handleToolCommand(const QString& command, const ActionEvent& event) {
    if (command != QLatin1String(XMLTreeDialog::FORMATTED_XML))
        return false;
    const auto* viewer = qobject_cast<const XMLTreeDialog*>(event.getSource());
    TextEditorTextArea* area = currentArea();
    if (viewer && area) {
        area->setText(viewer->getFormattedXML());
        area->setCaretPosition(0);
    }
    return true;
}

// The refresh must follow the adding of the tab: addTab enables the document commands as a group,
// and this then switches Save off, since an untitled document is not saveable until it has a file
// name of its own.
void TextEditorFrame::handleNewFile() {
    commonForNewAndOpen(QString(), true);
    updatetButtonsAndItems();
}

void TextEditorFrame::commonForOpen(const QString& path) {
    commonForNewAndOpen(path, false);
}

// A new document ignores the path and takes its name from the text area, which builds it from the
// last used folder, or the home folder when none is known. An opened one gets a tab only after its
// file was found and read.
void TextEditorFrame::commonForNewAndOpen(const QString& path, bool isNew) {
    if (isNew) {
        QString folder = guiDB.getLastUserDir();
        if (folder.isEmpty())
            folder = QDir::homePath();
        auto* panel = new MyJPanelForTETA(labels, folder, this);
        addTab(panel->getMyTETA()->getCompleteFileName(), panel);
        return;
    }
    if (!QFileInfo::exists(path)) {
        showFileDoesNotExist(path);
        return;
    }
    MyJPanelForTETA* panel = nullptr;
    try {
        panel = new MyJPanelForTETA(path, labels, this);
    } catch (const IOException& e) {
        // No tab for a file that could not be read, so no Save can ever empty it.
        Logger::log(MY_NAME, "commonForNewAndOpen", "IOException: " + QString::fromUtf8(e.what()));
        showOpenFailure(e, QString::fromUtf8(e.what()));
        return;
    }
    addTab(path, panel);
}

// The watch is set only after a successful write, and on the area's present name, which
// doSaveAsWork may just have changed.
bool TextEditorFrame::saveArea(MyJPanelForTETA* panel) {
    TextEditorTextArea* area = panel->getMyTETA();
    if (!area->saveFile())
        return false;
    watchFile(panel, area->getCompleteFileName());
    return true;
}

void TextEditorFrame::addTab(const QString& path, MyJPanelForTETA* panel) {
    TextEditorTextArea* area = panel->getMyTETA();
    attachPopup(area);
    createNewDock(path, panel);
    // An untitled document has no file to watch yet; saveArea starts the watch once it is written.
    if (area->isSaveAble())
        watchFile(panel, path);
    enableButtonsAndItems();
    focusLater(area);
    addPopup();
    area->caretUpdate();
    panel->setLayoutDirection(QLocale().textDirection());
}

// True lets the tab close. A panel with no unsaved edits, or one that is not a text editor, closes
// without a question. Cancel leaves the switch and ends in false.
bool TextEditorFrame::confirmClose(QWidget* panel) {
    auto* editor = qobject_cast<MyJPanelForTETA*>(panel);
    if (!editor || !editor->getMyTETA()->isDirty())
        return true;
    TextEditorTextArea* area = editor->getMyTETA();
    switch (UnsavedChangesQuestion::ask(this, labels, area->getName())) {
    case UnsavedChangesQuestion::Save:
        return saveArea(editor); // a failed save keeps the tab and its edits
    case UnsavedChangesQuestion::Discard:
        return true;
    case UnsavedChangesQuestion::Cancel:
        break;
    }
    return false;
}

// The new name is set before saving because saveFile writes to the area's own path. Title,
// commands and recent files are touched only after the write succeeded, so a failure leaves them
// as they were.
bool TextEditorFrame::doSaveAsWork(const QString& path) {
    TextEditorTextArea* area = currentArea();
    if (!area)
        return false;
    const QString oldPath = area->getCompleteFileName();
    // Kept along with the path, since setCompleteFileName sets both. An untitled document whose
    // Save As fails thus goes back to being not saveable, and saveFile still refuses to write it
    // over an existing file.
    const bool oldSaveAble = area->isSaveAble();
    area->setCompleteFileName(path);
    if (!saveArea(currentMJPTETA())) {
        // The document keeps the name it had: the new file was never written.
        area->setCompleteFileName(oldPath, oldSaveAble);
        return false;
    }
    // For /tmp/a.txt the title becomes the empty window's title followed by two spaces and
    // [/tmp/a.txt].
    setWindowTitle(titleWhileEmpty() + QStringLiteral("  [") + path + u']');
    updatetButtonsAndItems();
    updateRecentFiles(path);
    return true;
}

// Prints from a hidden copy of the text in the area's font, so later edits do not reach it. The
// copy outlives this call and is deleted when the next print starts; deleting a null pointer the
// first time does nothing.
void TextEditorFrame::handlePrint() {
    TextEditorTextArea* area = currentArea();
    delete printable_.data();
    printable_ = new SimplePrintableJTextArea(area->getFileText(), this);
    printable_->hide();
    printable_->setFont(area->font());
    printable_->print(area->getCompleteFileName());
}

// Each call makes a new viewer that deletes itself on closing. This window is its listener, so the
// formatted XML comes back to handleToolCommand.
void TextEditorFrame::handleShowXMLTree() {
    xtd = new XMLTreeDialog(this);
    xtd->setAttribute(Qt::WA_DeleteOnClose);
    xtd->setData(currentArea()->getFileText());
    xtd->setCallBackListener(this);
    xtd->show();
}

// One dialog serves all tabs. If Find opened it on tab A and Replace is then chosen on tab B, the
// same dialog is pointed at B's area and switched to replace mode.
void TextEditorFrame::handleFindReplace(bool replace) {
    if (!frD) {
        frD = new FindReplaceDialog(currentArea(), this, replace);
    } else {
        frD->resetFRDialog(currentArea(), replace);
    }
    frD->show();
}

// deleteLater only deletes once control is back in the event loop, so the pointer is cleared by
// hand; otherwise handleFindReplace could reuse the dialog before it is gone.
void TextEditorFrame::dropLanguageDialogs() {
    if (frD)
        frD->deleteLater();
    frD = nullptr;
}

void TextEditorFrame::setDocumentCommandsEnabled(bool on) {
    FileToolFrame::setDocumentCommandsEnabled(on);
    if (QAction* wrap = items_.value(FileCommands::Wrap)) {
        wrap->setEnabled(on);
        TextEditorTextArea* area = currentArea();
        // With the commands off or no document, the check is cleared too, so it never shows the
        // wrap of a closed tab.
        wrap->setChecked(on && area && area->getLineWrap());
    }
}

void TextEditorFrame::enableButtonsAndItems() {
    setDocumentCommandsEnabled(true);
}

void TextEditorFrame::disableButtonsAndItems() {
    setDocumentCommandsEnabled(false);
    FileToolFrame::disableButtonsAndItems();
}

// Refreshes only what differs between documents, the Wrap check and Save, and leaves the other
// commands as they are. Without a document both go off.
void TextEditorFrame::updatetButtonsAndItems() {
    TextEditorTextArea* area = currentArea();
    if (QAction* wrap = items_.value(FileCommands::Wrap))
        wrap->setChecked(area && area->getLineWrap());
    setEnabled({FileCommands::SaveFile}, area && area->isSaveAble());
}
