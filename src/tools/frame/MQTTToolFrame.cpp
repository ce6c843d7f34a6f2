/*
 * Runs the shared life of a tool window: commands, menus, buttons, run state and closing. Menu
 * items and buttons carry a command name, which actionPerformed() offers to the tool, then to the
 * window's table, then to the launchers. The constructor adds the common rows and the tool its own
 * before menus and buttons are built from them. setIdle() switches the controls, run_ marks the
 * receiver whose reports still count, and closeEvent() saves the place and takes the window down.
 */
#include "tools/frame/MQTTToolFrame.h"

#include "filetools/handlers/CreateToolsMenu.h"
#include "handlers/CommandMenuItems.h"
#include "handlers/FirstPaintReport.h"
#include "handlers/MenuIcons.h"
#include "images/Anchor.h"
#include "tools/utils/CreateMQTTToolsMenu.h"
#include "tools/utils/OtherToolCommands.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/AnimatedLabel.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/gui/handlers/ScreenPlacement.h"
#include "utils/gui/handlers/WindowFit.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

MQTTToolFrame::MQTTToolFrame(int instance, const char* className, Family family)
    : labels(LanguageBundle::load(LanguageBundle::MAIN)), gP(QLatin1String(className)), instance_(instance),
      family_(family) {
    extraWidth_ = gP.isLargeFont() ? 100 : 0;
    addCommands();
}

MQTTToolFrame::~MQTTToolFrame() = default;

// The rows are added while the base class is being constructed, but the handlers call the virtual
// methods only at dispatch, when the tool's overrides are in place.
void MQTTToolFrame::addCommands() {
    constexpr const char* start = "images/16/green_ball.gif";
    constexpr const char* stop = "images/16/stop_sign_red.gif";
    commands_.add(
        {StartCmd, "button.start", start, start, 0, false, false, [this](const ActionEvent&) { handleStart(); }});
    commands_.add({StopCmd, "button.stop", stop, stop, 0, false, false, [this](const ActionEvent&) { handleStop(); }});
    commands_.add({CloseCmd, "menu.close", "images/16/exit.gif", "images/16/document-close-3.png", 0, false, false,
                   [this](const ActionEvent&) { close(); }, "button.close"});
    commands_.add({HelpCmd, "menu.help", "images/16/help.gif", nullptr, 0, false, true,
                   [this](const ActionEvent&) { OtherToolCommands::dispatch(HelpCmd, labels); }, nullptr, false,
                   Qt::Key_F1});
}

void MQTTToolFrame::buildMenuBar(bool mergeToolsMenus) {
    const QString who = QLatin1String(metaObject()->className());
    QMenu* file = menuBar()->addMenu(text("menu.file"));
    const QList<QAction*> fileItems =
        CommandMenuItems::add(file, commands_, {StartCmd, StopCmd, CloseCmd}, *labels, this, who);
    MenuIcons::loadOnShow(file);
    // The items come back in the order of the command list above, so the indexes 0, 1 and 2 must
    // change with it.
    startItem_ = fileItems.at(0);
    startItem_->setEnabled(family_ == Family::ToolBar); // a form window starts once a topic is chosen
    stopItem_ = fileItems.at(1);
    stopItem_->setEnabled(false);
    closeItem_ = fileItems.at(2);
    if (!mergeToolsMenus) {
        mqttToolsMenu_ = menuBar()->addMenu(text("menu.mqtttools"));
        CreateMQTTToolsMenu(labels).createIt(mqttToolsMenu_, this);
        MenuIcons::loadOnShow(mqttToolsMenu_);
    }
    toolsMenu_ = menuBar()->addMenu(text("menu.tools"));
    if (mergeToolsMenus) {
        CreateMQTTToolsMenu(labels).createIt(toolsMenu_, this);
        toolsMenu_->addSeparator();
    }
    CreateToolsMenu().createIt(toolsMenu_, this);
    MenuIcons::loadOnShow(toolsMenu_);
    QMenu* help = menuBar()->addMenu(text("menu.help"));
    helpItem_ = CommandMenuItems::add(help, commands_, {HelpCmd}, *labels, this, who).first();
    MenuIcons::loadOnShow(help);
    // F1 works wherever the focus is in the window, also with the menu closed.
    helpItem_->setShortcutContext(Qt::WindowShortcut);
    addAction(helpItem_);
}

QPushButton* MQTTToolFrame::commandButton(const char* command) {
    const QString name = QLatin1String(command);
    commands_.require({name}, metaObject()->className());
    const ToolCommand* row = commands_.find(name);
    // A button prefers its own text: Close shows "button.close" and not "menu.close", while Start
    // has no buttonKey and falls back to "button.start".
    const char* key = row ? (row->buttonKey ? row->buttonKey : row->textKey) : command;
    auto* button =
        new QPushButton(row && row->icon24 ? Anchor::getIcon(QLatin1String(row->icon24)) : QIcon(), text(key));
    ActionCommand::set(button, name);
    ActionCommand::connect(button, this);
    button->setObjectName(name);
    return button;
}

QPushButton* MQTTToolFrame::toolBarButton(const char* command, bool enabled) {
    QPushButton* button = commandButton(command);
    button->setToolTip(button->text());
    // The 55 pixels are added to the text width before the minimum applies: a text of 30 gives 85
    // and so 90, a text of 60 gives 115.
    button->setFixedSize(std::max(90, FontUtils::getStringWidth(button->text(), button) + 55), 25);
    button->setEnabled(enabled);
    return button;
}

// Must run before addClock() and addLastRefreshed(), which add to bar_ without checking it. The
// buttons start in the idle state, Start on and Stop off.
QToolBar* MQTTToolFrame::buildToolBar() {
    bar_ = addToolBar(QString());
    bar_->setMovable(false);
    bar_->setFloatable(false);
    startButton_ = toolBarButton(StartCmd, true);
    stopButton_ = toolBarButton(StopCmd, false);
    bar_->addWidget(startButton_);
    bar_->addSeparator();
    bar_->addWidget(stopButton_);
    return bar_;
}

AnimatedLabel* MQTTToolFrame::addClock() {
    bar_->addWidget(new QLabel(QString(11, QLatin1Char(' '))));
    auto* clock = new AnimatedLabel(QStringLiteral("clock"), 8);
    bar_->addWidget(clock);
    return clock;
}

QLineEdit* MQTTToolFrame::addLastRefreshed() {
    bar_->addWidget(new QLabel(text("popup.lastrefreshed") + QStringLiteral(" ")));
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("popup.lastrefreshed"));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 24);
    bar_->addWidget(field);
    return field;
}

QPushButton* MQTTToolFrame::formButton(const char* command, const QStringList& keys) {
    QPushButton* button = commandButton(command);
    int widest = 0;
    for (const QString& k : keys)
        widest = std::max(widest, FontUtils::getStringWidth(labels->getString(k), button));
    button->setFixedSize(std::max(90, widest + 55), 25);
    // Start and Stop are remembered so that setIdle() can switch them; other form buttons are the
    // tool's to keep.
    if (QLatin1String(command) == QLatin1String(StartCmd))
        startButton_ = button;
    else if (QLatin1String(command) == QLatin1String(StopCmd))
        stopButton_ = button;
    return button;
}

void MQTTToolFrame::finishConstruction(const QSize& initial, const QSize& minimum, const QString& iconPath) {
    // Closing deletes the window, so it has to be made with new, and a plain pointer to it is
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    if (!iconPath.isEmpty())
        setWindowIcon(Anchor::getIcon(iconPath));
    setLayoutDirection(QLocale().textDirection());
    // Form windows (no initial size) open at the size their content asks for; none beyond the screen.
    WindowFit::open(this, initial.isEmpty() ? QSize() : initial, minimum.isEmpty() ? QSize() : minimum);
    // Only the place is read back; the window keeps its own size.
    move(ScreenPlacement::visibleTopLeft(gP.getMainWindowLocation(0, 0), size()));
    show();
}

// The null checks let this run for windows that lack some of the controls. running_ changes first
// and idleChanged() comes last, so the tool's override sees the new state and has the final say
// over the controls.
void MQTTToolFrame::setIdle(bool idle) {
    running_ = !idle;
    if (startItem_)
        startItem_->setEnabled(idle);
    if (stopItem_)
        stopItem_->setEnabled(!idle);
    if (startButton_)
        startButton_->setEnabled(idle);
    if (stopButton_)
        stopButton_->setEnabled(!idle);
    // Only going idle drops the receiver. setIdle(false) leaves it alone, so beginRun() may come
    // before or after it.
    if (idle)
        endRun();
    idleChanged(idle);
}

// The former receiver is dropped before the new one takes its place; as a child of the window, the
// last one goes with the window.
void MQTTToolFrame::adoptRun(QObject* run) {
    endRun();
    run->setParent(this);
    run_ = run;
}

void MQTTToolFrame::endRun() {
    // Deletion is deferred because this can be reached from inside the receiver itself: an error
    // report runs through it to setIdle(true) and on to here.
    if (run_)
        run_->deleteLater();
    // Cleared at once, so the old receiver already fails isCurrentRun() while it waits for
    // deletion.
    run_ = nullptr;
}

void MQTTToolFrame::showError(const QString& message) {
    StandardBoxes::showMessage({this, message, text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
}

void MQTTToolFrame::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    // A handler's exception becomes a log line and an error box here, since Qt does not support
    // exceptions leaving an event handler.
    try {
        // The tool comes first, so it can claim an event before the window's own row for the same
        // command runs.
        if (handleToolCommand(event) || commands_.dispatch(command, event))
            return;
        if (!OtherToolCommands::dispatch(command, labels))
            Logger::log(unknownCommandText(command));
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
    }
}

// Negative values are stored as 0: a window at x = -8 is saved with x = 0.
void MQTTToolFrame::saveWindowSettings() {
    gP.setMainWindowSize(std::max(0, width()), std::max(0, height()));
    gP.setMainWindowLocation(std::max(0, x()), std::max(0, y()));
}

void MQTTToolFrame::dismiss() {
    if (dismissed_)
        return;
    // Set before the steps below, so a further close event arriving during them does not run them
    // again.
    dismissed_ = true;
    // Never waits: the worker disconnects on its own thread and goes when its thread has ended.
    stopWorker();
    endRun();
    // Set directly and not through setIdle(), which would call idleChanged() and switch the
    // controls of a window that is closing.
    running_ = false;
    releaseTool();
}

// The close is accepted during a run too; dismiss() stops the worker first.
void MQTTToolFrame::closeEvent(QCloseEvent* event) {
    saveWindowSettings();
    dismiss();
    event->accept();
}

void MQTTToolFrame::paintEvent(QPaintEvent* event) {
    MTFAbstract::paintEvent(event);
    if (firstPaintReported_)
        return;
    firstPaintReported_ = true;
    // The close is queued with a zero timer, so that it happens after this paint event has
    // returned and not in the middle of it.
    if (FirstPaintReport::write())
        QTimer::singleShot(0, this, [this] { close(); });
}
