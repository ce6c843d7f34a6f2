#include "filetools/he/HexEditorFrame.h"

#include "filetools/HE.h"
#include "filetools/dialogs/UnsavedChangesQuestion.h"
#include "handlers/MenuIcons.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/handlers/HexDumpText.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/Logger.h"
#include "utils/objects/HexFileByteArray.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace {

const FileToolFrame::Spec spec{HE::CLASS_NAME,
                               HexEditorFrame::MY_NAME,
                               "jframe.hexeditor",
                               "images/hexedit.gif",
                               "images/16/hexedit.gif",
                               "images/glass_keyboard.png",
                               QSize(HexEditorFrame::MIN_WIDTH, HexEditorFrame::MIN_HEIGHT),
                               QPoint(50, 0),
                               QSize(HexEditorFrame::MIN_WIDTH, HexEditorFrame::MIN_HEIGHT)};

// Room the tab, its border and the window's edges take beside the table.
constexpr int TAB_CHROME = 24;

// The window width a tab's table needs: every column, the table's frame and a vertical scroll bar.
int tableWidthInFontInUse() {
    HexEditorPanel probe(nullptr, nullptr);
    probe.setByteArray(std::make_shared<HexByteArray>());
    const HexTable* table = probe.getHexTable();
    return table->columnsWidth() + 2 * table->frameWidth() +
           table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table) + TAB_CHROME;
}

// Commands that act on the current file: enabled while a tab is open.
const QStringList documentCommands{"SaveFile", "SaveAsFile", "CloseFile", "CloseAllFiles", "Print", "Copy", "Find"};

} // namespace

HexEditorFrame::HexEditorFrame() : FileToolFrame(spec), tableWidth_(tableWidthInFontInUse()) {
    build();
    disableButtonsAndItems();
}

HexEditorFrame::~HexEditorFrame() = default;

std::pair<int, int> HexEditorFrame::widthBounds() const {
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    const int low = rtl ? MIN_WIDTH_RTL : MIN_WIDTH;
    const int high = rtl ? MAX_WIDTH_RTL : MAX_WIDTH;
    const int extra = qMax(0, tableWidth_ - low);
    return {low + extra, high + extra};
}

QSize HexEditorFrame::boundedSize(const QSize& size) const {
    const auto [low, high] = widthBounds();
    return {qBound(low, size.width(), high), qMax(MIN_HEIGHT, size.height())};
}

void HexEditorFrame::buildMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(text("menu.file"));
    addDocumentFileItems(file);
    MenuIcons::loadOnShow(file);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    keep(addItem(edit, "menu.copy", "images/16/copy.png", "Copy", Qt::Key_C, false));
    edit->addSeparator();
    keep(addItem(edit, "menu.find", "images/16/find.gif", "Find", Qt::Key_F, false, true));
    MenuIcons::loadOnShow(edit);

    QMenu* view = bar->addMenu(text("menu.view"));
    addLanguagesMenu(view);
    view->addSeparator();
    addResetViewItem(view);
    MenuIcons::loadOnShow(view);

    addToolsAndHelpMenus(bar);
}

void HexEditorFrame::buildToolBar() {
    addButton(1, "button.open", "images/24/folder-horizontal-open.png", "OpenFile", true);
    addButton(2, "button.save", "images/24/media-floppy-3.5-2.png", "SaveFile", false);
    addButton(3, "button.close", "images/24/folder-horizontal.png", "CloseFile", false);
    addSeparator(4);
    addButton(5, "menu.copy", "images/24/copy.png", "Copy", false);
    addSeparator(6);
    addButton(7, "menu.find", "images/24/find.png", "Find", false);
    addSeparator(8);
    addButton(9, "menu.print", "images/24/print.png", "Print", false);
    addSeparator(10);
    addButton(11, "menu.help", "images/24/help.png", "Help", true);
}

void HexEditorFrame::addPopup() {
    newPopup();
    addPopupItem("menu.copy", "images/16/copy.png", "Copy");
    popup->addSeparator();
    addPopupItem("menu.find", "images/16/find.gif", "Find");
    popup->addSeparator();
    addPopupItem("menu.save", "images/16/media-floppy-3.5-2.png", "SaveFile");
    popup->addSeparator();
    addPopupItem("menu.close", "images/16/folder-yellow.png", "CloseFile");
}

HexEditorPanel* HexEditorFrame::currentHexPanel() const {
    return qobject_cast<HexEditorPanel*>(currentPanel());
}

bool HexEditorFrame::handleToolCommand(const QString& command, const ActionEvent&) {
    static const QStringList ownCommands{"SaveFile", "SaveAsFile", "Print", "Copy", "Find"};
    if (!ownCommands.contains(command))
        return false;
    HexEditorPanel* panel = currentHexPanel();
    if (!panel)
        return true;
    if (command == QLatin1String("SaveFile"))
        handleSave();
    else if (command == QLatin1String("SaveAsFile"))
        handleSaveAs();
    else if (command == QLatin1String("Print"))
        handlePrint();
    else if (command == QLatin1String("Copy"))
        panel->handleCopy();
    else if (command == QLatin1String("Find"))
        panel->handleFindText(true);
    return true;
}

void HexEditorFrame::commonForOpen(const QString& path) {
    const qint64 size = QFileInfo(path).size();
    if (!HexFileByteArray::fits(size)) {
        showError(labels->format(QStringLiteral("popup.filetoolarge"),
                                 {path, QLocale().toString(size), QLocale().toString(HexFileByteArray::MAX_BYTES)}));
        return;
    }
    std::shared_ptr<HexFileByteArray> bytes;
    try {
        bytes = HexFileByteArray::open(path);
    } catch (const IOException& e) {
        // No tab for a file that could not be read, so no Save can ever empty it.
        Logger::log(MY_NAME, "commonForNewAndOpen", "IOException: " + QString::fromUtf8(e.what()));
        showOpenFailure(e, QString::fromUtf8(e.what()));
        return;
    }
    // No listener: the panel's change notices are not needed, and none may reach a window being destroyed.
    auto* panel = new HexEditorPanel(this, nullptr);
    panel->setByteArray(bytes);
    panel->setFindsBytes(true);
    HexTable* table = panel->getHexTable();
    table->horizontalHeader()->setSectionsMovable(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    addPopup();
    panel->setPopup(popup);
    createNewDock(path, panel);
    watchFile(panel, path);
    enableButtonsAndItems();
    panel->setLayoutDirection(QLocale().textDirection());
    focusLater(table);
}

bool HexEditorFrame::save(HexEditorPanel* panel, const QString& path) {
    return saveDocument(panel, path, panel->getByteData());
}

bool HexEditorFrame::handleSave() {
    HexEditorPanel* panel = currentHexPanel();
    return panel && save(panel, panel->getByteArray()->getCompleteFileName());
}

bool HexEditorFrame::doSaveAsWork(const QString& path) {
    HexEditorPanel* panel = currentHexPanel();
    // The tab keeps its path and title until the new file is written.
    if (!panel || !save(panel, path))
        return false;
    panel->getByteArray()->setCompleteFileName(path);
    if (currentDMCD)
        currentDMCD->setTitleToolTip(path);
    setWindowTitle(titleWhileEmpty() + QStringLiteral("  [") + path + u']');
    updatetButtonsAndItems();
    updateRecentFiles(path);
    return true;
}

bool HexEditorFrame::confirmClose(QWidget* widget) {
    auto* panel = qobject_cast<HexEditorPanel*>(widget);
    if (!panel || !panel->isDirty())
        return true;
    switch (UnsavedChangesQuestion::ask(this, labels, panel->getByteArray()->getName())) {
    case UnsavedChangesQuestion::Save:
        return save(panel, panel->getByteArray()->getCompleteFileName()); // a failed save keeps the tab
    case UnsavedChangesQuestion::Discard:
        return true;
    case UnsavedChangesQuestion::Cancel:
        break;
    }
    return false;
}

QString HexEditorFrame::printText() const {
    HexEditorPanel* panel = currentHexPanel();
    return panel ? HexDumpText::of(panel->getByteData()) : QString();
}

void HexEditorFrame::handlePrint() {
    HexEditorPanel* panel = currentHexPanel();
    // The dump is made here, so edits after Print do not reach the printout.
    delete printable_.data();
    printable_ = new SimplePrintableJTextArea(printText(), this);
    printable_->hide();
    printable_->setFont(HexTable::fixedWidthFont());
    printable_->print(panel->getByteArray()->getCompleteFileName());
}

void HexEditorFrame::enableButtonsAndItems() {
    setEnabled(documentCommands, true);
}

void HexEditorFrame::disableButtonsAndItems() {
    setEnabled(documentCommands, false);
    FileToolFrame::disableButtonsAndItems();
}

void HexEditorFrame::updatetButtonsAndItems() {
    HexEditorPanel* panel = currentHexPanel();
    setEnabled({"SaveFile"}, panel && panel->getByteArray()->isSaveAble());
}
