// The Open Topic dialog: building, the command dispatcher and the chooser dock.
#include "dialogs/OpenTopicDialog.h"

#include "chooser/BrkrGroupPanel.h"
#include "chooser/BrkrJList.h"
#include "chooser/DockPrompts.h"
#include "chooser/MTFAbstract.h"
#include "db/BrokerInfoDB.h"
#include "dialogs/ListOfDiscoveredTopicsDialog.h"
#include "images/Anchor.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJButtonWithImage.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/dockingframes/SingleDock.h"
#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

// Hands a topic opened in the discovered-topics list straight to the caller.
class OpenTopicDialog::MTF_OQ_OpenTopic : public ActionListener {
public:
    // The pointer is borrowed. The dialog holds this listener in a unique_ptr, so the listener
    // cannot outlive the dialog it calls.
    explicit MTF_OQ_OpenTopic(OpenTopicDialog* dialog) : dialog_(dialog) {}
    // The action command carries the topic string itself, so openFromList works without reading
    // the list window.
    void actionPerformed(const ActionEvent& event) override { dialog_->openFromList(event.getActionCommand()); }

private:
    OpenTopicDialog* dialog_;
};

// Puts the topic chosen with Select in the list at the top of the form.
class OpenTopicDialog::SelectedTopic : public ActionListener {
public:
    explicit SelectedTopic(OpenTopicDialog* dialog) : dialog_(dialog) {}
    // The event is ignored here: selectFromList reads the chosen topic from the list window, which
    // therefore must still exist when this runs.
    void actionPerformed(const ActionEvent&) override { dialog_->selectFromList(); }

private:
    OpenTopicDialog* dialog_;
};

// The order in the body matters. The dock shares and the window width are settled first, because
// createPanelLayout builds a chooser whose maximum width is worked out from both.
OpenTopicDialog::OpenTopicDialog(BrokerInfoDB* biDB, const LanguageBundle::Ptr& labels, QWidget* myParent,
                                 const QString& title)
    : DockingDialogFrame(myParent, title), myParent(myParent), biDB(biDB), labels(labels),
      mtfOpenTopic_(std::make_unique<MTF_OQ_OpenTopic>(this)), selectedTopic_(std::make_unique<SelectedTopic>(this)) {
    Logger::log(MY_NAME, "OpenTopicDialog", "");
    setWindowTitle(text("menu.opentopic"));
    // The test is strict: a longest name of 26 characters keeps the 750 pixel dialog with docks at
    // 30 and 70 percent, while 27 characters gives 825 pixels with 37 and 63.
    useWideDock = biDB->getLongestBrokerNameLength() > WIDE_NAME_LENGTH;
    if (useWideDock) {
        leftDockWidth = 37;
        rightDockWidth = 63;
    }
    // This must come before createPanelLayout: the dialog is not visible yet, so
    // getBrkrDockMaxWidth relies on width() and the planned share alone.
    resize(useWideDock ? WIDE_WIDTH : NORMAL_WIDTH, HEIGHT);
    buildMenuBar();
    createPanelLayout();
    setLayoutDirection(QLocale().textDirection());
    centreOnOwner(myParent);
}

OpenTopicDialog::~OpenTopicDialog() {
    // The form's widgets outlive this part of the object: a focus change while they go must not reach it.
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        // This cuts the lambdas connected with the dialog as context, such as the one that commits
        // a typed topic when its field loses focus and would then use members already destroyed.
        QObject::disconnect(child, nullptr, this, nullptr);
    }
}

// Answers null before List is first used, and again once the list window is deleted on closing or
// selectFromList has let go of it.
ListOfDiscoveredTopicsDialog* OpenTopicDialog::listDialog() const {
    return lodtd;
}

ActionListener* OpenTopicDialog::selectListener() const {
    return selectedTopic_.get();
}

ActionListener* OpenTopicDialog::openListener() const {
    return mtfOpenTopic_.get();
}

void OpenTopicDialog::buildMenuBar() {
    // Each entry carries its command and reports to this dialog, so a menu choice ends in dispatch
    // like a button press. The action is handed back so that Help can be given its F1 shortcut.
    auto item = [this](QMenu* menu, const QString& label, const char* icon, const char* command) {
        QAction* action = menu->addAction(Anchor::getIcon(QLatin1String(icon)), ActionCommand::escapeMnemonics(label));
        ActionCommand::set(action, QLatin1String(command));
        ActionCommand::connect(action, this);
        return action;
    };
    QMenu* file = menuBar()->addMenu(text("menu.file"));
    item(file, text("menu.addgroup") + "...", "images/16/application-cascade.png", CmdsConstants::AddGroup);
    file->addSeparator();
    item(file, text("menu.addbrkr") + "...", "images/16/chart-organisation-add.png", CmdsConstants::AddQMgr);
    file->addSeparator();
    item(file, text("menu.refreshbrkrdock"), "images/16/synchronize.png", CmdsConstants::RebuildBrkrDock);
    file->addSeparator();
    item(file, text("menu.close"), "images/16/exit.gif", CmdsConstants::CloseCmd);
    QMenu* help = menuBar()->addMenu(text("menu.help"));
    item(help, text("menu.help") + "...", "images/16/help.gif", CmdsConstants::Help)
        ->setShortcut(QKeySequence(Qt::Key_F1));
}

void OpenTopicDialog::addToolBar() {
    // The buttons use the same command constants as the menu entries, so both ways of giving a
    // command reach the same branch of dispatch.
    auto button = [this](const char* key, const char* icon, const char* command) {
        auto* b = new MyCButton(text(key), Anchor::getIcon(QLatin1String(icon)), QLatin1String(command), true, this);
        addToolbarButton(b);
        return b;
    };
    addGroupCButton = button("menu.addgroup", "images/24/application-cascade.png", CmdsConstants::AddGroup);
    addToolbarSeparator();
    addBrkrCButton = button("menu.addbrkr", "images/24/chart-organisation-add.png", CmdsConstants::AddQMgr);
    addToolbarSeparator();
    refreshBrkrDockCButton =
        button("menu.refreshbrkrdock", "images/24/synchronize.png", CmdsConstants::RebuildBrkrDock);
    addToolbarSeparator();
    helpTextCButton = button("menu.help", "images/24/help.png", CmdsConstants::Help);
}

// The brokers dock comes first because filling the topic form asks the chooser for its selected
// profile. With the order reversed, the form would start from the remembered profile instead of
// the selected one.
void OpenTopicDialog::createPanelLayout() {
    addToolBar();
    addBrokersDock(QStringLiteral("brkrs"), text("dialog.mqttbrokers"));
    deployLeadingDock(brkrsDock, leftDockWidth);
    createAndAddOpenDock(text("menu.topic"));
    openTopicDock->toFront();
    brkrsDock->toFront();
    // The zero timer puts the focus request off until the event loop runs, after construction has
    // finished. With the combo box as context, the request is dropped if the box is destroyed
    // before then.
    QTimer::singleShot(0, topicStringList_CB, [this] { topicStringList_CB->setFocus(); });
}

BrkrGroupPanel* OpenTopicDialog::newChooser() {
    // The dialog stays the chooser's listener after every rebuild, so a pick always refills the topic list.
    auto* chooser = new BrkrGroupPanel(biDB, qobject_cast<MTFAbstract*>(myParent.data()), false, this,
                                       getBrkrDockMaxWidth(), labels);
    // The initial selection is made before the signals below are connected, so it does not come
    // through them. On the first build the topic list does not exist yet and could not be
    // refilled.
    chooser->setSelection();
    // A pick by keyboard changes the selection without a click.
    for (FoldPanel* fp : chooser->getFoldContainer()->getFoldPanels())
        if (BrkrJList* list = BrkrGroupPanel::listOf(fp))
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    [this] { brokerSelectionChanged(); });
    return chooser;
}

void OpenTopicDialog::addBrokersDock(const QString& id, const QString& title) {
    brkrJSP = new QScrollArea;
    brkrJSP->setWidgetResizable(true);
    brkrJSP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    brkrJSP->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    bgp = newChooser();
    brkrJSP->setWidget(bgp);
    brkrJSP->setLayoutDirection(QLocale().textDirection());
    brkrsDock = new SingleDock(id, title, Anchor::getIcon(QStringLiteral("images/16/mqtt.png")), brkrJSP);
    brkrsDock->setObjectName(QStringLiteral("dialog.mqttbrokers"));
    DockTabColors::apply(*brkrsDock);
    brkrsDock->setLocked();
}

void OpenTopicDialog::createAndAddOpenDock(const QString& title) {
    openTopicDock = createAndAddDock(title, QStringLiteral("topic.png"), createOpenPanel());
}

void OpenTopicDialog::addDocksToCWArea2() {
    createAndAddDock(getUtilsText("dialog.opentitle"), QStringLiteral("topic.png"), createOpenPanel());
    openTopicDock->toFront();
    brkrsDock->toFront();
}

// These texts come from the UTILS bundle, not from the labels passed to the constructor, so text()
// cannot be used for them.
QString OpenTopicDialog::getUtilsText(const char* key) {
    return LanguageBundle::load(LanguageBundle::UTILS)->getString(QLatin1String(key));
}

void OpenTopicDialog::actionPerformed(const ActionEvent& event) {
    QObject* source = event.getSource();
    QString command = event.getActionCommand();
    // A toolbar button is asked for its own command, which replaces whatever command the event
    // carried.
    if (auto* button = qobject_cast<MyCButton*>(source))
        command = button->getActionCommand();
    // The lambda may capture by reference because guarded runs it before returning.
    guarded([&] { dispatch(source, command); });
}

// Commands started from a signal or an event filter run through here, because an exception must
// not travel through Qt's event delivery. Only types derived from std::exception are caught;
// others pass on.
void OpenTopicDialog::guarded(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        Logger::log(MY_NAME, "actionPerformed", "Error: " + message);
        warn(message, "popup.error", StandardBoxes::ERROR_MESSAGE);
    }
}

// The form's two buttons are recognised by the object that sent the event, and the other commands
// mostly by their string. The null tests on source matter while the form is not built: a null
// source would otherwise equal a button pointer that is still null.
void OpenTopicDialog::dispatch(QObject* source, const QString& command) {
    if (source && source == openButton)
        handleOpenButton();
    else if (source && source == listButton)
        handleListButton();
    else if (command == QLatin1String(CmdsConstants::CloseCmd)) {
        // The flag is cleared before the clean-up, so a caller that asks doesTopicExist after a
        // Close gets false.
        topicExist = false;
        dialogCleanUp();
    } else if (source && source == topicStringList_CB && command == QLatin1String(MyJComboBox::DEFAULT_COMMAND))
        topicSelectionChanged();
    else if (command == QLatin1String(CmdsConstants::AddGroup))
        handleAddGroup();
    else if (command == QLatin1String(CmdsConstants::AddQMgr))
        bgp->addBrokerProfile(true);
    else if (command == QLatin1String(CmdsConstants::RebuildBrkrDock)) {
        // The owner of the dialog may be told to rebuild as well, but this branch replaces only
        // the dialog's own chooser and then raises the topic form again.
        handleRebuildBrkrDock();
        openTopicDock->toFront();
    } else if (command == QLatin1String(CmdsConstants::BrkrSelectionChanged))
        brokerSelectionChanged();
    else if (command == QLatin1String(CmdsConstants::Help))
        AccessOther::openFile(SystemProperties::getProperty(UtilsConstants::BRANTWICK_USER_GUIDE));
    else
        Logger::log(MY_NAME, "actionPerformed", "actionCmd=" + command);
}

void OpenTopicDialog::handleRebuildBrkrDock() {
    Logger::log(MY_NAME, "handleRebuildBrkrDock",
                "handleRebuildBrkrDock() width=" + QString::number(getBrkrDockMaxWidth()));
    // The old chooser may still be running a handler: it goes once that has returned.
    if (QWidget* old = brkrJSP->takeWidget())
        old->deleteLater();
    // QScrollArea::setWidget deletes a widget that is still installed, which is why the old
    // chooser was taken out first. Its delayed deletion has not run yet, so bgp moves to the new
    // chooser before the old one is destroyed.
    bgp = newChooser();
    brkrJSP->setWidget(bgp);
    brkrJSP->setLayoutDirection(QLocale().textDirection());
    // The new chooser may have settled on another profile, and its initial selection was made
    // before its signals were connected, so the topic list is brought up to date here.
    brokerSelectionChanged();
}

// One pick can arrive twice, as a command and as a selection signal. Comparing with listedProfile_
// makes the second call do nothing, and a chooser without a selection leaves the current list
// standing.
void OpenTopicDialog::brokerSelectionChanged() {
    const auto selected = bgp ? bgp->getSelectedBPO() : std::nullopt;
    if (selected && selected->brkrProfileName != listedProfile_)
        buildTopicStringList();
}

// Turns a relative width into whole percent, cutting off the fraction: 0.375 gives 37. A missing
// dock, or one without a width, counts as 100.
int OpenTopicDialog::getDockWidth(const Dockable* dock) {
    if (!dock || dock->getRelativeWidth() <= 0.0)
        return 100;
    return static_cast<int>(dock->getRelativeWidth() * 100.0);
}

int OpenTopicDialog::getBrkrDockMaxWidth() const {
    // Until the dialog is shown the dock has no width of its own: the planned share counts.
    int percent = leftDockWidth;
    if (isVisible() && brkrsDock && brkrsDock->getRelativeWidth() > 0.0)
        percent = getDockWidth(brkrsDock);
    // Multiplying before dividing keeps the share from being rounded to zero. At 750 pixels and 30
    // percent this is 225 - 70 = 155; at 825 and 37 percent it is 305 - 70 = 235.
    return width() * percent / 100 - 70;
}

void OpenTopicDialog::setOptions(bool enabled) {
    qos_CB->setEnabled(enabled);
    retained_CB->setEnabled(enabled);
}

void OpenTopicDialog::dialogCleanUp() {
    DockingDialogFrame::dialogCleanUp();
}

void OpenTopicDialog::handleAddGroup() {
    // The answer arrives through a callback, so the dialog is held by a QPointer and the name is
    // dropped if the dialog has been destroyed by then.
    QPointer<OpenTopicDialog> self = this;
    DockPrompts::askText(this, text("popup.newgroupnamequestion"), text("popup.newgroupnametitle"), {},
                         [self](const QString& name) {
                             if (self)
                                 self->confirmAddGroup(name);
                         });
}

// The store is asked before the chooser changes, so a group the store refuses does not appear in
// the dock. A name that fails nameAccepted reaches neither.
void OpenTopicDialog::confirmAddGroup(const QString& name) {
    if (!bgp->nameAccepted(name, "popup.specifynewcommprofilename", "popup.uniquegroupname", true))
        return;
    if (!biDB->addGroup(name)) {
        warn(text("popup.storerefused"), "popup.error", StandardBoxes::ERROR_MESSAGE);
        return;
    }
    bgp->addGroup(name);
}

void OpenTopicDialog::warn(const QString& message, const char* titleKey, int type) {
    // While the list window is visible it is window modal over this dialog, so a message has to
    // belong to it to appear in front and be answerable.
    QWidget* parent = lodtd && lodtd->isVisible() ? static_cast<QWidget*>(lodtd.data()) : this;
    StandardBoxes::showMessage({parent, message, text(titleKey), type, nullptr, 0});
}

// Watches the widgets registered in createOpenPanel. Returning true consumes the key, so the
// widget itself does not act on it as well.
bool OpenTopicDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return DockingDialogFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        dialogCleanUp();
        return true;
    }
    // Enter on the QoS list or the retained box is not claimed by the tests below and ends in the
    // base class, like other keys.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return DockingDialogFrame::eventFilter(watched, event);
    // In an editable combo box the keyboard focus may belong to the box or to its inner line edit,
    // so both are compared.
    const bool inTopic = watched == topicStringList_CB || watched == topicStringList_CB->lineEdit();
    const bool inFilter = watched == filterList_CB || watched == filterList_CB->lineEdit();
    if (inTopic || watched == openButton) {
        // The line edit does not see this Enter and so does not report its editing as finished;
        // handleOpenButton commits the typed topic itself.
        guarded([this] { handleOpenButton(); });
        return true;
    }
    if (inFilter || watched == listButton) {
        guarded([this] { handleListButton(); });
        return true;
    }
    return DockingDialogFrame::eventFilter(watched, event);
}
