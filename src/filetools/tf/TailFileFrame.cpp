#include "filetools/tf/TailFileFrame.h"

#include "filetools/TF.h"
#include "filetools/dialogs/FontDialog.h"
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

const QStringList documentCommands{"CloseFile",  "CloseAllFiles", "Print", "Copy",      "Find",       "FindNext",
                                   "FollowFile", "Wrap",          "Font",  "SelectAll", "UnselectAll"};

} // namespace

TailFileFrame::TailFileFrame() : FileToolFrame(spec) {
    build();
    disableButtonsAndItems();
}

void TailFileFrame::buildMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(text("menu.file"));
    keep(addItem(file, "menu.open", "images/16/folder-yellow_open.png", "OpenFile", Qt::Key_O, true, true));
    keep(addItem(file, "menu.close", "images/16/folder-yellow.png", "CloseFile", 0, false));
    keep(addItem(file, "menu.closeall", nullptr, "CloseAllFiles", 0, false));
    file->addSeparator();
    keep(addItem(file, "menu.print", "images/16/print.png", "Print", Qt::Key_P, false, true));
    file->addSeparator();
    addFileMenuEnd(file);
    MenuIcons::loadOnShow(file);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    keep(addItem(edit, "menu.copy", "images/16/copy.png", "Copy", Qt::Key_C, false));
    edit->addSeparator();
    keep(addItem(edit, "menu.find", "images/16/find.gif", "Find", Qt::Key_F, false, true));
    keep(addItem(edit, "menu.findnext", "images/16/findnext.gif", "FindNext", Qt::Key_G, false, true));
    MenuIcons::loadOnShow(edit);

    QMenu* view = bar->addMenu(text("menu.view"));
    addLanguagesMenu(view);
    keep(addCheckItem(view, "menu.followfile", ToolsConstants::FollowFileCmd));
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

void TailFileFrame::buildToolBar() {
    addButton(1, "button.open", "images/24/folder-horizontal-open.png", "OpenFile", true);
    addButton(2, "button.close", "images/24/folder-horizontal.png", "CloseFile", false);
    addSeparator(3);
    addButton(4, "menu.copy", "images/24/copy.png", "Copy", false);
    addSeparator(5);
    addButton(6, "menu.find", "images/24/find.png", "Find", false);
    addSeparator(7);
    addButton(8, "menu.print", "images/24/print.png", "Print", false);
    addSeparator(9);
    addButton(10, "menu.help", "images/24/help.png", "Help", true);
}

void TailFileFrame::addPopup() {
    newPopup();
    addPopupItem("menu.copy", "images/16/copy.png", "Copy");
    popup->addSeparator();
    addPopupItem("menu.find", "images/16/find.gif", "Find");
    popup->addSeparator();
    addPopupItem("menu.close", "images/16/folder-yellow.png", "CloseFile");
}

MyJPanelForTFTA* TailFileFrame::currentMJPTFTA() const {
    return qobject_cast<MyJPanelForTFTA*>(currentPanel());
}

TailFileTextArea* TailFileFrame::currentArea() const {
    MyJPanelForTFTA* panel = currentMJPTFTA();
    return panel ? panel->getMyTFTA() : nullptr;
}

bool TailFileFrame::handleToolCommand(const QString& command, const ActionEvent&) {
    static const QStringList ownCommands{"Print", "Copy", "Find",      "FindNext",   "FollowFile",
                                         "Wrap",  "Font", "SelectAll", "UnselectAll"};
    if (!ownCommands.contains(command))
        return false;
    TailFileTextArea* area = currentArea();
    if (!area)
        return true;
    if (command == QLatin1String("Print")) {
        handlePrint();
    } else if (command == QLatin1String("Copy")) {
        area->copy();
    } else if (command == QLatin1String("Find") || command == QLatin1String("FindNext")) {
        area->findText(command == QLatin1String("Find"));
    } else if (command == QLatin1String(ToolsConstants::FollowFileCmd)) {
        area->setFollowFile(items_.value(command)->isChecked());
        area->caretUpdate();
    } else if (command == QLatin1String("Wrap")) {
        area->setLineWrap(items_.value(command)->isChecked());
        area->caretUpdate();
    } else if (command == QLatin1String("Font")) {
        (new FontDialog(area, this))->show();
    } else if (command == QLatin1String("SelectAll")) {
        area->selectAllText();
    } else if (command == QLatin1String("UnselectAll")) {
        area->unSelectText();
    }
    return true;
}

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
    if (TailFileTextArea* previous = currentArea())
        previous->setNowShowing(false);
    TailFileTextArea* area = panel->getMyTFTA();
    attachPopup(area);
    createNewDock(path, panel);
    enableButtonsAndItems();
    addPopup();
    area->setNowShowing(true);
    area->caretUpdate();
    area->doWork();
    panel->setLayoutDirection(QLocale().textDirection());
}

void TailFileFrame::closingWork(QWidget* panel) {
    if (auto* tail = qobject_cast<MyJPanelForTFTA*>(panel))
        tail->getMyTFTA()->closeFile();
}

void TailFileFrame::setNewState() {
    FileToolFrame::setNewState();
    if (TailFileTextArea* area = currentArea())
        area->setNowShowing(true);
}

void TailFileFrame::handlePrint() {
    TailFileTextArea* area = currentArea();
    auto* printable = new SimplePrintableJTextArea(area->toPlainText(), area);
    printable->hide();
    printable->setFont(area->font());
    printable->print(area->getCompleteFileName());
}

void TailFileFrame::setDocumentCommandsEnabled(bool on) {
    setEnabled(documentCommands, on);
    updatetButtonsAndItems();
}

void TailFileFrame::enableButtonsAndItems() {
    setDocumentCommandsEnabled(true);
}

void TailFileFrame::disableButtonsAndItems() {
    setDocumentCommandsEnabled(false);
    if (QAction* wrap = items_.value("Wrap"))
        wrap->setChecked(false);
    FileToolFrame::disableButtonsAndItems();
}

void TailFileFrame::updatetButtonsAndItems() {
    TailFileTextArea* area = currentArea();
    if (QAction* follow = items_.value(ToolsConstants::FollowFileCmd))
        follow->setChecked(area && area->getFollowFile());
    if (QAction* wrap = items_.value("Wrap"))
        wrap->setChecked(area && area->getLineWrap());
}
