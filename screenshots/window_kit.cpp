// The window kit: a docking frame with side docks and topic tabs, a docking dialog, the green page
// selector, a stack of folding panels and the About box.
#include "images/Anchor.h"
#include "objects/TolvexConstants.h"
#include "support/Screenshot.h"
#include "utils/gui/buttonbar/ButtonBar.h"
#include "utils/gui/buttonbar/ButtonBarButton.h"
#include "utils/gui/buttonbar/ButtonBarPanel.h"
#include "utils/gui/buttonbar/GreenishButtonBarUI.h"
#include "utils/gui/dialogs/AboutBoxDialog.h"
#include "utils/gui/dockingframes/DF_TB_Utils.h"
#include "utils/gui/dockingframes/DockContentArea.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/DockingDialogFrame.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/dockingframes/MyColorBridge.h"
#include "utils/gui/dockingframes/SingleDock.h"
#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/foldingpanels/FoldTitle.h"
#include "utils/gui/renderers/GreyOddLineRenderer.h"
#include "utils/handlers/SystemUtils.h"

#include <QDir>
#include <QEnterEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace {
// Builds sample windows from the widget kit, one function per picture, with invented brokers,
// topics and messages. The helpers at the top create the contents and return widgets without a
// parent, so the caller has to place them in a window or delete them. The folding broker groups
// are used twice, inside the docking frame and on their own. Each picture function returns 0 or 1,
// and shoot() adds these up. No broker is contacted and the tables hold fixed text.
QListWidget* profiles(const QStringList& names) {
    auto* list = new QListWidget;
    for (const QString& n : names)
        list->addItem(new QListWidgetItem(Anchor::getIcon("images/brkrs16/a1_aa_brkr.png"), n));
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical scroll bar is off, so the list has to be tall enough for all its rows. The
    // height is the number of names times the height of the first row, plus 4: three rows of 20
    // pixels give 64. The items must already be in the list, because the row height is measured
    // from them.
    list->setFixedHeight(int(names.size()) * list->sizeHintForRow(0) + 4);
    return list;
}

// With foldLast set, the last group, "Cloud", starts folded while the others stay open, so one
// picture shows both states.
FoldContainer* brokerGroups(bool foldLast) {
    auto* container = new FoldContainer;
    const QList<QPair<QString, QStringList>> groups = {
        {"Factory floor", {"line-1 broker", "line-2 broker", "test bench"}},
        {"Home", {"mosquitto @ pi"}},
        {"Cloud", {"eu-central cluster", "us-east cluster"}},
    };
    for (int i = 0; i < groups.size(); ++i) {
        auto* panel = new FoldPanel(FoldPanel::GRAD_COLOR_GREEN);
        panel->getFoldTitle()->setTitleString(groups[i].first);
        panel->setContent(profiles(groups[i].second));
        container->addFoldPanel(panel);
        // Folding comes last, when the panel already has its content and its place in the
        // container.
        if (foldLast && i == groups.size() - 1)
            panel->setFolded(true);
    }
    return container;
}

// owner becomes the parent of the model. A QTableView does not take ownership of the model set on
// it, so something else has to delete it.
QTableView* statusTable(QObject* owner) {
    auto* model = new QStandardItemModel(0, 2, owner);
    model->setHorizontalHeaderLabels({"Name", "Value"});
    const QList<QPair<QString, QString>> rows = {{"Client Id", "Tolvex_ops_00042"}, {"URL", "tcp://broker.local:1883"},
                                                 {"MQTT Version", "5.0"},           {"Clean Session", "true"},
                                                 {"Topic", "factory/line1/#"},      {"QoS", "1"}};
    for (const auto& r : rows)
        model->appendRow({new QStandardItem(r.first), new QStandardItem(r.second)});
    auto* table = new QTableView;
    table->setModel(model);
    // The table is passed as the parent because setItemDelegate() does not take ownership either.
    table->setItemDelegate(new GreyOddLineRenderer(true, table));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 90);
    table->setShowGrid(false);
    return table;
}

// A "#" in the topic is a subscription wildcard and cannot appear in the topic of a received
// message, so the rows show "temp" in its place: "factory/line1/#" becomes "factory/line1/temp". A
// topic without "#" is shown unchanged. The string is copied because replace() works in place.
QTableView* messages(QObject* owner, const QString& topic) {
    auto* model = new QStandardItemModel(0, 4, owner);
    model->setHorizontalHeaderLabels({"Date", "Time", "Topic", "Data"});
    // The eight rows run from 10:15:10.120 with 20.5 degrees to 10:15:17.120 with 27.5.
    for (int i = 0; i < 8; ++i)
        model->appendRow({new QStandardItem("2026-12-24"), new QStandardItem(QString("10:15:%1.120").arg(10 + i)),
                          new QStandardItem(QString(topic).replace("#", "temp")),
                          new QStandardItem(QString("{\"celsius\": %1.5}").arg(20 + i))});
    auto* table = new QTableView;
    table->setModel(model);
    table->setItemDelegate(new GreyOddLineRenderer(true, table));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    // Measures the cells, so it has to come after the rows were added to the model.
    table->resizeColumnsToContents();
    return table;
}

// The parts are put together in a fixed order: the controller, its content area and working area,
// the side docks, the grid, then the toolbar and the topic tabs. Objects created with new here get
// the window as parent or are handed to the docking classes.
int dockingFrame() {
    QMainWindow window;
    window.setWindowTitle("Tolvex");
    auto* control = new DockController(&window);
    MyColorBridge::install(*control);
    DockContentArea* base = control->createContentArea("base", &window);
    window.setCentralWidget(base);
    // The working area takes one cell of the grid below, and the topic tabs are later shown inside
    // it, so they never get grid cells of their own.
    DockWorkingArea* work = control->createWorkingArea("work");
    auto* scroll = new QScrollArea;
    scroll->setWidget(brokerGroups(true));
    scroll->setWidgetResizable(true);
    auto* brokers = new SingleDock("brkrs", "MQTT Brokers", Anchor::getIcon("images/16/mqtt.png"), scroll);
    auto* status = new SingleDock("status", "Status", Anchor::getIcon("images/16/Actions-games-difficult-icon.png"),
                                  statusTable(&window));
    DockTabColors::apply(*brokers);
    DockTabColors::apply(*status);
    DockGrid grid;
    // The cells cover a range of 100 by 100 without gaps: the brokers take 0 to 24, the working
    // area 24 to 72 and the status dock 72 to 100.
    grid.add(0, 0, 24, 100, brokers);
    grid.add(24, 0, 48, 100, work);
    grid.add(72, 0, 28, 100, status);
    // The grid is handed over only when it is complete, after the last add().
    base->deploy(grid);
    // A null text marks a separator. The other two fields are not read in that case, so they may
    // be null too.
    struct Button {
        const char* text;
        const char* icon;
        const char* command;
    };
    const Button buttons[] = {{"Open Topic", "images/24/opentopic.png", "OpenTopic"},
                              {"Close Topic", "images/24/closetopic.png", "CloseTopic"},
                              {nullptr, nullptr, nullptr},
                              {"Backup Topic", "images/24/backuptopic.png", "BackupTopic"},
                              {"Restore Topic", "images/24/restoretopic.png", "RestoreTopic"},
                              {nullptr, nullptr, nullptr},
                              {"Copy", "images/24/copy.png", "CopyMsg"},
                              {"Paste", "images/24/paste.png", "PasteMsg"},
                              {"Find", "images/24/find.png", "Find"},
                              {nullptr, nullptr, nullptr},
                              {"Preferences", "images/24/preferences.png", "Preferences"}};
    int number = 0;
    for (const Button& b : buttons) {
        // The position is taken before number is incremented and the item number after it, so the
        // first button has position 0 and number 1. Separators use up a position as well, which
        // puts "Preferences" at position 10 with number 11.
        const auto at = DockToolbarLocation::atPosition(0, number);
        ++number;
        if (!b.text)
            DF_TB_Utils::addSeparatorToToolbar(*control, at, number);
        else
            DF_TB_Utils::addItemToToolbar(*control, at, number,
                                          new MyCButton(b.text, Anchor::getIcon(b.icon), b.command, true));
    }
    for (const QString topic : {"factory/line1/#", "home/livingroom/temp"}) {
        auto* tab = new MultipleDock(topic + " @ line-1 broker", Anchor::getIcon("images/16/topic.png"),
                                     messages(&window, topic));
        DockTabColors::apply(*tab);
        work->show(tab);
    }
    window.resize(1100, 560);
    window.show();
    // A timer of zero runs its function only when events are processed, which the two calls below
    // do. The lambda captures work by reference, so it has to run before this function returns.
    QTimer::singleShot(0, [&] { work->dockables().first()->toFront(); });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Repeated right before the picture, so the first topic tab is in front whatever the processed
    // events did to the order.
    work->dockables().first()->toFront();
    return !tolvex::shot::save(&window, "window_kit_docking_frame");
}

// Builds the frame with two toolbar groups and two docks, then brings the first dock back to the
// front. The event loop gets a turn before that, so the docks are laid out by the time one is
// raised.
int dockingDialog() {
    DockingDialogFrame frame(nullptr, "Insert Message");
    frame.addToolbarButton(new MyCButton("Load from File", Anchor::getIcon("images/24/loadfromdisk.png"), "LoadFile"));
    frame.addToolbarSeparator();
    frame.addToolbarButton(new MyCButton("Publish to Topic", Anchor::getIcon("images/24/savetotopic.png"), "SAVEIT"));
    frame.addToolbarSeparator();
    frame.addToolbarButton(new MyCButton("Copy", Anchor::getIcon("images/24/copy.png"), "Copy"));
    frame.addToolbarButton(new MyCButton("Paste", Anchor::getIcon("images/24/paste.png"), "Paste"));
    auto* text = new QPlainTextEdit("{\n  \"celsius\": 21.5,\n  \"sensor\": \"line1/oven\"\n}");
    auto* header = new QWidget;
    auto* form = new QFormLayout(header);
    form->addRow("Topic:", new QLineEdit("factory/line1/temp"));
    auto* qos = new QSpinBox;
    // MQTT knows the quality levels 0, 1 and 2. The range is set before the value, because a spin
    // box limits a value to its current range.
    qos->setRange(0, 2);
    qos->setValue(1);
    form->addRow("QoS:", qos);
    // The returned dock is kept because a second one is added after it, and this one has to be
    // raised before the picture.
    MultipleDock* data = frame.createAndAddDock("Message Data", "text.png", text);
    frame.createAndAddDock("Message Header", "properties.gif", header);
    frame.resize(640, 360);
    frame.show();
    QCoreApplication::processEvents();
    data->toFront();
    return !tolvex::shot::save(&frame, "window_kit_docking_dialog");
}

int buttonBar() {
    QWidget dialog;
    dialog.setWindowTitle("Preferences");
    auto* bar = new ButtonBar(Qt::Vertical);
    // The look is set on the bar before the panel and the buttons are built on it.
    bar->setUI(GreenishButtonBarUI::createUI(bar));
    auto* panel = new ButtonBarPanel(bar, &dialog);
    const QList<QPair<QString, QString>> pages = {{"General", "images/preferences.png"},
                                                  {"Main Window", "images/main_window.png"},
                                                  {"Edit Window", "images/edit_window.png"},
                                                  {"Topic", "images/topic.png"}};
    QList<ButtonBarButton*> buttons;
    for (const auto& p : pages) {
        auto* page = new QLabel("Settings of the " + p.first + " page");
        page->setAlignment(Qt::AlignCenter);
        page->setFrameShape(QFrame::StyledPanel);
        // The buttons are collected in page order, so an index into this list is also an index
        // into pages.
        buttons << panel->addButton(p.first, p.second, page);
    }
    // Called after the last button was added, so that the longest caption is already there when
    // the width is fitted.
    panel->fitBarWidth();
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(panel);
    dialog.resize(520, 360);
    dialog.show();
    QCoreApplication::processEvents();
    // the third page's button under the mouse, the first selected
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent() delivers the event before it returns, so the button has already handled it when
    // the picture is taken. It does not take ownership, so the event can live on the stack. Index
    // 2 is "Edit Window".
    QApplication::sendEvent(buttons[2], &enter);
    return !tolvex::shot::save(&dialog, "window_kit_button_bar");
}

int foldingPanels() {
    FoldContainer* container = brokerGroups(true);
    // The height comes from the container's own size hint, asked for after the last group was
    // folded, so the picture is as tall as the container wants to be in that state.
    container->resize(260, container->sizeHint().height());
    const int failures = !tolvex::shot::save(container, "window_kit_folding_panels");
    // This container has no parent, so it is deleted here. The result was stored first because the
    // picture needs the widget alive.
    delete container;
    return failures;
}

int aboutBox() {
    // Runs before the box is constructed, so that what it loads is already in place when the box
    // is built.
    SystemUtils::loadHNAndCHNasProperties();
    AboutBoxDialog box(nullptr, "Tolvex", "1.0.0", "2026-12-24", "2025-2026", "images/tolvex.png",
                       QDir::homePath() + "/Brantwick");
    return !tolvex::shot::save(&box, "window_kit_about_box");
}
} // namespace

static int shoot() {
    // The sum is the number of pictures that failed, from 0 to 5. C++ leaves the order of the
    // calls open, so each function has to build and release its own window without relying on
    // another.
    return dockingFrame() + dockingDialog() + buttonBar() + foldingPanels() + aboutBox();
}

TOLVEX_SHOT_MAIN(shoot)
