/*
 * Gives docking tests one ready window that is also the listener handed to its toolbar buttons.
 * The constructor joins docks and working area in one grid before it fills the toolbar, and
 * openTab() puts further documents into the working area afterwards. What reaches
 * actionPerformed() ends up in two lists that a test reads back.
 */
#pragma once

#include "utils/gui/dockingframes/DF_TB_Utils.h"
#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/dockingframes/MyColorBridge.h"
#include "utils/gui/dockingframes/SingleDock.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>

// A small window built the way the main window builds itself: a controller owned by the window, the
// content area "base" as central widget, two side docks on the grid around the working area "work", a
// toolbar of MyCButtons at the given edge, and one dispatcher.
class DockingTestWindow : public QMainWindow, public ActionListener {
public:
    explicit DockingTestWindow(int toolbarPosition = 0, bool withColors = true) {
        control = new DockController(this);
        control->setTheme(DockController::THEME_ECLIPSE);
        MyColorBridge::install(*control);
        base = control->createContentArea("base", this);
        setCentralWidget(base);
        work = control->createWorkingArea("work");
        left = new SingleDock("brkrs", "MQTT Brokers", {}, leftEdit = new QLineEdit);
        right = new SingleDock("status", "Status", {}, rightEdit = new QLineEdit);
        // With false, the side docks are built the same way but never pass through DockTabColors,
        // so a test can compare the two looks.
        if (withColors) {
            DockTabColors::apply(*left);
            DockTabColors::apply(*right);
        }
        DockGrid grid;
        // Each row gives x, y, width, height. The columns join without a gap: 0 + 21 = 21, 21 + 52
        // = 73, 73 + 27 = 100.
        grid.add(0, 0, 21, 71, left);
        grid.add(21, 0, 52, 100, work);
        grid.add(73, 0, 27, 36, right);
        base->deploy(grid);
        int number = 0;
        const auto at = [&] { return DockToolbarLocation::atPosition(toolbarPosition, number); };
        DF_TB_Utils::addItemToToolbar(*control, at(), ++number,
                                      new MyCButton("Open Topic", {}, "OpenTopic", true, this));
        DF_TB_Utils::addSeparatorToToolbar(*control, at(), ++number);
        DF_TB_Utils::addItemToToolbar(*control, at(), ++number,
                                      new MyCButton("Close Topic", {}, "CloseTopic", false, this));
        resize(1000, 700);
    }

    MultipleDock* openTab(const QString& title, bool colored = true) {
        // The editor holds the title as its text, so the content of one tab can be told from
        // another's.
        auto* dock = new MultipleDock(title, {}, new QLineEdit(title));
        if (colored)
            DockTabColors::apply(*dock);
        work->show(dock);
        return dock;
    }

    void actionPerformed(const ActionEvent& event) override {
        QString command = event.getActionCommand();
        // A MyCButton is asked for its command directly; any other source keeps the command the
        // event carries.
        if (auto* button = qobject_cast<MyCButton*>(event.getSource()))
            command = button->getActionCommand();
        // Both lists grow by one per event, so commands[i] belongs to sources[i].
        commands.append(command);
        sources.append(event.getSource());
    }

    DockController* control;
    DockContentArea* base;
    DockWorkingArea* work;
    SingleDock* left;
    SingleDock* right;
    QLineEdit* leftEdit;
    QLineEdit* rightEdit;
    QStringList commands;
    QList<QObject*> sources;
};
