/*
 * Runs the common life of a selection dialog: the constructor settles the store and the size,
 * build() creates menu, toolbar and docks, and commands then pass through actionPerformed() to
 * dispatch(). That sends Go to the subclass's handleGo(), offers other commands to
 * handleOwnCommand() and handles the rest itself. A dialog with its own store opens it at
 * construction, closes it in dialogCleanUp() and needs reDisplayWindow() to open it again; a lent
 * store is neither opened nor closed here. A refresh replaces the chooser in bgp, so a pointer to
 * it must not be kept.
 */
#include "tools/utils/ToolSelectionDialog.h"

#include "chooser/AddGroup.h"
#include "chooser/BrkrGroupPanel.h"
#include "chooser/DockPrompts.h"
#include "chooser/MTFAbstract.h"
#include "db/BrokerInfoDB.h"
#include "handlers/UserGuide.h"
#include "images/Anchor.h"
#include "tools/utils/TopicMaskList.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/DockWorkingArea.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/dockingframes/SingleDock.h"
#include "utils/gui/foldingpanels/FoldPanel.h"
#include "utils/gui/handlers/FontUtils.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/CmdsConstants.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <stdexcept>

namespace {
constexpr int CHOOSER_MARGIN = 70;
} // namespace

// The answer to the dialog's own new-group prompt; refusals are shown over the tool window.
class ToolSelectionDialog::ConfirmAddGroup {
public:
    explicit ConfirmAddGroup(ToolSelectionDialog* dialog) : dialog_(dialog) {}
    void answered(const QString& name) const {
        // The prompt may be answered after the dialog is gone; the QPointer is then null and the
        // name is dropped.
        if (!dialog_)
            return;
        ToolSelectionDialog& d = *dialog_;
        QWidget* over = d.myParent ? static_cast<QWidget*>(d.myParent.data()) : &d;
        AddGroup(d.biDB, d.bgp, d.labels, over).confirm(name);
    }

private:
    QPointer<ToolSelectionDialog> dialog_;
};

// The order counts: the store must be open before readWideFlag() asks it for the longest name, and
// the flag must be known before the size is chosen. build() is left to the subclass because its
// createOpenPanel() cannot be reached from here.
ToolSelectionDialog::ToolSelectionDialog(const Kind& kind, BrokerInfoDB* lentStore, const LanguageBundle::Ptr& labels,
                                         MTFAbstract* myParent, const QString& title)
    : DockingDialogFrame(myParent), kind_(kind), myParent(myParent), biDB(lentStore), labels(labels) {
    setWindowTitle(title.isEmpty() ? text(kind.titleKey) : title);
    if (!biDB) {
        ownStore_ = std::make_unique<BrokerInfoDB>();
        biDB = ownStore_.get();
        openOwnStore(myParent);
    }
    readWideFlag();
    resize(useWideDock ? WIDE_WIDTH : NARROW_WIDTH, DIALOG_HEIGHT);
}

ToolSelectionDialog::~ToolSelectionDialog() {
    if (ownStore_ && ownStoreOpen_)
        ownStore_->closeDB();
}

// A thrown error is logged, shown over boxParent and turned into false, so the dialog still comes
// up; a plain false from openDB() passes through without a message.
bool ToolSelectionDialog::openOwnStore(QWidget* boxParent) {
    try {
        ownStoreOpen_ = ownStore_->openDB();
    } catch (const std::exception& e) {
        ownStoreOpen_ = false;
        const QString message = QString::fromUtf8(e.what());
        Logger::log(QStringLiteral("Error: ") + message);
        DockPrompts::error(boxParent, message, text("popup.error"));
    }
    return ownStoreOpen_;
}

// A longest name of 26 characters keeps the narrow layout, 27 makes it wide. The early return
// leaves the flag as it was, which is false on the first call. A lent store is read without a
// test, so it must already be open.
void ToolSelectionDialog::readWideFlag() {
    if (ownStore_ && !ownStoreOpen_)
        return; // the narrow size when the names could not be read
    useWideDock = biDB->getLongestBrokerNameLength() > WIDE_NAME_LENGTH;
}

void ToolSelectionDialog::build() {
    buildMenuBar();
    createPanelLayout();
    setLayoutDirection(QLocale().textDirection());
    placeOverParent();
    watchKeys({this});
}

void ToolSelectionDialog::placeOverParent() {
    if (!myParent)
        return;
    const QRect frame = myParent->window()->frameGeometry();
    // Over a window centred at (800, 500), a 750 by 575 dialog has its own centre at (374, 287)
    // and moves to (426, 213).
    move(frame.center() - rect().center());
}

void ToolSelectionDialog::buildMenuBar() {
    auto item = [this](QMenu* menu, const QString& label, const char* icon, const char* command) {
        QAction* action = MyMenuItem::createMenuItemWithIcon(label, QLatin1String(icon), this, QLatin1String(command),
                                                             0, 0, true, menu);
        menu->addAction(action);
        menuItems_.insert(QLatin1String(command), action);
        return action;
    };
    const QString dots = QStringLiteral("...");
    QMenu* file = menuBar()->addMenu(text("menu.file"));
    item(file, text("menu.addgroup") + dots, "images/16/application-cascade.png", CmdsConstants::AddGroup);
    file->addSeparator();
    item(file, text("menu.addbrkr") + dots, "images/16/chart-organisation-add.png", CmdsConstants::AddQMgr);
    file->addSeparator();
    item(file, text("menu.refreshbrkrdock"), "images/16/synchronize.png", CmdsConstants::RebuildBrkrDock);
    file->addSeparator();
    item(file, text("menu.close"), "images/16/exit.gif", CmdsConstants::CloseCmd);
    QMenu* help = menuBar()->addMenu(text("menu.help"));
    item(help, text("menu.help") + dots, "images/16/help.gif", CmdsConstants::Help)
        ->setShortcut(QKeySequence(Qt::Key_F1));
}

void ToolSelectionDialog::buildToolBar() {
    auto button = [this](const char* key, const char* icon, const char* command) {
        auto* b = new MyCButton(text(key), Anchor::getIcon(QLatin1String(icon)), QLatin1String(command), true, this);
        toolbarButtons_.insert(QLatin1String(command), b);
        addToolbarButton(b);
    };
    button("menu.addgroup", "images/24/application-cascade.png", CmdsConstants::AddGroup);
    addToolbarSeparator();
    button("menu.addbrkr", "images/24/chart-organisation-add.png", CmdsConstants::AddQMgr);
    addToolbarSeparator();
    button("menu.refreshbrkrdock", "images/24/synchronize.png", CmdsConstants::RebuildBrkrDock);
    addToolbarSeparator();
    button("menu.help", "images/24/help.png", CmdsConstants::Help);
}

void ToolSelectionDialog::createPanelLayout() {
    int left = 30;
    int right = 70;
    if (useWideDock) {
        left = 37;
        right = 63;
        // Only the second generation stores the wide shares, and it must do so before
        // addBrokersDock(), because the new chooser gets its width limit from leftDockWidth. The
        // first generation gives 37 to the dock alone and computes the limit with 30.
        if (kind_.generation == Generation::Second) {
            leftDockWidth = left;
            rightDockWidth = right;
        }
    }
    buildToolBar();
    addBrokersDock(QStringLiteral("brkrs"), text("dialog.mqttbrokers"));
    deployLeadingDock(brkrsDock, left);
    createAndAddOpenDock(text(kind_.optionDockTitleKey));
    brkrsDock->toFront();
    optionDock_->toFront();
    bgp->setSelection();
    if (QWidget* field = focusField()) {
        QPointer<QWidget> target = field;
        // The dialog is not shown yet, so the focus request waits for the event loop. The timer is
        // dropped if the dialog dies first, and the QPointer covers a field deleted earlier.
        QTimer::singleShot(0, this, [target] {
            if (target)
                target->setFocus();
        });
    }
}

BrkrGroupPanel* ToolSelectionDialog::newChooser(ActionListener* popupListener) {
    return new BrkrGroupPanel(biDB, myParent, false, popupListener, getBrkrDockMaxWidth(), labels);
}

void ToolSelectionDialog::addBrokersDock(const QString& id, const QString& title) {
    brkrJSP = new QScrollArea;
    brkrJSP->setWidgetResizable(true);
    brkrJSP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    brkrJSP->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    brkrJSP->verticalScrollBar()->setSingleStep(10);
    bgp = newChooser(kind_.chooserTellsPicks ? this : nullptr);
    brkrJSP->setWidget(bgp);
    brkrsDock = new SingleDock(id, title, Anchor::getIcon(QStringLiteral("images/16/mqtt.png")), brkrJSP);
    if (kind_.generation == Generation::Second)
        DockTabColors::apply(*brkrsDock);
}

void ToolSelectionDialog::createAndAddOpenDock(const QString& title) {
    QWidget* panel = createOpenPanel();
    panel->setLayoutDirection(QLocale().textDirection());
    optionDock_ = new MultipleDock(
        title, Anchor::getIcon(QStringLiteral("images/16/") + QLatin1String(kind_.optionDockIcon)), panel);
    optionDock_->setLocked();
    optionDock_->setRemoveOnClose(false);
    if (kind_.generation == Generation::Second)
        DockTabColors::apply(*optionDock_);
    getWorkingArea()->show(optionDock_);
}

// Before it is shown, a narrow dialog gives 750 * 30 / 100 - 70 = 155 and a wide second-generation
// one 825 * 37 / 100 - 70 = 235, the division dropping the fraction.
int ToolSelectionDialog::getBrkrDockMaxWidth() const {
    int percent = leftDockWidth;
    // Once the dock is laid out, the share it has now; before that the share it was given.
    if (brkrsDock && isVisible() && brkrsDock->getRelativeWidth() > 0.0)
        percent = int(100.0 * brkrsDock->getRelativeWidth());
    return int(width()) * percent / 100 - CHOOSER_MARGIN;
}

// ---- commands

void ToolSelectionDialog::actionPerformed(const ActionEvent& event) {
    // A toolbar button's command is read from the button itself; for other sources the cast gives
    // nullptr and the event's command is used.
    const auto* button = qobject_cast<const MyCButton*>(event.getSource());
    const QString command = button ? button->getActionCommand() : event.getActionCommand();
    // Actions arrive from Qt signals and event filters, through which an exception must not pass,
    // so a handler's std::exception ends here as a log entry and an error box.
    try {
        dispatch(event, command);
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        Logger::log(QStringLiteral("Error: ") + message);
        showError(message);
    }
}

void ToolSelectionDialog::dispatch(const ActionEvent& event, const QString& command) {
    // Go is recognised by its source, not by its command. The null test keeps an event without a
    // source from matching a goButton that does not exist yet.
    if (goButton && event.getSource() == goButton) {
        handleGo();
        return;
    }
    // The subclass comes first: true ends the handling, while false lets it react to a shared
    // command such as Close and still get the shared effect.
    if (handleOwnCommand(event, command))
        return;
    if (command == QLatin1String(CmdsConstants::CloseCmd)) {
        dialogCleanUp();
    } else if (command == QLatin1String(CmdsConstants::AddGroup)) {
        handleAddGroup();
    } else if (command == QLatin1String(CmdsConstants::AddQMgr)) {
        bgp->addBrokerProfile(true);
    } else if (command == QLatin1String(CmdsConstants::RebuildBrkrDock)) {
        handleRebuildBrkrDock();
        optionDock_->toFront();
    } else if (command == QLatin1String(CmdsConstants::Help)) {
        UserGuide::open(labels);
    } else {
        Logger::log(QStringLiteral("actionCmd=") + command);
    }
}

void ToolSelectionDialog::handleAddGroup() {
    if (kind_.generation == Generation::First) {
        AddGroup(biDB, bgp, labels, myParent).doIt();
        return;
    }
    // The lambda keeps its own copy of confirm, so the answer does not depend on this local still
    // being there.
    const ConfirmAddGroup confirm(this);
    DockPrompts::askText(this, text("popup.newgroupnamequestion"), text("popup.newgroupnametitle"), {},
                         [confirm](const QString& name) { confirm.answered(name); });
}

void ToolSelectionDialog::handleRebuildBrkrDock() {
    const int limit = getBrkrDockMaxWidth();
    Logger::log(QStringLiteral("handleRebuildBrkrDock() width=") + QString::number(limit));
    // The old chooser may have sent what led here: it goes once its handlers have returned.
    if (QWidget* old = brkrJSP->takeWidget())
        old->deleteLater();
    // bgp moves to the new chooser at once: the old one only awaits deletion, and
    // checkProfileSelected() and the save methods read the selection through this field.
    bgp = new BrkrGroupPanel(biDB, myParent, false, nullptr, limit, labels);
    bgp->setSelection();
    brkrJSP->setWidget(bgp);
    bgp->setLayoutDirection(QLocale().textDirection());
    brkrJSP->updateGeometry();
    brkrJSP->update();
}

// ---- Go and its shared steps

bool ToolSelectionDialog::checkProfileSelected() {
    if (bgp->isBPOSelected())
        return true;
    showWarning(text("popup.selectbrokerprofile"));
    return false;
}

void ToolSelectionDialog::sendEventToWindow() {
    // The dialog is hidden, and its own store closed, before the listener runs, so the listener
    // works from the choices kept in the dialog's fields. Without a listener the dialog just
    // hides.
    dialogCleanUp();
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QLatin1String(kind_.command)));
}

// Needs bpo set by handleGo(); while it is empty nothing is written. Without a selected group the
// group stored earlier stays.
void ToolSelectionDialog::saveLastProfileAndGroup() const {
    if (!bpo)
        return;
    mqP.setLastAccessedBrokerProfile(bpo->brkrProfileName);
    if (FoldPanel* group = bgp->getSelectedFoldPanel())
        mqP.setLastAccessFoldPanel(BrkrGroupPanel::titleOf(group));
}

void ToolSelectionDialog::saveMaskPreferences(const QComboBox* box) const {
    TopicMaskList::save(mqP, box->currentText(), itemsOf(box));
    saveLastProfileAndGroup();
}

QStringList ToolSelectionDialog::itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Writes the stored and the current profile and group to the log; the storing itself is done by
// saveLastProfileAndGroup().
void ToolSelectionDialog::saveDialogPreferences() const {
    FoldPanel* group = bgp->getSelectedFoldPanel();
    Logger::log(QStringLiteral("getLastAccessedBrokerProfile()=") + mqP.getLastAccessedBrokerProfile());
    Logger::log(QStringLiteral("cpp.commProfileName=") + (bpo ? bpo->brkrProfileName : QString()));
    Logger::log(QStringLiteral("getLastAccessFoldPanel()=") + mqP.getLastAccessFoldPanel());
    Logger::log(QStringLiteral("foldPanelName=") + (group ? BrkrGroupPanel::titleOf(group) : QString()));
}

// Clearing the flag keeps a second call and the destructor from closing the store again, and tells
// reDisplayWindow() that it must be reopened.
void ToolSelectionDialog::dialogCleanUp() {
    DockingDialogFrame::dialogCleanUp();
    if (ownStore_ && ownStoreOpen_) {
        ownStore_->closeDB();
        ownStoreOpen_ = false;
    }
}

// The store is reopened before the flag is read from it. Qt applies a changed modality only when a
// window is next shown, so this has to run while the dialog is hidden; showing it is left to the
// caller.
void ToolSelectionDialog::reDisplayWindow() {
    if (ownStore_ && !ownStoreOpen_)
        openOwnStore(myParent);
    readWideFlag();
    setWindowModality(Qt::WindowModal);
    placeOverParent();
}

// ---- building blocks of the option panels

QGroupBox* ToolSelectionDialog::framedPanel(const char* key, QGridLayout*& grid, int insets) const {
    auto* frame = key ? new QGroupBox(QLatin1Char(' ') + text(key) + QLatin1Char(' ')) : new QGroupBox;
    grid = new QGridLayout(frame);
    if (insets >= 0)
        grid->setContentsMargins(insets, insets, insets, insets);
    return frame;
}

QLabel* ToolSelectionDialog::plainLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QComboBox* ToolSelectionDialog::createTopicBox(int width, const QStringList& items) {
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(MyJTextArea::fixedWidthFont());
    box->addItems(items);
    box->setMinimumSize(width, 25);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(box, &QComboBox::activated, this,
            [this, box] { actionPerformed(ActionEvent(box, QLatin1String(MyJComboBox::DEFAULT_COMMAND))); });
    // An editable box leaves the typing to its line edit, so both need the filter; setEditable()
    // must come first, or lineEdit() would be null.
    watchKeys({box, box->lineEdit()});
    return box;
}

QPushButton* ToolSelectionDialog::createGoButton(const QString& label, const QString& iconName, QSize size) {
    auto* button = new QPushButton(label);
    button->setToolTip(label);
    if (!iconName.isEmpty())
        button->setIcon(Anchor::getIcon(QStringLiteral("images/16/") + iconName));
    button->setAutoDefault(false);
    if (!size.isValid())
        size = goButtonSize(button);
    button->setFixedSize(size);
    ActionCommand::set(button, QString::fromLatin1(ToolSelectionDialog::GoCmd));
    button->setObjectName(QStringLiteral("Go"));
    ActionCommand::connect(button, this);
    pressGoOnEnter(button);
    return button;
}

void ToolSelectionDialog::textBeforeIcon(QPushButton* button, bool always) {
    // A button lays its icon out before the text in its own direction.
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    // Left to right puts the icon on the left, right to left on the right. With always false the
    // text thus comes first in reading order in either kind of locale; with always true the icon
    // is on the right in both.
    button->setLayoutDirection(always || !rtl ? Qt::RightToLeft : Qt::LeftToRight);
}

QLayout* ToolSelectionDialog::atTrailingEdge(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(widget);
    return row;
}

QSize ToolSelectionDialog::goButtonSize(const QPushButton* button) {
    // The 55 pixels are room beside the label: a 20-pixel label comes to 75 and gets the minimum
    // of 90, a 60-pixel one gets 115.
    return {std::max(90, FontUtils::getStringWidth(button->text(), button) + 55), 25};
}

void ToolSelectionDialog::watchKeys(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets)
        if (w)
            w->installEventFilter(this);
}

void ToolSelectionDialog::pressGoOnEnter(QWidget* widget) {
    watchKeys({widget});
    goOnEnter_ << widget;
}

bool ToolSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return DockingDialogFrame::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        dialogCleanUp();
        // Returning true consumes the key, so neither the widget nor the dialog around it handles
        // Escape a second time.
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && goOnEnter_.contains(watched)) {
        // Enter is sent as if goButton had been clicked, so it takes the same path through
        // dispatch() and its error handling.
        actionPerformed(ActionEvent(goButton, QString::fromLatin1(ToolSelectionDialog::GoCmd)));
        return true;
    }
    return DockingDialogFrame::eventFilter(watched, event);
}

bool ToolSelectionDialog::isEnglish() {
    const QString language = SystemProperties::getProperty(QStringLiteral("user.language"));
    // Other regions do not match: en_GB gives false, so the ping dialog then makes its Open button
    // 80 pixels wide instead of 70.
    return language == QLatin1String("en") || language == QLatin1String("en_US");
}

int ToolSelectionDialog::panelInsets() {
    return SystemProperties::getProperty(QStringLiteral("os.name")).toLower().startsWith(QLatin1String("mac")) ? 2 : 5;
}

void ToolSelectionDialog::showError(const QString& message) {
    DockPrompts::error(this, message, text("popup.error"));
}

void ToolSelectionDialog::showWarning(const QString& message) {
    DockPrompts::warn(this, message, text("popup.warning"));
}
