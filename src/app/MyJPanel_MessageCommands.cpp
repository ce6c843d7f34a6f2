// The topic view's message commands: cut, copy, paste, delete, duplicate, forward and the publishing
// of edited and inserted messages. Every command captures its rows when it starts; the network work
// runs on workers and their boxes arrive on the GUI thread.
#include "app/MyJPanel.h"
#include "app/SelectedRows.h"

#include "app/MainTableFrame.h"
#include "dialogs/ConcreteTopicQuestion.h"
#include "dialogs/ForwardMessageToTopicDialog.h"
#include "dialogs/msgedit/HexEditDialog.h"
#include "dialogs/msgedit/InsertMessageDialog.h"
#include "dialogs/msgedit/MessageEditDialog.h"
#include "dialogs/msgedit/XMLEditorDialog.h"
#include "filetools/objects/ToolsConstants.h"
#include "filetools/vd/VisualDiffFrame.h"
#include "models/HeldMessageBudget.h"
#include "models/MessageModel.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/TopicFilterCheck.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/gui/dialogs/ShowConfirmDialog.h"
#include "utils/gui/dialogs/ShowInputDialog.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/StandardBoxes.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>

#include <algorithm>

namespace {} // namespace

// A callback of one command: a QObject, so a box or worker answering after it went reaches nothing. It
// belongs to the view, or to the dialog it answers (a cancelled dialog takes it along), and goes once
// it has run.
class MyJPanel::MessageCommandCallback : public QObject, public ActionListener {
public:
    // Given an owner, the callback is the owner's child and not the view's, so it can be called
    // after the view has gone. That is why view_ is a guarded pointer.
    explicit MessageCommandCallback(MyJPanel* view, QObject* owner = nullptr)
        : QObject(owner ? owner : view), view_(view) {}
    // Subclasses put their work in run() and may use view_ there without a test, as run() is
    // skipped once the view is gone.
    void actionPerformed(const ActionEvent& event) override {
        if (view_)
            run(event);
        // Deletion waits for the event loop because this object's own method, and the box or
        // worker that called it, are still on the stack.
        deleteLater();
    }

protected:
    virtual void run(const ActionEvent& event) = 0;
    QPointer<MyJPanel> view_;
};

// The first delete or cut question: on Yes, the retained question when a target is retained.
class MyJPanel::CheckRetainedForDeleteMessage : public MessageCommandCallback {
public:
    CheckRetainedForDeleteMessage(MyJPanel* view, Selection targets, bool cut = false)
        : MessageCommandCallback(view), targets_(std::move(targets)), cut_(cut) {}
    // Set by askRemoval after the box is built, since the box's constructor already needs this
    // callback. Sharing it keeps the box alive while it is calling back, even after run() has
    // cleared the view's scd.
    std::shared_ptr<ShowConfirmDialog> box;

protected:
    void run(const ActionEvent&) override {
        // Without a box the answer counts as No, so nothing is removed.
        const int answer = box ? box->getResponse() : OptionPaneDialog::NO_OPTION;
        // A later question may have taken over scd. It is cleared only while it still holds this
        // callback's own box.
        if (view_->scd == box)
            view_->scd.reset();
        // Anything but Yes ends the command here; the captured targets go with the callback.
        if (answer == OptionPaneDialog::YES_OPTION)
            view_->checkRetained(targets_, cut_);
    }

    Selection targets_;
    bool cut_;
};

// Differs from the delete question only in passing cut as true, which travels through
// checkRetained to confirmRemoval and there fills the clipboard.
class MyJPanel::CheckRetainedForCutMessage : public CheckRetainedForDeleteMessage {
public:
    CheckRetainedForCutMessage(MyJPanel* view, Selection targets)
        : CheckRetainedForDeleteMessage(view, std::move(targets), true) {}
};

// The retained question's answer ("Delete_it"/"Cut_it" when it was not asked): the rows go, and on Yes
// the broker's retained messages of their topics too.
class MyJPanel::ConfirmDeleteMessage : public MessageCommandCallback {
public:
    ConfirmDeleteMessage(MyJPanel* view, Selection targets, bool cut = false)
        : MessageCommandCallback(view), targets_(std::move(targets)), cut_(cut) {}
    // None when the question was not needed: "no" to the broker.
    std::shared_ptr<ShowConfirmDialog> box;

protected:
    // The rows are removed whatever the answer is, as the first question already agreed to that.
    // The answer decides only whether the broker's retained messages are deleted too.
    void run(const ActionEvent&) override {
        const int answer = box ? box->getResponse() : OptionPaneDialog::NO_OPTION;
        if (box && view_->scd == box)
            view_->scd.reset();
        view_->confirmRemoval(targets_, cut_, answer == OptionPaneDialog::YES_OPTION);
    }

    Selection targets_;
    bool cut_;
};

class MyJPanel::ConfirmCutMessage : public ConfirmDeleteMessage {
public:
    ConfirmCutMessage(MyJPanel* view, Selection targets) : ConfirmDeleteMessage(view, std::move(targets), true) {}
};

// The end of a duplicate or forward run.
class MyJPanel::OkDuplicateMessage : public MessageCommandCallback {
public:
    using MessageCommandCallback::MessageCommandCallback;

protected:
    // Clearing mdtm makes getCopyWorker report that no run is under way.
    void run(const ActionEvent& event) override {
        Logger::log(QStringLiteral("OkDuplicateMessage: ") + event.getActionCommand());
        view_->mdtm = nullptr;
    }
};

// The forward dialog confirmed its destination: the messages captured when Forward was chosen go there.
class MyJPanel::OkForwardMessage : public MessageCommandCallback {
public:
    // The dialog is passed as the owner, so the callback and the captured messages live no longer
    // than the dialog does.
    OkForwardMessage(MyJPanel* view, ForwardMessageToTopicDialog* dialog, Selection targets)
        : MessageCommandCallback(view, dialog), dialog_(dialog), targets_(std::move(targets)) {}

protected:
    void run(const ActionEvent&) override {
        if (!dialog_)
            return;
        // Blanks around the typed topic would otherwise become part of the topic name: " a/b " is
        // checked, remembered and used as "a/b".
        const QString topic = dialog_->getTopicString().trimmed();
        view_->fmttd = nullptr;
        // The dialog refuses these already; a forward to a filter would reach nobody.
        if (!dialog_->destinationError(topic).isEmpty())
            return;
        // Remembered only after the check, so the next forward dialog opens with the last
        // destination that was accepted.
        view_->forwardTopicStringName = topic;
        // Uses the copies taken when the command started, so a selection changed while the dialog
        // was open has no effect.
        view_->startCopyWorker(topic, targets_.messages);
    }

    QPointer<ForwardMessageToTopicDialog> dialog_;
    Selection targets_;
};

// The edits and the insert: what the dialog hands back is read while it still lives and published to
// the destination chosen when the command started. The XML and hex edits keep the header of their own
// message, so two edits open at once never publish another row's header.
class MyJPanel::PublishOnCompletion : public MessageCommandCallback {
public:
    using Read = std::function<std::pair<MessageHeaderAndPropertyOnly, QByteArray>()>;
    // The target is stored by value, so it stays what it was when the command started. read is
    // called at completion and may use the dialog through a plain pointer, because run() tests
    // dialog_ first.
    PublishOnCompletion(MyJPanel* view, QObject* dialog, OpenTopicAttributes target, Read read)
        : MessageCommandCallback(view, dialog), dialog_(dialog), target(std::move(target)), read_(std::move(read)) {}

protected:
    void run(const ActionEvent&) override {
        if (!dialog_)
            return;
        // The pair is this function's own copy, so publishing no longer depends on the dialog's
        // fields.
        const auto [header, payload] = read_();
        view_->publishAsync(target, header, payload);
    }

    QPointer<QObject> dialog_;
    OpenTopicAttributes target;
    Read read_;
};

// This class and the XML, hex and insert ones below add no behaviour of their own. What differs is
// the read function their handlers pass in.
class MyJPanel::OkMessageEdit : public PublishOnCompletion {
    using PublishOnCompletion::PublishOnCompletion;
};
class MyJPanel::OkXMLEditMessage : public PublishOnCompletion {
    using PublishOnCompletion::PublishOnCompletion;
};
class MyJPanel::OkHexEditMessage : public PublishOnCompletion {
    using PublishOnCompletion::PublishOnCompletion;
};
class MyJPanel::OkInsertMessage : public PublishOnCompletion {
    using PublishOnCompletion::PublishOnCompletion;
};

// Returns two parallel lists: rows[i] follows the table row from which messages[i] was copied.
// Both are empty when nothing is selected.
MyJPanel::Selection MyJPanel::selectedMessages() const {
    QList<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model promises no order, so the rows are sorted to make the clipboard and the
    // publishing follow the table from top to bottom. Rows picked as 5, 2, 3 are handled as 2, 3,
    // 5.
    std::sort(rows.begin(), rows.end());
    Selection selection;
    for (int row : std::as_const(rows)) {
        const MyMqttMessage* message = model2->getMyMqttMessage(row);
        // A row without a message is left out of both lists, which keeps their positions matched.
        if (!message)
            continue;
        selection.rows << QPersistentModelIndex(model2->index(row, 0));
        // A copy of the record, not a pointer into the model, so the command still has its message
        // after the row is removed.
        selection.messages << std::make_shared<MyMqttMessage>(*message);
    }
    return selection;
}

namespace {
// A payload's text holds at most one UTF-16 unit per byte.
qint64 clipboardTextBytes(const QList<std::shared_ptr<MyMqttMessage>>& messages) {
    qint64 bytes = 0;
    for (const auto& message : messages)
        bytes += message->getPayload().size();
    // Bytes for the text at its longest. Payloads of 300 and 200 bytes give at most 500 UTF-16
    // units, which is 1000 bytes.
    return bytes * qint64(sizeof(QChar));
}

// A copied record shares its payload and topic with the row; its own part and its shared pointer count.
constexpr qint64 COPIED_RECORD_BYTES = qint64(sizeof(MyMqttMessage)) + 32;

// Rounds up, so 1 byte shows as 1 and 1048577 bytes show as 2. The box rounds the room down
// instead: with 5.2 MB needed and 5.1 MB left it says 6 against 5, never two equal numbers.
QString wholeMegabytes(qint64 bytes) {
    constexpr qint64 MB = 1024 * 1024;
    return QString::number((bytes + MB - 1) / MB);
}
} // namespace

// Counts from the model's records without copying any, so it has to run before selectedMessages(),
// which makes the copies. On refusal it has already told the user, and the caller just returns.
bool MyJPanel::selectionCopyFits() const {
    qint64 needed = 0;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        if (const MyMqttMessage* message = model2->getMyMqttMessage(index.row()))
            needed += COPIED_RECORD_BYTES + message->getPayload().size() * qint64(sizeof(QChar));
    const qint64 room = HeldMessageBudget::instance().room();
    // A copy that exactly fills the room is still allowed.
    if (needed <= room)
        return true;
    Logger::log(QStringLiteral("Copy of %1 bytes refused, %2 bytes of room left").arg(needed).arg(room));
    StandardBoxes::showMessage({ownerWindow(),
                                labels->format(QStringLiteral("popup.copytoolarge"),
                                               {wholeMegabytes(needed), QString::number(room / (1024 * 1024))}),
                                labels->getString(QStringLiteral("popup.warning")), StandardBoxes::WARNING_MESSAGE,
                                nullptr, 0});
    return false;
}

// Joins the payload texts in selection order with nothing between them, so any line break in the
// result comes from a payload.
QString MyJPanel::payloadTexts(const Selection& selection) {
    QString text;
    // reserve() counts characters while the helper returns bytes, hence the division. Reserving
    // the upper bound once spares the text repeated regrowth as payloads are appended.
    text.reserve(qsizetype(clipboardTextBytes(selection.messages) / qint64(sizeof(QChar))));
    for (const auto& message : selection.messages)
        text += PayloadText::toText(message->getPayload());
    return text;
}

void MyJPanel::handleCopyMessage() {
    if (!selectionCopyFits())
        return;
    const Selection selection = selectedMessages();
    if (selection.messages.isEmpty())
        return;
    if (MainTableFrame* main = mainWindow())
        main->setclipboard(selection.messages, payloadTexts(selection));
    else
        Logger::log(QStringLiteral("handleCopyMessage: no main window to hold the messages"));
}

void MyJPanel::handleCutMessage() {
    askRemoval(true);
}

void MyJPanel::handleDeleteMessage() {
    askRemoval(false);
}

// Common start of cut and delete. It only captures the rows and asks; the removal happens later,
// through the callback, checkRetained and confirmRemoval.
void MyJPanel::askRemoval(bool cut) {
    // Only a cut puts its messages on the clipboard, so only a cut is measured against the room.
    // Refusing here, before any question, leaves the rows in place.
    if (cut && !selectionCopyFits())
        return;
    Selection targets = selectedMessages();
    if (targets.messages.isEmpty())
        return;
    // Just one branch of the conditional runs, so targets is moved once. The callback is a child
    // of the view and needs no other owner.
    CheckRetainedForDeleteMessage* check = cut ? new CheckRetainedForCutMessage(this, std::move(targets))
                                               : new CheckRetainedForDeleteMessage(this, std::move(targets));
    scd = std::make_shared<ShowConfirmDialog>(
        ownerWindow(),
        labels->getString(QStringLiteral("popup.confirmdelete")) + QLatin1Char('\n') +
            labels->getString(QStringLiteral("popup.noundofunction")),
        labels->getString(QStringLiteral("popup.delete")), OptionPaneDialog::YES_NO_OPTION, check);
    // The callback reads the answer through this pointer; left unset, a Yes would count as No.
    check->box = scd;
}

// Second step, reached after the first Yes. A single retained message among the targets is enough
// to bring up the retained question.
void MyJPanel::checkRetained(const Selection& targets, bool cut) {
    const bool anyRetained = std::any_of(targets.messages.cbegin(), targets.messages.cend(),
                                         [](const auto& message) { return message->isRetained(); });
    ConfirmDeleteMessage* confirm =
        cut ? new ConfirmCutMessage(this, targets) : new ConfirmDeleteMessage(this, targets);
    if (!anyRetained) {
        // Runs the callback at once with no box set, which it takes as No for the broker: the rows
        // go and no retained message is touched. The callback then deletes itself as it would
        // after a real answer.
        confirm->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED,
                                             cut ? QStringLiteral("Cut_it") : QStringLiteral("Delete_it")));
        return;
    }
    scd = std::make_shared<ShowConfirmDialog>(
        ownerWindow(), labels->getString(QStringLiteral("popup.deleteretainedmsg")),
        labels->getString(QStringLiteral("popup.delete")), OptionPaneDialog::YES_NO_OPTION, confirm);
    confirm->box = scd;
}

// Last step of cut and delete. It works on the captured copies, so a cut can fill the clipboard
// after the rows have left the table.
void MyJPanel::confirmRemoval(const Selection& targets, bool cut, bool deleteRetainedToo) {
    if (deleteRetainedToo) {
        QStringList topics;
        // The set finds repeats while the list keeps the order. Retained messages on a/b, a/b and
        // a/c give the topics a/b and a/c, so each topic is cleared once.
        QSet<QString> seen;
        for (const auto& message : targets.messages)
            if (message->isRetained() && !seen.contains(message->getTopicString())) {
                seen.insert(message->getTopicString());
                topics << message->getTopicString();
            }
        // The outcome is only logged, so the rows below go whether or not the broker carries out
        // the deletion.
        deleteRetained(topics);
    }
    removeMessages(targets);
    if (cut) {
        if (MainTableFrame* main = mainWindow())
            main->setclipboard(targets.messages, payloadTexts(targets));
    }
}

// Removes exactly the captured rows wherever they are now, one removal per run of adjacent rows.
void MyJPanel::removeMessages(const Selection& targets) {
    QList<int> rows;
    for (const QPersistentModelIndex& index : targets.rows)
        if (index.isValid())
            rows << index.row();
    // Highest row first, so that a removal shifts only rows already dealt with and the remaining
    // numbers stay right.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i;
        // Extends the run while the next number is one lower. Rows 9, 8, 7, 3 give removeRows(7,
        // 3) and then removeRows(3, 1); rows[j] is the lowest row of the run and j - i + 1 its
        // length.
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] - 1)
            ++j;
        model2->removeRows(rows[j], int(j - i + 1));
        i = j + 1;
    }
}

void MyJPanel::deleteRetained(const QStringList& topics) {
    if (topics.isEmpty())
        return;
    // The outcome function captures nothing, so it doesn't depend on the view still being there.
    workers().deleteRetained(topics, this, [](const MqttOutcome& outcome) {
        Logger::log(QStringLiteral("deleteRetainedMessages: ") + QString::number(int(outcome.kind())));
    });
}

void MyJPanel::handlePasteMessage() {
    MainTableFrame* main = mainWindow();
    if (!main) {
        Logger::log(QStringLiteral("handlePasteMessage: no main window holds a clipboard"));
        return;
    }
    // Messages copied inside the program win over text. The text clipboard is read only when the
    // internal one is empty.
    if (!main->isInternalClipboardEmpty()) {
        // Each message keeps its own payload, QoS and retained flag.
        publishListAsync(main->getInternalClipboard());
        return;
    }
    const std::optional<QString> text = main->getClipboard();
    if (!text)
        return;
    // Encoded and captured by value before any topic question, so what is pasted is the text as it
    // was when Paste was chosen.
    const QByteArray payload = text->toUtf8();
    withConcreteTopic([this, payload](const OpenTopicAttributes& target) {
        MessageHeaderAndPropertyOnly header(bpo.timeZone);
        // Plain text carries no message header, so QoS and the retained flag come from the
        // target's attributes.
        header.setQoS(target.getQoS());
        header.setRetained(target.isRetained());
        publishAsync(target, header, payload);
    });
}

void MyJPanel::handleDuplicateMessage() {
    const Selection selection = selectedMessages();
    if (!selection.messages.isEmpty())
        startCopyWorker(QString(), selection.messages);
}

// A duplicate (no destination) or forward run on the bulk publisher; its end reaches OkDuplicateMessage.
void MyJPanel::startCopyWorker(const QString& destination, const QList<std::shared_ptr<MyMqttMessage>>& messages) {
    // Created before the worker, which is handed it as the listener for its end. Its run() sets
    // mdtm back to null.
    auto* done = new OkDuplicateMessage(this);
    if (destination.isEmpty())
        mdtm = workers().duplicate(ota, messages, done).thread();
    else
        mdtm = workers().forward(destination, messages, done).thread();
}

void MyJPanel::handleForwardMessage() {
    Selection selection = selectedMessages();
    if (selection.messages.isEmpty())
        return;
    auto* dialog = new ForwardMessageToTopicDialog(ownerWindow());
    dialog->setBrokerProfileParameters(std::make_shared<BrokerProfileObject>(bpo));
    if (!forwardTopicStringName.isEmpty())
        dialog->setTopicString(forwardTopicStringName);
    // The selection was captured before the dialog opened and moves into the callback, which is
    // set before the dialog is shown.
    dialog->setCallBackListener(new OkForwardMessage(this, dialog, std::move(selection)));
    fmttd = dialog;
    dialog->showDialog();
}

// The first selected row, also for a double click without the window's one-row check.
std::optional<int> MyJPanel::firstSelectedRow() const {
    return SelectedRows::first(*table->selectionModel());
}

void MyJPanel::handleMessageEdit() {
    const std::optional<int> row = firstSelectedRow();
    const MyMqttMessage* message = row ? model2->getMyMqttMessage(*row) : nullptr;
    if (!message)
        return;
    auto* dialog = new MessageEditDialog(labels, ownerWindow());
    dialog->setMyMqttMessage(*message);
    dialog->setBrokerProfileParameters(std::make_shared<BrokerProfileObject>(bpo));
    dialog->setOTA(ota);
    // The header is read from the dialog together with the payload, so edits to either are
    // published. The target is worked out now, while the model's message pointer is still at hand.
    dialog->setCallBackListener(new OkMessageEdit(this, dialog, publishTarget(message->getTopicString()), [dialog] {
        return std::pair{dialog->getMPData(), dialog->getByteData()};
    }));
    med = dialog;
    dialog->showFrame();
    dialog->addDocksToCWArea();
}

void MyJPanel::handleXmlEditMessage() {
    const std::optional<int> row = firstSelectedRow();
    const MyMqttMessage* message = row ? model2->getMyMqttMessage(*row) : nullptr;
    if (!message)
        return;
    // Copied now, because the row number may belong to another message by the time the edit is
    // completed.
    const MessageHeaderAndPropertyOnly savedMP = model2->getMDOnly(*row);
    auto* dialog = new XMLEditorDialog(labels, ownerWindow());
    dialog->setPayload(message->getPayload());
    dialog->setMPData(savedMP);
    dialog->addDocksToCWArea();
    dialog->setCallBackListener(
        new OkXMLEditMessage(this, dialog, publishTarget(message->getTopicString()), [dialog, savedMP] {
            // Only the payload comes from the dialog; the header is the one saved when the editor
            // opened.
            return std::pair{savedMP, dialog->getPayload()};
        }));
    xmlED = dialog;
    dialog->showFrame();
}

void MyJPanel::handleHexEditMessage() {
    const std::optional<int> row = firstSelectedRow();
    const MyMqttMessage* message = row ? model2->getMyMqttMessage(*row) : nullptr;
    if (!message)
        return;
    const MessageHeaderAndPropertyOnly savedMP = model2->getMDOnly(*row);
    auto* dialog = new HexEditDialog(ownerWindow(), QString(), labels);
    dialog->setByteData(message->getPayload());
    dialog->setMPData(savedMP);
    dialog->addDocksToCWArea();
    dialog->setCallBackListener(
        new OkHexEditMessage(this, dialog, publishTarget(message->getTopicString()), [dialog, savedMP] {
            // As with the XML edit, the edited bytes are paired with the header saved at the
            // start.
            return std::pair{savedMP, dialog->getByteData()};
        }));
    hed = dialog;
    dialog->showFrame();
}

// In a wildcard tab the topic is asked for first: a broker takes no publish to a filter.
void MyJPanel::handleInsertMessage() {
    // The dialog is made inside this function because its target is known only once the topic is.
    // target is copied into the callback, as the reference need not outlast this call.
    withConcreteTopic([this](const OpenTopicAttributes& target) {
        auto* dialog =
            new InsertMessageDialog(std::make_shared<BrokerProfileObject>(bpo), labels, ownerWindow(), QString());
        dialog->setOTA(target);
        dialog->setCallBackListener(new OkInsertMessage(this, dialog, target, [dialog] {
            return std::pair{dialog->getMP(), dialog->getByteData()};
        }));
        inmd = dialog;
        dialog->showFrame();
        dialog->addDocksToCWArea();
        // The new message starts from a fresh header in the profile's time zone, not from that of
        // a selected row.
        dialog->setMPData(MessageHeaderAndPropertyOnly(bpo.timeZone));
    });
}

bool MyJPanel::isFilterTab() const {
    return TopicFilterCheck::hasWildcard(ota.getTopicString());
}

// Copies the tab's attributes and replaces at most the topic. In a tab on sensors/# a message from
// sensors/t1 is published to sensors/t1, while in a tab on a/b the topic stays a/b.
OpenTopicAttributes MyJPanel::publishTarget(const QString& messageTopic) const {
    OpenTopicAttributes target = ota;
    if (isFilterTab())
        target.setTopicString(messageTopic);
    return target;
}

void MyJPanel::withConcreteTopic(std::function<void(const OpenTopicAttributes&)> publish) {
    topicQuestion_ = ConcreteTopicQuestion::ask(ownerWindow(), this, labels, ota, std::move(publish));
}

void MyJPanel::publishAsync(const OpenTopicAttributes& target, const MessageHeaderAndPropertyOnly& header,
                            const QByteArray& payload) {
    // Capturing the parameters by reference is sound because startPublish calls this function
    // before it returns and doesn't keep it.
    startPublish([this, &target, &header, &payload](MqttOutcome::Callback done) {
        return workers().publish(target, header, payload, this, std::move(done));
    });
}

// In a wildcard tab the publisher sends each message to its own topic.
void MyJPanel::publishListAsync(const QList<std::shared_ptr<MyMqttMessage>>& messages) {
    startPublish([this, &messages](MqttOutcome::Callback done) {
        return workers().publish(ota, messages, this, std::move(done));
    });
}

// Keeps the count behind publishesUnderWay(). start must either return false and never report an
// outcome, or return true and report exactly one; otherwise the count drifts.
void MyJPanel::startPublish(const std::function<bool(MqttOutcome::Callback)>& start) {
    // Counted before the start, so an outcome that arrives early can't take the number below zero.
    // From 0 it goes to 1, then back to 0 on the outcome or on a failed start.
    ++publishing_;
    // The outcome may come after the tab is closed. It is then still logged, but the count is left
    // alone.
    QPointer<MyJPanel> self(this);
    const bool started = start([self](const MqttOutcome& outcome) {
        Logger::log(QStringLiteral("publish outcome: ") + QString::number(int(outcome.kind())));
        if (self)
            --self->publishing_;
    });
    if (!started)
        --publishing_;
}

// Built anew for each command from the view's current profile, so no command runs on settings held
// over from an earlier one.
MQTTWorkerFactory MyJPanel::workers() const {
    return MQTTWorkerFactory(bpo, labels, ownerWindow());
}

void MyJPanel::showError(const QString& text) const {
    StandardBoxes::showMessage({ownerWindow(), text, labels->getString(QStringLiteral("popup.error")),
                                StandardBoxes::ERROR_MESSAGE, nullptr, 0});
}

// Without a parent window given, the top-level window that holds the view now is used.
QWidget* MyJPanel::ownerWindow() const {
    return parentWindow_ ? parentWindow_ : window();
}

// Tries the listener given at construction first, then the window around the view. The result is
// null when neither is a MainTableFrame, so callers must test it.
MainTableFrame* MyJPanel::mainWindow() const {
    if (auto* main = dynamic_cast<MainTableFrame*>(parentAL))
        return main;
    return qobject_cast<MainTableFrame*>(window());
}

// The first selected message's payload, as it is now, against a file the window asks for.
void MyJPanel::handleCompareMsgToFile() {
    const std::optional<int> row = firstSelectedRow();
    const MyMqttMessage* message = row ? model2->getMyMqttMessage(*row) : nullptr;
    if (!message)
        return;
    auto* window = new VisualDiffFrame(message->getPayload());
    // Sends the window its own command for choosing the second file, so the user is asked for it
    // straight away.
    window->actionPerformed(ActionEvent(this, ActionEvent::ACTION_PERFORMED, ToolsConstants::CompareGetFile2Cmd));
}
