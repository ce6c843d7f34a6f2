/*
 * Composes a new message in two docks, one for the payload text and one for the header, and
 * reports to the listener when the user is done. Menu items and toolbar buttons send commands to
 * actionPerformed, which passes the text commands to the plain text panel and handles the others
 * itself. Publishing goes through publish, which checks the header and may first ask about an
 * empty retained message, and then through complete, which ends the dialog and notifies the
 * listener. The focused dock decides which commands are enabled.
 */
#include "dialogs/msgedit/InsertMessageDialog.h"

#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "images/Anchor.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/ContentScrollArea.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dialogs/ShowMessageDialog.h"
#include "utils/gui/dockingframes/MultipleDock.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/handlers/WindowFit.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"
#include "utils/handlers/AccessOther.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/CmdsConstants.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

// A null profile is replaced by a default one and a null bundle by the main one, so the code below
// can use bpo and labels without testing them.
InsertMessageDialog::InsertMessageDialog(std::shared_ptr<BrokerProfileObject> profile, LanguageBundle::Ptr bundle,
                                         QWidget* owner, const QString& title)
    : MasterEdit_JD(owner, title, false), bpo(profile ? std::move(profile) : std::make_shared<BrokerProfileObject>()),
      labels(bundle ? std::move(bundle) : LanguageBundle::load(LanguageBundle::MAIN)) {
    Logger::log(MY_NAME, "InsertMessageDialog", "in");
    // complete still reads members after dialogCleanUp, so the deletion asked for here must not
    // take place before that call has returned.
    setDeleteOnCleanUp();
    setWindowTitle(labels->getString("menu.insertmsg"));
    // Dragged smaller, the window stays at least this large in each dimension.
    setMinimumSize(WindowFit::bounded(QSize(MIN_WIDTH, MIN_HEIGHT), this));
    resize(minimumSize());
    // The menu bar has to come before the text panel, which takes its first wrap setting from
    // wrapTextItem.
    buildMenuBar();
    buildToolBar();
    // The panels exist from the start so the getters answer before the docks are placed.
    ptp = new PlainTextPanel([this] { notifyDirty(); }, labels, this);
    ptp->setDefaultValues();
    ptp->setWrapText(wrapTextItem->isChecked());
    ptp->setLayoutDirection(QLocale().textDirection());
    // A click on the data tab puts the caret back into the text.
    ptp->setFocusProxy(ptp->getMyJPanelForJTA()->getMyJTA());
    // A child widget without a layout would otherwise appear on top of the window's contents once
    // the dialog is shown. The method that places the dock shows it again.
    ptp->hide();
    mpp = new MessageHeaderPanel(false, bpo->timeZone, labels, this);
    // Gives the panel a fresh header in the profile's time zone, so getMP has an answer even if
    // setMPData is never called.
    mpp->setMHData(MessageHeaderAndPropertyOnly(bpo->timeZone));
    mpp->hide();
    centreOnOwner(owner);
    setLayoutDirection(QLocale().textDirection());
}

InsertMessageDialog::~InsertMessageDialog() = default;

void InsertMessageDialog::buildMenuBar() {
    // Makes an item whose command comes back to this dialog, and appends it, so the order of the
    // calls is the order in the menu. A key of 0 stands for an item without a shortcut.
    const auto item = [this](QMenu* menu, const QString& text, const QString& icon, const char* command, int key,
                             bool enabled) {
        QAction* action =
            MyMenuItem::createMenuItemWithIcon(text, icon, this, QString::fromLatin1(command), 0, key, enabled, this);
        // Allows a lookup by command. The toolbar button for the same command gets the same name,
        // so a search has to state the type as well.
        action->setObjectName(QString::fromLatin1(command));
        menu->addAction(action);
        return action;
    };
    const auto text = [this](const char* key) { return labels->getString(QString::fromLatin1(key)); };
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(text("menu.file"));
    loadFileItem =
        item(file, text("menu.loadfromfile") + "...", "images/16/loadfromdisk.png", CmdsConstants::LoadFile, 0, true);
    file->addSeparator();
    saveQItem = item(file, text("menu.publishtotopic"), "images/16/savetotopic.png", CmdsConstants::SaveQ, 0, true);
    file->addSeparator();
    item(file, text("menu.close"), "images/16/exit.gif", CmdsConstants::CloseCmd, 0, true);

    QMenu* edit = bar->addMenu(text("menu.edit"));
    undoItem = item(edit, text("menu.undo"), "images/16/undo.gif", CmdsConstants::Undo, Qt::Key_Z, false);
    redoItem = item(edit, text("menu.redo"), "images/16/redo.gif", CmdsConstants::Redo, Qt::Key_Y, false);
    edit->addSeparator();
    copyMsgItem = item(edit, text("menu.copy"), "images/16/copy.png", CmdsConstants::Copy, Qt::Key_C, true);
    pasteMsgItem = item(edit, text("menu.paste"), "images/16/paste.png", CmdsConstants::Paste, Qt::Key_V, true);
    edit->addSeparator();
    findItem = item(edit, text("menu.find") + "...", "images/16/find.gif", CmdsConstants::Find, Qt::Key_F, true);
    replaceItem = item(edit, text("menu.replace") + "...", QString(), CmdsConstants::Replace, Qt::Key_H, true);

    QMenu* view = bar->addMenu(text("menu.view"));
    wrapTextItem =
        MyMenuItem::createJCheckBoxMenuItem(text("menu.wraptext"), this, CmdsConstants::Wrap, 0, 0, true, this);
    // Set before the text panel is created, so that the tick and the panel's wrapping agree from
    // the start.
    wrapTextItem->setChecked(true);
    view->addAction(wrapTextItem);
    selectAllItem =
        item(view, text("menu.selectall"), "images/16/select_all.gif", CmdsConstants::SelectAll, Qt::Key_A, true);
    unSelectAllItem =
        item(view, text("menu.unselectall"), "images/16/unselect_all.gif", CmdsConstants::UnselectAll, Qt::Key_U, true);

    QMenu* help = bar->addMenu(text("menu.help"));
    helpItem = item(help, text("menu.help") + "...", "images/16/help-16.png", CmdsConstants::Help, 0, true);
    // F1 works alone, without a modifier, so it is set on the action and not passed as a key to
    // the helper.
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    bar->setLayoutDirection(QLocale().textDirection());
}

void InsertMessageDialog::buildToolBar() {
    // The dialog is the button's parent and listener, and the button's place in the toolbar
    // follows from the order of the calls.
    const auto button = [this](const char* key, const char* icon, const char* command) {
        auto* b = new MyCButton(labels->getString(QString::fromLatin1(key)), Anchor::getIcon(QString::fromLatin1(icon)),
                                QString::fromLatin1(command), true, this);
        b->setObjectName(QString::fromLatin1(command));
        addToolbarButton(b);
        return b;
    };
    loadFileCButton = button("menu.loadfromfile", "images/24/loadfromdisk.png", CmdsConstants::LoadFile);
    addToolbarSeparator();
    saveQCButton = button("menu.publishtotopic", "images/24/savetotopic.png", CmdsConstants::SaveQ);
    addToolbarSeparator();
    copyMsgCButton = button("menu.copymsg", "images/24/copy.png", CmdsConstants::Copy);
    pasteMsgCButton = button("menu.pastemsg", "images/24/paste.png", CmdsConstants::Paste);
    addToolbarSeparator();
    findTextCButton = button("menu.find", "images/24/find.png", CmdsConstants::Find);
    addToolbarSeparator();
    helpTextCButton = button("menu.help", "images/24/help-24.png", CmdsConstants::Help);
}

void InsertMessageDialog::addDocksToCWArea() {
    // A second call would wrap the same panels in new docks, so it does nothing once the first
    // dock exists.
    if (firstDock)
        return;
    createAndAddRawDataDock();
    createAndAddMPDock();
    // Sets the enabled state for the data tab at once, without waiting for a focus signal from the
    // dock.
    handleButtonsAndMenuItems(DATA_TAB);
    firstDock->toFront();
    setLayoutDirection(QLocale().textDirection());
}

void InsertMessageDialog::createAndAddRawDataDock() {
    ptp->show();
    firstDock = createAndAddDock(labels->getString("popup.messagedata"), "text.png", ptp, DATA_TAB);
}

void InsertMessageDialog::createAndAddMPDock() {
    // The three rows keep their natural size at the top instead of spreading over the whole tab.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    // Adding the panel to the layout makes holder its parent in place of the dialog.
    layout->addWidget(mpp, 0, Qt::AlignTop | Qt::AlignLeading);
    layout->addStretch(1);
    // An explicit hide survives the change of parent, so the panel has to be shown again.
    mpp->show();
    mpDock = createAndAddDock(labels->getString("dialog.messageheader"), "properties.gif",
                              new ContentScrollArea(holder), HEADER_TAB);
}

// Adds focus tracking to the dock made by the base class. The qualified call is needed because
// this overload hides the inherited name.
MultipleDock* InsertMessageDialog::createAndAddDock(const QString& title, const QString& iconName, QWidget* component,
                                                    int tab) {
    MultipleDock* dock = MasterEdit_JD::createAndAddDock(title, iconName, component);
    // Each lambda takes its own copy of this small object, so it may go out of scope here. Passing
    // the dialog as context ends the connections when the dialog is destroyed.
    const MyFocusListener listener(this, tab);
    connect(dock, &Dockable::focusGained, this, [listener](Dockable*) { listener.focusGained(); });
    connect(dock, &Dockable::focusLost, this, [listener](Dockable*) { listener.focusLost(); });
    return dock;
}

void InsertMessageDialog::MyFocusListener::focusGained() const {
    Logger::log(MY_NAME, "focusGained",
                "InsertMessageDialog MyCFocusListener: focusGained tab=" + QString::number(tab_));
    dialog_->handleButtonsAndMenuItems(tab_);
}

// Only logs: when focus leaves both docks, for the menu bar for instance, the commands keep the
// state of the last tab.
void InsertMessageDialog::MyFocusListener::focusLost() const {
    Logger::log(MY_NAME, "focusLost", "InsertMessageDialog MyCFocusListener: focusLost");
}

// Switches the commands in two groups. The data tab enables both and the header tab disables both,
// while publish, close and help are left alone because they apply to the whole message.
void InsertMessageDialog::handleButtonsAndMenuItems(int tab) {
    Logger::log(MY_NAME, "handleButtonsAndMenuItems", "handleButtonsAndMenuItems tab=" + QString::number(tab));
    const bool data = tab == 0 || tab == DATA_TAB;
    // An unknown tab number returns before any change, so the present state stays.
    if (!data && tab != HEADER_TAB && tab != 200 && tab != 700)
        return;
    loadFileCButton->setEnabled(data);
    pasteMsgCButton->setEnabled(data);
    for (QAction* a : {loadFileItem, pasteMsgItem, undoItem, redoItem, wrapTextItem, selectAllItem, unSelectAllItem})
        a->setEnabled(data);
    // A tab that was let through but is neither data nor header stops here: loading, pasting and
    // the text items are now off, but copy and find stay as they were.
    if (!data && tab != HEADER_TAB)
        return;
    copyMsgCButton->setEnabled(data);
    findTextCButton->setEnabled(data);
    copyMsgItem->setEnabled(data);
    findItem->setEnabled(data);
}

void InsertMessageDialog::setMPData(const MessageHeaderAndPropertyOnly& header) {
    mpp->setMHData(header);
}

MessageHeaderAndPropertyOnly InsertMessageDialog::getMP() const {
    return mpp->getMHData();
}

QByteArray InsertMessageDialog::getByteData() const {
    return ptp->getMessageData();
}

// Looks one level deep, at the items directly in each menu of the bar, and returns the first match
// or null. Separators are skipped, as they carry no command.
QAction* InsertMessageDialog::menuItem(const QString& command) const {
    for (QAction* menu : menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (!a->isSeparator() && ActionCommand::get(a) == command)
                    return a;
    return nullptr;
}

void InsertMessageDialog::actionPerformed(const ActionEvent& event) {
    try {
        QString command = event.getActionCommand();
        // For a toolbar button, its own command replaces the one in the event.
        if (auto* button = qobject_cast<MyCButton*>(event.getSource()))
            command = button->getActionCommand();
        Logger::log(MY_NAME, "actionPerformed", "InsertMessageDialog: actionCmd=" + command);
        // Built once, on the first call. These commands act on the text and are answered by the
        // plain text panel.
        static const QStringList textCommands{
            CmdsConstants::Copy,     CmdsConstants::Wrap, CmdsConstants::Find,      CmdsConstants::Replace,
            CmdsConstants::Undo,     CmdsConstants::Redo, CmdsConstants::SelectAll, CmdsConstants::UnselectAll,
            CmdsConstants::LoadFile, CmdsConstants::Paste};
        if (textCommands.contains(command)) {
            // A new event is made because the command may have been taken from the button and
            // differ from the one in the original event.
            ptp->actionPerformed(ActionEvent(event.getSource(), event.getID(), command));
        } else if (command == QLatin1String(CmdsConstants::Cancel) ||
                   command == QLatin1String(CmdsConstants::CloseCmd)) {
            dialogCleanUp();
        } else if (command == QLatin1String(CmdsConstants::SaveQ)) {
            publish();
        } else if (command == QLatin1String(CmdsConstants::Ok)) {
            handleOkButton();
        } else if (command == QLatin1String(CmdsConstants::EnableSaveQ)) {
            // publishing is never disabled here
        } else if (command == ShowConfirmDialog::COMMAND && confirm_) {
            // The answer to the question asked in publish arrives here as an ordinary command.
            // Without a confirm dialog there is no response to read, so the command falls through
            // to the branches below.
            answerEmptyRetained(confirm_->getResponse());
        } else if (command == QLatin1String(CmdsConstants::Help)) {
            AccessOther::openFile(SystemProperties::getProperty(UtilsConstants::BRANTWICK_USER_GUIDE));
        } else {
            // The source may be null, so its class name is read only when there is one.
            const QObject* source = event.getSource();
            Logger::log(MY_NAME, "actionPerformed",
                        QString("source=") + (source ? source->metaObject()->className() : "null") +
                            " : actionCmd=" + command);
        }
    } catch (const std::exception& e) {
        // Qt does not support exceptions leaving an event handler, so a failed command ends in the
        // log and an error box, and the dialog stays usable.
        Logger::log(MY_NAME, "actionPerformed", QString("Error: ") + e.what());
        showError(QString::fromUtf8(e.what()));
    }
}

void InsertMessageDialog::publish() {
    // A header that fails its check stops here with the dialog still open, so the user can correct
    // it.
    if (!mpp->validInput())
        return;
    // An empty retained message clears what the broker keeps for the topic: only on purpose.
    if (getByteData().isEmpty() && getMP().isRetained()) {
        // Kept as a member because the response is read later, in actionPerformed. An empty
        // payload with the retained flag asks first; an empty payload without it, or a retained
        // "x", goes straight to complete.
        confirm_ = std::make_unique<ShowConfirmDialog>(this, labels->getString("popup.emptyretainedmessage"),
                                                       labels->getString("popup.warning"),
                                                       OptionPaneDialog::YES_NO_OPTION, this);
        return;
    }
    complete(COMMAND);
}

// With an answer other than yes nothing is sent, and the dialog stays open with its text and
// header.
void InsertMessageDialog::answerEmptyRetained(int response) {
    if (response == OptionPaneDialog::YES_OPTION)
        complete(COMMAND);
}

// Ends the dialog with OK_COMMAND in place of COMMAND, so the listener is told which way was
// taken.
bool InsertMessageDialog::handleOkButton() {
    complete(OK_COMMAND);
    return true;
}

void InsertMessageDialog::complete(const char* command) {
    // A dialog that has already ended reports nothing more, so a late answer or a repeated command
    // does not reach the listener.
    if (hasEnded())
        return;
    dialogCleanUp();
    // The listener gets this dialog as the source and can read the payload and header through
    // getByteData and getMP during the call. Without a listener the dialog simply ends.
    if (al)
        al->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, QString::fromLatin1(command)));
}

void InsertMessageDialog::showError(const QString& text) {
    ShowMessageDialog(this, text, labels->getString("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr);
}
