/*
 * Runs a search for retained messages, then the deletion of the marked ones and a check of the
 * result. Dialog answers arrive in handleToolCommand, told apart by their source: the selection
 * dialog starts the search, the list dialog leads to the delete question. Stop ends the search and
 * opens the list; a Yes goes from Answer to deleteTopics, checkDeleted and checkDone. mdt holds
 * the search worker and later the check worker, and deleting_ stays set from the deletion until
 * checkDone. bpo, set for the search, serves both later steps.
 */
#include "tools/find/FindRetainedMessagesFrame.h"

#include "db/BrokerInfoDB.h"
#include "mqtt/MQTTWorkerFactory.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/StandardBoxes.h"

#include <QDateTime>

namespace {
// How long the check listens once subscribed: the broker sends a kept retained message at once.
constexpr int CHECK_LISTEN_MS = 1000;
} // namespace

// One search's receiver: a late report of an older search reaches nothing but this object.
class FindRetainedMessagesFrame::Run : public QObject, public FindRetainedView {
public:
    explicit Run(FindRetainedMessagesFrame* frame) : frame_(frame) {}
    void retainedFound(const QStringList& topics) override {
        if (frame_->isCurrentRun(this))
            for (const QString& topic : topics)
                frame_->updateMsgCount(topic);
    }
    void doneMsgWork(bool failed) override {
        if (frame_->isCurrentRun(this))
            frame_->doneMsgWork(failed);
    }
    QObject* findRetainedObject() override { return this; }

private:
    FindRetainedMessagesFrame* frame_;
};

// The check after a deletion: collects the deleted topics that still hold a retained message.
class FindRetainedMessagesFrame::Check : public QObject, public FindRetainedView {
public:
    Check(FindRetainedMessagesFrame* frame, QStringList deleted) : frame_(frame), deleted_(std::move(deleted)) {}
    // No isCurrentRun test is needed here, as a late report fills nothing but this object's own
    // set; the set also drops repeated topics.
    void retainedFound(const QStringList& topics) override {
        for (const QString& topic : topics)
            kept_.insert(topic);
    }
    void doneMsgWork(bool failed) override {
        if (frame_->isCurrentRun(this))
            frame_->checkDone(deleted_, kept_, failed);
    }
    QObject* findRetainedObject() override { return this; }

private:
    FindRetainedMessagesFrame* frame_;
    QStringList deleted_;
    QSet<QString> kept_;
};

// The answer to the delete question.
class FindRetainedMessagesFrame::Answer : public ActionListener {
public:
    explicit Answer(FindRetainedMessagesFrame* frame) : frame_(frame) {}
    void actionPerformed(const ActionEvent&) override {
        // Guards the lines after deleteTopics: if the frame is destroyed during that call, frame_
        // dangles and must not be used.
        QPointer<FindRetainedMessagesFrame> frame(frame_);
        // Response 0 is taken as Yes; any other answer, or a missing dialog, deletes nothing.
        const bool yes = frame_->scd && frame_->scd->getResponse() == 0;
        const QStringList topics = frame_->ltwrmd ? frame_->ltwrmd->getRetainedMsgsToBeDeleted() : QStringList();
        if (yes && !topics.isEmpty())
            frame_->deleteTopics(topics);
        if (frame) {
            frame_->scd.reset();
            if (frame_->ltwrmd)
                frame_->ltwrmd->deleteLater();
        }
    }

private:
    FindRetainedMessagesFrame* frame_;
};

FindRetainedMessagesFrame::FindRetainedMessagesFrame(int instance)
    : MQTTToolFrame(instance, "tools.FRM", Family::ToolBar), biDB(std::make_unique<BrokerInfoDB>()),
      answer_(std::make_unique<Answer>(this)) {
    // A database that does not open is logged and shown, and the frame is still built.
    try {
        biDB->openDB();
    } catch (const std::exception& e) {
        Logger::log(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        StandardBoxes::showMessage(
            {nullptr, QString::fromUtf8(e.what()), text("popup.error"), StandardBoxes::ERROR_MESSAGE, nullptr, 0});
    }
    baseTitle_ = text("menu.findretainedmsgs") + QStringLiteral(" [FRM") + QString::number(instance) + ']';
    setTitle(baseTitle_);
    buildMenuBar(true);
    buildToolBar();

    found_ = new FoundTopicsPanel(labels, "lbl.topicswithretainedmsgs", 720);
    setCentralWidget(found_);
    finishConstruction(QSize(MIN_WIDTH, MIN_HEIGHT), QSize(MIN_WIDTH, MIN_HEIGHT),
                       QStringLiteral("images/findretainedmsgs.png"));
}

// The override is out of reach once the base destructor runs, so the worker is stopped here.
FindRetainedMessagesFrame::~FindRetainedMessagesFrame() {
    stopWorker();
}

void FindRetainedMessagesFrame::updateTitle() {
    QString title = baseTitle_;
    if (bpo && ota)
        title += QStringLiteral(" - ") +
                 labels->format(QStringLiteral("jframe.topiconbroker"), {ota->getTopicString(), bpo->brkrProfileName});
    setTitle(title);
}

void FindRetainedMessagesFrame::idleChanged(bool idle) {
    closeMenuItem()->setEnabled(idle);
    updateTitle();
}

bool FindRetainedMessagesFrame::handleToolCommand(const ActionEvent& event) {
    QObject* source = event.getSource();
    // Both QPointers below give null when their dialog is gone, so a null source would match the
    // first empty one.
    if (!source)
        return false;
    if (source == sfttd.data()) {
        startWatching();
        return true;
    }
    if (source == ltwrmd.data()) {
        askToDelete();
        return true;
    }
    return false;
}

void FindRetainedMessagesFrame::handleStart() {
    if (sfttd || isRunning())
        return;
    sfttd = new SelectForTopicTreeDialog(biDB.get(), labels, this);
    // A new dialog per search: the one done with goes once its callback has read it.
    connect(sfttd, &DockingDialogFrame::cleanedUp, sfttd, &QObject::deleteLater);
    sfttd->setCallBackListener(this);
    sfttd->showFrame();
}

void FindRetainedMessagesFrame::startWatching() {
    if (!sfttd || isRunning())
        return;
    ota = sfttd->getOpenTopicAttributes();
    bpo = sfttd->getBPO();
    // Let go before the checks, so that Start can open a new dialog even if the profile or the
    // topic is missing; the frame then stays idle.
    sfttd = nullptr;
    if (!ota || !bpo)
        return;
    found_->startRun(ota->getTopicString(), bpo->brkrProfileName);
    setIdle(false);
    Run* run = beginRun(new Run(this));
    mdt = MQTTWorkerFactory(*bpo, labels, this).findRetained({ota->getTopicString()}, ota->getQoS(), -1, run);
}

void FindRetainedMessagesFrame::updateMsgCount(const QString& topic) {
    found_->addTopic(topic, QDateTime::currentDateTime());
}

void FindRetainedMessagesFrame::doneMsgWork(bool) {
    // The search ended on its own (a failure, its box shown): back to idle, no list.
    mdt.reset();
    setIdle(true);
}

void FindRetainedMessagesFrame::handleStop() {
    // mdt holds the check worker as well, so deleting_ is tested too: Stop ends neither the
    // deletion nor its check.
    if (!mdt || deleting_)
        return;
    stopWorker();
    setIdle(true);
    ltwrmd = new ListTopicsWithRetainedMessagesDialog(labels, this, text("lbl.topicswithretainedmsgs"));
    ltwrmd->setBPO(*bpo);
    ltwrmd->createMainPanel(found_->topicsInOrder());
    ltwrmd->setCallBackListener(this);
    ltwrmd->show();
}

void FindRetainedMessagesFrame::askToDelete() {
    const QStringList topics = ltwrmd ? ltwrmd->getRetainedMsgsToBeDeleted() : QStringList();
    if (topics.isEmpty()) {
        // deleteLater and not delete: the dialog is still inside its handleCloseButton and hides
        // itself after this returns.
        if (ltwrmd)
            ltwrmd->deleteLater();
        return;
    }
    QString question = text("dialog.deleteretainedmsgsfromtopics") + QLatin1Char('\n');
    for (const QString& topic : topics)
        question += topic + QLatin1Char('\n');
    scd = std::make_shared<ShowConfirmDialog>(this, question, text("button.delete"), OptionPaneDialog::YES_NO_OPTION,
                                              answer_.get());
}

void FindRetainedMessagesFrame::deleteTopics(const QStringList& topics) {
    if (!bpo)
        return;
    deleting_ = true;
    setIdle(false);
    // The outcome may arrive after the frame is destroyed; the captured QPointer is null then,
    // where a plain this would dangle.
    QPointer<FindRetainedMessagesFrame> self(this);
    const bool started =
        MQTTWorkerFactory(*bpo, labels, this).deleteRetained(topics, this, [self, topics](const MqttOutcome& outcome) {
            if (!self)
                return;
            // A refused step has shown its box already; a failed connect ends here.
            if (outcome.succeeded())
                self->checkDeleted(topics);
            else
                self->checkDone({}, {}, true);
        });
    // Without a start this ends like a failed connect: no topics to report, deleting_ cleared and
    // the frame idle again.
    if (!started)
        checkDone({}, {}, true);
}

// Subscribes to the deleted topics themselves, with QoS 0 and for 1000 ms: a topic that still
// delivers a retained message was kept by the broker. Check gathers these and hands them to
// checkDone.
void FindRetainedMessagesFrame::checkDeleted(const QStringList& topics) {
    Check* check = beginRun(new Check(this, topics));
    mdt = MQTTWorkerFactory(*bpo, labels, this).findRetained(topics, 0, CHECK_LISTEN_MS, check);
}

void FindRetainedMessagesFrame::checkDone(const QStringList& deleted, const QSet<QString>& kept, bool failed) {
    mdt.reset();
    deleting_ = false;
    setIdle(true);
    // A failed check names no kept topics, even if some had arrived before the failure.
    if (failed || kept.isEmpty())
        return;
    QString message = text("popup.retainednotdeleted") + QLatin1Char('\n');
    // Walks the deleted list and not the set, which has no order: with a, b and c deleted and c
    // and a kept, the message names a, then c.
    for (const QString& topic : deleted)
        if (kept.contains(topic))
            message += topic + QLatin1Char('\n');
    Logger::log(message);
    showError(message.trimmed());
}

// setStop needs the handle that reset gives up, so it comes first.
void FindRetainedMessagesFrame::stopWorker() {
    if (mdt)
        mdt->setStop();
    mdt.reset();
}

void FindRetainedMessagesFrame::releaseTool() {
    if (sfttd)
        sfttd->close();
    if (ltwrmd)
        ltwrmd->close();
    // Comes last because the selection dialog was given the raw pointer from biDB.get() and must
    // be closed before the database goes.
    if (biDB) {
        biDB->closeDB();
        biDB.reset();
    }
}
