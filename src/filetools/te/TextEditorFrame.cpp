#include "filetools/te/TextEditorFrame.h"

#include "filetools/TE.h"
#include "filetools/dialogs/FontDialog.h"
#include "filetools/dialogs/UnsavedChangesQuestion.h"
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

// Commands that act on the current document: enabled while a tab is open.
const QStringList documentCommands{"SaveFile",      "SaveAsFile", "CloseFile",   "CloseAllFiles", "Print", "Undo",
                                   "Redo",          "Cut",        "Copy",        "Paste",         "Find",  "Replace",
                                   "ShowXMLViewer", "SelectAll",  "UnselectAll", "Font"};

} // namespace

TextEditorFrame::TextEditorFrame() : FileToolFrame(spec) {
    build();
    disableButtonsAndItems();
}

TextEditorFrame::~TextEditorFrame() = default;

void TextEditorFrame::buildMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(text("menu.file"));
    keep(addItem(file, "menu.new", "images/16/document-new-3.png", "NewFile", Qt::Key_N, true, true));
    addDocumentFileItems(file);
    MenuIcons::loadOnShow(file);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    keep(addItem(edit, "menu.undo", "images/16/undo.gif", "Undo", Qt::Key_Z, false));
    keep(addItem(edit, "menu.redo", "images/16/redo.gif", "Redo", Qt::Key_Y, false));
    edit->addSeparator();
    keep(addItem(edit, "menu.cut", "images/16/cut.png", "Cut", Qt::Key_X, false));
    keep(addItem(edit, "menu.copy", "images/16/copy.png", "Copy", Qt::Key_C, false));
    keep(addItem(edit, "menu.paste", "images/16/paste.png", "Paste", Qt::Key_V, false));
    edit->addSeparator();
    keep(addItem(edit, "menu.find", "images/16/find.gif", "Find", Qt::Key_F, false, true));
    keep(addItem(edit, "menu.replace", nullptr, "Replace", Qt::Key_H, false, true));
    MenuIcons::loadOnShow(edit);

    QMenu* view = bar->addMenu(text("menu.view"));
    addLanguagesMenu(view);
    view->addSeparator();
    keep(addItem(view, "dialog.xmlviewer", "images/16/tree.png", "ShowXMLViewer", 0, false, true));
    view->addSeparator();
    keep(addCheckItem(view, "menu.wraptext", "Wrap"));
    keep(addItem(view, "menu.font", "images/16/font.gif", "Font", 0, false, true));
    view->addSeparator();
    addResetViewItem(view);
    view->addSeparator();
    keep(addItem(view, "menu.selectall", "images/16/select_all.gif", "SelectAll", Qt::Key_A, false));
    keep(addItem(view, "menu.unselectall", "images/16/unselect_all.gif", "UnselectAll", Qt::Key_U, false));
    MenuIcons::loadOnShow(view);

    addToolsAndHelpMenus(bar);
}

void TextEditorFrame::buildToolBar() {
    addButton(1, "menu.new", "images/24/insert.png", "NewFile", true);
    addButton(2, "button.open", "images/24/folder-horizontal-open.png", "OpenFile", true);
    addButton(3, "button.save", "images/24/media-floppy-3.5-2.png", "SaveFile", false);
    addButton(4, "button.close", "images/24/folder-horizontal.png", "CloseFile", false);
    addSeparator(5);
    addButton(6, "menu.cut", "images/24/cut.png", "Cut", false);
    addButton(7, "menu.copy", "images/24/copy.png", "Copy", false);
    addButton(8, "menu.paste", "images/24/paste.png", "Paste", false);
    addSeparator(9);
    addButton(10, "menu.find", "images/24/find.png", "Find", false);
    addSeparator(11);
    addButton(12, "dialog.xmlviewer", "images/24/tree.png", "ShowXMLViewer", false);
    addSeparator(13);
    addButton(14, "menu.print", "images/24/print.png", "Print", false);
    addSeparator(15);
    addButton(16, "menu.help", "images/24/help.png", "Help", true);
}

void TextEditorFrame::addPopup() {
    newPopup();
    addPopupItem("menu.undo", "images/16/undo.gif", "Undo");
    addPopupItem("menu.redo", "images/16/redo.gif", "Redo");
    popup->addSeparator();
    addPopupItem("menu.cut", "images/16/cut.png", "Cut");
    addPopupItem("menu.copy", "images/16/copy.png", "Copy");
    addPopupItem("menu.paste", "images/16/paste.png", "Paste");
    popup->addSeparator();
    addPopupItem("menu.find", "images/16/find.gif", "Find");
    popup->addSeparator();
    addPopupItem("menu.save", "images/16/media-floppy-3.5-2.png", "SaveFile");
    popup->addSeparator();
    addPopupItem("menu.close", "images/16/folder-yellow.png", "CloseFile");
}

MyJPanelForTETA* TextEditorFrame::currentMJPTETA() const {
    return qobject_cast<MyJPanelForTETA*>(currentPanel());
}

TextEditorTextArea* TextEditorFrame::currentArea() const {
    MyJPanelForTETA* panel = currentMJPTETA();
    return panel ? panel->getMyTETA() : nullptr;
}

bool TextEditorFrame::handleToolCommand(const QString& command, const ActionEvent& event) {
    if (command == QLatin1String("NewFile")) {
        handleNewFile();
        return true;
    }
    if (command == QLatin1String(XMLTreeDialog::FORMATTED_XML)) {
        const auto* viewer = qobject_cast<const XMLTreeDialog*>(event.getSource());
        TextEditorTextArea* area = currentArea();
        if (viewer && area) {
            area->setText(viewer->getFormattedXML());
            area->setCaretPosition(0);
        }
        return true;
    }
    static const QStringList ownCommands{"SaveFile", "SaveAsFile", "Print",     "Undo",        "Redo",
                                         "Cut",      "Copy",       "Paste",     "Find",        "Replace",
                                         "Wrap",     "Font",       "SelectAll", "UnselectAll", "ShowXMLViewer"};
    if (!ownCommands.contains(command))
        return false;
    TextEditorTextArea* area = currentArea();
    if (!area)
        return true; // no document: nothing to act on
    if (command == QLatin1String("SaveFile"))
        saveArea(currentMJPTETA());
    else if (command == QLatin1String("SaveAsFile"))
        handleSaveAs();
    else if (command == QLatin1String("Print"))
        handlePrint();
    else if (command == QLatin1String("Undo"))
        area->myUndo();
    else if (command == QLatin1String("Redo"))
        area->myRedo();
    else if (command == QLatin1String("Cut"))
        area->cut();
    else if (command == QLatin1String("Copy"))
        area->copy();
    else if (command == QLatin1String("Paste"))
        area->paste();
    else if (command == QLatin1String("Find") || command == QLatin1String("Replace"))
        handleFindReplace(command == QLatin1String("Replace"));
    else if (command == QLatin1String("ShowXMLViewer"))
        handleShowXMLTree();
    else if (command == QLatin1String("Wrap"))
        area->setLineWrap(items_.value("Wrap")->isChecked());
    else if (command == QLatin1String("Font"))
        (new FontDialog(area, this))->show();
    else if (command == QLatin1String("SelectAll"))
        area->selectAllText();
    else if (command == QLatin1String("UnselectAll"))
        area->unSelectText();
    return true;
}

void TextEditorFrame::handleNewFile() {
    commonForNewAndOpen(QString(), true);
    updatetButtonsAndItems();
}

void TextEditorFrame::commonForOpen(const QString& path) {
    commonForNewAndOpen(path, false);
}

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
    if (area->isSaveAble())
        watchFile(panel, path);
    enableButtonsAndItems();
    focusLater(area);
    addPopup();
    area->caretUpdate();
    panel->setLayoutDirection(QLocale().textDirection());
}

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

bool TextEditorFrame::doSaveAsWork(const QString& path) {
    TextEditorTextArea* area = currentArea();
    if (!area)
        return false;
    const QString oldPath = area->getCompleteFileName();
    const bool oldSaveAble = area->isSaveAble();
    area->setCompleteFileName(path);
    if (!saveArea(currentMJPTETA())) {
        // The document keeps the name it had: the new file was never written.
        area->setCompleteFileName(oldPath, oldSaveAble);
        return false;
    }
    setWindowTitle(titleWhileEmpty() + QStringLiteral("  [") + path + u']');
    updatetButtonsAndItems();
    updateRecentFiles(path);
    return true;
}

void TextEditorFrame::handlePrint() {
    TextEditorTextArea* area = currentArea();
    delete printable_.data();
    printable_ = new SimplePrintableJTextArea(area->getFileText(), this);
    printable_->hide();
    printable_->setFont(area->font());
    printable_->print(area->getCompleteFileName());
}

void TextEditorFrame::handleShowXMLTree() {
    xtd = new XMLTreeDialog(this);
    xtd->setAttribute(Qt::WA_DeleteOnClose);
    xtd->setData(currentArea()->getFileText());
    xtd->setCallBackListener(this);
    xtd->show();
}

void TextEditorFrame::handleFindReplace(bool replace) {
    if (!frD) {
        frD = new FindReplaceDialog(currentArea(), this, replace);
    } else {
        frD->resetFRDialog(currentArea(), replace);
    }
    frD->show();
}

void TextEditorFrame::dropLanguageDialogs() {
    if (frD)
        frD->deleteLater();
    frD = nullptr;
}

void TextEditorFrame::setDocumentCommandsEnabled(bool on) {
    setEnabled(documentCommands, on);
    if (QAction* wrap = items_.value("Wrap")) {
        wrap->setEnabled(on);
        TextEditorTextArea* area = currentArea();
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

void TextEditorFrame::updatetButtonsAndItems() {
    TextEditorTextArea* area = currentArea();
    if (QAction* wrap = items_.value("Wrap"))
        wrap->setChecked(area && area->getLineWrap());
    const bool saveAble = area && area->isSaveAble();
    if (QAction* save = items_.value("SaveFile"))
        save->setEnabled(saveAble);
    if (MyCButton* save = buttons_.value("SaveFile"))
        save->setEnabled(saveAble);
}
