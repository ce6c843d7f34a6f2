/*
 * Presents XML text in a viewer panel under a menu bar and a tool bar. Menu entries and buttons
 * send command strings to actionPerformed, which passes them to the viewer or to this dialog's own
 * methods. setData supplies the text and resets the indented copy; formatXml fills that copy,
 * hides the dialog and then notifies the listener. The dialog hides on closing, so its data
 * outlives the window on screen.
 */
#include "utils/gui/dialogs/xml/XMLTreeDialog.h"

#include "utils/gui/components/MyJButtonForToolbar.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/panels/viewers/XmlViewerPanel.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/handlers/XmlParseError.h"
#include "utils/handlers/XmlPrettyPrinter.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
void log(const char* method, const QString& text = QString()) {
    Logger::log(QLatin1String(XMLTreeDialog::MY_NAME), QLatin1String(method), text);
}
} // namespace

XMLTreeDialog::XMLTreeDialog(QWidget* owner, const QString& title)
    : QDialog(owner), labels(LanguageBundle::load(QLatin1String(LanguageBundle::UTILS))) {
    log("<init>", title);
    // Closing does not delete the dialog, so the caller can still read getFormattedXML afterwards,
    // or call setData and show it again. With an owner, the owner's deletion frees it; without one
    // its creator has to.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    setWindowTitle(labels->getString("dialog.xmlviewer"));
    resize(700, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout must be installed by now, since buildMenus reaches it through layout(). The tool
    // bar joins the layout further down because buildToolBar has to create it first.
    buildMenus();
    buildToolBar();
    xmlv = new XmlViewerPanel(this, this);
    xmlv->setObjectName(QLatin1String(VIEWER_NAME));
    layout->addWidget(bar);
    layout->addWidget(xmlv, 1);
}

void XMLTreeDialog::buildMenus() {
    auto* menus = new QMenuBar(this);
    // Makes one entry whose command comes back to actionPerformed. A key of 0 means no shortcut;
    // F1 is passed with modifier 0 and so works alone, while Key_C and Key_F are combined with
    // menuKey.
    const auto item = [this](QMenu* menu, const QString& text, const char* icon, const char* command, int key,
                             int modifier) {
        QAction* action = MyMenuItem::createMenuItemWithIcon(text, QLatin1String(icon), this, QLatin1String(command), 0,
                                                             0, true, menu);
        if (key)
            action->setShortcut(QKeySequence(key | modifier));
        menu->addAction(action);
    };
    const int menuKey = MyMenuItem::menuShortcutModifier();
    QMenu* file = menus->addMenu(labels->getString("menu.file"));
    item(file, labels->getString("menu.close"), "images/16/exit.gif", CmdsConstants::CloseCmd, 0, 0);
    QMenu* edit = menus->addMenu(labels->getString("menu.edit"));
    item(edit, labels->getString("menu.copy"), "images/16/copy.gif", CmdsConstants::Copy, Qt::Key_C, menuKey);
    edit->addSeparator();
    item(edit, labels->getString("menu.find") + "...", "images/16/find.gif", CmdsConstants::Find, Qt::Key_F, menuKey);
    QMenu* view = menus->addMenu(labels->getString("menu.view"));
    item(view, labels->getString("menu.formatxml"), "images/16/format.gif", CmdsConstants::FormatXML, 0, 0);
    view->addSeparator();
    item(view, labels->getString("menu.expandall"), "images/16/expandall.gif", CmdsConstants::ExpandAll, 0, 0);
    item(view, labels->getString("menu.collapseall"), "images/16/collapseall.gif", CmdsConstants::CollapseAll, 0, 0);
    QMenu* help = menus->addMenu(labels->getString("menu.help"));
    item(help, labels->getString("menu.help") + "...", "images/16/help.gif", CmdsConstants::Help, Qt::Key_F1, 0);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menus);
}

void XMLTreeDialog::buildToolBar() {
    bar = new QToolBar(this);
    bar->setObjectName(QLatin1String(TOOLBAR_NAME));
    bar->setMovable(false);
    bar->layout()->setSpacing(5);
    // Tips and commands are those of the menu entries, so a button and its entry run the same
    // branch of actionPerformed.
    const struct {
        const char* tip;
        const char* icon;
        const char* command;
    } buttons[] = {{"menu.copy", "images/16/copy.gif", CmdsConstants::Copy},
                   {"menu.find", "images/16/find.gif", CmdsConstants::Find},
                   {"menu.formatxml", "images/16/format.gif", CmdsConstants::FormatXML},
                   {"menu.expandall", "images/16/expandall.gif", CmdsConstants::ExpandAll},
                   {"menu.collapseall", "images/16/collapseall.gif", CmdsConstants::CollapseAll}};
    for (const auto& b : buttons)
        bar->addWidget(new MyJButtonForToolbar(QLatin1String(b.icon), labels->getString(QLatin1String(b.tip)),
                                               QLatin1String(b.command), this, true, QSize(24, 24), bar));
}

void XMLTreeDialog::setData(const QString& xml) {
    log("setData");
    xmlData = xml;
    // Drops the text indented from the previous document, so getFormattedXML cannot return it for
    // the new one.
    formattedXml_.clear();
    xmlv->readXml(xmlData);
}

// Runs the command of a menu entry or button; an unknown one falls through without effect.
// Exceptions become a message here because Qt does not support them leaving an event handler.
void XMLTreeDialog::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    log("actionPerformed", QStringLiteral("actionCmd=") + command);
    try {
        if (command == QLatin1String(CmdsConstants::Copy))
            QApplication::clipboard()->setText(xmlv->getSelectedItem());
        else if (command == QLatin1String(CmdsConstants::Find))
            xmlv->handleFindText(true);
        else if (command == QLatin1String(CmdsConstants::CloseCmd))
            dialogCleanUp();
        else if (command == QLatin1String(CmdsConstants::FormatXML))
            formatXml();
        else if (command == QLatin1String(CmdsConstants::ExpandAll))
            xmlv->expandTree();
        else if (command == QLatin1String(CmdsConstants::CollapseAll))
            xmlv->collapseTree();
        else if (command == QLatin1String(CmdsConstants::Help))
            AccessOther::openFile(SystemProperties::getProperty(QStringLiteral("Brantwick.User.Guide")));
    } catch (const std::exception& e) {
        showFailure(QString::fromStdString(e.what()));
    }
}

// Works on the raw text given to setData, not on what the tree shows. A parse error is handled
// here; another std::exception passes on to the catch in actionPerformed.
void XMLTreeDialog::formatXml() {
    log("getFormattedXML");
    try {
        formattedXml_ = XmlPrettyPrinter().prettyPrint(xmlData);
    } catch (const XmlParseError& e) {
        // Said now, while the text can still be looked at, not after the dialog has gone.
        formattedXml_.clear();
        showFailure(labels->withDetail(labels->getString("popup.errorreadingorparsing"), e.getMessage()));
        return;
    }
    // Hiding first ends the modal block on the owner before the listener runs. The result is
    // already stored, because the listener reads it from this object.
    dialogCleanUp();
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QLatin1String(FORMATTED_XML)));
}

// Both callers run under actionPerformed, hence the method name in the log line.
void XMLTreeDialog::showFailure(const QString& text) {
    log("actionPerformed", QStringLiteral("Error: ") + text);
    ShowMessageDialog(this, text, labels->getString("popup.error"), 0, nullptr);
}

void XMLTreeDialog::dialogCleanUp() {
    log("dialogCleanUp");
    hide();
}

void XMLTreeDialog::closeEvent(QCloseEvent* event) {
    dialogCleanUp();
    // Refusing the event keeps Qt from carrying out a close of its own on a dialog already hidden.
    event->ignore();
}

// Affects messages shown from now on; menus and tool tips were filled in the constructor and stay
// as they are.
void XMLTreeDialog::setMyLang(const QLocale& locale) {
    labels = LanguageBundle::load(QLatin1String(LanguageBundle::UTILS), locale);
}
