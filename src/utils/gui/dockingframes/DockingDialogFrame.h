#pragma once

#include "utils/gui/dockingframes/DockToolbarLocation.h"

#include <QIcon>
#include <QMainWindow>
#include <QString>

class DockContentArea;
class Dockable;
class DockGrid;
class DockController;
class DockToolbarItem;
class DockWorkingArea;
class MultipleDock;
class MyCButton;

// The shared frame of the docking dialogs (message edit, insert, XML edit, hex edit): a window-modal
// window over its owner with a controller in the "eclipse" look and MyColorBridge, a content area "base"
// whose toolbar sits on the side of the stored main-window toolbar position, and a working area "work"
// on the whole grid whose docks are locked tabs. A dialog derives from it, fills toolbar and docks, and
// calls showFrame(); Close, Esc and the window's close control run dialogCleanUp().
class DockingDialogFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "DockingDialogFrame";

    explicit DockingDialogFrame(QWidget* owner, const QString& title = {});
    ~DockingDialogFrame() override;

    DockController* getControl() const { return control_; }
    DockWorkingArea* getWorkingArea() const { return workArea_; }

    DockToolbarLocation::Side getToolbarSide() const { return toolbarSide_; }
    // Appends a button or a separator to the toolbar; buttons and separators are numbered together from 1.
    DockToolbarItem* addToolbarButton(MyCButton* button);
    DockToolbarItem* addToolbarSeparator();

    // A locked, stackable tab in the working area with the shared tab colours, placed beside the dock
    // that last held the focus. iconName is looked up under "images/16/"; empty for none.
    MultipleDock* createAndAddDock(const QString& title, const QString& iconName, QWidget* component);

    // The frame starts with its working area on the whole grid; a dialog with side docks (the view bar
    // of the message edit dialog) places them and getWorkingArea() on a grid of its own here.
    void deployGrid(const DockGrid& grid);
    // The dock on the leading side with that share of the width, the working area beside it: on the right
    // in a right-to-left locale, since the content area never mirrors itself.
    void deployLeadingDock(Dockable* dock, double dockPercent);

    // Shows the frame window-modal over its owner (the caller is not blocked).
    void showFrame();
    // Hides the frame; the owner takes input again.
    virtual void dialogCleanUp();

signals:
    void cleanedUp();

protected:
    // Places the frame over the centre of its owner's window; nothing without an owner.
    void centreOnOwner(QWidget* owner);
    // A frame used once: its first clean-up ends it, later ones do nothing, and it is deleted once the
    // callback that follows the clean-up has read its getters.
    void setDeleteOnCleanUp() { deleteOnCleanUp_ = true; }
    bool hasEnded() const { return ended_; }
    void closeEvent(QCloseEvent* event) override;
    // First shown, the dialog is at least as large as its toolbar, docks and work area ask for (within
    // the screen), so a long language's form is not squeezed.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DockToolbarLocation nextToolbarLocation();

    DockController* control_;
    DockContentArea* contentArea_;
    DockWorkingArea* workArea_;
    DockToolbarLocation::Side toolbarSide_;
    int toolbarCount_ = 0;
    bool cleaningUp_ = false;
    bool deleteOnCleanUp_ = false;
    bool ended_ = false;
    bool grownToContent_ = false;
};
