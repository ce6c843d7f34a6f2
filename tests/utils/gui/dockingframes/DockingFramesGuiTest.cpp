/*
 * Checks the docking layer on real windows: toolbars built from numbered items, docks laid out
 * from a grid of percentages, tab colours read from grabbed pixels, focus tracking, and the dialog
 * frame built on top of it all. Most tests start from DockingTestWindow, which supplies a
 * controller, a left and a right dock and a working area for tabs; the others build a controller
 * or a frame themselves. Layout and focus settle in the event loop, so geometry and focus are read
 * after the window is exposed or active, often with a retrying check.
 */
#include "support/NamedChild.h"
#include "support/TestMain.h"

#include "DockingTestWindow.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/gui/dockingframes/DockTabBar.h"
#include "utils/gui/dockingframes/DockTabPainter.h"
#include "utils/gui/dockingframes/DockToolbarItem.h"
#include "utils/gui/dockingframes/DockingDialogFrame.h"

#include <QDockWidget>
#include <QPainter>
#include <QSignalSpy>

#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace {
// The two ends of the tab colouring. colourSteps() shows that both come from the one green (102,
// 255, 102), a step brighter and a step darker.
const QColor MY_TOP(145, 255, 145);
const QColor MY_BOTTOM(71, 178, 71);

// Compares channel by channel, and one channel out of range is enough to fail. With tolerance 12,
// (140, 250, 140) is near MY_TOP because its red is 5 off, while a red of 130 is 15 off and fails.
bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Text for failure messages, so that a failed pixel check tells which colour was found.
QString describe(const QColor& c) {
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Top inner row, bottom inner row and the left border of a painted tab.
struct TabPixels {
    QColor top, bottom, border;
};

// Samples the middle column one pixel inside the upper and lower edge, plus the left edge at half
// height. QRect::bottom() is the last row inside the rectangle, so a tab with top 0 and height 20
// is read at rows 1 and 18. Widget coordinates are used directly as image pixels, which holds at a
// device pixel ratio of 1.
TabPixels pixelsOf(QWidget* widget, const QRect& rect) {
    const QImage image = widget->grab().toImage();
    const int x = rect.center().x();
    return {image.pixelColor(x, rect.top() + 1), image.pixelColor(x, rect.bottom() - 1),
            image.pixelColor(rect.left(), rect.center().y())};
}

// A working area has one tab bar.
DockTabBar* tabBarOf(DockWorkingArea* area) {
    return tolvex::test::onlyChild<DockTabBar>(area);
}

QList<QAction*> itemActions(QToolBar* bar) {
    return bar->actions();
}
} // namespace

class DockingFramesGuiTest : public QObject {
    Q_OBJECT

private slots:
    // The expected values fit a factor of 0.7 with fractions cut off: 102 / 0.7 gives 145 and 255
    // stays at its limit, while 102 * 0.7 gives 71 and 255 * 0.7 gives 178. Dark colours need care
    // when brightened: black becomes (3, 3, 3), and a channel of 1 is first raised to 3 and then
    // gives 4, while a 0 beside a brighter channel stays 0.
    void colourSteps() {
        QCOMPARE(DockTabColors::brighter(QColor(102, 255, 102)), MY_TOP);
        QCOMPARE(DockTabColors::darker(QColor(102, 255, 102)), MY_BOTTOM);
        QCOMPARE(DockTabColors::brighter(QColor(0, 0, 0)), QColor(3, 3, 3));
        QCOMPARE(DockTabColors::brighter(QColor(1, 0, 200)), QColor(4, 0, 255));
    }

    void toolbarItemsAtEachLocation_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("area");
        QTest::newRow("0 top") << 0 << int(Qt::TopToolBarArea);
        QTest::newRow("1 right") << 1 << int(Qt::RightToolBarArea);
        QTest::newRow("2 bottom") << 2 << int(Qt::BottomToolBarArea);
        QTest::newRow("3 left") << 3 << int(Qt::LeftToolBarArea);
        // A position outside 0 to 3 falls back to the top.
        QTest::newRow("other top") << 7 << int(Qt::TopToolBarArea);
    }

    void toolbarItemsAtEachLocation() {
        QFETCH(int, position);
        QFETCH(int, area);
        DockingTestWindow window(position);
        DockController& control = *window.control;
        QCOMPARE(control.getToolbarItems().size(), 3);
        // An item's id is its kind and its number: But_ for buttons and Sep_ for separators,
        // counted together here as 1, 2 and 3.
        DockToolbarItem* open = control.getToolbarItem("But_1");
        DockToolbarItem* sep = control.getToolbarItem("Sep_2");
        DockToolbarItem* close = control.getToolbarItem("But_3");
        QVERIFY(open && sep && close);
        QCOMPARE(open->getTitleText(), QString("Open Topic"));
        QVERIFY(sep->isSeparator());
        QCOMPARE(int(open->getLocation().side), int(DockToolbarLocation::sideOf(position)));

        // The bar is looked up by the side that belongs to the position, and the main window is
        // then asked where it really put that bar.
        QToolBar* bar = window.base->getToolbar(DockToolbarLocation::sideOf(position));
        QCOMPARE(int(window.base->toolBarArea(bar)), area);
        const QList<QAction*> actions = itemActions(bar);
        QCOMPARE(actions.size(), 3);
        // A tool bar wraps each widget in an action, so widgetForAction leads back to the button
        // and shows that bar and controller hold the same one.
        QCOMPARE(bar->widgetForAction(actions[0]), open->getItem());
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(bar->widgetForAction(actions[2]), close->getItem());
        QVERIFY(!close->getItem()->isEnabled());

        // a repeated id is refused; a separator may share a button's number
        QVERIFY(!DF_TB_Utils::addItemToToolbar(control, DockToolbarLocation::atPosition(position, 3), 1,
                                               new MyCButton("Again", {}, "Again")));
        QVERIFY(DF_TB_Utils::addSeparatorToToolbar(control, DockToolbarLocation::atPosition(position, 3), 1));
        // The three items from the start plus the new Sep_1; the refused But_1 must not be
        // counted.
        QCOMPARE(control.getToolbarItems().size(), 4);
    }

    // The items are added with the indexes 2, 0 and 1, and the bar must still show A, the
    // separator and C, so the index decides and not the order of the calls.
    void toolbarKeepsItemIndexOrder() {
        DockController control;
        DockContentArea* base = control.createContentArea("base");
        const auto at = [](int item) { return DockToolbarLocation::at(DockToolbarLocation::Side::Top, item); };
        DF_TB_Utils::addItemToToolbar(control, at(2), 3, new MyCButton("C", {}, "C"));
        DF_TB_Utils::addItemToToolbar(control, at(0), 1, new MyCButton("A", {}, "A"));
        DF_TB_Utils::addSeparatorToToolbar(control, at(1), 2);
        QToolBar* bar = base->getToolbar(DockToolbarLocation::Side::Top);
        const QList<QAction*> actions = bar->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(qobject_cast<MyCButton*>(bar->widgetForAction(actions[0]))->getActionCommand(), QString("A"));
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(qobject_cast<MyCButton*>(bar->widgetForAction(actions[2]))->getActionCommand(), QString("C"));
        // In a QToolBar a widget is shown or hidden through its action, so the item has to pass
        // the change on to it.
        control.getToolbarItem("But_1")->setVisible(false);
        QVERIFY(!actions[0]->isVisible());
        // The content area was created without a window around it, so the test deletes it, while
        // the controller is still alive.
        delete base;
    }

    // A click on any button ends in the window's one action handler, which records the command and
    // the button that sent it.
    void toolbarButtonReachesOneActionPerformed() {
        DockingTestWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* open = qobject_cast<MyCButton*>(window.control->getToolbarItem("But_1")->getItem());
        QVERIFY(open);
        QCOMPARE(open->toolTip(), QString("Open Topic"));
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(window.commands, QStringList{"OpenTopic"});
        QCOMPARE(window.sources.value(0), open);
        // The new command must arrive with the next click, so the button may not keep the one it
        // had when it was added to the toolbar.
        open->setActionCommand("OpenTopicAgain");
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(window.commands, (QStringList{"OpenTopic", "OpenTopicAgain"}));
        // a disabled button sends nothing
        QTest::mouseClick(window.control->getToolbarItem("But_3")->getItem(), Qt::LeftButton);
        QCOMPARE(window.commands.size(), 2);
    }

    void gridPlacesDocksBySideAndShare() {
        auto* lower = new SingleDock("lower", "Lower");
        auto* third = new SingleDock("mqmd", "Header");
        DockGrid grid;
        DockController control;
        DockContentArea* base = control.createContentArea("base");
        DockWorkingArea* work = control.createWorkingArea("work");
        auto* top = new SingleDock("top", "Top");
        // Cells are x, y, width and height in percent. The columns 21, 52 and 27 add up to 100,
        // and the left one is split into 71 and 29.
        grid.add(0, 0, 21, 71, top);
        grid.add(0, 71, 21, 29, lower);
        // The working area is the middle column; docks in cells to its left or right get that
        // side.
        grid.add(21, 0, 52, 100, work);
        grid.add(73, 0, 27, 36, third);
        auto* shared = new SingleDock("shared", "Shared");
        // The same cell as the dock before it, which makes the two share one place as tabs.
        grid.add(73, 0, 27, 36, shared);
        base->deploy(grid);
        base->resize(1000, 700);
        base->show();
        QVERIFY(QTest::qWaitForWindowExposed(base));
        // The first layout may not have its final sizes yet, so this waits until the column is
        // clearly wider than nothing before the exact shares are checked.
        QTRY_VERIFY(top->getRelativeWidth() > 0.15);
        // The four single docks; the working area does not count as a dock.
        QCOMPARE(control.getCDockableCount(), 4);
        QCOMPARE(top->getSide(), Dockable::Side::Left);
        QCOMPARE(lower->getSide(), Dockable::Side::Left);
        QCOMPARE(third->getSide(), Dockable::Side::Right);
        QCOMPARE(shared->getSide(), Dockable::Side::Right);
        // Separators and whole pixels keep the share from being exact. At a width of 1000 the
        // column may be 180 to 240 pixels wide.
        QVERIFY2(std::abs(top->getRelativeWidth() - 0.21) < 0.03, qPrintable(QString::number(top->getRelativeWidth())));
        QVERIFY2(std::abs(third->getRelativeWidth() - 0.27) < 0.03,
                 qPrintable(QString::number(third->getRelativeWidth())));
        // the left column is split 71 / 29 from top to bottom
        QVERIFY(top->getDockWidget()->y() < lower->getDockWidget()->y());
        // The sum of both heights leaves out the separator between them. Heights of 497 and 203,
        // for example, give 0.71.
        const double share = double(top->getDockWidget()->height()) /
                             (top->getDockWidget()->height() + lower->getDockWidget()->height());
        QVERIFY2(std::abs(share - 0.71) < 0.05, qPrintable(QString::number(share)));
        // equal cells share one place as tabs: only the front one shows
        QCOMPARE(base->tabifiedDockWidgets(third->getDockWidget()).size(), 1);
        // Comparing the two flags for inequality demands that exactly one of them is in front.
        QVERIFY(third->isShowing() != shared->isShowing());
        delete base;
    }

    void rightToLeftIsNotMirroredTwice() {
        // The locale decides the direction, as the program's windows choose it.
        const QLocale before;
        // The window reads the default locale while it is built, so the change has to come first.
        // The inner block destroys the window before the old locale returns.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        {
            DockingTestWindow window(1);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // the grid's left cell stays left: the window chose the cells for the locale already
            QCOMPARE(window.left->getSide(), Dockable::Side::Left);
            // Compares real positions and not just the recorded side, because Qt mirrors the dock
            // areas of a right-to-left main window by itself, and a second mirroring would show
            // only here.
            QTRY_VERIFY(window.left->getDockWidget()->x() < window.work->x());
            QVERIFY(window.right->getDockWidget()->x() > window.work->x());
            QToolBar* bar = window.base->getToolbar(DockToolbarLocation::Side::Right);
            QCOMPARE(window.base->toolBarArea(bar), Qt::RightToolBarArea);
            QVERIFY(bar->x() > window.right->getDockWidget()->x());
            // what the docks show follows the locale
            QCOMPARE(window.leftEdit->layoutDirection(), Qt::RightToLeft);
            QCOMPARE(window.work->layoutDirection(), Qt::RightToLeft);
            QCOMPARE(bar->layoutDirection(), Qt::RightToLeft);
        }
        QLocale::setDefault(before);
    }

    // The window's own docks are fixed in place, while a tab can be closed until it is locked.
    // Closing a tab must announce itself and remove the dock from area and controller.
    void lockedDocksOfferNoCloseOrFloat() {
        DockingTestWindow window;
        QCOMPARE(window.left->getDockWidget()->features(), QDockWidget::NoDockWidgetFeatures);
        QVERIFY(!window.left->isCloseable() && !window.left->isExternalizable() && !window.left->isMinimizable() &&
                !window.left->isMaximizable());
        // a single dock's id exists once per controller
        // a refused dock stays the caller's
        const std::unique_ptr<SingleDock> again(new SingleDock("brkrs", "Again"));
        QVERIFY(!window.control->addDockable(again.get()));
        // Without a parent the refused dock is still owned by the pointer above, so it is deleted
        // once.
        QVERIFY(!again->parent());

        MultipleDock* closeable = window.openTab("a/b @ local");
        MultipleDock* locked = window.openTab("locked");
        locked->setLocked();
        DockTabBar* bar = tabBarOf(window.work);
        // The close button sits at the right of a tab. The tab opened normally has one, the locked
        // tab has none.
        QVERIFY(bar->tabButton(0, QTabBar::RightSide));
        QVERIFY(!bar->tabButton(1, QTabBar::RightSide));

        QSignalSpy closing(closeable, &Dockable::closing);
        QSignalSpy closed(closeable, &Dockable::closed);
        // The dock is deleted some time after it has been closed, not during the click, so the
        // guarded pointer is checked last and with a retry.
        QPointer<MultipleDock> guard(closeable);
        qobject_cast<QToolButton*>(bar->tabButton(0, QTabBar::RightSide))->click();
        QCOMPARE(closing.size(), 1);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(window.work->count(), 1);
        QVERIFY(!window.control->getDockables().contains(closeable));
        QTRY_VERIFY(guard.isNull());
    }

    // Goes through the three looks of a tab, which are focused, selected without focus, and idle,
    // for docks with and without colours of their own.
    void tabColoursOnGrabbedPixels() {
        DockingTestWindow window;
        MultipleDock* colored = window.openTab("colored");
        MultipleDock* plain = window.openTab("plain", false);
        window.show();
        window.activateWindow();
        // The window must be active and not just visible, since a widget gets the keyboard focus
        // only in an active window and the colours depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        DockTabBar* bar = tabBarOf(window.work);

        colored->toFront();
        QVERIFY(colored->hasFocus());
        // Tab 0 belongs to the dock opened first and tab 1 to the plain one.
        TabPixels px = pixelsOf(bar, bar->tabRect(0));
        QVERIFY2(near(px.top, MY_TOP, 12), qPrintable(describe(px.top)));
        QVERIFY2(near(px.bottom, MY_BOTTOM, 12), qPrintable(describe(px.bottom)));
        // The border is one flat colour, so it is compared exactly, whereas the rows inside the
        // tab get a tolerance.
        QCOMPARE(px.border.rgb(), MY_BOTTOM.rgb()); // the border takes myBottom

        // a dock without its own colours shows the look's colours when selected and focused
        plain->toFront();
        // The first flag stands for selected and the second for focused. The palette is taken from
        // the bar, so the expected colours follow the style the test runs under.
        const auto theme = DockTabPainter::themeColors(true, true, bar->palette());
        px = pixelsOf(bar, bar->tabRect(1));
        QVERIFY2(near(px.top, theme.top, 12), qPrintable(describe(px.top)));
        QCOMPARE(px.border.rgb(), theme.border.rgb());
        // the coloured dock's tab, now not selected, keeps the look's idle colours
        const auto idle = DockTabPainter::themeColors(false, false, bar->palette());
        px = pixelsOf(bar, bar->tabRect(0));
        QVERIFY2(near(px.top, idle.top, 2), qPrintable(describe(px.top)));

        // a side dock's title is its tab: coloured while it holds the focus
        window.leftEdit->setFocus();
        QTRY_VERIFY(window.left->hasFocus());
        QWidget* title = window.left->getDockWidget()->titleBarWidget();
        px = pixelsOf(title, title->rect());
        QVERIFY2(near(px.top, MY_TOP, 12), qPrintable(describe(px.top)));
        QCOMPARE(px.border.rgb(), MY_BOTTOM.rgb());
        window.rightEdit->setFocus();
        QTRY_VERIFY(window.right->hasFocus());
        px = pixelsOf(title, title->rect());
        // The left dock has lost the focus but is still the one shown at its place, so its title
        // takes the selected colours without focus and not the idle ones.
        const auto selected = DockTabPainter::themeColors(true, false, title->palette());
        QVERIFY2(near(px.top, selected.top, 12), qPrintable(describe(px.top)));
    }

    // Moves the focus from tab to side dock and then hides the tab, watching the signals and the
    // controller's record of who had the focus last.
    void focusAndStateSignals() {
        DockingTestWindow window;
        MultipleDock* first = window.openTab("first");
        MultipleDock* second = window.openTab("second");
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The spies start only after the window is active, so focus changes during set-up are not
        // counted.
        QSignalSpy gained(first, &Dockable::focusGained);
        QSignalSpy lost(first, &Dockable::focusLost);
        first->toFront();
        QCOMPARE(gained.size(), 1);
        QVERIFY(first->isShowing() && !second->isShowing());
        window.leftEdit->setFocus();
        QTRY_COMPARE(lost.size(), 1);
        QCOMPARE(window.control->getFocusedDockable(), window.left);
        // Narrows the search to visible docks in the working area. The left dock has the focus at
        // this point but fails the filter, so the answer is the tab that had it before.
        const auto inWork = [&](Dockable* d) { return d->getWorkingArea() == window.work && d->isVisible(); };
        QCOMPARE(window.control->findLatestFocusedDockable(inWork), first);
        // hiding the front tab closes it and shows the other
        QSignalSpy state(first, &Dockable::visibilityChanged);
        first->setVisible(false);
        QCOMPARE(state.size(), 1);
        QVERIFY(second->isShowing());
        // The second tab came to the front only because the first was hidden. That does not count
        // as having had the focus, so no dock matches.
        QCOMPARE(window.control->findLatestFocusedDockable(inWork), nullptr);
    }

    void emptyWorkingAreaPaintsBackground() {
        DockingTestWindow window;
        // The painter fills the whole area with a colour that is easy to tell apart, so one pixel
        // shows whether it ran.
        window.work->setBackgroundPainter([](QPainter& p, QWidget* area) { p.fillRect(area->rect(), Qt::red); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.work->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
        MultipleDock* tab = window.openTab("t");
        // With a tab open its content covers the background, so the red must be gone at this lower
        // point.
        QVERIFY(window.work->grab().toImage().pixelColor(10, 40) != QColor(Qt::red));
        // The area has to be empty again before the painter is removed; otherwise the open tab
        // alone could explain why the red is missing.
        tab->setVisible(false);
        window.work->removeBackgroundPainter();
        QVERIFY(window.work->grab().toImage().pixelColor(10, 10) != QColor(Qt::red));
    }

    void dockingDialogFrame_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("area");
        // Position 9 has no side of its own and must end at the top, as in the main window's
        // toolbar.
        QTest::newRow("left") << 3 << int(Qt::LeftToolBarArea);
        QTest::newRow("unknown is top") << 9 << int(Qt::TopToolBarArea);
    }

    void dockingDialogFrame() {
        QFETCH(int, position);
        QFETCH(int, area);
        // The frame takes its toolbar side from the stored preferences, so the position has to be
        // written before the frame is created.
        GuiPreferences(UserPreferences::MAIN_CLASS).setMainToolbarPosition(position);
        QMainWindow owner;
        owner.show();
        auto* frame = new DockingDialogFrame(&owner, "Insert");
        frame->addToolbarButton(new MyCButton("Load", {}, "LoadFile"));
        frame->addToolbarSeparator();
        frame->addToolbarButton(new MyCButton("Publish", {}, "SAVEIT"));
        // Buttons and separators draw on one running number, so the second button is But_3 and not
        // But_2.
        QVERIFY(frame->getControl()->getToolbarItem("But_1") && frame->getControl()->getToolbarItem("Sep_2") &&
                frame->getControl()->getToolbarItem("But_3"));
        QToolBar* bar = frame->getControl()->getContentArea()->getToolbar(frame->getToolbarSide());
        QCOMPARE(int(frame->getControl()->getContentArea()->toolBarArea(bar)), area);

        MultipleDock* data = frame->createAndAddDock("Message Data", "text.png", new QLineEdit);
        MultipleDock* header = frame->createAndAddDock("Message Header", "properties.gif", new QLineEdit);
        QCOMPARE(frame->getWorkingArea()->count(), 2);
        // Docks added through the frame are locked and coloured by it, without a further call from
        // here.
        QVERIFY(!data->isCloseable() && !header->isExternalizable());
        QCOMPARE(data->getColors().getColor(MyColorBridge::MY_TOP), MY_TOP);
        QVERIFY(!tabBarOf(frame->getWorkingArea())->tabButton(0, QTabBar::RightSide));

        // The signal must come once for each time the frame is closed, whether by Escape or by
        // close(). The frame is shown again in between, so closing must not delete it.
        QSignalSpy cleaned(frame, &DockingDialogFrame::cleanedUp);
        frame->showFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCOMPARE(frame->windowModality(), Qt::WindowModal);
        QVERIFY(owner.isEnabled()); // blocked by modality, never disabled
        QTest::keyClick(frame, Qt::Key_Escape);
        QCOMPARE(cleaned.size(), 1);
        QVERIFY(!frame->isVisible());
        frame->showFrame();
        frame->close();
        QCOMPARE(cleaned.size(), 2);
        QVERIFY(!frame->isVisible());
        // Deleted before the owner, which is declared first and would otherwise delete its child
        // when it goes out of scope.
        delete frame;
    }

    // A grid given to the frame can place a dock beside the working area; documents added later
    // still become tabs in the middle.
    void dockingDialogWithASideDock() {
        DockingDialogFrame frame(nullptr, "Message Edit");
        auto* view = new SingleDock("view", "View", {}, new QLineEdit);
        DockTabColors::apply(*view);
        DockGrid grid;
        // The widths 20 and 80 add up to 100, so the side dock gets a fifth of the frame. The
        // check below accepts a share between 0.17 and 0.23.
        grid.add(0, 0, 20, 100, view);
        grid.add(20, 0, 80, 100, frame.getWorkingArea());
        frame.deployGrid(grid);
        frame.createAndAddDock("Message Data", "text.png", new QLineEdit);
        frame.resize(800, 500);
        frame.showFrame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(view->getSide(), Dockable::Side::Left);
        QTRY_VERIFY(std::abs(view->getRelativeWidth() - 0.20) < 0.03);
        // The side dock does not count as a tab of the working area, so the one document makes 1.
        QCOMPARE(frame.getWorkingArea()->count(), 1);
        QCOMPARE(view->getDockWidget()->features(), QDockWidget::NoDockWidgetFeatures);
    }
};

TOLVEX_TEST_MAIN_GUI(DockingFramesGuiTest)
#include "DockingFramesGuiTest.moc"
