/*
 * Runs one topic discovery at a time, from choosing a filter to storing the result. Start opens
 * the selection dialog, whose callback comes back through actionPerformed() and starts a worker
 * with a fresh Run as its receiver; arrivals pass through that Run into the found-topics panel.
 * Stop ends the worker and opens the organise dialog, whose callback stores the topics the profile
 * lacks. The worker handle mdt and currentRun_ are set and cleared together and mark a live run,
 * while the database stays with the window until dismiss().
 */
#include "frames/DiscoverTopicsFrame.h"

#include "db/BrokerInfoDB.h"
#include "dialogs/OrganizeDiscoveredTopicsDialog.h"
#include "filetools/handlers/CreateToolsMenu.h"
#include "handlers/MenuIcons.h"
#include "images/Anchor.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "tools/utils/CreateMQTTToolsMenu.h"
#include "tools/utils/OtherToolCommands.h"
#include "tools/utils/SelectForTopicTreeDialog.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <atomic>

// One run's receiver: a late end or late arrivals of an old run reach nothing but this object.
class DiscoverTopicsFrame::Run : public QObject, public DiscoverTopicsView {
public:
    // The frame is the QObject parent, so a receiver whose end callback has not run yet is
    // destroyed with the window.
    explicit Run(DiscoverTopicsFrame* frame) : QObject(frame), frame_(frame) {}
    void updateMsgCount(const QString& topic, const QDateTime& arrived) override {
        if (frame_->currentRun_ == this)
            frame_->updateMsgCount(topic, arrived);
    }
    void doneMsgWork() override { frame_->doneMsgWork(this); }
    QObject* discoverTopicsObject() override { return this; }

private:
    DiscoverTopicsFrame* frame_;
};

int DiscoverTopicsFrame::nextInstance() {
    static std::atomic<int> instance{1};
    return instance.fetch_add(1);
}

DiscoverTopicsFrame::DiscoverTopicsFrame()
    : instance(nextInstance()), biDB(std::make_unique<BrokerInfoDB>()),
      labels(LanguageBundle::load(LanguageBundle::MAIN)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A database that fails to open is reported, and the window is still built. The box already
    // needs text(), so labels has to be loaded in the initialiser list.
    try {
        biDB->openDB();
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        StandardBoxes::showMessage(
            {this, QString::fromUtf8(e.what()), text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
    }
    setWindowIcon(Anchor::getIcon(QStringLiteral("images/discover_green.png")));
    buildMenuBar();
    buildToolBar();

    found_ = new FoundTopicsPanel(labels, "dialog.topicsdiscovered", 600);
    setCentralWidget(found_);
    resize(MIN_WIDTH, MIN_HEIGHT);
    // Only the place is restored; every window opens at its minimum size.
    move(gP.getMainWindowLocation(0, 0));
    setLayoutDirection(QLocale().textDirection());
    // Touches the menu items and the toolbar buttons, so both builders must have run before it.
    setRunning(false);
    show();
}

void DiscoverTopicsFrame::buildMenuBar() {
    // Makes an item that reports to actionPerformed() under its command; the toolbar buttons use
    // the same command strings, so both ways in share one branch there.
    auto item = [this](QMenu* menu, const QString& label, const char* icon, const char* command, bool enabled) {
        QAction* action = MyMenuItem::createMenuItemWithIcon(label, QLatin1String(icon), this, QLatin1String(command),
                                                             0, 0, enabled, menu);
        action->setObjectName(QLatin1String(command));
        menu->addAction(action);
        return action;
    };
    QMenu* file = menuBar()->addMenu(text("menu.file"));
    startItem = item(file, text("button.start"), "images/16/green_ball.gif", DiscoverTopicsFrame::StartCmd, true);
    stopItem = item(file, text("button.stop"), "images/16/stop_sign_red.gif", DiscoverTopicsFrame::StopCmd, false);
    closeItem = item(file, text("menu.close"), "images/16/exit.gif", CmdsConstants::CloseCmd, true);
    toolsMenu_ = menuBar()->addMenu(text("menu.tools"));
    toolsMenu_->setObjectName(QStringLiteral("menu.tools"));
    CreateMQTTToolsMenu(labels).createIt(toolsMenu_, this);
    toolsMenu_->addSeparator();
    CreateToolsMenu().createIt(toolsMenu_, this);
    MenuIcons::loadOnShow(toolsMenu_);
    QMenu* help = menuBar()->addMenu(text("menu.help"));
    helpItem = item(help, text("menu.help") + QStringLiteral("..."), "images/16/help.gif", CmdsConstants::Help, true);
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
}

QPushButton* DiscoverTopicsFrame::toolBarButton(const char* key, const char* icon, const char* command) {
    auto* button = new QPushButton(Anchor::getIcon(QLatin1String(icon)), text(key));
    button->setToolTip(text(key));
    // At least 90 pixels wide, else the text plus 55 for icon and margins: a 30-pixel text gives
    // 90, a 50-pixel one 105.
    button->setFixedSize(std::max(90, FontUtils::getStringWidth(button->text(), button) + 55), 25);
    ActionCommand::set(button, QLatin1String(command));
    ActionCommand::connect(button, this);
    button->installEventFilter(this);
    return button;
}

void DiscoverTopicsFrame::buildToolBar() {
    QToolBar* bar = addToolBar(QString());
    bar->setMovable(false);
    bar->setFloatable(false);
    startButton_ = toolBarButton("button.start", "images/16/green_ball.gif", DiscoverTopicsFrame::StartCmd);
    stopButton_ = toolBarButton("button.stop", "images/16/stop_sign_red.gif", DiscoverTopicsFrame::StopCmd);
    bar->addWidget(startButton_);
    auto* gap = new QWidget;
    gap->setFixedWidth(5);
    bar->addWidget(gap);
    bar->addWidget(stopButton_);
}

// Lets Return and Enter press a focused Start or Stop button, which a QPushButton outside a dialog
// does by itself only for Space. Returning true consumes the key; for a disabled button it goes on
// to the base class.
bool DiscoverTopicsFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == startButton_ && startButton_->isEnabled()) {
                handleStartButton();
                return true;
            }
            if (watched == stopButton_ && stopButton_->isEnabled()) {
                handleStopButton();
                return true;
            }
        }
    }
    return MTFAbstract::eventFilter(watched, event);
}

DiscoverTopicsFrame::~DiscoverTopicsFrame() {
    dismiss();
}

// Window 2 reads "[D2]" while running and "[DT2]" when idle, followed by topic and broker once
// both are known. As bpo and ota outlive the run, the idle title still names the last one.
void DiscoverTopicsFrame::updateTitle(bool running) {
    QString title = text("menu.discovertopics") + (running ? QStringLiteral(" [D") : QStringLiteral(" [DT")) +
                    QString::number(instance);
    if (bpo && ota)
        title += QStringLiteral("] - ") +
                 labels->format(QStringLiteral("jframe.topiconbroker"), {ota->getTopicString(), bpo->brkrProfileName});
    else
        title += QLatin1Char(']');
    setWindowTitle(title);
}

// Start and Stop are enabled in opposition, in menu and toolbar alike. The Close item is off
// during a run, but the window's own close button still works and ends the run in closeEvent().
void DiscoverTopicsFrame::setRunning(bool running) {
    startItem->setEnabled(!running);
    stopItem->setEnabled(running);
    closeItem->setEnabled(!running);
    startButton_->setEnabled(!running);
    stopButton_->setEnabled(running);
    updateTitle(running);
}

void DiscoverTopicsFrame::handleStartButton() {
    // One selection dialog or one run at a time. The QPointer turns null when the dialog is
    // deleted, which lets Start work again after a cancelled selection.
    if (otfdtd || mdt)
        return;
    otfdtd = new SelectForTopicTreeDialog(biDB.get(), labels, this);
    // A new dialog per run: the one done with goes once its callback has read it.
    connect(otfdtd, &DockingDialogFrame::cleanedUp, otfdtd, &QObject::deleteLater);
    otfdtd->setCallBackListener(this);
    otfdtd->showFrame();
}

void DiscoverTopicsFrame::actionPerformed(const ActionEvent& event) {
    try {
        const QString& command = event.getActionCommand();
        // Dialog callbacks are told apart by their source, before any command is compared. The
        // null test matters: an event without a source would otherwise equal a QPointer whose
        // dialog is gone.
        if (event.getSource() && event.getSource() == odtd)
            saveOrganizedTopics();
        else if (event.getSource() && event.getSource() == otfdtd)
            startWatching();
        else if (command == QLatin1String(DiscoverTopicsFrame::StartCmd))
            handleStartButton();
        else if (command == QLatin1String(DiscoverTopicsFrame::StopCmd))
            handleStopButton();
        else if (command == QLatin1String(CmdsConstants::CloseCmd))
            close();
        else if (!OtherToolCommands::dispatch(command, labels))
            Logger::log(command + QStringLiteral(" - NOT defined!!!"));
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        StandardBoxes::showMessage(
            {this, QString::fromUtf8(e.what()), text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
    }
}

// Runs as the selection dialog's callback. Its choices are copied out first, then the pointer is
// dropped so that a later Start can open a new dialog; without both a topic and a profile no run
// begins.
void DiscoverTopicsFrame::startWatching() {
    if (!otfdtd || mdt)
        return;
    ota = otfdtd->getOpenTopicAttributes();
    bpo = otfdtd->getBPO();
    otfdtd = nullptr;
    if (!ota || !bpo)
        return;
    found_->startRun(ota->getTopicString(), bpo->brkrProfileName);
    auto* run = new Run(this);
    // Set before the worker starts, because Run passes on only the arrivals of the current run and
    // the first ones would be lost otherwise.
    currentRun_ = run;
    setRunning(true);
    // The worker goes once its thread has ended; its run's receiver with it.
    mdt = MQTTWorkerFactory(*bpo, labels, this).onEnd(run, [run] { run->deleteLater(); }).discover(*ota, run);
}

void DiscoverTopicsFrame::updateMsgCount(const QString& topic, const QDateTime& arrived) {
    found_->addTopic(topic, arrived);
}

// Handles a run that ended without Stop: the found topics stay listed, but no organise dialog
// opens. After Stop currentRun_ is already null or belongs to a newer run, so the late end returns
// at the check and cannot reset that newer worker.
void DiscoverTopicsFrame::doneMsgWork(Run* run) {
    if (run != currentRun_)
        return; // an older run ended late
    mdt.reset();
    currentRun_ = nullptr;
    setRunning(false);
}

// Leaves buttons and title alone, so it also serves closing; a caller that keeps the window open
// must call setRunning(false) itself. Calling it with no run is harmless.
void DiscoverTopicsFrame::handleStop() {
    if (mdt)
        mdt->setStop();
    mdt.reset();
    currentRun_ = nullptr;
}

void DiscoverTopicsFrame::handleStopButton() {
    // Read before handleStop(), which empties mdt; afterwards there would be no telling whether a
    // run had been stopped and its topics should be offered.
    const bool wasRunning = bool(mdt);
    handleStop();
    setRunning(false);
    if (!wasRunning || !bpo)
        return;
    odtd = new OrganizeDiscoveredTopicsDialog(labels, this, text("dialog.topicsdiscovered"));
    odtd->setAttribute(Qt::WA_DeleteOnClose);
    odtd->setBrokerProfileParameters(*bpo);
    odtd->setTopicStrings(found_->topicsInOrder(), true);
    odtd->setCallBackListener(this);
    // Has to be set before show(), since Qt ignores a change of modality on a visible window.
    odtd->setWindowModality(Qt::WindowModal);
    odtd->show();
}

// Runs as the organise dialog's callback and stores only what is new: with a and b stored, a
// result of b and c saves just c. A missing result, profile or database ends it before anything is
// written.
void DiscoverTopicsFrame::saveOrganizedTopics() {
    // A copy: ranging over the getter's temporary would read a list already destroyed.
    const std::optional<QStringList> organized = odtd ? odtd->getTopicStrings() : std::nullopt;
    if (!organized || !bpo || !biDB)
        return;
    // Each topic once: what the profile has stored already is not added again.
    const QStringList stored = biDB->getDiscoveredTopics(bpo->brkrID, QStringLiteral("*"));
    const QSet<QString> known(stored.begin(), stored.end());
    QStringList fresh;
    for (const QString& topic : *organized)
        if (!known.contains(topic))
            fresh << topic;
    if (!fresh.isEmpty() && biDB->saveDiscoveredTopics(bpo->brkrID, fresh) < 0)
        StandardBoxes::showMessage(
            {this, text("popup.storerefused"), text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
    odtd->close();
}

// Called from closeEvent() and again from the destructor, so each step tolerates having been done:
// the worker is gone, the QPointers may be null and biDB is empty the second time.
void DiscoverTopicsFrame::dismiss() {
    handleStop();
    if (otfdtd)
        otfdtd->close();
    if (odtd)
        odtd->close();
    if (biDB) {
        biDB->closeDB();
        biDB.reset();
    }
}

void DiscoverTopicsFrame::saveWindowSettings() {
    // A window partly off the left or top edge is stored at the edge: x = -8 becomes 0.
    gP.setMainWindowLocation(std::max(0, x()), std::max(0, y()));
    gP.setMainWindowSize(std::max(0, width()), std::max(0, height()));
}

// The worker is stopped first and the position is stored while the window still has it; dismiss()
// then closes the dialogs and the database.
void DiscoverTopicsFrame::closeEvent(QCloseEvent* event) {
    handleStop();
    saveWindowSettings();
    dismiss();
    event->accept();
}

// Pushes a window that is too small back to the minimum: 600 x 700 becomes 650 x 700. The resize()
// brings a second event, which meets both limits and ends the recursion.
void DiscoverTopicsFrame::resizeEvent(QResizeEvent* event) {
    MTFAbstract::resizeEvent(event);
    if (width() < MIN_WIDTH || height() < MIN_HEIGHT)
        resize(std::max(width(), MIN_WIDTH), std::max(height(), MIN_HEIGHT));
}
