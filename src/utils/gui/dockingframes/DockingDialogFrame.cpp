/*
 * Builds a window-modal frame with its own controller, content area and working area, ready for a
 * derived dialog to fill. Toolbar entries and docks are handed to the controller's areas, and a
 * new grid can rearrange the layout. Closing by Esc or the window control ends in dialogCleanUp(),
 * which hides the frame and emits cleanedUp. The frame can be shown again afterwards unless it was
 * set to delete itself.
 */
#include "utils/gui/dockingframes/DockingDialogFrame.h"

#include "images/Anchor.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/dockingframes/DF_TB_Utils.h"
#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyColorBridge.h"
#include "utils/gui/handlers/WindowFit.h"
#include "utils/handlers/Logger.h"

#include <QCloseEvent>
#include <QKeyEvent>

DockingDialogFrame::DockingDialogFrame(QWidget* owner, const QString& title)
    : QMainWindow(owner, Qt::Dialog), control_(new DockController(this)) {
    Logger::log(MY_NAME, "DockingDialogFrame", "in");
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    control_->setTheme(DockController::THEME_ECLIPSE);
    MyColorBridge::install(*control_);
    contentArea_ = control_->createContentArea("base", this);
    setCentralWidget(contentArea_);
    workArea_ = control_->createWorkingArea("work");
    toolbarSide_ = DockToolbarLocation::sideOf(GuiPreferences(UserPreferences::MAIN_CLASS).getMainToolbarPosition());
    DockGrid grid;
    grid.add(0, 0, 100, 100, workArea_);
    contentArea_->deploy(grid);
}

DockingDialogFrame::~DockingDialogFrame() {
    delete control_; // docks before the areas that show them
    control_ = nullptr;
}

// The position counts from 0 and the number passed beside it from 1: a button, a separator and a
// button get positions 0, 1, 2 and numbers 1, 2, 3. The count rises only after both have been
// used.
DockToolbarLocation DockingDialogFrame::nextToolbarLocation() {
    return DockToolbarLocation::at(toolbarSide_, toolbarCount_);
}

DockToolbarItem* DockingDialogFrame::addToolbarButton(MyCButton* button) {
    DockToolbarItem* item = DF_TB_Utils::addItemToToolbar(*control_, nextToolbarLocation(), toolbarCount_ + 1, button);
    ++toolbarCount_;
    return item;
}

DockToolbarItem* DockingDialogFrame::addToolbarSeparator() {
    DockToolbarItem* item = DF_TB_Utils::addSeparatorToToolbar(*control_, nextToolbarLocation(), toolbarCount_ + 1);
    ++toolbarCount_;
    return item;
}

MultipleDock* DockingDialogFrame::createAndAddDock(const QString& title, const QString& iconName, QWidget* component) {
    const QIcon icon = iconName.isEmpty() ? QIcon() : Anchor::getIcon("images/16/" + iconName);
    auto* dock = new MultipleDock(title, icon, component);
    DockTabColors::apply(*dock);
    // Locking comes before the dock is shown, so its tab is built without a close button.
    dock->setLocked();
    dock->setStackable(true);
    // Keeps a hidden dock with the controller, so it can be shown again.
    dock->setRemoveOnClose(false);
    // Every dock of the frame is a tab of the one stack, so the latest focused dock's stack is that one.
    workArea_->show(dock);
    return dock;
}

void DockingDialogFrame::deployGrid(const DockGrid& grid) {
    contentArea_->deploy(grid);
}

// The two shares add up to 100. With 25, the dock covers 0 to 25 and the working area 25 to 100;
// right to left, the working area covers 0 to 75 and the dock 75 to 100.
void DockingDialogFrame::deployLeadingDock(Dockable* dock, double dockPercent) {
    const double workPercent = 100 - dockPercent;
    DockGrid grid;
    if (QLocale().textDirection() == Qt::RightToLeft) {
        grid.add(0, 0, workPercent, 100, workArea_);
        grid.add(workPercent, 0, dockPercent, 100, dock);
    } else {
        grid.add(0, 0, dockPercent, 100, dock);
        grid.add(dockPercent, 0, workPercent, 100, workArea_);
    }
    contentArea_->deploy(grid);
}

void DockingDialogFrame::showFrame() {
    setWindowModality(Qt::WindowModal);
    show();
    raise();
    activateWindow();
}

void DockingDialogFrame::dialogCleanUp() {
    // The first flag stops a nested call while hide() runs; the second makes the clean-up of a
    // self-deleting frame happen only once.
    if (cleaningUp_ || ended_)
        return;
    // Set before hiding and signalling, so receivers already see the frame as ended.
    ended_ = deleteOnCleanUp_;
    cleaningUp_ = true;
    hide();
    cleaningUp_ = false;
    emit cleanedUp();
    if (deleteOnCleanUp_)
        deleteLater();
}

void DockingDialogFrame::centreOnOwner(QWidget* owner) {
    if (!owner)
        return;
    const QRect frame = owner->window()->frameGeometry();
    // Uses the dialog's current size, so later resizing shifts it off centre. An owner centred at
    // 600, 400 and a dialog of 400 by 300 give the position 401, 251.
    move(frame.center() - rect().center());
}

void DockingDialogFrame::showEvent(QShowEvent* event) {
    // Done only once, so a size the user chose is kept when the frame is shown again.
    if (!grownToContent_) {
        grownToContent_ = true;
        const QSize wanted = WindowFit::openingSize(this, size());
        if (wanted != size())
            resize(wanted);
    }
    QMainWindow::showEvent(event);
}

void DockingDialogFrame::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops Qt from closing the window itself; the virtual clean-up does the
    // hiding, including anything a derived dialog adds.
    event->ignore();
    dialogCleanUp();
}

void DockingDialogFrame::keyPressEvent(QKeyEvent* event) {
    // A main window, unlike QDialog, does not react to Esc by itself.
    if (event->key() == Qt::Key_Escape) {
        dialogCleanUp();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
