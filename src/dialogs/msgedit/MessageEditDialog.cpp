/*
 * Edits one message by showing its payload in a dock whose content is swapped between text, XML,
 * JSON, table and hex views, beside docks for header and properties. The text panel holds the
 * working bytes: each new view is built from them, and hex edits are written back to them when the
 * user leaves the hex view. The message must be set before the docks are added, since setting it
 * builds the toolbar and the view bar that the docks rely on. Menu, toolbar and confirm box all
 * report to actionPerformed, which forwards, formats, prints, publishes or closes. Publishing ends
 * the dialog and then notifies the callback.
 */
#include "dialogs/msgedit/MessageEditDialog.h"

#include "dialogs/msgedit/MessageEditCommandState.h"
#include "dialogs/msgedit/MessageEditViewBar.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "images/Anchor.h"
#include "panels/msgdata/JSONViewerPanel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "preferences/FormatPreferences.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "utils/db/UserFormatsDB.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/ContentScrollArea.h"
#include "utils/gui/components/FormatMenuItem.h"
#include "utils/gui/components/MyJCheckBoxMenuItem.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/dialogs/format/UserFormatsDialog.h"
#include "utils/gui/dockingframes/DockController.h"
#include "utils/gui/dockingframes/DockGrid.h"
#include "utils/gui/dockingframes/DockTabColors.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/dockingframes/SingleDock.h"
#include "utils/gui/handlers/WindowFit.h"
#include "utils/gui/panels/editors/HexEditorPanel.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"
#include "utils/gui/panels/viewers/CSVViewerPanel.h"
#include "utils/gui/panels/viewers/FIXViewerPanel.h"
#include "utils/gui/panels/viewers/FixedWidthViewerPanel.h"
#include "utils/gui/panels/viewers/XmlViewerPanel.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/FileDescriptors.h"
#include "utils/handlers/FilterIt.h"
#include "utils/handlers/JsonIndentWriter.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/handlers/XmlDeclaration.h"
#include "utils/handlers/XmlPrettyPrinter.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The listener of every Apply Format entry.
class MessageEditDialog::HandleFormatMenuItem : public ActionListener {
public:
    // Keeps a plain pointer back to the dialog, which owns this listener and so outlives it. The
    // menu entries receive the listener as a raw pointer too, so it has to exist before the first
    // table view fills the submenu.
    explicit HandleFormatMenuItem(MessageEditDialog* dialog) : dialog_(dialog) {}
    void actionPerformed(const ActionEvent& event) override {
        dialog_->chooseFormat(qobject_cast<QAction*>(event.getSource()));
    }

private:
    MessageEditDialog* dialog_;
};

// Leaves a window with menus but no toolbar or docks; those follow from setMyMqttMessage() and
// then addDocksToCWArea(). Labels come first because the title, the menus and the database error
// texts are read from them.
MessageEditDialog::MessageEditDialog(LanguageBundle::Ptr bundle, QWidget* owner, const QString& title)
    : MasterEdit_JD(owner, title, false),
      labels(bundle ? std::move(bundle) : LanguageBundle::load(LanguageBundle::MAIN)),
      formatListener_(std::make_unique<HandleFormatMenuItem>(this)) {
    Logger::log(MY_NAME, "<init>", QString());
    setDeleteOnCleanUp();
    setWindowTitle(labels->getString("dialog.editmessagetitle"));
    // At least the design's size where the screen has room, never larger than the screen.
    setMinimumSize(WindowFit::bounded(QSize(MIN_WIDTH, MIN_HEIGHT), this));
    const QSize stored = GuiPreferences(UserPreferences::MAIN_CLASS).getEditWindowSize(MIN_WIDTH, MIN_HEIGHT);
    // Width and height are raised separately: a stored width below MIN_WIDTH goes up to it while a
    // larger stored height is kept. The screen bound is applied last, so on a small screen it wins
    // over both the stored size and the minimum.
    resize(WindowFit::bounded(stored.expandedTo(QSize(MIN_WIDTH, MIN_HEIGHT)), this));
    buildMenuBar();
    openUserFormatsDB();
    centreOnOwner(owner);
    setLayoutDirection(QLocale().textDirection());
}

MessageEditDialog::~MessageEditDialog() {
    // The pointer is null when there was no room to open the database or when opening it threw.
    if (ufDB)
        ufDB->closeDB();
}

void MessageEditDialog::openUserFormatsDB() {
    // Without room the dialog works on without formats, as it does when the database cannot be read.
    if (!FileDescriptors::checkRoom(*labels, this))
        return;
    // An exception drops the database object, and later code tests the pointer before each query,
    // so a null pointer simply means that no formats are offered. The error is shown, but the
    // constructor carries on.
    try {
        ufDB = std::make_unique<UserFormatsDB>(UserPreferences().getSettingsDirectory());
        if (!ufDB->openDB()) {
            Logger::log(MY_NAME, "openUserFormatsDB", "Cannot open 'UserFormatsDB' SQLite database.");
            showError(labels->getString("popup.error.cannotopensqlitedatabase"));
        }
    } catch (const std::exception& e) {
        // The dialog works on without formats: the Apply Format lists stay empty.
        ufDB.reset();
        Logger::log(MY_NAME, "openUserFormatsDB", "Error: " + QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
    }
}

void MessageEditDialog::showError(const QString& text) {
    ShowMessageDialog(this, text, labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
}

// ---- layout -------------------------------------------------------------------------------------------

QAction* MessageEditDialog::addItem(QMenu* menu, const char* key, const QString& icon, const QString& command,
                                    int accelerator, bool enabled, bool dots) {
    const QString text = labels->getString(key) + (dots ? QStringLiteral("...") : QString());
    QAction* action = MyMenuItem::createMenuItemWithIcon(text, icon, this, command, 0, accelerator, enabled, menu);
    menu->addAction(action);
    // The map lets setCommandEnabled() find the item by its command. Each command may occur once
    // in the menu bar: a second insert would replace the first entry, and the earlier item would
    // then no longer follow the state table.
    items.insert(command, action);
    return action;
}

QAction* MessageEditDialog::addCheckItem(QMenu* menu, const char* key, const QString& command, bool checked,
                                         bool enabled) {
    auto* action = new MyJCheckBoxMenuItem(labels->getString(key), this, command, 0, 0, checked, enabled, menu);
    menu->addAction(action);
    items.insert(command, action);
    return action;
}

void MessageEditDialog::buildMenuBar() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(labels->getString("menu.file"));
    addItem(file, "menu.loadfromfile", "images/16/loadfromdisk.png", CmdsConstants::LoadFile, 0, true, true);
    addItem(file, "menu.savetofile", "images/16/savetodisk.png", CmdsConstants::SaveFile, 0, true, true);
    file->addSeparator();
    // Starts disabled and is enabled through notifyDirty(), so an unchanged message cannot be
    // published from here.
    addItem(file, "menu.publishtotopic", "images/16/savetotopic.png", CmdsConstants::SaveQ, 0, false);
    file->addSeparator();
    addItem(file, "menu.printmsg", "images/16/print.png", CmdsConstants::Print, Qt::Key_P, true, true);
    file->addSeparator();
    addItem(file, "menu.close", "images/16/exit.gif", CmdsConstants::CloseCmd, 0, true);

    QMenu* edit = bar->addMenu(labels->getString("menu.edit"));
    addItem(edit, "menu.undo", "images/16/undo.gif", CmdsConstants::Undo, Qt::Key_Z, false);
    addItem(edit, "menu.redo", "images/16/redo.gif", CmdsConstants::Redo, Qt::Key_Y, false);
    edit->addSeparator();
    addItem(edit, "menu.cut", "images/16/cut.png", CmdsConstants::Cut, Qt::Key_X, true);
    addItem(edit, "menu.copy", "images/16/copy.png", CmdsConstants::Copy, Qt::Key_C, true);
    addItem(edit, "menu.paste", "images/16/paste.png", CmdsConstants::Paste, Qt::Key_V, true);
    edit->addSeparator();
    addItem(edit, "menu.find", "images/16/find.gif", CmdsConstants::Find, Qt::Key_F, true, true);
    addItem(edit, "menu.replace", QString(), CmdsConstants::Replace, Qt::Key_H, true, true);

    QMenu* message = bar->addMenu(labels->getString("menu.message"));
    addItem(message, "menu.userformats", "images/16/format-list-unordered.png", CmdsConstants::UserFormats, 0, true);
    applyFormat = message->addMenu(Anchor::getIcon("images/16/gcx.png"), labels->getString("menu.applyformat"));
    applyFormat->setObjectName(QStringLiteral("menu.applyformat"));
    // Stays off until a table view fills the submenu with at least one stored format; showView()
    // empties and disables it again on each change of view.
    applyFormat->setEnabled(false);

    QMenu* view = bar->addMenu(labels->getString("menu.view"));
    wrapTextItem = addCheckItem(view, "menu.wraptext", CmdsConstants::Wrap, true, true);
    view->addSeparator();
    // The initial check mark comes from the CSV preference. The value that counts later is set by
    // applyNoFormat() or applyFormatTo(), once a table view exists.
    useFirstRowItem = addCheckItem(view, "menu.usefirstrowforcolumnnames", CmdsConstants::UseFirstRow,
                                   FormatPreferences(UserPreferences::MAIN_CLASS).isUseFirstRowCSVInMsgEdit(), true);
    view->addSeparator();
    removeFirstRow = addCheckItem(view, "lbl.removefirstrowfromdata", CmdsConstants::RemoveFirstRow, false, false);
    view->addSeparator();
    addItem(view, "tp.format", "images/16/format.gif", CmdsConstants::FormatXML, 0, false);
    view->addSeparator();
    addItem(view, "menu.expandall", "images/16/expandall.gif", CmdsConstants::ExpandAll, 0, false);
    addItem(view, "menu.collapseall", "images/16/collapseall.gif", CmdsConstants::CollapseAll, 0, false);
    view->addSeparator();
    addItem(view, "menu.selectall", "images/16/select_all.gif", CmdsConstants::SelectAll, Qt::Key_A, true);
    addItem(view, "menu.unselectall", "images/16/unselect_all.gif", CmdsConstants::UnselectAll, Qt::Key_U, true);

    QMenu* help = bar->addMenu(labels->getString("menu.help"));
    QAction* helpItem = addItem(help, "menu.help", "images/16/help-16.png", CmdsConstants::Help, 0, true, true);
    // The accelerator passed to addItem() is 0, because F1 has to work without a modifier key.
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    bar->setLayoutDirection(QLocale().textDirection());
}

void MessageEditDialog::addButton(const char* key, const QString& icon, const QString& command, bool enabled) {
    auto* button = new MyCButton(labels->getString(key), Anchor::getIcon(icon), command, enabled, this);
    addToolbarButton(button);
    // Mirrors the menu's map under the same command, so one call switches both controls. The
    // initial states given in buildToolBar() have to agree with those in buildMenuBar(), since
    // nothing aligns them until the first state change.
    buttons_.insert(command, button);
}

void MessageEditDialog::buildToolBar() {
    addButton("menu.loadfromfile", "images/24/loadfromdisk.png", CmdsConstants::LoadFile, true);
    addButton("menu.savetofile", "images/24/savetodisk.png", CmdsConstants::SaveFile, true);
    addToolbarSeparator();
    addButton("menu.publishtotopic", "images/24/savetotopic.png", CmdsConstants::SaveQ, false);
    addToolbarSeparator();
    addButton("menu.printmsg", "images/24/print.png", CmdsConstants::Print, true);
    addToolbarSeparator();
    addButton("menu.cutmsg", "images/24/cut.png", CmdsConstants::Cut, true);
    addButton("menu.copymsg", "images/24/copy.png", CmdsConstants::Copy, true);
    addButton("menu.pastemsg", "images/24/paste.png", CmdsConstants::Paste, true);
    addToolbarSeparator();
    addButton("tp.format", "images/24/format.png", CmdsConstants::FormatXML, false);
    addButton("menu.expandall", "images/24/expandall.png", CmdsConstants::ExpandAll, false);
    addButton("menu.collapseall", "images/24/collapseall.png", CmdsConstants::CollapseAll, false);
    addToolbarSeparator();
    addButton("menu.find", "images/24/find.png", CmdsConstants::Find, true);
    addToolbarSeparator();
    addButton("menu.help", "images/24/help-24.png", CmdsConstants::Help, true);
}

// The first call also builds the toolbar and the view dock. It has to precede addDocksToCWArea(),
// which returns without doing anything when there is no message and which otherwise uses the view
// dock.
void MessageEditDialog::setMyMqttMessage(const MyMqttMessage& message) {
    mqMsg = message;
    createPanelLayout();
}

void MessageEditDialog::createPanelLayout() {
    if (viewDock)
        return; // laid out once; a second message only replaces the record
    buildToolBar();
    addViewDock();
    // Computed after addViewDock(), because the calculation takes the dock page's minimum width
    // into account when the dock already exists.
    const double p = calculateViewDockWidth();
    deployLeadingDock(viewDock, p);
}

void MessageEditDialog::addViewDock() {
    viewBar_ = new MessageEditViewBar(labels);
    connect(viewBar_, &MessageEditViewBar::viewChosen, this, [this](const QString& command) { showView(command); });
    auto* scroll = new QScrollArea;
    scroll->setWidget(viewBar_);
    scroll->setWidgetResizable(true);
    // Wide enough for the widest caption with the vertical scroll bar a short window needs, so the
    // bar is never cut and never scrolls sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(viewBar_->sizeHint().width() +
                            scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll));
    viewDock = new SingleDock(QStringLiteral("view"), labels->getString("menu.view"), QIcon(), scroll);
    DockTabColors::apply(*viewDock);
    viewDock->setLocked();
    initialAction = QStringLiteral("String");
    // Matches the text panel that addDocksToCWArea() puts into the data dock. With this start
    // value a first click on the text button counts as the view already shown, and showView()
    // returns without rebuilding it.
    previousTab = QStringLiteral("String");
}

// Converts a pixel width into a percentage of the window. With a widest caption of 90, a smaller
// page hint and a window 1000 wide, wanted is max(90 + 55, 125) = 145, and 145 * 100 / 1000 + 1
// gives 15. The integer division rounds down, so the added 1 keeps the dock from coming out
// narrower than wanted. Dividing by at least MIN_WIDTH also rules out a zero divisor.
int MessageEditDialog::calculateViewDockWidth() const {
    QToolButton probe;
    int wanted = std::max(MessageEditViewBar::widestText(*labels, probe.font()) + 55, 125);
    if (viewDock && viewDock->getPage())
        wanted = std::max(wanted, viewDock->getPage()->minimumSizeHint().width());
    return wanted * 100 / std::max(width(), MIN_WIDTH) + 1;
}

void MessageEditDialog::connectFocus(MultipleDock* dock, int code) {
    connect(dock, &Dockable::focusGained, this, [this, code](Dockable*) {
        Logger::log(MY_NAME, "focusGained", "MyCFocusListener: focusGained tab=" + QString::number(code));
        // The header and property docks have codes above 1000 and pass them on unchanged. The data
        // dock shows changing views, so its own code is ignored and the view bar is asked: after a
        // visit to the header dock, returning to a CSV view yields 500 and not the 1 given at
        // connection time.
        handleButtonsAndMenuItems(code >= 1000 ? code
                                               : MessageEditCommandState::codeOfView(viewBar_->selectedCommand()));
    });
    connect(dock, &Dockable::focusLost, this,
            [](Dockable*) { Logger::log(MY_NAME, "focusLost", "MyCFocusListener: focusLost"); });
}

namespace {

// The rows of a panel keep their natural size at the top of their tab instead of spreading over it.
QWidget* atTop(QWidget* panel) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->addWidget(panel, 0, Qt::AlignTop);
    layout->addStretch(1);
    // A window lower than the panel (a laptop's screen) scrolls it.
    return new ContentScrollArea(holder);
}

} // namespace

// Needs a message and runs once; firstDock serves as the mark that the docks exist. The text panel
// goes in first because it is the source of the bytes for the other views.
void MessageEditDialog::addDocksToCWArea() {
    if (!mqMsg || firstDock)
        return;
    Logger::log(MY_NAME, "addDocksToCWArea", "{3}  getDataLength=" + QString::number(mqMsg->getPayload().size()));
    ptp = new PlainTextPanel([this] { notifyDirty(); }, labels);
    ptp->setMessageData(mqMsg->getPayload());
    ptp->setWrapText(wrapTextItem->isChecked());
    firstDock = createAndAddDock(labels->getString("popup.messagedata"), "text.png", ptp);
    connectFocus(firstDock, MessageEditCommandState::TEXT);

    // Without a broker profile the header panel gets an empty time zone.
    mhp = new MessageHeaderPanel(true, bpo ? bpo->timeZone : QString(), labels, this);
    mhp->setMHData(MessageHeaderAndPropertyOnly(*mqMsg));
    MultipleDock* header = createAndAddDock(labels->getString("dialog.messageheader"), "header.png", atTop(mhp));
    connectFocus(header, MessageEditCommandState::HEADER_DOCK);

    mpp = new MessagePropertyPanel(labels);
    mpp->setMPData(mqMsg->getProperties());
    mpDock = createAndAddDock(labels->getString("dialog.messageproperties"), "properties.gif", atTop(mpp));
    connectFocus(mpDock, MessageEditCommandState::PROPERTY_DOCK);

    // Code 0 selects the text column, which matches the panel just docked, and clears the two
    // first-row items as well.
    handleButtonsAndMenuItems(0);
    // From here on this is where views read their bytes and where getByteData() looks outside the
    // hex view. Until it is set, showView() ignores a chosen view.
    initialMP = ptp;
    firstDock->toFront();
    viewDock->toFront();
    setLayoutDirection(QLocale().textDirection());
}

// ---- results ------------------------------------------------------------------------------------------

MessageHeaderAndPropertyOnly MessageEditDialog::getMPData() const {
    // Once the header panel exists its current fields are returned, including what the user
    // changed. Before that the message's own header is used, and without a message a header made
    // from a null string.
    if (mhp)
        return mhp->getMHData();
    return mqMsg ? MessageHeaderAndPropertyOnly(*mqMsg) : MessageHeaderAndPropertyOnly(QString());
}

QByteArray MessageEditDialog::getByteData() const {
    // While the hex view is on display its edits have not yet reached the text panel, as
    // carryHexEdit() runs on a change of view. Reading the hex panel directly lets Publish send a
    // byte overtyped a moment ago. In the XML, JSON and table views the text panel's bytes are
    // returned, not the formatted display.
    if (previousTab == QLatin1String("HEXEDIT") && hep)
        return hep->getByteData();
    if (initialMP)
        return initialMP->getMessageData();
    return mqMsg ? mqMsg->getPayload() : QByteArray();
}

QWidget* MessageEditDialog::getCurrentView() const {
    return firstDock ? firstDock->getComponent() : nullptr;
}

SimplePrintableJTextArea* MessageEditDialog::getPrintable() const {
    return printable_.data();
}

QString MessageEditDialog::messageTopic() const {
    // The message's own topic: in a wildcard tab the tab's filter is not the topic of this message.
    if (mqMsg && !mqMsg->getTopicString().isEmpty())
        return mqMsg->getTopicString();
    return ota ? ota->getTopicString() : QString();
}

// ---- commands -----------------------------------------------------------------------------------------

void MessageEditDialog::notifyDirty() {
    // Changing the view or the focused dock does not switch this off again, because the state
    // table has no row for the command.
    setCommandEnabled(QString::fromLatin1(CmdsConstants::SaveQ), true);
}

void MessageEditDialog::setCommandEnabled(const QString& command, bool on) {
    // A command may lack one of its controls: Undo and Replace have a menu item but no toolbar
    // button. The lookup then gives null and is skipped.
    if (QAction* item = items.value(command))
        item->setEnabled(on);
    if (MyCButton* button = buttons_.value(command))
        button->setEnabled(on);
}

void MessageEditDialog::handleButtonsAndMenuItems(int code) {
    Logger::log(MY_NAME, "handleButtonsAndMenuItems", "handleButtonsAndMenuItems tab=" + QString::number(code));
    // For code 300, Format and Replace come on while Expand All and Cut go off; for code 400 only
    // Wrap stays on. For a code outside the table the list is shorter, so the commands missing
    // from it keep their present state.
    for (const QString& command : MessageEditCommandState::changes(code))
        setCommandEnabled(command, MessageEditCommandState::isOn(code, command));
    // The text view has no table, so the two first-row items are off there.
    if (code == 0 || code == MessageEditCommandState::TEXT)
        setTableChecks(false, false, false, false);
}

// Both items are set together so that they show one consistent choice: without a stored format the
// first row may serve as column names, with a stored format it may be removed from the data.
void MessageEditDialog::setTableChecks(bool useFirstRowOn, bool useFirstRowChecked, bool removeOn, bool removeChecked) {
    useFirstRowItem->setEnabled(useFirstRowOn);
    useFirstRowItem->setChecked(useFirstRowChecked);
    removeFirstRow->setEnabled(removeOn);
    removeFirstRow->setChecked(removeChecked);
}

void MessageEditDialog::actionPerformed(const ActionEvent& event) {
    const QString command = event.getActionCommand();
    Logger::log(MY_NAME, "actionPerformed", "MessageEditDialog: actionCmd=" + command);
    // These commands are not carried out here but by the panel in the data dock, so the same Copy
    // or Find acts on whichever view is shown. Wrap is left out because it must reach both the
    // text and the JSON panel.
    static const QStringList toDataPanel{
        CmdsConstants::Cut,           CmdsConstants::Copy,     CmdsConstants::Paste,    CmdsConstants::Find,
        CmdsConstants::Replace,       CmdsConstants::Undo,     CmdsConstants::Redo,     CmdsConstants::SelectAll,
        CmdsConstants::UnselectAll,   CmdsConstants::LoadFile, CmdsConstants::SaveFile, CmdsConstants::UseFirstRow,
        CmdsConstants::RemoveFirstRow};
    try {
        if (command == QLatin1String(CmdsConstants::Wrap)) {
            // The click has already toggled the check item, so its state is the new one.
            setWrap(wrapTextItem->isChecked());
        } else if (toDataPanel.contains(command)) {
            forwardToDataPanel(event);
        } else if (command == QLatin1String(CmdsConstants::SaveQ)) {
            publish();
        } else if (command == QLatin1String(ShowConfirmDialog::COMMAND) && confirm_) {
            // The answer arrives later as an event of its own, not as a return value in publish().
            // Any response other than Yes leaves the dialog open with its edits.
            if (confirm_->getResponse() == OptionPaneDialog::YES_OPTION)
                complete();
        } else if (command == QLatin1String(CmdsConstants::EnableSaveQ)) {
            notifyDirty();
        } else if (command == QLatin1String(CmdsConstants::Print)) {
            handlePrint();
        } else if (command == QLatin1String(CmdsConstants::Cancel) ||
                   command == QLatin1String(CmdsConstants::CloseCmd)) {
            dialogCleanUp();
        } else if (command == QLatin1String(CmdsConstants::UserFormats)) {
            // A manager that reports itself unusable is deleted at once, as it would otherwise
            // stay behind as a hidden child of this dialog.
            auto* manager = new UserFormatsDialog(UserPreferences().getSettingsDirectory(),
                                                  GuiPreferences(UserPreferences::MAIN_CLASS), this);
            if (manager->isUsable())
                manager->show();
            else
                delete manager;
        } else if (command == QLatin1String(CmdsConstants::FormatXML)) {
            // Formatting has to precede the change of view: handleFormat() reads previousTab to
            // tell XML from JSON, and showView() overwrites it. The result is written to the text
            // panel, so the text view is then brought up to show it.
            handleFormat();
            if (viewBar_) {
                viewBar_->select(initialAction);
                showView(initialAction);
            }
        } else if (command == QLatin1String(CmdsConstants::ExpandAll)) {
            if (xv)
                xv->expandTree();
        } else if (command == QLatin1String(CmdsConstants::CollapseAll)) {
            if (xv)
                xv->collapseTree();
        } else if (command == QLatin1String(CmdsConstants::Help)) {
            AccessOther::openFile(SystemProperties::getProperty(UtilsConstants::BRANTWICK_USER_GUIDE));
        } else {
            const QObject* source = event.getSource();
            Logger::log(MY_NAME, "actionPerformed",
                        QStringLiteral("MessageEditDialog: source=") +
                            (source ? source->metaObject()->className() : "null") + " : actionCmd=" + command);
        }
    } catch (const std::exception& e) {
        // Failures are caught here because Qt does not support exceptions passing through its
        // signal and event handling. The dialog stays open after the error box.
        Logger::log(MY_NAME, "actionPerformed", "Error: " + QString::fromUtf8(e.what()));
        showError(QString::fromUtf8(e.what()));
    }
}

void MessageEditDialog::setWrap(bool on) {
    // Set rather than toggled, so the text view and the JSON view always follow the check item.
    if (ptp)
        ptp->setWrapText(on);
    if (jvp)
        jvp->setWrapText(on);
}

void MessageEditDialog::forwardToDataPanel(const ActionEvent& event) {
    if (!firstDock)
        return;
    firstDock->toFront();
    // A view that is not an ActionListener ignores the command. The event is passed on unchanged,
    // so the panel sees the original source and command.
    if (auto* listener = dynamic_cast<ActionListener*>(firstDock->getComponent()))
        listener->actionPerformed(event);
}

void MessageEditDialog::publish() {
    // An empty retained message clears what the broker keeps for the topic: only on purpose.
    if (getByteData().isEmpty() && getMPData().isRetained()) {
        // Showing the question does not wait for the answer. This method returns, and
        // actionPerformed() calls complete() when Yes is reported. The box is held in a member so
        // that its response can be read then; asking again replaces the earlier one.
        confirm_ = std::make_unique<ShowConfirmDialog>(this, labels->getString("popup.emptyretainedmessage"),
                                                       labels->getString("popup.warning"),
                                                       OptionPaneDialog::YES_NO_OPTION, this);
        return;
    }
    complete();
}

void MessageEditDialog::complete() {
    // Prevents a second completion, for instance when a late Yes arrives after the dialog has
    // already been closed, so the callback is told at most once.
    if (hasEnded())
        return;
    // Ending before the callback means that the listener meets a dialog that is already closed.
    // Members are used after this call, so the clean-up must not destroy the object immediately.
    dialogCleanUp();
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QString::fromLatin1(COMMAND)));
}

void MessageEditDialog::dialogCleanUp() {
    if (hasEnded())
        return;
    // The size is saved before the base class ends the dialog. The test above keeps a repeated
    // call from storing the size again.
    GuiPreferences(UserPreferences::MAIN_CLASS).setEditWindowSize(width(), height());
    DockingDialogFrame::dialogCleanUp();
}

void MessageEditDialog::handlePrint() {
    if (!ptp)
        return;
    // Built here on the GUI thread from the text as it stands; only the pages are painted on a worker.
    delete printable_.data();
    // Takes the text panel's text whatever view is shown, so from a table or JSON view the plain
    // text is printed and not the formatted display.
    printable_ = new SimplePrintableJTextArea(ptp->getMyJPanelForJTA()->getMyJTA()->getText(), this);
    printable_->hide();
    printable_->print(QStringLiteral("MQ Message"));
}

void MessageEditDialog::resizeEvent(QResizeEvent* event) {
    MasterEdit_JD::resizeEvent(event);
    const QSize size = event->size();
    const QSize least = WindowFit::bounded(QSize(MIN_WIDTH, MIN_HEIGHT), this);
    // Restores the minimum when the window has been made smaller, one dimension at a time: too
    // small a width grows while a sufficient height stays. The resize event this causes meets both
    // limits, so the correction does not repeat.
    if (size.width() < least.width() || size.height() < least.height())
        resize(size.expandedTo(least));
}

// ---- views --------------------------------------------------------------------------------------------

void MessageEditDialog::showView(const QString& command) {
    Logger::log(MY_NAME, "actionPerformed",
                "MyAbstractAction: actionPerformed - e.getActionCommand()='" + command + "'");
    // Rebuilding the same view would discard its state, such as hex edits that have not been
    // carried over yet.
    if (command == previousTab) {
        Logger::log(MY_NAME, "actionPerformed", "user clicked the same button.  previousTab=" + previousTab);
        return;
    }
    if (!firstDock || !initialMP)
        return;
    // Must run before buildView(), which reads the text panel's bytes; in the other order the new
    // view would show the payload without the hex edits.
    carryHexEdit();
    // Drops the previous view's entries first, because buildView() may fill the submenu again.
    // Clearing it afterwards would remove the formats just listed for a table view.
    applyFormat->clear();
    applyFormat->setObjectName(QStringLiteral("menu.applyformat"));
    applyFormat->setEnabled(false);
    QWidget* view = buildView(command);
    const MessageEditViewBar::View& info = MessageEditViewBar::viewOf(command);
    swapDockComponent(firstDock, view, labels->getString(info.key), info.icon);
    const int code = MessageEditCommandState::codeOfView(command);
    // Table views set their first-row items while they are built. Codes 400, 500 and 600 do not
    // touch those items here, so the settings survive; the text view's code resets them.
    handleButtonsAndMenuItems(code);
    // Assigned last, since carryHexEdit() needs the name of the view being left while the change
    // is under way.
    previousTab = command;
}

// Bytes overtyped in the hex view go with the user into every other view, and are what Publish sends.
void MessageEditDialog::carryHexEdit() {
    if (previousTab != u"HEXEDIT" || !hep)
        return;
    const QByteArray edited = hep->getByteData();
    // Bytes that were only looked at are not written back, so opening and leaving the hex view
    // without an edit leaves the text panel untouched.
    if (edited != initialMP->getMessageData())
        initialMP->replaceMessageData(edited);
}

QWidget* MessageEditDialog::buildView(const QString& command) {
    // Every view except text gets a new panel built from the current bytes; the old one is
    // discarded by swapDockComponent(). The text panel itself is returned for "String" and for any
    // unrecognised command.
    const QByteArray bytes = initialMP->getMessageData();
    if (command == u"XMLViewer") {
        xv = new XmlViewerPanel(this, this);
        xv->readXml(PayloadText::toText(bytes));
        return xv;
    }
    if (command == u"JSONViewer")
        return buildJsonView(bytes);
    if (command == u"FixedWidthViewer" || command == u"CSVViewer" || command == u"FIXViewer")
        return buildTableView(command, bytes);
    if (command == u"HEXEDIT") {
        hep = new HexEditorPanel(this, this);
        // The original bytes, not re-encoded text; the panel edits a copy of them.
        hep->setByteData(bytes, false);
        return hep;
    }
    return ptp;
}

QWidget* MessageEditDialog::buildJsonView(const QByteArray& bytes) {
    jvp = new JSONViewerPanel([this] { notifyDirty(); }, labels);
    jvp->setWrapText(wrapTextItem->isChecked());
    // The reformatted text is for display and is not what getByteData() returns, so typing here
    // would have no effect on the published payload.
    jvp->getMyJPanelForJTA()->getMyJTA()->setReadOnly(true);
    QString error;
    // An empty result means that the text could not be reformatted as JSON. The reason is then
    // logged and shown, and the view falls back to the bytes as they are.
    const std::optional<QString> formatted = JsonIndentWriter::reformat(PayloadText::toText(bytes), &error);
    if (formatted) {
        jvp->setMessageData(formatted->toUtf8());
    } else {
        Logger::log(MY_NAME, "buildJsonView", "Error: " + error);
        showError(error);
        jvp->setMessageData(bytes);
    }
    return jvp;
}

QWidget* MessageEditDialog::buildTableView(const QString& command, const QByteArray& bytes) {
    // Fills the submenu and returns the entry whose targets match the message's topic, or null.
    // The panel is then created and stored in its member before a format is applied, because
    // applyFormatTo() and applyNoFormat() find the panel through that member.
    FormatMenuItem* chosen = handleFormatMenuItems(command);
    if (command == u"FixedWidthViewer") {
        fwvp = new FixedWidthViewerPanel(bytes, this, this);
        if (chosen) {
            applyFormatTo(*chosen);
        } else {
            // Without a matching format the panel parses with neither a format nor columns and
            // keeps the first row.
            fwvp->parse(false, std::nullopt, {});
            removeFirstRow->setEnabled(true);
            removeFirstRow->setChecked(false);
        }
        return fwvp;
    }
    const bool csv = command == u"CSVViewer";
    // The FIX panel is a kind of CSV panel, so one pointer serves both. The downcast below is
    // valid because it is reached only when the FIX branch created the object.
    CSVViewerPanel* panel = csv ? new CSVViewerPanel(PayloadText::toText(bytes), this, this)
                                : new FIXViewerPanel(PayloadText::toText(bytes), this, this);
    if (csv)
        cvp = panel;
    else
        fvp = static_cast<FIXViewerPanel*>(panel);
    if (chosen)
        applyFormatTo(*chosen);
    else
        applyNoFormat(csv ? QStringLiteral("CSV") : QStringLiteral("FIX"));
    return panel;
}

void MessageEditDialog::swapDockComponent(MultipleDock* dock, QWidget* component, const QString& title,
                                          const QString& iconName) {
    // Taking the old component out first leaves this method to decide its fate: the text panel is
    // kept as a child of the dialog, any other view is deleted.
    QWidget* old = dock->takeComponent();
    if (old && old != component) {
        if (old == ptp) {
            // The text view lives as long as the dialog; it only leaves the dock.
            old->setParent(this);
            old->hide();
        } else {
            old->hide();
            // Deletion waits for the event loop, so a handler of the old view that is still
            // running can finish first.
            old->deleteLater();
        }
    }
    dock->add(component);
    // Needed for the text panel, which was hidden explicitly when it left the dock; adding it to a
    // parent again does not undo that.
    component->show();
    dock->setTitleText(title);
    dock->setTitleIcon(Anchor::getIcon("images/16/" + iconName));
    dock->toFront();
}

// ---- user formats -------------------------------------------------------------------------------------

FormatMenuItem* MessageEditDialog::handleFormatMenuItems(const QString& command) {
    // Becomes the action command of the None entry, from which chooseFormat() later learns which
    // kind of table to parse without a format.
    QString kind;
    QList<FormatMenuItem*> entries;
    if (command == u"FixedWidthViewer") {
        kind = QStringLiteral("FixedWidth");
        if (ufDB)
            for (const FixedWidthFormatObject& f : ufDB->getFixedWidthFormats())
                entries.append(new FormatMenuItem(f, formatListener_.get(), true, applyFormat));
    } else if (command == u"CSVViewer" || command == u"FIXViewer") {
        const bool csv = command == u"CSVViewer";
        kind = csv ? QStringLiteral("CSV") : QStringLiteral("FIX");
        if (ufDB)
            for (const CSVFIXFormatObject& f : csv ? ufDB->getCSVFormats() : ufDB->getFIXFormats())
                entries.append(new FormatMenuItem(f, formatListener_.get(), true, csv, applyFormat));
    }
    const QString topic = messageTopic();
    FormatMenuItem* preselected = nullptr;
    for (FormatMenuItem* entry : entries) {
        entry->setCheckable(true);
        applyFormat->addAction(entry);
        const QString targets = entry->getFixedWidthFormatObject()
                                    ? entry->getFixedWidthFormatObject()->getTargetObjects()
                                    : entry->getCSVFIXFormatObject()->getTargetObjects();
        // The first match wins: if the first format has blank targets and the second and third
        // both match the topic, the second alone is checked and returned. A format with blank
        // targets is never preselected but can still be picked by hand.
        if (!preselected && !targets.trimmed().isEmpty() && FilterIt::filterStringAgainstPattern(topic, targets)) {
            entry->setChecked(true);
            preselected = entry;
        }
    }
    auto* none = new MyJCheckBoxMenuItem(labels->getString("radio.none"), formatListener_.get(), kind, 0, 0, false,
                                         true, applyFormat);
    applyFormat->addAction(none);
    // With no stored formats None is the sole entry, so it is checked and both it and the submenu
    // are disabled. Otherwise None is checked exactly when no format was preselected, which leaves
    // one entry checked in either case.
    if (entries.isEmpty()) {
        none->setChecked(true);
        none->setEnabled(false);
        applyFormat->setObjectName(QStringLiteral("menu.applyformat"));
        applyFormat->setEnabled(false);
    } else {
        applyFormat->setEnabled(true);
        none->setChecked(!preselected);
    }
    return preselected;
}

void MessageEditDialog::chooseFormat(QAction* chosen) {
    const QList<QAction*> entries = applyFormat->actions();
    Logger::log(MY_NAME, "chooseFormat", "applyFormat.getMenuComponentCount()=" + QString::number(entries.size()));
    // Makes the entries behave like radio buttons. With the second of three chosen, the first and
    // third are unchecked and the second is applied. The chosen one is checked explicitly because
    // clicking an entry that is already checked would have toggled it off.
    for (int i = 0; i < entries.size(); ++i) {
        Logger::log(MY_NAME, "chooseFormat", "i=" + QString::number(i));
        QAction* entry = entries[i];
        auto* format = qobject_cast<FormatMenuItem*>(entry);
        if (entry != chosen) {
            entry->setChecked(false);
        } else if (format) {
            entry->setChecked(true);
            applyFormatTo(*format);
        } else {
            Logger::log(MY_NAME, "chooseFormat", "not FormatMenuItem : getActionCommand=" + ActionCommand::get(entry));
            entry->setChecked(true);
            // None is not a FormatMenuItem; its command holds the kind, "FixedWidth", "CSV" or
            // "FIX", set when the submenu was filled.
            applyNoFormat(ActionCommand::get(entry));
        }
    }
}

void MessageEditDialog::applyFormatTo(const FormatMenuItem& item) {
    if (const FixedWidthFormatObject* f = item.getFixedWidthFormatObject()) {
        // A format can be applied only while its panel exists; the same test guards the CSV and
        // FIX panels below.
        if (!fwvp)
            return;
        fwvp->parse(f->isRemoveFirstRow(), *f,
                    ufDB ? ufDB->getFixedWidthColumns(f->getId()) : QList<FixedWidthColumnObject>());
        handleButtonsAndMenuItems(MessageEditCommandState::FIXED_WIDTH);
        // A stored format brings its own column definitions, so the column-names item is switched
        // off and the remove item takes its check mark from the format.
        setTableChecks(false, false, true, f->isRemoveFirstRow());
        return;
    }
    const CSVFIXFormatObject* f = item.getCSVFIXFormatObject();
    const bool csv = item.isCSVFormatObject();
    CSVViewerPanel* panel = csv ? cvp.data() : fvp.data();
    if (!f || !panel)
        return;
    // The columns are stored separately from the format and fetched by its id, from the table of
    // the matching kind. Without a database the list is empty.
    const QList<CSVFIXColumnObject> columns = !ufDB ? QList<CSVFIXColumnObject>()
                                              : csv ? ufDB->getCSVColumns(f->getId())
                                                    : ufDB->getFIXColumns(f->getId());
    panel->parse(f->isRemoveFirstRow(), *f, columns);
    handleButtonsAndMenuItems(csv ? MessageEditCommandState::CSV : MessageEditCommandState::FIX);
    setTableChecks(false, false, true, f->isRemoveFirstRow());
}

void MessageEditDialog::applyNoFormat(const QString& kind) {
    // Preferences are read on each call, so a changed delimiter or first-row choice takes effect
    // the next time a view is parsed without a format.
    const FormatPreferences fP(UserPreferences::MAIN_CLASS);
    if (kind == u"FixedWidth") {
        if (fwvp)
            fwvp->parse(false, std::nullopt, {});
        return;
    }
    const bool csv = kind == u"CSV";
    CSVViewerPanel* panel = csv ? cvp.data() : fvp.data();
    if (!panel)
        return;
    const bool firstRow = csv ? fP.isUseFirstRowCSVInMsgEdit() : fP.isUseFirstRowFIXInMsgEdit();
    // The reverse of the settings for a stored format: the column-names item is available and the
    // remove item is off. The fixed-width branch returns earlier and leaves both items alone.
    setTableChecks(true, firstRow, false, false);
    if (csv)
        panel->parse(firstRow, fP.getCSVFieldDelimiter(), fP.getCSVRecordSeparator());
    else
        panel->parse(firstRow, fP.getFIXFieldDelimiter(), fP.getFIXRecordSeparator());
}

// ---- Format -------------------------------------------------------------------------------------------

void MessageEditDialog::handleFormat() {
    if (!ptp || !initialMP)
        return;
    // The target is the text panel even though the XML or JSON view is on display, because its
    // content is the payload that gets published. Formatting therefore changes the message and not
    // just its display.
    MyJTextArea* area = ptp->getMyJPanelForJTA()->getMyJTA();
    const QString text = PayloadText::toText(initialMP->getMessageData());
    try {
        // Layout is produced for the XML and JSON views alone; from any other view the text stays
        // as it is. Text that already equals the formatted result is not set again.
        if (previousTab == u"XMLViewer") {
            // The declaration names the encoding the text view writes the text in.
            const QString pretty = XmlDeclaration::agreeing(
                XmlPrettyPrinter().prettyPrint(text), initialMP->isSourceUtf8(), XmlDeclaration::encodingOf(text));
            if (pretty != text) {
                area->setText(pretty);
                area->setCaretPosition(0);
            }
        } else if (previousTab == u"JSONViewer") {
            QString error;
            const std::optional<QString> formatted = JsonIndentWriter::reformat(text, &error);
            // Text that cannot be reformatted is reported and left unchanged, so a failed Format
            // loses nothing.
            if (!formatted) {
                Logger::log(MY_NAME, "handleFormat", "Error: " + error);
                showError(error);
            } else if (*formatted != text) {
                area->setText(*formatted);
                area->setCaretPosition(0);
            }
        }
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    QPointer<MyJTextArea> guard(area);
    // The zero delay lets actionPerformed() finish first: the text panel is still out of the dock
    // and hidden at this point, and a hidden widget cannot take the focus. The guard covers a text
    // area destroyed in the meantime.
    QTimer::singleShot(0, this, [guard] {
        if (guard) {
            guard->viewport()->update();
            guard->setFocus();
        }
    });
}
