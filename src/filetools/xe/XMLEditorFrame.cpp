#include "filetools/xe/XMLEditorFrame.h"

#include "filetools/XE.h"
#include "filetools/dialogs/UnsavedChangesQuestion.h"
#include "filetools/xe/MyJPanelForXE.h"
#include "handlers/MenuIcons.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dockingframes/Dockable.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/XmlEditorCommands.h"
#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/XmlParseError.h"
#include "utils/handlers/XmlPrettyPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>

using namespace XmlEditorCommands;

namespace {

const FileToolFrame::Spec spec{XE::CLASS_NAME,
                               XMLEditorFrame::MY_NAME,
                               "jframe.xmleditor",
                               "images/x.gif",
                               "images/16/x.gif",
                               "images/xml_large.gif",
                               QSize(XMLEditorFrame::MIN_WIDTH, XMLEditorFrame::MIN_HEIGHT),
                               QPoint(50, 0),
                               QSize(XMLEditorFrame::MIN_WIDTH, XMLEditorFrame::MIN_HEIGHT)};

// Commands that act on the current document: enabled while a tab is open. The element and attribute
// commands follow the panel's selection instead.
const QStringList documentCommands{"SaveFile", "SaveAsFile", "CloseFile", "CloseAllFiles", "Print",
                                   "Copy",     "Find",       "ExpandAll", "CollapseAll"};
const QStringList selectionCommands{"AddElement",   "EditElement",   "DeleteElement",
                                    "AddAttribute", "EditAttribute", "DeleteAttribute"};

} // namespace

XMLEditorFrame::XMLEditorFrame() : FileToolFrame(spec) {
    build();
    disableButtonsAndItems();
}

XMLEditorFrame::~XMLEditorFrame() = default;

void XMLEditorFrame::buildMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(text("menu.file"));
    addDocumentFileItems(file);
    MenuIcons::loadOnShow(file);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    elementItems.clear();
    attributeItems.clear();
    for (int i = 0; i < 3; ++i)
        elementItems << keep(addItem(edit, ELEMENT_KEYS[i], ELEMENT_ICONS[i], ELEMENT_COMMANDS[i], 0, false, true));
    edit->addSeparator();
    for (int i = 0; i < 3; ++i)
        attributeItems << keep(
            addItem(edit, ATTRIBUTE_KEYS[i], ATTRIBUTE_ICONS[i], ATTRIBUTE_COMMANDS[i], 0, false, true));
    edit->addSeparator();
    keep(addItem(edit, "menu.copy", "images/16/copy.png", "Copy", Qt::Key_C, false));
    edit->addSeparator();
    keep(addItem(edit, "menu.find", "images/16/find.gif", "Find", Qt::Key_F, false, true));
    MenuIcons::loadOnShow(edit);

    QMenu* view = bar->addMenu(text("menu.view"));
    addLanguagesMenu(view);
    view->addSeparator();
    keep(addItem(view, "menu.expandall", "images/16/expandall.gif", "ExpandAll", 0, false));
    keep(addItem(view, "menu.collapseall", "images/16/collapseall.gif", "CollapseAll", 0, false));
    view->addSeparator();
    addResetViewItem(view);
    MenuIcons::loadOnShow(view);

    addToolsAndHelpMenus(bar);
}

void XMLEditorFrame::buildToolBar() {
    addButton(1, "button.open", "images/24/folder-horizontal-open.png", "OpenFile", true);
    addButton(2, "button.save", "images/24/media-floppy-3.5-2.png", "SaveFile", false);
    addButton(3, "button.close", "images/24/folder-horizontal.png", "CloseFile", false);
    addSeparator(4);
    addButton(5, "menu.copy", "images/24/copy.png", "Copy", false);
    addSeparator(6);
    addButton(7, "menu.find", "images/24/find.png", "Find", false);
    addSeparator(8);
    elementCButtons.clear();
    attributeCButtons.clear();
    for (int i = 0; i < 3; ++i)
        elementCButtons << addButton(9 + i, ELEMENT_KEYS[i], ELEMENT_ICONS[i], ELEMENT_COMMANDS[i], false);
    addSeparator(12);
    for (int i = 0; i < 3; ++i)
        attributeCButtons << addButton(13 + i, ATTRIBUTE_KEYS[i], ATTRIBUTE_ICONS[i], ATTRIBUTE_COMMANDS[i], false);
    addSeparator(16);
    addButton(17, "menu.expandall", "images/24/expandall.png", "ExpandAll", false);
    addButton(18, "menu.collapseall", "images/24/collapseall.png", "CollapseAll", false);
    addSeparator(19);
    addButton(20, "menu.print", "images/24/print.png", "Print", false);
    addSeparator(21);
    addButton(22, "menu.help", "images/24/help.png", "Help", true);
}

QAction* XMLEditorFrame::popupItem(QMenu* menu, const char* key, const char* icon, const char* command, bool enabled,
                                   bool dots) {
    QString label = text(key);
    if (dots)
        label += QStringLiteral("...");
    QAction* item = MyMenuItem::createMenuItemWithIcon(label, QLatin1String(icon), this, QLatin1String(command), 0, 0,
                                                       enabled, menu);
    menu->addAction(item);
    return item;
}

QList<QAction*> XMLEditorFrame::popupItems(QMenu* menu, const char* const keys[], const char* const icons[],
                                           const char* const commands[]) {
    QList<QAction*> items;
    for (int i = 0; i < 3; ++i)
        items << popupItem(menu, keys[i], icons[i], commands[i], false, true);
    return items;
}

void XMLEditorFrame::addPopup() {
    delete shortTreePopup.data();
    delete shortTablePopup.data();
    shortTreePopup = new QMenu(this);
    elementPopup = popupItems(shortTreePopup, ELEMENT_KEYS, ELEMENT_ICONS, ELEMENT_COMMANDS);
    shortTreePopup->addSeparator();
    attributePopup = popupItems(shortTreePopup, ATTRIBUTE_KEYS, ATTRIBUTE_ICONS, ATTRIBUTE_COMMANDS);
    shortTreePopup->addSeparator();
    popupItem(shortTreePopup, "menu.copy", "images/16/copy.gif", "Copy", true, false);
    shortTreePopup->addSeparator();
    popupItem(shortTreePopup, "menu.find", "images/16/find.gif", "Find", true, false);
    shortTablePopup = new QMenu(this);
    attributePopup2 = popupItems(shortTablePopup, ATTRIBUTE_KEYS, ATTRIBUTE_ICONS, ATTRIBUTE_COMMANDS);
    shortTablePopup->addSeparator();
    popupItem(shortTablePopup, "menu.copy", "images/16/copy.gif", "CopyAttribute", true, false);
}

MyJPanelForXE* XMLEditorFrame::currentXETab() const {
    return qobject_cast<MyJPanelForXE*>(currentPanel());
}

XmlEditorPanel* XMLEditorFrame::currentXEP() const {
    MyJPanelForXE* tab = currentXETab();
    return tab ? tab->editor() : nullptr;
}

bool XMLEditorFrame::handleToolCommand(const QString& command, const ActionEvent&) {
    static const QStringList ownCommands = documentCommands + selectionCommands + QStringList{"CopyAttribute"};
    if (!ownCommands.contains(command) || command == QLatin1String("CloseFile") ||
        command == QLatin1String("CloseAllFiles"))
        return false;
    XmlEditorPanel* panel = currentXEP();
    if (!panel)
        return true; // no document: nothing to act on
    if (command == QLatin1String("SaveFile"))
        handleSave();
    else if (command == QLatin1String("SaveAsFile"))
        handleSaveAs();
    else if (command == QLatin1String("Print"))
        handlePrint();
    else if (command == QLatin1String("Copy"))
        QApplication::clipboard()->setText(panel->getSelectedItem());
    else if (command == QLatin1String("CopyAttribute"))
        QApplication::clipboard()->setText(panel->getSelectedAttribute());
    else if (command == QLatin1String("Find"))
        panel->handleFindText(true);
    else if (command == QLatin1String("AddElement"))
        panel->addNewNode();
    else if (command == QLatin1String("EditElement"))
        panel->editNode();
    else if (command == QLatin1String("DeleteElement"))
        panel->deleteNode();
    else if (command == QLatin1String("AddAttribute"))
        panel->addNewAttribute();
    else if (command == QLatin1String("EditAttribute"))
        panel->editAttribute();
    else if (command == QLatin1String("DeleteAttribute"))
        panel->deleteAttribute();
    else if (command == QLatin1String("ExpandAll"))
        panel->expandTree();
    else if (command == QLatin1String("CollapseAll"))
        panel->collapseTree();
    return true;
}

void XMLEditorFrame::commonForOpen(const QString& path) {
    MyJPanelForXE* tab = nullptr;
    try {
        tab = new MyJPanelForXE(path, this);
    } catch (const XmlParseError& e) {
        // No tab for a document that could not be read safely, so no Save can ever empty the file.
        Logger::log(MY_NAME, "commonForNewAndOpen", "XmlParseError: " + e.getMessage());
        showError(labels->format(QStringLiteral("popup.xmlnotopened"), {e.getMessage()}));
        return;
    } catch (const std::exception& e) {
        Logger::log(MY_NAME, "commonForNewAndOpen", "Exception: " + QString::fromUtf8(e.what()));
        showOpenFailure(e, QString::fromUtf8(e.what()));
        return;
    }
    XmlEditorPanel* panel = tab->editor();
    createNewDock(path, tab);
    watchFile(tab, path);
    enableButtonsAndItems();
    panel->setElementButtonsAndItems(elementItems, elementCButtons, elementPopup);
    panel->setAttributeButtonsAndItems(attributeItems, attributeCButtons, attributePopup, attributePopup2);
    panel->setTreeMouseListener(shortTreePopup, shortTablePopup);
    panel->enableNodeButtons();
    panel->enableAttrButtons();
    tab->setLayoutDirection(QLocale().textDirection());
    focusLater(panel->getTree());
}

bool XMLEditorFrame::save(MyJPanelForXE* tab, const QString& path) {
    if (!saveDocument(tab, path, tab->bytesToSave()))
        return false;
    tab->markSaved();
    return true;
}

bool XMLEditorFrame::handleSave() {
    MyJPanelForXE* tab = currentXETab();
    return tab && save(tab, tab->editor()->getCompleteFileName());
}

bool XMLEditorFrame::doSaveAsWork(const QString& path) {
    MyJPanelForXE* tab = currentXETab();
    // The document keeps its path, and the window its title, until the new file is written.
    if (!tab || !save(tab, path))
        return false;
    tab->editor()->setCompleteFileName(path);
    if (currentDMCD)
        currentDMCD->setTitleToolTip(path);
    setWindowTitle(path);
    updateRecentFiles(path);
    return true;
}

bool XMLEditorFrame::confirmClose(QWidget* widget) {
    auto* tab = qobject_cast<MyJPanelForXE*>(widget);
    if (!tab || !tab->editor()->isDirty())
        return true;
    switch (UnsavedChangesQuestion::ask(this, labels, tab->editor()->getName())) {
    case UnsavedChangesQuestion::Save:
        return save(tab, tab->editor()->getCompleteFileName()); // a failed save keeps the tab
    case UnsavedChangesQuestion::Discard:
        return true;
    case UnsavedChangesQuestion::Cancel:
        break;
    }
    return false;
}

QString XMLEditorFrame::printText() const {
    MyJPanelForXE* tab = currentXETab();
    return tab ? XmlPrettyPrinter().prettyPrint(tab->documentText()) : QString();
}

void XMLEditorFrame::handlePrint() {
    // The text is taken here, on the GUI thread; the unsaved-changes mark stays as it is.
    const QString printed = printText();
    delete printable_.data();
    printable_ = new SimplePrintableJTextArea(printed, this);
    printable_->hide();
    printable_->print(currentXEP()->getCompleteFileName());
}

void XMLEditorFrame::enableButtonsAndItems() {
    setEnabled(documentCommands, true);
}

void XMLEditorFrame::disableButtonsAndItems() {
    setEnabled(documentCommands, false);
    setEnabled(selectionCommands, false);
    FileToolFrame::disableButtonsAndItems();
}

void XMLEditorFrame::setNewState() {
    FileToolFrame::setNewState();
    // The element and attribute commands follow the selection of the tab now current.
    if (XmlEditorPanel* panel = currentXEP()) {
        panel->enableNodeButtons();
        panel->enableAttrButtons();
    }
}
