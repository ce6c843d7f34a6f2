/*
 * Runs a form that publishes messages to one chosen topic from several workers, taking the data
 * from the screen, a text file or a backup file. Start builds a PublishServerJob from the fields;
 * a file source passes through PublishServerSourceReader first, and both routes meet in startRun,
 * which brings up the workers one at a time. Workers report to the Run of their own start, and
 * only the Run held in current_ is passed on to the frame. Once the expected number of workers has
 * ended, the frame shows the exact total and reports any shortfall.
 */
#include "tools/servers/PublishServerFrame.h"

#include "db/BrokerInfoDB.h"
#include "dialogs/BackupDialog.h"
#include "dialogs/OpenTopicDialog.h"
#include "mqtt/PublishServerTally.h"
#include "mqtt/PublishServerView.h"
#include "preferences/GuiPreferences.h"
#include "preferences/UserPreferences.h"
#include "tools/PS.h"
#include "utils/gui/components/ActionCommand.h"
#include "utils/gui/components/MyMenuItem.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/handlers/Logger.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each string is at once a command name, a menu text and the text inserted at the cursor, so
// addCommands and addPopup both walk this list and a change here reaches all three uses.
const QStringList& tokens() {
    static const QStringList all{"${BrokerName}",  "${Date}",   "${DateTime}",    "${FileName}", "${Hostname}",
                                 "${LoopCounter}", "${Thread}", "${TopicString}", "${Time}",     "${UserId}"};
    return all;
}

const QStringList& formButtonKeys() {
    static const QStringList keys{"button.select", "button.browse", "button.start", "button.stop", "button.close"};
    return keys;
}

// Enter on a field or button runs its command, as a click would.
class EnterRunsCommand : public QObject {
public:
    EnterRunsCommand(QObject* parent, ActionListener* listener, QString command)
        : QObject(parent), listener_(listener), command_(std::move(command)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* widget = qobject_cast<QWidget*>(watched);
            // A disabled widget leaves the key to normal handling, so Enter cannot start a command
            // whose button is greyed out.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && widget && widget->isEnabled()) {
                listener_->actionPerformed(ActionEvent(watched, command_));
                // Returning true swallows the key; otherwise the widget would handle the same
                // press as well.
                return true;
            }
        }
        return false;
    }

private:
    ActionListener* listener_;
    QString command_;
};

void onEnter(QWidget* widget, ActionListener* listener, const QString& command) {
    // The widget is the filter's parent, so the filter is deleted together with it and needs no
    // other owner.
    widget->installEventFilter(new EnterRunsCommand(widget, listener, command));
}

} // namespace

// One run's receiver: its workers report here, and it forwards only while its figures are the ones shown.
class PublishServerFrame::Run : public QObject, public PublishServerView {
public:
    // A child of the frame: reports of a run whose window has gone find nothing.
    Run(PublishServerFrame* frame, int threads)
        : QObject(frame), frame_(frame), tally(std::make_shared<PublishServerTally>()), expected(threads) {}

    void updateMsgCount() override {
        // The tally is refreshed even for a superseded run; only the call to the frame depends on
        // being current.
        tally->refreshShown();
        if (frame_->current_ == this)
            frame_->updateMsgCount();
    }
    void doneMsgWork(int) override {
        // Counted before the test, so the report of the last expected worker is the one that
        // finishes the run. With three expected, the third call reaches the frame.
        ++ended;
        if (ended >= expected && frame_->current_ == this)
            frame_->doneMsgWork();
    }
    QObject* publishServerObject() override { return this; }

    PublishServerFrame* frame_;
    // Shared, because the job handed to the workers holds the same tally and may outlive this
    // object.
    std::shared_ptr<PublishServerTally> tally;
    // Workers that will have run: the threads asked for, or those started before a Stop.
    int expected;
    int ended = 0;
    // Set by handleStop. reportRun then measures the run against the messages handled so far, not
    // against the number planned.
    bool stopped = false;
};

class PublishServerFrame::OpenQueue : public ActionListener {
public:
    explicit OpenQueue(PublishServerFrame& frame) : frame_(frame) {}
    void actionPerformed(const ActionEvent&) override {
        OpenTopicDialog* dialog = frame_.otfsd;
        if (!dialog)
            return;
        // Without a profile from the dialog, the earlier topic stays in place.
        if (const auto profile = dialog->getBPP())
            frame_.topicSelected(*profile, dialog->getOpenTopicAttributes());
        // Clearing the pointer lets the next Select build a new dialog. The old one is deleted
        // through the cleanedUp connection made in handleSelectButton.
        frame_.otfsd = nullptr;
    }

private:
    PublishServerFrame& frame_;
};

// A file chooser's approved choice goes to the frame's handler of its Browse button.
class PublishServerFrame::FileChosen : public ActionListener {
public:
    using Handler = void (PublishServerFrame::*)(const QString& path, const QString& directory);
    FileChosen(PublishServerFrame& frame, Handler chosen) : frame_(frame), chosen_(chosen) {}
    void actionPerformed(const ActionEvent&) override {
        if (ShowFileChooserDialog* chooser = frame_.sfcd) {
            (frame_.*chosen_)(chooser->getSelectedFile(), chooser->getCurrentDirectory());
            chooser->dialogCleanUp();
        }
        frame_.sfcd = nullptr;
    }

private:
    PublishServerFrame& frame_;
    Handler chosen_;
};

PublishServerFrame::PublishServerFrame(int instance, const BrokerProfileObject& profile,
                                       const OpenTopicAttributes& topic)
    : MQTTToolFrame(instance, PS::CLASS_NAME, Family::Form), bpo(profile), ota(topic),
      openQueue_(std::make_unique<OpenQueue>(*this)),
      browseTextFC_(std::make_unique<FileChosen>(*this, &PublishServerFrame::textFileChosen)),
      browseBackUpFileFC_(std::make_unique<FileChosen>(*this, &PublishServerFrame::backupFileChosen)) {
    try {
        biDB = std::make_unique<BrokerInfoDB>();
        biDB->openDB();
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("PublishServerFrame: ") + QString::fromUtf8(e.what()));
        // A broker store that cannot be opened does not keep the window from opening. The null
        // pointer is the mark of it, and handleSelectButton reports it when a topic is wanted.
        biDB.reset();
    }
    setTitle(text("menu.publishserver") + QStringLiteral(" [P") + QString::number(instance) + ']');
    // The order matters: addPopup looks up the commands registered here and attaches its menu to
    // screenData, which createForm makes. The command handlers may name screenData this early
    // because they touch it only when run.
    addCommands();
    buildMenuBar();
    closeMenuItem()->setEnabled(true);
    setCentralWidget(createForm());
    addPopup();
    activityMonitor.setInterval(ACTIVITY_MS);
    connect(&activityMonitor, &QTimer::timeout, this, &PublishServerFrame::tick);
    starter_.setInterval(START_STAGGER_MS);
    connect(&starter_, &QTimer::timeout, this, &PublishServerFrame::startNextWorker);
    // Single shot, so the timer is already inactive when its timeout arrives and updateMsgCount
    // can show the total and start it again.
    totalRefresh_.setSingleShot(true);
    connect(&totalRefresh_, &QTimer::timeout, this, [this] {
        if (totalDirty_)
            updateMsgCount();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The Close button is disabled while a run is on, so testing it makes Escape do nothing then.
    connect(escape, &QShortcut::activated, this, [this] {
        if (closeButton->isEnabled())
            actionPerformed(ActionEvent(closeButton, QLatin1String(CloseCmd)));
    });
    // A topic passed in by the caller goes the same way as one picked in the dialog. This needs
    // the form's widgets, so it follows createForm.
    if (!bpo.brkrProfileName.isEmpty())
        topicSelected(bpo, ota);
    finishConstruction(QSize(), QSize(), QStringLiteral("images/publish_server.png"));
}

PublishServerFrame::~PublishServerFrame() {
    // Called here because a virtual call made from the base class destructor would no longer reach
    // this class's stopWorker.
    stopWorker();
}

QLineEdit* PublishServerFrame::numberField(const QString& initial, bool editable) {
    auto* field = new QLineEdit(initial);
    field->setReadOnly(!editable);
    // Right-aligned; Qt mirrors it to the left in a right-to-left locale.
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFixedWidth(field->fontMetrics().averageCharWidth() * 8 + 16);
    return field;
}

QWidget* PublishServerFrame::createForm() {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(createTopicRow());
    layout->addWidget(createNumbersRow());
    // The only row with a stretch factor, so extra window height goes to the data source group
    // and, through its own row stretch, to the text area.
    layout->addWidget(createSourceGroup(), 1);
    layout->addWidget(createCountersRow());
    layout->addWidget(createButtonRow());
    return panel;
}

QWidget* PublishServerFrame::createTopicRow() {
    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(text("dialog.topicatbroker") + ' '), 0, 0, 1, 2);
    topicString = new QLineEdit;
    topicString->setReadOnly(true);
    topicString->setObjectName(QStringLiteral("dialog.topicatbroker"));
    topicString->setMinimumWidth(topicString->fontMetrics().averageCharWidth() * 34 + 16);
    selectButton = formButton(SelectCmd, formButtonKeys());
    grid->addWidget(topicString, 1, 0);
    grid->addWidget(selectButton, 1, 1);
    grid->setColumnStretch(0, 1);
    onEnter(topicString, this, QLatin1String(SelectCmd));
    onEnter(selectButton, this, QLatin1String(SelectCmd));
    return row;
}

QWidget* PublishServerFrame::createNumbersRow() {
    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    putDelay = numberField(QStringLiteral("0"), true);
    numberOfThreads = numberField(QStringLiteral("1"), true);
    maxNumberToPut = numberField(QStringLiteral("100"), true);
    // Fields carry the bundle key of their label as object name.
    putDelay->setObjectName(QStringLiteral("lbl.delaybetweenputs"));
    numberOfThreads->setObjectName(QStringLiteral("lbl.numberofthreads"));
    maxNumberToPut->setObjectName(QStringLiteral("lbl.maxnumbermessagestopublished"));
    grid->addWidget(new QLabel(text("lbl.delaybetweenputs")), 0, 0);
    grid->addWidget(putDelay, 0, 1);
    grid->addWidget(new QLabel(text("lbl.numberofthreads")), 1, 0);
    grid->addWidget(numberOfThreads, 1, 1);
    grid->addWidget(new QLabel(text("lbl.maxnumbermessagestopublished")), 2, 0);
    grid->addWidget(maxNumberToPut, 2, 1);
    grid->addWidget(new QLabel(text("lbl.blankunlimited")), 2, 2);
    grid->setColumnStretch(3, 1);
    return row;
}

QWidget* PublishServerFrame::createSourceGroup() {
    auto* group = new QGroupBox(text("lbl.datasource"));
    auto* grid = new QGridLayout(group);
    sources_ = new QButtonGroup(group);
    fromTextFile = new QRadioButton(text("radio.loadfromtextfile"));
    fromMQTFile = new QRadioButton(text("radio.loadfrombkupfile"));
    fromScreen = new QRadioButton(text("radio.loadfromscreen"));
    fromTextFile->setObjectName(QStringLiteral("radio.loadfromtextfile"));
    fromMQTFile->setObjectName(QStringLiteral("radio.loadfrombkupfile"));
    fromScreen->setObjectName(QStringLiteral("radio.loadfromscreen"));
    for (QRadioButton* radio : {fromTextFile, fromMQTFile, fromScreen}) {
        sources_->addButton(radio);
        // Switching sources toggles two radio buttons, one off and one on. Reacting only to the
        // one going on updates the inputs once, after the new choice is set.
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                sourceChanged();
        });
    }
    inputTextFileName = new QLineEdit;
    inputMQTFileName = new QLineEdit;
    // The file fields and the text area are labelled by their source's radio button.
    inputTextFileName->setObjectName(QStringLiteral("radio.loadfromtextfile"));
    inputMQTFileName->setObjectName(QStringLiteral("radio.loadfrombkupfile"));
    for (QLineEdit* field : {inputTextFileName, inputMQTFileName}) {
        field->setReadOnly(true);
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 32 + 16);
    }
    browseTextButton = formButton(BrowseTextCmd, formButtonKeys());
    browseMQTButton = formButton(BrowseBackUpCmd, formButtonKeys());
    browseTextButton->setToolTip(text("button.browse"));
    browseMQTButton->setToolTip(text("button.browse"));
    screenData = new QPlainTextEdit;
    screenData->setObjectName(QStringLiteral("radio.loadfromscreen"));
    screenData->setMinimumSize(screenData->fontMetrics().averageCharWidth() * 40 + 24,
                               screenData->fontMetrics().lineSpacing() * 10 + 12);
    grid->addWidget(fromTextFile, 0, 0, 1, 2);
    grid->addWidget(inputTextFileName, 1, 0);
    grid->addWidget(browseTextButton, 1, 1);
    grid->addWidget(fromMQTFile, 2, 0, 1, 2);
    grid->addWidget(inputMQTFileName, 3, 0);
    grid->addWidget(browseMQTButton, 3, 1);
    grid->addWidget(fromScreen, 4, 0, 1, 2);
    grid->addWidget(screenData, 5, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(5, 1);
    // Checked only now because the toggled signal runs sourceChanged, which uses both Browse
    // buttons and the text area; all of them must exist by then.
    fromScreen->setChecked(true);
    sourceChanged();
    return group;
}

QWidget* PublishServerFrame::createCountersRow() {
    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    messagesPerSecond = numberField(QStringLiteral("0"), false);
    totalMessages = numberField(QStringLiteral("0"), false);
    elapsedTime = numberField(QStringLiteral("0"), false);
    totalMessages->setFixedWidth(totalMessages->fontMetrics().averageCharWidth() * 14 + 16);
    int column = 0;
    for (const auto& [key, field] :
         {std::pair{"lbl.messagespersecond", messagesPerSecond}, std::pair{"lbl.totalmessageswritten", totalMessages},
          std::pair{"lbl.elapsedtime", elapsedTime}}) {
        field->setObjectName(QLatin1String(key));
        grid->addWidget(new QLabel(text(key)), 0, column++);
        grid->addWidget(field, 0, column++);
    }
    // Three label and field pairs fill columns 0 to 5, so column is 6 here and the empty space
    // gathers to the right of the last field.
    grid->setColumnStretch(column, 1);
    return row;
}

QWidget* PublishServerFrame::createButtonRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* start = formButton(StartCmd, formButtonKeys());
    QPushButton* stop = formButton(StopCmd, formButtonKeys());
    closeButton = formButton(CloseCmd, formButtonKeys());
    start->setEnabled(false);
    stop->setEnabled(false);
    layout->addStretch(1);
    for (QPushButton* button : {start, stop, closeButton}) {
        layout->addWidget(button);
        onEnter(button, this, ActionCommand::get(button));
    }
    layout->addStretch(1);
    return row;
}

void PublishServerFrame::addCommands() {
    constexpr const char* browse = "images/16/loadfromdisk.png";
    constexpr const char* select = "images/16/opentopic.png";
    addCommand({SelectCmd, "button.select", select, select, 0, false, false,
                [this](const ActionEvent&) { handleSelectButton(); }});
    addCommand({BrowseTextCmd, "button.browse", browse, browse, 0, false, false,
                [this](const ActionEvent&) { handleBrowseTextButton(); }});
    addCommand({BrowseBackUpCmd, "button.browse", browse, browse, 0, false, false,
                [this](const ActionEvent&) { handleBrowseBackUpFileButton(); }});
    addCommand({CutCmd, "menu.cut", "images/16/cut.png", nullptr, 0, false, false,
                [this](const ActionEvent&) { screenData->cut(); }});
    addCommand({CopyCmd, "menu.copy", "images/16/copy.png", nullptr, 0, false, false,
                [this](const ActionEvent&) { screenData->copy(); }});
    addCommand({PasteCmd, "menu.paste", "images/16/paste.png", nullptr, 0, false, false,
                [this](const ActionEvent&) { screenData->paste(); }});
    // A token's item shows the token itself, no bundle text.
    for (const QString& token : tokens())
        addCommand({token, nullptr, nullptr, nullptr, 0, false, false, [this, token](const ActionEvent&) {
                        Logger::log(QStringLiteral("actionCmd=") + token);
                        screenData->insertPlainText(token);
                    }});
}

void PublishServerFrame::addPopup() {
    popup = new QMenu(this);
    const QStringList edit{CutCmd, CopyCmd, PasteCmd};
    // The loop below dereferences what find returns, so every name listed here must already have
    // its row from addCommands.
    commandTable().require(edit + tokens(), metaObject()->className());
    for (const QString& name : edit) {
        const ToolCommand& row = *commandTable().find(name);
        QAction* item = MyMenuItem::createMenuItemWithIcon(text(row.textKey), QLatin1String(row.icon16), this, name, 0,
                                                           0, true, popup);
        item->setObjectName(name);
        popup->addAction(item);
    }
    popup->addSeparator();
    QMenu* insert = popup->addMenu(text("menu.inserttoken"));
    for (const QString& token : tokens()) {
        auto* item = new QAction(token, insert);
        // The action carries the token as its command, which leads to the handler addCommands
        // registered under that same name and so to the insertion.
        ActionCommand::set(item, token);
        ActionCommand::connect(item, this);
        item->setObjectName(token);
        insert->addAction(item);
    }
    // The custom policy replaces the editor's built-in context menu. The signal gives a position
    // relative to the widget, while the popup needs screen coordinates.
    screenData->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(screenData, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup->popup(screenData->mapToGlobal(at)); });
}

// At most one selection dialog is open: a second Select brings the existing one forward. The
// dialog borrows the broker store from biDB, so the store must stay open as long as the dialog can
// use it, an order that releaseTool keeps.
void PublishServerFrame::handleSelectButton() {
    if (otfsd) {
        otfsd->showFrame();
        return;
    }
    if (!biDB)
        throw std::runtime_error(text("popup.brokerstoreunavailable").toStdString());
    otfsd = new OpenTopicDialog(biDB.get(), labels, this);
    connect(otfsd, &DockingDialogFrame::cleanedUp, otfsd, &QObject::deleteLater);
    otfsd->setCallBackListener(openQueue_.get());
    otfsd->showFrame();
}

// Takes over the topic for the next start. The dialog can still be open when a run begins, so a
// choice may arrive during a run; the form is then left locked, since enabling it would offer
// Start while workers are publishing. The new title then follows with the next call of
// idleChanged.
void PublishServerFrame::topicSelected(const BrokerProfileObject& profile, const OpenTopicAttributes& topic) {
    bpo = profile;
    ota = topic;
    topicString->setText(ota.getTopicString() + QStringLiteral(" @ ") + bpo.brkrProfileName);
    topicString->setCursorPosition(0);
    if (!isRunning())
        enableButtonsAndItems();
}

// Both Browse buttons share sfcd, so opening a chooser discards the one before it. An empty filter
// sets no file filter. The start folder is the one the handlers below save after an accepted
// choice.
ShowFileChooserDialog* PublishServerFrame::openChooser(ActionListener* callback, const QString& filter) {
    if (sfcd)
        sfcd->deleteLater();
    sfcd = new ShowFileChooserDialog(this, callback);
    sfcd->setDialogType(ShowFileChooserDialog::OPEN_DIALOG);
    sfcd->setFileSelectionMode(ShowFileChooserDialog::FILES_ONLY);
    if (!filter.isEmpty())
        sfcd->setFileFilter(filter);
    sfcd->setCurrentDirectory(GuiPreferences(UserPreferences::MAIN_CLASS).getLastUserDir());
    return sfcd;
}

void PublishServerFrame::handleBrowseTextButton() {
    openChooser(browseTextFC_.get(), QString());
}

void PublishServerFrame::handleBrowseBackUpFileButton() {
    openChooser(browseBackUpFileFC_.get(), text("dialog.backupfilefilter"));
}

void PublishServerFrame::textFileChosen(const QString& path, const QString& directory) {
    // An empty path leaves both the field and the remembered folder as they were.
    if (path.isEmpty())
        return;
    GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(directory);
    inputTextFileName->setText(path);
}

void PublishServerFrame::backupFileChosen(const QString& path, const QString& directory) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return;
    // The comparison is case-sensitive and uses the trimmed path. A rejected file changes neither
    // the field nor the remembered folder, so an earlier valid choice survives.
    if (!trimmed.endsWith(QLatin1String(BackupDialog::EXTENSION))) {
        showError(labels->format(QStringLiteral("dialog.invalidfileextension"), {trimmed}) + '\n' +
                  text("dialog.backupfilefilter"));
        return;
    }
    inputMQTFileName->setText(trimmed);
    GuiPreferences(UserPreferences::MAIN_CLASS).setLastUserDir(directory);
}

// Leaves usable only the input that belongs to the checked source, and none of the three during a
// run. It depends on both states, so it is called when the source changes and again from
// idleChanged.
void PublishServerFrame::sourceChanged() {
    const bool inputs = !isRunning();
    browseTextButton->setEnabled(inputs && fromTextFile->isChecked());
    browseMQTButton->setEnabled(inputs && fromMQTFile->isChecked());
    screenData->setEnabled(inputs && fromScreen->isChecked());
}

void PublishServerFrame::updateTitle() {
    QString title = text("menu.publishserver") + QStringLiteral(" [P") + QString::number(getInstance()) + ']';
    if (!bpo.brkrProfileName.isEmpty())
        title += QStringLiteral(" - ") + ota.getTopicString() + QStringLiteral(" @ ") + bpo.brkrProfileName;
    setTitle(title);
}

void PublishServerFrame::enableButtonsAndItems() {
    setIdle(true);
}

void PublishServerFrame::disableButtonsAndItems() {
    setIdle(false);
}

void PublishServerFrame::idleChanged(bool idle) {
    updateTitle();
    for (QWidget* input :
         std::initializer_list<QWidget*>{selectButton, putDelay, maxNumberToPut, fromTextFile, fromMQTFile, fromScreen})
        input->setEnabled(idle);
    // The Browse buttons and the text area are not in the list above because they also depend on
    // the chosen source; enabling them there would open the inputs of the unchecked sources.
    sourceChanged();
    // The Escape shortcut tests this button, so this line also governs closing by keyboard.
    closeButton->setEnabled(idle);
    closeMenuItem()->setEnabled(idle);
    // Without a topic there is nothing to start.
    if (idle && bpo.brkrProfileName.isEmpty()) {
        startButton()->setEnabled(false);
        startMenuItem()->setEnabled(false);
    }
}

// Checks the fields in turn and stops at the first problem, showing its message and returning
// nullopt. The thread count comes back through the parameter because it belongs to the run, not to
// the job each worker gets.
std::optional<PublishServerJob> PublishServerFrame::jobFromForm(int& threads) {
    bool ok = false;
    const qint64 delay = putDelay->text().trimmed().toLongLong(&ok);
    const QString maxText = maxNumberToPut->text().trimmed();
    bool maxOk = true;
    // A blank maximum means unlimited and becomes -1. A typed -1 must not pass for that, so the
    // test below rejects negative numbers unless the field is blank. A blank delay does not parse
    // and is rejected too.
    const qint64 max = maxText.isEmpty() ? -1 : maxText.toLongLong(&maxOk);
    if (!ok || !maxOk || (!maxText.isEmpty() && max < 0)) {
        showError(text("popup.invalidnumber"));
        return std::nullopt;
    }
    const QString threadsText = numberOfThreads->text().trimmed();
    bool threadsOk = false;
    threads = threadsText.toInt(&threadsOk);
    // A count of digits too long for an int is above the bound, not "not a number".
    static const QRegularExpression digitsOnly(QStringLiteral("^\\+?[0-9]+$"));
    const bool tooLong = !threadsOk && digitsOnly.match(threadsText).hasMatch();
    // Text that is no number, and counts below 1, are corrected to 1 in the field and the start
    // goes on: "abc", "0" and "-3" all give one worker.
    if (!tooLong && (!threadsOk || threads < 1)) {
        threads = 1;
        numberOfThreads->setText(QStringLiteral("1"));
    }
    // After a failed conversion threads is 0, so an overlong count such as 99999999999 would pass
    // the comparison alone; tooLong catches it.
    if (tooLong || threads > MAX_THREADS) {
        showError(labels->format(QStringLiteral("popup.toomanythreads"), {QString::number(MAX_THREADS)}));
        return std::nullopt;
    }
    PublishServerJob job;
    job.ota = ota;
    job.putDelay = delay;
    job.maxMsgToPut = max;
    const GuiPreferences prefs(UserPreferences::MAIN_CLASS);
    job.datePattern = prefs.getDatePattern();
    job.timePattern = prefs.getTimePattern();
    if (!readScreenSource(job))
        return std::nullopt;
    return job;
}

// What the form alone says; the files are the reader's.
bool PublishServerFrame::readScreenSource(PublishServerJob& job) {
    if (fromScreen->isChecked()) {
        // The text is not trimmed, so blanks or line breaks alone count as data.
        if (screenData->toPlainText().isEmpty()) {
            showError(text("popup.textareaempty"));
            return false;
        }
        job.data = screenData->toPlainText().toUtf8();
        return true;
    }
    // The text file's name does not go into the job; handleStart hands it to the reader
    // separately.
    if (fromTextFile->isChecked())
        return true;
    job.backupFileName = inputMQTFileName->text();
    if (job.backupFileName.isEmpty()) {
        showError(text("popup.error.filedoesnotexist"));
        return false;
    }
    return true;
}

// Does nothing without a topic or while an earlier Start is still reading its file. A failed check
// in jobFromForm has already shown its message, so returning is enough and the form stays idle.
void PublishServerFrame::handleStart() {
    if (bpo.brkrProfileName.isEmpty() || reading_)
        return;
    int threads = 1;
    std::optional<PublishServerJob> job = jobFromForm(threads);
    if (!job)
        return;
    // Screen data is already in the job, so no reading step is needed and the run begins at once.
    if (fromScreen->isChecked()) {
        startRun(std::move(*job), threads);
        return;
    }
    // Running while the file is read: Stop ends the wait, and nothing else may start.
    reading_ = new QObject(this);
    disableButtonsAndItems();
    // An empty text file name goes along when the backup file is the source, whose name is in the
    // job. The thread count is captured by value because the callback runs after this method has
    // returned.
    PublishServerSourceReader::start(std::move(*job), fromTextFile->isChecked() ? inputTextFileName->text() : QString(),
                                     bpo.timeZone, labels, reading_,
                                     [this, threads](const auto& outcome) { sourceRead(outcome, threads); });
}

void PublishServerFrame::sourceRead(const PublishServerSourceReader::Outcome& outcome, int threads) {
    // Deleted later, not at once, because the reader was given this object together with the
    // callback now running. The pointer is cleared first, since doneMsgWork and runEnded take a
    // set reading_ to mean that a Start is still waiting.
    reading_->deleteLater();
    reading_ = nullptr;
    if (!outcome.error.isEmpty()) {
        enableButtonsAndItems();
        showError(outcome.error);
        return;
    }
    startRun(outcome.job, threads);
}

// Replaces the shown run with a new one. From the moment current_ changes, late reports from
// workers of the previous run still reach their own Run but no longer touch the counters, the
// buttons or the new run's end.
void PublishServerFrame::startRun(PublishServerJob job, int threads) {
    starter_.stop();
    mps.clear();
    if (current_)
        current_->deleteLater();
    lNumberOfThreads = threads;
    current_ = new Run(this, lNumberOfThreads);
    // The tally is put in before the job is moved into job_, so that the workers write to the same
    // counts the frame reads through current_.
    job.tally = current_->tally;
    job_ = std::move(job);
    workers_.emplace(bpo, labels, this);
    disableButtonsAndItems();
    elapsedSeconds = 0;
    for (QLineEdit* field : {messagesPerSecond, totalMessages, elapsedTime})
        field->setText(QStringLiteral("0"));
    // Must be cleared before startNextWorker, which starts nothing while it is set; the end of the
    // previous run left it true.
    stopPlease = false;
    activityMonitor.start();
    Logger::log(QStringLiteral("lNumberOfThreads=") + QString::number(lNumberOfThreads) +
                QStringLiteral(" : mps.length=") + QString::number(lNumberOfThreads));
    // The first worker starts without waiting for the timer. With three threads, one starts here
    // and two on later ticks, and the timer is not needed for a single thread.
    startNextWorker();
    if (mps.size() < lNumberOfThreads)
        starter_.start();
}

// One worker per tick of the start timer, so that the connects do not all reach the broker at once.
void PublishServerFrame::startNextWorker() {
    if (!current_ || stopPlease || mps.size() >= lNumberOfThreads) {
        starter_.stop();
        return;
    }
    // The number is the worker's place in mps, counted from 0: three threads get 0, 1 and 2. It
    // must be set before the worker is made and added.
    job_.threadNumber = int(mps.size());
    mps.append(workers_->publishServer(job_, current_));
    if (mps.size() >= lNumberOfThreads)
        starter_.stop();
}

// Has two cases: a Start still reading its file is simply dropped, while a running one is asked to
// end. The form becomes idle at once, though workers may still be finishing; their last reports
// then bring the exact total and the summary through doneMsgWork.
void PublishServerFrame::handleStop() {
    if (reading_) {
        // The reader's outcome goes nowhere; the run shown before stays shown.
        delete reading_;
        enableButtonsAndItems();
        return;
    }
    stopPlease = true;
    starter_.stop();
    if (current_) {
        current_->stopped = true;
        // Workers not yet started will never report, so only those in mps are awaited. This has to
        // happen before mps is cleared; otherwise the run would count as ended with workers still
        // finishing.
        current_->expected = int(mps.size());
    }
    for (const auto& worker : mps)
        if (worker)
            worker->setStop();
    mps.clear();
    enableButtonsAndItems();
    // Every worker may have ended before the Stop.
    if (current_ && current_->ended >= current_->expected)
        doneMsgWork();
}

// The harder stop, for taking the tool down: it also interrupts the workers, ends the clock
// immediately and shows no summary. handleStop only asks the workers to finish and lets the
// closing report follow.
void PublishServerFrame::stopWorker() {
    stopPlease = true;
    starter_.stop();
    for (const auto& worker : mps)
        if (worker) {
            worker->setStop();
            worker->interrupt();
        }
    mps.clear();
    activityMonitor.stop();
}

void PublishServerFrame::releaseTool() {
    // The dialogs go first because the topic dialog works with the store that is closed below.
    if (otfsd)
        otfsd->dialogCleanUp();
    if (sfcd)
        sfcd->dialogCleanUp();
    if (biDB) {
        biDB->closeDB();
        biDB.reset();
    }
}

void PublishServerFrame::tick() {
    // Incremented before the division, so the divisor is at least 1. The rate is the average since
    // the start, in whole numbers: 250 messages after 4 ticks show as 62.
    ++elapsedSeconds;
    elapsedTime->setText(QString::number(elapsedSeconds));
    messagesPerSecond->setText(QString::number(messageCount() / elapsedSeconds));
    // Tested after the fields are set, so the first tick after the end still brings the figures up
    // to date before the clock stops.
    if (stopPlease)
        activityMonitor.stop();
}

qint64 PublishServerFrame::messageCount() const {
    return current_ ? current_->tally->deliveredCount() : 0;
}

OpenTopicDialog* PublishServerFrame::selectionDialog() const {
    return otfsd;
}

ShowFileChooserDialog* PublishServerFrame::fileChooser() const {
    return sfcd;
}

bool PublishServerFrame::runEnded() const {
    // Also true before the first run, but false while a file is being read, even when the previous
    // run has ended.
    return !reading_ && (!current_ || current_->ended >= current_->expected);
}

int PublishServerFrame::workersAlive() const {
    // Stop empties mps, so workers still finishing after it are not counted here; runEnded is the
    // test that waits for them.
    return int(std::count_if(mps.begin(), mps.end(), [](const auto& worker) { return bool(worker); }));
}

void PublishServerFrame::showTotal(qint64 count, bool exact) {
    totalMessages->setText(QString::number(job_.shownTotal(count, exact)));
}

// Limits how often the field is redrawn. The first report shows the total and starts the timer;
// reports during its interval only set the dirty flag, and the timeout then shows the newest count
// once. Ten reports in one interval thus cost one redraw, and the last of them is not lost.
void PublishServerFrame::updateMsgCount() {
    if (totalRefresh_.isActive()) {
        totalDirty_ = true;
        return;
    }
    totalDirty_ = false;
    showTotal(messageCount(), false);
    totalRefresh_.start(TOTAL_REFRESH_MS);
}

// Ends the current run, called by its last worker's report or by handleStop when the workers ended
// earlier. For example, with five asked for and two started and ended, Stop lowers the expected
// count to two and no further report would come.
void PublishServerFrame::doneMsgWork() {
    stopPlease = true;
    starter_.stop();
    mps.clear();
    // A refresh still pending would otherwise replace the exact total with an interim one.
    totalRefresh_.stop();
    showTotal(messageCount(), true);
    // A Start reading its file keeps the window running.
    if (isRunning() && !reading_)
        enableButtonsAndItems();
    if (current_)
        reportRun(*current_);
}

// Silent when everything was delivered without a problem. The last figure is whatever was neither
// delivered nor failed: with 100 planned, 90 delivered, 4 failed and 1 unconfirmed, it is 6, made
// up of the unconfirmed message and 5 never handed over. After a Stop the total is the 95 handled,
// and the figure is 1.
void PublishServerFrame::reportRun(const Run& run) {
    const PublishServerTally::Counts counts = run.tally->counts();
    const qint64 handed = counts.delivered + counts.failed + counts.unconfirmed;
    // Taking the larger value keeps the remainder from going negative when more messages were
    // handled than planned.
    const qint64 total = run.stopped ? handed : std::max(counts.planned, handed);
    const QString problem = run.tally->firstProblem();
    if (problem.isEmpty() && counts.delivered == total)
        return;
    // A recorded problem is shown even if the counts add up; the shortfall, if any, follows on its
    // own line.
    QString message = problem;
    if (counts.delivered != total) {
        if (!message.isEmpty())
            message += '\n';
        message +=
            labels->format(QStringLiteral("popup.bulkpublishincomplete"),
                           {QString::number(counts.delivered), QString::number(total), QString::number(counts.failed),
                            QString::number(total - counts.delivered - counts.failed)});
    }
    Logger::log(QStringLiteral("PublishServerFrame: ") + message);
    showError(message);
}
