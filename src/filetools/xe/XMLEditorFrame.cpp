/*
 * Fills the common file tool window with an XML editor: it registers the commands, lays them out
 * in menus, tool bar and popups, and opens, saves, prints and closes documents in tabs. Document
 * commands go through onPanel, which finds the current tab at the moment the command fires. The
 * element and attribute entries are gathered in lists while the window is built, and every opened
 * panel receives them so that it can switch them itself. Saves of all kinds meet in save, which
 * marks a document unchanged only after its write succeeded.
 */
#include "filetools/xe/XMLEditorFrame.h"

#include "filetools/XE.h"
#include "filetools/dialogs/UnsavedChangesQuestion.h"
#include "filetools/objects/FileCommands.h"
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

constexpr const char* ExpandAll = "ExpandAll";
constexpr const char* CollapseAll = "CollapseAll";
constexpr const char* CopyAttribute = "CopyAttribute";

// The parameter is a bare pointer and carries no length, so the array passed in must have at least
// three entries.
QStringList threeOf(const char* const names[]) {
    return {names[0], names[1], names[2]};
}

} // namespace

// The commands are registered first because the menus, tool bar and popups refer to them by name.
// Disabling comes last, when the items exist, since the new window has no document yet.
XMLEditorFrame::XMLEditorFrame() : FileToolFrame(spec) {
    addCommands();
    build();
    disableButtonsAndItems();
}

XMLEditorFrame::~XMLEditorFrame() = default;

void XMLEditorFrame::addCommands() {
    using namespace FileCommands;
    addStandardCommand(SaveFile, onPanel([this](XmlEditorPanel&) { handleSave(); }));
    addStandardCommand(SaveAsFile, onPanel([this](XmlEditorPanel&) { handleSaveAs(); }));
    addStandardCommand(Print, onPanel([this](XmlEditorPanel&) { handlePrint(); }));
    addStandardCommand(
        Copy, onPanel([](XmlEditorPanel& panel) { QApplication::clipboard()->setText(panel.getSelectedItem()); }));
    addStandardCommand(Find, onPanel([](XmlEditorPanel& panel) { panel.handleFindText(true); }));
    // These handlers are matched by position with the names, keys and icons in the loops below:
    // index 0 adds, 1 edits and 2 deletes. Reordering one array without the others would put the
    // wrong action behind a menu item.
    const std::function<void(XmlEditorPanel&)> elementWork[] = {[](XmlEditorPanel& panel) { panel.addNewNode(); },
                                                                [](XmlEditorPanel& panel) { panel.editNode(); },
                                                                [](XmlEditorPanel& panel) { panel.deleteNode(); }};
    const std::function<void(XmlEditorPanel&)> attributeWork[] = {
        [](XmlEditorPanel& panel) { panel.addNewAttribute(); }, [](XmlEditorPanel& panel) { panel.editAttribute(); },
        [](XmlEditorPanel& panel) { panel.deleteAttribute(); }};
    for (int i = 0; i < 3; ++i) {
        ToolCommand element{ELEMENT_COMMANDS[i],    ELEMENT_KEYS[i], ELEMENT_ICONS[i], ELEMENT_ICONS[i], 0, false, true,
                            onPanel(elementWork[i])};
        // Sets the command apart from those that need just an open document: the panel switches it
        // through enableNodeButtons.
        element.bySelection = true;
        addCommand(std::move(element));
    }
    for (int i = 0; i < 3; ++i) {
        ToolCommand attribute{
            ATTRIBUTE_COMMANDS[i],    ATTRIBUTE_KEYS[i], ATTRIBUTE_ICONS[i], ATTRIBUTE_ICONS[i], 0, false, true,
            onPanel(attributeWork[i])};
        attribute.bySelection = true;
        addCommand(std::move(attribute));
    }
    addCommand({ExpandAll, "menu.expandall", "images/16/expandall.gif", "images/24/expandall.png", 0, true, false,
                onPanel([](XmlEditorPanel& panel) { panel.expandTree(); })});
    addCommand({CollapseAll, "menu.collapseall", "images/16/collapseall.gif", "images/24/collapseall.png", 0, true,
                false, onPanel([](XmlEditorPanel& panel) { panel.collapseTree(); })});
    // The attribute table's own copy, in its popup only.
    addCommand(
        {CopyAttribute, "menu.copy", "images/16/copy.gif", nullptr, 0, false, false,
         onPanel([](XmlEditorPanel& panel) { QApplication::clipboard()->setText(panel.getSelectedAttribute()); })});
}

// The panel is looked up when the command runs and not when it is registered, so one handler
// serves whichever tab is current. The handler holds a plain pointer to the frame and must not
// outlive it.
ToolCommand::Handler XMLEditorFrame::onPanel(std::function<void(XmlEditorPanel&)> work) {
    return [this, work = std::move(work)](const ActionEvent&) {
        if (XmlEditorPanel* panel = currentXEP())
            work(*panel); // no document: nothing to act on
    };
}

// The result keeps the order and length of the names; a name without an item yields a null entry.
// The items must therefore exist before this is called, and the same holds for buttonsOf and the
// buttons.
QList<QAction*> XMLEditorFrame::itemsOf(const QStringList& names) const {
    QList<QAction*> items;
    for (const QString& name : names)
        items << items_.value(name);
    return items;
}

QList<QWidget*> XMLEditorFrame::buttonsOf(const QStringList& names) const {
    QList<QWidget*> buttons;
    for (const QString& name : names)
        buttons << buttons_.value(name);
    return buttons;
}

void XMLEditorFrame::buildMenus(QMenuBar* bar) {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    QMenu* file = bar->addMenu(text("menu.file"));
    addDocumentFileItems(file);
    MenuIcons::loadOnShow(file);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    addMenuItems(edit, threeOf(ELEMENT_COMMANDS) << sep << threeOf(ATTRIBUTE_COMMANDS) << sep << Copy << sep << Find);
    // Looked up after the Edit menu is filled, when the items exist; commonForOpen hands these
    // lists to the panels.
    elementItems = itemsOf(threeOf(ELEMENT_COMMANDS));
    attributeItems = itemsOf(threeOf(ATTRIBUTE_COMMANDS));
    MenuIcons::loadOnShow(edit);

    QMenu* view = bar->addMenu(text("menu.view"));
    addLanguagesMenu(view);
    addMenuItems(view, {sep, ExpandAll, CollapseAll, sep});
    addResetViewItem(view);
    MenuIcons::loadOnShow(view);

    addToolsAndHelpMenus(bar);
}

QStringList XMLEditorFrame::toolBarLayout() const {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    return QStringList{OpenFile, SaveFile, CloseFile, sep, Copy, sep, Find, sep}
           << threeOf(ELEMENT_COMMANDS) << sep << threeOf(ATTRIBUTE_COMMANDS) << sep << ExpandAll << CollapseAll << sep
           << Print << sep << Help;
}

void XMLEditorFrame::buildToolBar() {
    // The base call has to come first, as it makes the buttons that are looked up next.
    FileToolFrame::buildToolBar();
    elementCButtons = buttonsOf(threeOf(ELEMENT_COMMANDS));
    attributeCButtons = buttonsOf(threeOf(ATTRIBUTE_COMMANDS));
}

void XMLEditorFrame::addPopup() {
    const char* const sep = CommandTable::SEPARATOR;
    // Old popups go first, so a repeated call leaves one of each; on the first call the pointers
    // are null and the deletes do nothing. The action lists are reassigned below and so do not
    // keep entries of a deleted menu.
    delete shortTreePopup.data();
    delete shortTablePopup.data();
    shortTreePopup = new QMenu(this);
    elementPopup = addPopupItems(shortTreePopup, threeOf(ELEMENT_COMMANDS));
    shortTreePopup->addSeparator();
    attributePopup = addPopupItems(shortTreePopup, threeOf(ATTRIBUTE_COMMANDS));
    addPopupItems(shortTreePopup, {sep, FileCommands::Copy, sep, FileCommands::Find});
    shortTablePopup = new QMenu(this);
    // The table popup has attribute actions of its own, apart from those in the tree popup. They
    // are kept in a second list, and the panel is given both so that they switch together.
    attributePopup2 = addPopupItems(shortTablePopup, threeOf(ATTRIBUTE_COMMANDS));
    addPopupItems(shortTablePopup, {sep, CopyAttribute});
}

MyJPanelForXE* XMLEditorFrame::currentXETab() const {
    // The cast gives null both when no tab is current and when the current panel is of another
    // type, so callers need a single test.
    return qobject_cast<MyJPanelForXE*>(currentPanel());
}

XmlEditorPanel* XMLEditorFrame::currentXEP() const {
    MyJPanelForXE* tab = currentXETab();
    return tab ? tab->editor() : nullptr;
}

void XMLEditorFrame::commonForOpen(const QString& path) {
    MyJPanelForXE* tab = nullptr;
    try {
        // If the constructor throws, the language frees the half-built tab and the pointer stays
        // null. Both handlers return, so the code after them can rely on a complete tab.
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
    // The panel gets the window's shared items, buttons and popup actions before the two enable
    // calls, which set them for the selection in the new document.
    panel->setElementButtonsAndItems(elementItems, elementCButtons, elementPopup);
    panel->setAttributeButtonsAndItems(attributeItems, attributeCButtons, attributePopup, attributePopup2);
    panel->setTreeMouseListener(shortTreePopup, shortTablePopup);
    panel->enableNodeButtons();
    panel->enableAttrButtons();
    tab->setLayoutDirection(QLocale().textDirection());
    focusLater(panel->getTree());
}

bool XMLEditorFrame::save(MyJPanelForXE* tab, const QString& path) {
    // A failed write returns before markSaved, so the document still counts as edited and closing
    // its tab asks again.
    if (!saveDocument(tab, path, tab->bytesToSave()))
        return false;
    tab->markSaved();
    return true;
}

bool XMLEditorFrame::handleSave() {
    MyJPanelForXE* tab = currentXETab();
    // False covers both a failed save and the lack of a current tab.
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

// True lets the tab close. Widgets of another type and unedited documents pass without a question;
// otherwise the user's answer decides.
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
        // Cancel falls through to the false below, which keeps the tab open with its edits.
        break;
    }
    return false;
}

QString XMLEditorFrame::printText() const {
    MyJPanelForXE* tab = currentXETab();
    // Prints the document as it stands in the editor, unsaved edits included, and laid out afresh
    // by the pretty printer, so the paper can differ from the file. Without a tab the text is
    // empty.
    return tab ? XmlPrettyPrinter().prettyPrint(tab->documentText()) : QString();
}

void XMLEditorFrame::handlePrint() {
    // The text is taken here, on the GUI thread; the unsaved-changes mark stays as it is.
    const QString printed = printText();
    // The text area of the previous print is kept until the next one and replaced here; the last
    // one is freed with the window, its parent.
    delete printable_.data();
    printable_ = new SimplePrintableJTextArea(printed, this);
    printable_->hide();
    // Needs a current panel. The Print command ensures this, since its handler runs through
    // onPanel.
    printable_->print(currentXEP()->getCompleteFileName());
}

void XMLEditorFrame::enableButtonsAndItems() {
    setDocumentCommandsEnabled(true);
}

void XMLEditorFrame::disableButtonsAndItems() {
    setDocumentCommandsEnabled(false);
    // The element and attribute commands are switched off by name here, while
    // enableButtonsAndItems does not switch them on: with a document open that is left to the
    // panel, which goes by the selection.
    setEnabled(threeOf(ELEMENT_COMMANDS) + threeOf(ATTRIBUTE_COMMANDS), false);
    FileToolFrame::disableButtonsAndItems();
}

void XMLEditorFrame::setNewState() {
    // The base class goes first, so that for the element and attribute commands the panel has the
    // last word. Without a current panel they stay as the base call left them.
    FileToolFrame::setNewState();
    // The element and attribute commands follow the selection of the tab now current.
    if (XmlEditorPanel* panel = currentXEP()) {
        panel->enableNodeButtons();
        panel->enableAttrButtons();
    }
}
