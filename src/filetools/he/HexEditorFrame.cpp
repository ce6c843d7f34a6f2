/*
 * Opens files as tabs of bytes in a hex table and connects the shared file commands to the current
 * tab. Opening checks the size, reads the bytes and only then creates and watches the tab. Save,
 * Save As and the question before closing all go through save(), whose result decides whether a
 * tab may be renamed or closed. The window's width limits follow the measured width of the table.
 */
#include "filetools/he/HexEditorFrame.h"

#include "filetools/HE.h"
#include "filetools/dialogs/UnsavedChangesQuestion.h"
#include "filetools/objects/FileCommands.h"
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
    // A panel that is never shown, holding an empty byte array, is enough to measure the columns
    // in the font in use.
    HexEditorPanel probe(nullptr, nullptr);
    probe.setByteArray(std::make_shared<HexByteArray>());
    const HexTable* table = probe.getHexTable();
    return table->columnsWidth() + 2 * table->frameWidth() +
           table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table) + TAB_CHROME;
}

} // namespace

HexEditorFrame::HexEditorFrame() : FileToolFrame(spec), tableWidth_(tableWidthInFontInUse()) {
    addCommands();
    build();
    disableButtonsAndItems();
}

HexEditorFrame::~HexEditorFrame() = default;

// Both bounds move by the same amount, so the range keeps its span: a table needing 40 pixels more
// than the lower bound raises both by 40. A narrower table changes nothing.
std::pair<int, int> HexEditorFrame::widthBounds() const {
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    const int low = rtl ? MIN_WIDTH_RTL : MIN_WIDTH;
    const int high = rtl ? MAX_WIDTH_RTL : MAX_WIDTH;
    const int extra = qMax(0, tableWidth_ - low);
    return {low + extra, high + extra};
}

QSize HexEditorFrame::boundedSize(const QSize& size) const {
    const auto [low, high] = widthBounds();
    // The width is held between both bounds, while the height has only a lower one.
    return {qBound(low, size.width(), high), qMax(MIN_HEIGHT, size.height())};
}

void HexEditorFrame::addCommands() {
    using namespace FileCommands;
    addStandardCommand(SaveFile, onPanel([this](HexEditorPanel&) { handleSave(); }));
    addStandardCommand(SaveAsFile, onPanel([this](HexEditorPanel&) { handleSaveAs(); }));
    addStandardCommand(Print, onPanel([this](HexEditorPanel&) { handlePrint(); }));
    addStandardCommand(Copy, onPanel([](HexEditorPanel& panel) { panel.handleCopy(); }));
    addStandardCommand(Find, onPanel([](HexEditorPanel& panel) { panel.handleFindText(true); }));
}

// The panel is looked up when the command runs, not when it is registered, so the work applies to
// the tab that is current at that moment.
ToolCommand::Handler HexEditorFrame::onPanel(std::function<void(HexEditorPanel&)> work) {
    return [this, work = std::move(work)](const ActionEvent&) {
        if (HexEditorPanel* panel = currentHexPanel())
            work(*panel); // no file: nothing to act on
    };
}

void HexEditorFrame::buildMenus(QMenuBar* bar) {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    QMenu* file = bar->addMenu(text("menu.file"));
    addDocumentFileItems(file);
    MenuIcons::loadOnShow(file);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    addMenuItems(edit, {Copy, sep, Find});
    MenuIcons::loadOnShow(edit);

    QMenu* view = bar->addMenu(text("menu.view"));
    addLanguagesMenu(view);
    view->addSeparator();
    addResetViewItem(view);
    MenuIcons::loadOnShow(view);

    addToolsAndHelpMenus(bar);
}

QStringList HexEditorFrame::toolBarLayout() const {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    return {OpenFile, SaveFile, CloseFile, sep, Copy, sep, Find, sep, Print, sep, Help};
}

QStringList HexEditorFrame::popupLayout() const {
    using namespace FileCommands;
    const char* const sep = CommandTable::SEPARATOR;
    return {Copy, sep, Find, sep, SaveFile, sep, CloseFile};
}

// Null when there is no current panel or it is not a hex panel; callers have to check.
HexEditorPanel* HexEditorFrame::currentHexPanel() const {
    return qobject_cast<HexEditorPanel*>(currentPanel());
}

void HexEditorFrame::commonForOpen(const QString& path) {
    const qint64 size = QFileInfo(path).size();
    // Checked before opening, so an oversized file is refused without being read.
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
    // Must precede setPopup, which hands the popup member to the panel.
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

// False also when no hex tab is open, not only when the write fails.
bool HexEditorFrame::handleSave() {
    HexEditorPanel* panel = currentHexPanel();
    return panel && save(panel, panel->getByteArray()->getCompleteFileName());
}

bool HexEditorFrame::doSaveAsWork(const QString& path) {
    HexEditorPanel* panel = currentHexPanel();
    // The tab keeps its path and title until the new file is written.
    if (!panel || !save(panel, path))
        return false;
    // From here on a plain Save writes to the new path, because handleSave takes its target from
    // the byte array.
    panel->getByteArray()->setCompleteFileName(path);
    if (currentDMCD)
        currentDMCD->setTitleToolTip(path);
    setWindowTitle(titleWhileEmpty() + QStringLiteral("  [") + path + u']');
    updatetButtonsAndItems();
    updateRecentFiles(path);
    return true;
}

// True lets the tab close. Anything that is not a hex panel, or has no changes, closes without a
// question. The save uses the panel passed in rather than the current one, as the closing tab need
// not be the current tab.
bool HexEditorFrame::confirmClose(QWidget* widget) {
    auto* panel = qobject_cast<HexEditorPanel*>(widget);
    if (!panel || !panel->isDirty())
        return true;
    switch (UnsavedChangesQuestion::ask(this, labels, panel->getByteArray()->getName())) {
    case UnsavedChangesQuestion::Save:
        return save(panel, panel->getByteArray()->getCompleteFileName()); // a failed save keeps the tab
    case UnsavedChangesQuestion::Discard:
        return true;
    // Cancel leads to the final false, and the tab stays open with its changes.
    case UnsavedChangesQuestion::Cancel:
        break;
    }
    return false;
}

QString HexEditorFrame::printText() const {
    HexEditorPanel* panel = currentHexPanel();
    return panel ? HexDumpText::of(panel->getByteData()) : QString();
}

// Needs an open hex tab, which onPanel ensures for the Print command; the panel is used below
// without a check.
void HexEditorFrame::handlePrint() {
    HexEditorPanel* panel = currentHexPanel();
    // The dump is made here, so edits after Print do not reach the printout.
    delete printable_.data();
    // The window is the parent and so owns the text area, which is hidden at once because it
    // serves only for printing.
    printable_ = new SimplePrintableJTextArea(printText(), this);
    printable_->hide();
    // The dump's columns line up only in a fixed-width font.
    printable_->setFont(HexTable::fixedWidthFont());
    printable_->print(panel->getByteArray()->getCompleteFileName());
}

void HexEditorFrame::enableButtonsAndItems() {
    setDocumentCommandsEnabled(true);
}

// The base class's version is called too, since this function replaces it for calls on this
// window.
void HexEditorFrame::disableButtonsAndItems() {
    setDocumentCommandsEnabled(false);
    FileToolFrame::disableButtonsAndItems();
}

// Only Save is decided here, by whether the current tab's bytes report themselves as saveable;
// without a tab it is disabled. Other commands keep their state.
void HexEditorFrame::updatetButtonsAndItems() {
    HexEditorPanel* panel = currentHexPanel();
    setEnabled({FileCommands::SaveFile}, panel && panel->getByteArray()->isSaveAble());
}
