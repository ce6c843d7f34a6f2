/*
 * Runs the window in which a payload is edited as an XML tree. Menu items, tool buttons and two
 * context menus carry command strings that actionPerformed hands to the editor panel or to the
 * dialog's own methods. Loading goes from setPayload or setData through load, which keeps the
 * source beside the text the panel writes for the untouched tree; getPayload later uses that pair
 * to choose the bytes to publish. After construction the editor stays hidden until
 * addDocksToCWArea puts it in a dock.
 */
#include "dialogs/msgedit/XMLEditorDialog.h"

#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/XmlEditorCommands.h"
#include "utils/gui/panels/editors/XmlEditorPanel.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/XmlDeclaration.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

namespace {

using namespace XmlEditorCommands;

// A list of derived pointers does not convert to a list of QWidget pointers by itself, so the
// elements are copied one by one. T must be a complete type here, or the compiler could not know
// that it derives from QWidget.
template <typename T> QList<QWidget*> asWidgets(const QList<T*>& list) {
    return {list.begin(), list.end()};
}

} // namespace

XMLEditorDialog::XMLEditorDialog(LanguageBundle::Ptr bundle, QWidget* owner, const QString& title)
    : MessageDockingDialog(owner, title, std::move(bundle)) {
    Logger::log(MY_NAME, "<init>", QString());
    setWindowTitle(labels->getString("tp.tabs.xmleditor"));
    resize(MIN_WIDTH, MIN_HEIGHT);
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    // These three fill the action and button lists that the editor panel is given further down, so
    // they have to run before those calls; otherwise it would receive empty lists.
    buildMenuBar();
    buildToolBar();
    buildPopups();

    xmlEd = new XmlEditorPanel(this);
    // Boxes the editor raises while it reads the payload stand over this dialog.
    xmlEd->setParent(this);
    // A child that is not hidden explicitly would appear with the dialog, outside any dock.
    // addDocksToCWArea shows it again.
    xmlEd->hide();
    xmlEd->setElementButtonsAndItems(elementItems, asWidgets(elementCButtons), elementPopup);
    // The attribute commands exist as three sets of actions, for the edit menu, the tree's menu
    // and the table's menu, plus the buttons. The panel gets all of them, so a new place for these
    // commands must be handed over here too.
    xmlEd->setAttributeButtonsAndItems(attributeItems, asWidgets(attributeCButtons), attributePopup, attributePopup2);
    xmlEd->setTreeMouseListener(shortTreePopup, shortTablePopup);

    centreOnOwner(owner);
    setLayoutDirection(QLocale().textDirection());
}

XMLEditorDialog::~XMLEditorDialog() = default;

// Each call creates a new set of actions for the given parent, so the edit menu and the tree's
// context menu do not share objects. The key, icon and command arrays are read with one index and
// must stay in the same order.
QList<QAction*> XMLEditorDialog::elementActions(QObject* parent) {
    QList<QAction*> items;
    for (int i = 0; i < 3; ++i)
        items << menuItem(parent, labels->getString(ELEMENT_KEYS[i]) + "...", ELEMENT_ICONS[i], ELEMENT_COMMANDS[i],
                          false);
    return items;
}

// Works like elementActions, but is called three times, since the attribute table has a context
// menu of its own.
QList<QAction*> XMLEditorDialog::attributeActions(QObject* parent) {
    QList<QAction*> items;
    for (int i = 0; i < 3; ++i)
        items << menuItem(parent, labels->getString(ATTRIBUTE_KEYS[i]) + "...", ATTRIBUTE_ICONS[i],
                          ATTRIBUTE_COMMANDS[i], false);
    return items;
}

void XMLEditorDialog::buildMenuBar() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(labels->getString("menu.file"));
    file->addAction(menuItem(file, labels->getString("menu.publishtotopic"), "images/16/savetotopic.png",
                             CmdsConstants::SaveQ, true));
    file->addSeparator();
    file->addAction(
        menuItem(file, labels->getString("menu.close"), "images/16/exit.gif", CmdsConstants::CloseCmd, true));

    QMenu* edit = bar->addMenu(labels->getString("menu.edit"));
    // Kept in a member because the constructor passes the list on to the editor panel.
    elementItems = elementActions(edit);
    edit->addActions(elementItems);
    edit->addSeparator();
    attributeItems = attributeActions(edit);
    edit->addActions(attributeItems);
    edit->addSeparator();
    edit->addAction(
        menuItem(edit, labels->getString("menu.copy"), "images/16/copy.png", CmdsConstants::Copy, true, Qt::Key_C));

    QMenu* view = bar->addMenu(labels->getString("menu.view"));
    view->addAction(
        menuItem(view, labels->getString("menu.expandall"), "images/16/expandall.gif", CmdsConstants::ExpandAll, true));
    view->addAction(menuItem(view, labels->getString("menu.collapseall"), "images/16/collapseall.gif",
                             CmdsConstants::CollapseAll, true));

    QMenu* help = bar->addMenu(labels->getString("menu.help"));
    help->addAction(helpItem(help));
    bar->setLayoutDirection(QLocale().textDirection());
}

void XMLEditorDialog::buildToolBar() {
    saveQCButton = toolButton("menu.publishtotopic", "images/24/savetotopic.png", CmdsConstants::SaveQ, true);
    addToolbarSeparator();
    copyCButton = toolButton("menu.copymsg", "images/24/copy.png", CmdsConstants::Copy, true);
    addToolbarSeparator();
    findTextCButton = toolButton("menu.find", "images/24/find.png", CmdsConstants::Find, true);
    addToolbarSeparator();
    // The toolbar uses the same arrays as the menus, so button and menu item at one position send
    // the same command.
    for (int i = 0; i < 3; ++i)
        elementCButtons << toolButton(ELEMENT_KEYS[i], ELEMENT_ICONS[i], ELEMENT_COMMANDS[i], false);
    addToolbarSeparator();
    for (int i = 0; i < 3; ++i)
        attributeCButtons << toolButton(ATTRIBUTE_KEYS[i], ATTRIBUTE_ICONS[i], ATTRIBUTE_COMMANDS[i], false);
    addToolbarSeparator();
    expandAllCButton = toolButton("menu.expandall", "images/24/expandall.png", CmdsConstants::ExpandAll, true);
    collapseAllCButton = toolButton("menu.collapseall", "images/24/collapseall.png", CmdsConstants::CollapseAll, true);
    addToolbarSeparator();
    helpTextCButton = toolButton("menu.help", "images/24/help.png", CmdsConstants::Help, true);
}

// The first menu is for the tree and offers element and attribute commands; the second is for the
// attribute table and offers only attribute commands and copying.
void XMLEditorDialog::buildPopups() {
    shortTreePopup = new QMenu(this);
    elementPopup = elementActions(shortTreePopup);
    shortTreePopup->addActions(elementPopup);
    shortTreePopup->addSeparator();
    attributePopup = attributeActions(shortTreePopup);
    shortTreePopup->addActions(attributePopup);
    shortTreePopup->addSeparator();
    shortTreePopup->addAction(
        menuItem(shortTreePopup, labels->getString("menu.copy"), "images/16/copy.png", CmdsConstants::Copy, true));
    shortTreePopup->addSeparator();
    shortTreePopup->addAction(
        menuItem(shortTreePopup, labels->getString("menu.find"), "images/16/find.gif", CmdsConstants::Find, true));
    shortTreePopup->addSeparator();
    shortTreePopup->addAction(
        menuItem(shortTreePopup, labels->getString("menu.close"), QString(), CmdsConstants::CloseCmd, true));
    shortTreePopup->setLayoutDirection(QLocale().textDirection());

    shortTablePopup = new QMenu(this);
    attributePopup2 = attributeActions(shortTablePopup);
    shortTablePopup->addActions(attributePopup2);
    shortTablePopup->addSeparator();
    // Sends CopyAttribute instead of Copy, so that actionPerformed takes the attribute selected in
    // the table and not the item selected in the tree.
    shortTablePopup->addAction(menuItem(shortTablePopup, labels->getString("menu.copy"), "images/16/copy.png",
                                        CmdsConstants::CopyAttribute, true));
    shortTablePopup->setLayoutDirection(QLocale().textDirection());
}

void XMLEditorDialog::setPayload(const QByteArray& bytes) {
    load(XmlSourceBytes(bytes));
}

void XMLEditorDialog::setData(const QString& xml) {
    load(XmlSourceBytes::ofText(xml));
}

// Both ways of loading meet here. The source is stored first, because the text given to the editor
// is taken from it.
void XMLEditorDialog::load(XmlSourceBytes source) {
    source_ = std::move(source);
    xmlData = source_.text();
    // Only the length is logged, which keeps the message content out of the log.
    Logger::log(MY_NAME, "setData", "length=" + QString::number(xmlData.size()));
    xmlEd->readXml(xmlData);
    // Writing a tree need not reproduce the text it was read from: an empty element with separate
    // start and end tags may come back as a single tag. The reference for "unchanged" is therefore
    // the panel's own output, not xmlData. It must be taken after readXml and before the first
    // edit.
    source_.setReadBack(getMsgText());
}

// The dock is created around the panel first and the panel shown afterwards, undoing the hide() of
// the constructor. Each call creates another dock.
void XMLEditorDialog::addDocksToCWArea() {
    firstDock = createAndAddDock(labels->getString("tp.tabs.xmldata"), "tree.png", xmlEd);
    xmlEd->show();
    firstDock->toFront();
    setLayoutDirection(QLocale().textDirection());
}

bool XMLEditorDialog::hasDocument() const {
    return !xmlEd->getDocument().isNull();
}

QString XMLEditorDialog::getMsgText() {
    return xmlEd->getXmlData(true);
}

// Writes the tree anew on each call and lets the source compare it with the text remembered by
// load. An edit that is undone by hand to give the same text thus counts as unchanged.
QByteArray XMLEditorDialog::getPayload() {
    return source_.bytesFor(getMsgText());
}

void XMLEditorDialog::copyToClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
}

// On refusal it returns before complete(), so the dialog stays open after the warning.
void XMLEditorDialog::publish() {
    if (!hasDocument()) {
        ShowMessageDialog(this, labels->getString("popup.xmlnodocumenttopublish"), labels->getString("popup.warning"),
                          StandardBoxes::WARNING_MESSAGE, nullptr);
        return;
    }
    complete();
}

void XMLEditorDialog::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "XMLEditorDialog: actionCmd=" + command);
    try {
        // Menu items and buttons take their element and attribute commands from the arrays of
        // XmlEditorCommands, while this chain compares with the constants of the class. Both must
        // hold the same strings: a command that matches no branch ends in the last else, where it
        // is only logged. Closing goes straight to the clean-up and does not pass through
        // publish().
        if (command == QLatin1String(CmdsConstants::CloseCmd))
            dialogCleanUp();
        else if (command == QLatin1String(XMLEditorDialog::AddElementCmd))
            xmlEd->addNewNode();
        else if (command == QLatin1String(XMLEditorDialog::EditElementCmd))
            xmlEd->editNode();
        else if (command == QLatin1String(XMLEditorDialog::DeleteElementCmd))
            xmlEd->deleteNode();
        else if (command == QLatin1String(XMLEditorDialog::AddAttributeCmd))
            xmlEd->addNewAttribute();
        else if (command == QLatin1String(XMLEditorDialog::EditAttributeCmd))
            xmlEd->editAttribute();
        else if (command == QLatin1String(XMLEditorDialog::DeleteAttributeCmd))
            xmlEd->deleteAttribute();
        else if (command == QLatin1String(CmdsConstants::ExpandAll))
            xmlEd->expandTree();
        else if (command == QLatin1String(CmdsConstants::CollapseAll))
            xmlEd->collapseTree();
        else if (command == QLatin1String(CmdsConstants::Copy))
            copyToClipboard(xmlEd->getSelectedItem());
        else if (command == QLatin1String(CmdsConstants::CopyAttribute))
            copyToClipboard(xmlEd->getSelectedAttribute());
        else if (command == QLatin1String(CmdsConstants::Find))
            xmlEd->handleFindText(true);
        else if (command == QLatin1String(CmdsConstants::SaveQ))
            publish();
        else if (command == QLatin1String(CmdsConstants::Help))
            openUserGuide();
        else
            Logger::log(MY_NAME, "actionPerformed", "Not deinfed: " + command);
    } catch (const std::exception& e) {
        // Qt does not support exceptions that leave an event handler, so errors derived from
        // std::exception are caught here and reported, whichever command raised them.
        showCommandError(MY_NAME, e);
    }
}
