// The one place that chooses between the protocol forms. It stands apart from mqtt/, whose neutral
// interface (MQTTWorkerFactory.h) it implements, so that only this folder includes mqttv3 and mqttv5:
// they include mqtt and mqttcmn, and a choice made inside mqtt/ would close a folder cycle.
#include "mqtt/MQTTWorkerFactory.h"

#include "mqttv3/MQTTv3BrokerStatusMonitor.h"
#include "mqttv3/MQTTv3BrowseTopicMessages.h"
#include "mqttv3/MQTTv3DeleteRetainedMessage.h"
#include "mqttv3/MQTTv3DiscoverTopics.h"
#include "mqttv3/MQTTv3DuplicateTopicMessages.h"
#include "mqttv3/MQTTv3FindRetainedMessages.h"
#include "mqttv3/MQTTv3ForwardTopicMessages.h"
#include "mqttv3/MQTTv3ImportFilesforTopic.h"
#include "mqttv3/MQTTv3MessageMovingAverage.h"
#include "mqttv3/MQTTv3NewTopicMessage.h"
#include "mqttv3/MQTTv3PingSubscriber.h"
#include "mqttv3/MQTTv3PublishServer.h"
#include "mqttv3/MQTTv3RestoreTopic.h"
#include "mqttv3/MQTTv3SubscribeServer.h"
#include "mqttv3/MQTTv3TestBrkr.h"
#include "mqttv3/MQTTv3VisualMessageCount.h"
#include "mqttv3/MQTTv3VisualizeMessageData.h"
#include "mqttv5/MQTTv5BrokerStatusMonitor.h"
#include "mqttv5/MQTTv5BrowseTopicMessages.h"
#include "mqttv5/MQTTv5DeleteRetainedMessage.h"
#include "mqttv5/MQTTv5DiscoverTopics.h"
#include "mqttv5/MQTTv5DuplicateTopicMessages.h"
#include "mqttv5/MQTTv5FindRetainedMessages.h"
#include "mqttv5/MQTTv5ForwardTopicMessages.h"
#include "mqttv5/MQTTv5ImportFilesforTopic.h"
#include "mqttv5/MQTTv5MessageMovingAverage.h"
#include "mqttv5/MQTTv5NewTopicMessage.h"
#include "mqttv5/MQTTv5PingSubscriber.h"
#include "mqttv5/MQTTv5PublishServer.h"
#include "mqttv5/MQTTv5RestoreTopic.h"
#include "mqttv5/MQTTv5SubscribeServer.h"
#include "mqttv5/MQTTv5TestBrkr.h"
#include "mqttv5/MQTTv5VisualMessageCount.h"
#include "mqttv5/MQTTv5VisualizeMessageData.h"

#include <type_traits>

// The profile is held by shared pointer, and this same pointer goes to the workers the factory
// makes, so they and the factory refer to one profile object. The labels and the window are
// likewise kept for passing on to the worker constructors.
MQTTWorkerFactory::MQTTWorkerFactory(ProfilePtr profile, LanguageBundle::Ptr labels, QObject* window)
    : profile_(std::move(profile)), labels_(std::move(labels)), window_(window) {}

// Makes a copy of the profile first, so a caller may change or destroy its own object afterwards
// without affecting workers that are still running. The rest is left to the constructor above.
MQTTWorkerFactory::MQTTWorkerFactory(const BrokerProfileObject& profile, LanguageBundle::Ptr labels, QObject* window)
    : MQTTWorkerFactory(std::make_shared<BrokerProfileObject>(profile), std::move(labels), window) {}

// Protocol levels 3 (MQTT 3.1) and 4 (MQTT 3.1.1) share the v3 twins. Every other value takes the
// v5 twins, so 5 does, and so would an unset 0. Both startTwin and runOnce decide by this one
// test.
bool MQTTWorkerFactory::usesMqtt3(const BrokerProfileObject& profile) {
    return profile.mqttVersion == 3 || profile.mqttVersion == 4;
}

// Call this before the method that starts a worker, because launch reads the stored callback at
// that moment and a thread already running is not connected afterwards. A second call replaces the
// first. Returning *this allows chaining, as in onEnd(...).browse(...). The callback concerns the
// workers that have a thread; runOnce does not use it.
MQTTWorkerFactory& MQTTWorkerFactory::onEnd(QObject* receiver, std::function<void()> ended) {
    endReceiver_ = receiver;
    ended_ = std::move(ended);
    return *this;
}

// make is called with std::type_identity of the twin to build and returns it made with new.
template <typename Kind, typename V3, typename V5, typename Make>
MQTTWorker<Kind> MQTTWorkerFactory::startTwin(Make make) const {
    // Both branches are compiled whatever the profile says, so make must be valid for V3 and for
    // V5: the constructors of both twins have to accept the same arguments in the same order. Only
    // the branch chosen here creates an object.
    if (usesMqtt3(*profile_)) {
        V3* worker = make(std::type_identity<V3>{});
        // The same pointer is passed twice because it is converted to two base types: Kind for the
        // caller's handle and QThread for starting and deleting. Each twin must therefore derive
        // from both.
        return launch<Kind>(worker, worker);
    }
    V5* worker = make(std::type_identity<V5>{});
    return launch<Kind>(worker, worker);
}

// Takes over a worker that has been built but not started, ties its lifetime to the end of its
// thread, and starts it. The callback runs in the context of endReceiver_, so it is dropped if
// that object dies before the thread ends; without a receiver the thread object itself is the
// context.
template <typename Kind> MQTTWorker<Kind> MQTTWorkerFactory::launch(Kind* kind, QThread* thread) const {
    // finished is sent on the worker's thread: both calls are queued to the GUI thread, ended first.
    if (ended_)
        QObject::connect(thread, &QThread::finished, endReceiver_ ? endReceiver_.data() : thread, ended_);
    // The worker frees itself after its run, so nobody else may delete it. Qt calls the slots in
    // the order they were connected, and placing this connection after the callback keeps the
    // worker alive while the callback runs.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Starting comes after both connections: a run that fails at once could otherwise emit
    // finished before anyone listens, which would lose the callback and leak the worker.
    thread->start();
    // Even if the run is already over, the pointers are still good here, since the deletion waits
    // for the event loop of the GUI thread, which is busy with this call.
    return MQTTWorker<Kind>(kind, thread);
}

// The one-call workers are made with (profile, labels, window) and delete themselves once started.
template <typename V3, typename V5, typename Call> bool MQTTWorkerFactory::runOnce(Call call) const {
    // The lambda is generic because V3 and V5 are different types; call receives the worker as a
    // reference and reports whether it started.
    auto run = [&](auto* worker) {
        const bool started = call(*worker);
        // A worker that did not start will not delete itself, so it is deleted here. After a
        // successful start the pointer may already dangle, which is why the result is kept in a
        // local and the worker is not touched again.
        if (!started)
            delete worker;
        return started;
    };
    // Unlike startTwin, this returns no handle, only whether the start succeeded. Exactly one of
    // the two lines runs, so call is invoked once, and the callers rely on that when they move
    // their callback into it.
    if (usesMqtt3(*profile_))
        return run(new V3(profile_, labels_, window_));
    return run(new V5(profile_, labels_, window_));
}

// The lambda captures by reference, which is enough because startTwin calls it before this method
// returns. decltype(twin)::type is the concrete class carried by the std::type_identity argument,
// so one expression builds either twin. The other starting methods follow the same pattern.
MQTTWorker<MQTTBrowseTopicMessages> MQTTWorkerFactory::browse(const OpenTopicAttributes& ota, TopicMessageView* view,
                                                              ActionListener* subscribed) const {
    return startTwin<MQTTBrowseTopicMessages, MQTTv3BrowseTopicMessages, MQTTv5BrowseTopicMessages>([&](auto twin) {
        return new typename decltype(twin)::type(profile_, ota, labels_, view, window_, subscribed);
    });
}

// These twins take no window, only the view, so their argument list is shorter than that of the
// others.
MQTTWorker<MQTTDiscoverTopics> MQTTWorkerFactory::discover(const OpenTopicAttributes& ota,
                                                           DiscoverTopicsView* view) const {
    return startTwin<MQTTDiscoverTopics, MQTTv3DiscoverTopics, MQTTv5DiscoverTopics>(
        [&](auto twin) { return new typename decltype(twin)::type(profile_, ota, labels_, view); });
}

MQTTWorker<MQTTBrokerStatusMonitor> MQTTWorkerFactory::brokerStatus(BrokerStatusView* view) const {
    return startTwin<MQTTBrokerStatusMonitor, MQTTv3BrokerStatusMonitor, MQTTv5BrokerStatusMonitor>(
        [&](auto twin) { return new typename decltype(twin)::type(profile_, labels_, window_, view); });
}

MQTTWorker<MQTTFindRetainedMessages> MQTTWorkerFactory::findRetained(const QStringList& filters, int qos, int listenMs,
                                                                     FindRetainedView* view) const {
    return startTwin<MQTTFindRetainedMessages, MQTTv3FindRetainedMessages, MQTTv5FindRetainedMessages>([&](auto twin) {
        return new typename decltype(twin)::type(profile_, filters, qos, listenMs, labels_, window_, view);
    });
}

// The counts are held by shared pointer, so the caller can keep a pointer to the same object that
// the worker is given. They are passed on without a move, like the other arguments.
MQTTWorker<MQTTVisualMessageCount> MQTTWorkerFactory::visualCount(const QString& mask,
                                                                  std::shared_ptr<MessageCountIntervals> counts,
                                                                  VisualMessageCountView* view) const {
    return startTwin<MQTTVisualMessageCount, MQTTv3VisualMessageCount, MQTTv5VisualMessageCount>(
        [&](auto twin) { return new typename decltype(twin)::type(profile_, mask, counts, labels_, window_, view); });
}

MQTTWorker<MQTTVisualizeMessageData> MQTTWorkerFactory::visualizeData(const QString& topic, PayloadNumber::Kind kind,
                                                                      const QString& fieldTag,
                                                                      VisualizeMessageDataView* view) const {
    return startTwin<MQTTVisualizeMessageData, MQTTv3VisualizeMessageData, MQTTv5VisualizeMessageData>([&](auto twin) {
        return new typename decltype(twin)::type(profile_, topic, kind, fieldTag, labels_, window_, view);
    });
}

MQTTWorker<MQTTPingSubscriber> MQTTWorkerFactory::ping(const PingRequest& request, PingView* view) const {
    return startTwin<MQTTPingSubscriber, MQTTv3PingSubscriber, MQTTv5PingSubscriber>(
        [&](auto twin) { return new typename decltype(twin)::type(profile_, request, labels_, window_, view); });
}

MQTTWorker<MQTTSubscribeServer> MQTTWorkerFactory::subscribeServer(const OpenTopicAttributes& ota,
                                                                   SubscribeServerView* view) const {
    return startTwin<MQTTSubscribeServer, MQTTv3SubscribeServer, MQTTv5SubscribeServer>(
        [&](auto twin) { return new typename decltype(twin)::type(profile_, ota, labels_, window_, view); });
}

// Mind the argument order: here the labels and the window come before the mask and the counter,
// while the visualCount twins take the mask and the counts first.
MQTTWorker<MQTTMessageMovingAverage> MQTTWorkerFactory::movingAverage(const QString& mask,
                                                                      std::shared_ptr<MovingAverageCounter> counter,
                                                                      MovingAverageView* view) const {
    return startTwin<MQTTMessageMovingAverage, MQTTv3MessageMovingAverage, MQTTv5MessageMovingAverage>(
        [&](auto twin) { return new typename decltype(twin)::type(profile_, labels_, window_, mask, counter, view); });
}

// The done listener goes in through the constructor, as in importFiles; duplicate and forward set
// it in a separate step.
MQTTWorker<MQTTRestoreTopic> MQTTWorkerFactory::restore(const OpenTopicAttributes& ota, const QString& backupFile,
                                                        ActionListener* done) const {
    return startTwin<MQTTRestoreTopic, MQTTv3RestoreTopic, MQTTv5RestoreTopic>([&](auto twin) {
        return new typename decltype(twin)::type(profile_, ota, backupFile, labels_, window_, done);
    });
}

MQTTWorker<MQTTImportFilesforTopic> MQTTWorkerFactory::importFiles(const OpenTopicAttributes& ota,
                                                                   const QStringList& files,
                                                                   const ImportFileOptions& options,
                                                                   ActionListener* done) const {
    return startTwin<MQTTImportFilesforTopic, MQTTv3ImportFilesforTopic, MQTTv5ImportFilesforTopic>([&](auto twin) {
        return new typename decltype(twin)::type(profile_, ota, files, options, labels_, window_, done);
    });
}

MQTTWorker<MQTTDuplicateTopicMessages>
MQTTWorkerFactory::duplicate(const OpenTopicAttributes& ota, const Messages& messages, ActionListener* done) const {
    return startTwin<MQTTDuplicateTopicMessages, MQTTv3DuplicateTopicMessages, MQTTv5DuplicateTopicMessages>(
        [&](auto twin) {
            // The listener is set between construction and return. startTwin launches the thread
            // only after make has returned, so the listener is in place before the run begins;
            // setting it on the returned handle would race with the running thread.
            auto* worker = new typename decltype(twin)::type(profile_, ota, messages, labels_, window_);
            worker->setCallBackListener(done);
            return worker;
        });
}

MQTTWorker<MQTTForwardTopicMessages> MQTTWorkerFactory::forward(const QString& topic, const Messages& messages,
                                                                ActionListener* done) const {
    return startTwin<MQTTForwardTopicMessages, MQTTv3ForwardTopicMessages, MQTTv5ForwardTopicMessages>([&](auto twin) {
        // As in duplicate, the listener must be attached before the worker is returned to
        // startTwin. This worker gets just a target topic rather than the full topic attributes.
        auto* worker = new typename decltype(twin)::type(profile_, topic, messages, labels_, window_);
        worker->setCallBackListener(done);
        return worker;
    });
}

MQTTWorker<MQTTPublishServer> MQTTWorkerFactory::publishServer(const PublishServerJob& job,
                                                               PublishServerView* view) const {
    return startTwin<MQTTPublishServer, MQTTv3PublishServer, MQTTv5PublishServer>(
        [&](auto twin) { return new typename decltype(twin)::type(profile_, job, labels_, window_, view); });
}

// Publishes one payload under the given header. The returned bool says only whether the worker
// started; the outcome is reported through done.
bool MQTTWorkerFactory::publish(const OpenTopicAttributes& ota, const MessageHeaderAndPropertyOnly& header,
                                const QByteArray& payload, QObject* receiver, MqttOutcome::Callback done) const {
    return runOnce<MQTTv3NewTopicMessage, MQTTv5NewTopicMessage>([&](MQTTNewTopicMessage& publisher) {
        // Moving done out of the captured parameter is sound because runOnce invokes this lambda a
        // single time. The parameter type is the common base, so one lambda body serves both
        // twins.
        return publisher.insertMessageAsync(ota, header, payload, receiver, std::move(done));
    });
}

// The same one-call worker as above, but for a list of messages that bring their own headers and
// payloads.
bool MQTTWorkerFactory::publish(const OpenTopicAttributes& ota, const Messages& messages, QObject* receiver,
                                MqttOutcome::Callback done) const {
    return runOnce<MQTTv3NewTopicMessage, MQTTv5NewTopicMessage>([&](MQTTNewTopicMessage& publisher) {
        return publisher.insertMessageAsync(ota, messages, receiver, std::move(done));
    });
}

// One worker handles the whole list of topics, and done is handed over once for all of them.
bool MQTTWorkerFactory::deleteRetained(const QStringList& topics, QObject* receiver, MqttOutcome::Callback done) const {
    return runOnce<MQTTv3DeleteRetainedMessage, MQTTv5DeleteRetainedMessage>([&](MQTTDeleteRetainedMessage& deleter) {
        return deleter.deleteRetainedMessagesAsync(topics, receiver, std::move(done));
    });
}

bool MQTTWorkerFactory::testBroker(QObject* receiver, MqttOutcome::Callback done) const {
    // The auto& parameter binds to the concrete twin, so testBrokerAsync is looked up in each
    // class and no common base has to be named.
    return runOnce<MQTTv3TestBrkr, MQTTv5TestBrkr>(
        [&](auto& tester) { return tester.testBrokerAsync(receiver, std::move(done)); });
}
