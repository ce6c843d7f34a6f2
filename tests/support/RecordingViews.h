/*
 * Provides test doubles that store what they are told in public fields, for the test to compare
 * afterwards. The fields have no lock, so reading them relies on the calls arriving on the reading
 * thread. Each double checks this in onGuiThread, which starts true and stays false after a single
 * call from elsewhere.
 */
#pragma once

#include "mqtt/DiscoverTopicsView.h"
#include "mqtt/TopicMessageView.h"
#include "utils/objects/ActionListener.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

namespace tolvex::test {

// A topic view that keeps what its subscription worker hands over, and notes on which thread.
class RecordingTopicView : public QObject, public TopicMessageView {
public:
    void addTopicMessages(QList<std::shared_ptr<MyMqttMessage>>&& batch) override {
        // thread() is the thread this object lives in, so create the view on the GUI thread for
        // the flag to mean what it says.
        onGuiThread = onGuiThread && QThread::currentThread() == thread();
        records += batch;
        // Counts calls, not messages: batches of 3 and 5 leave 8 records and 2 batches.
        ++batches;
    }
    QObject* topicViewObject() override { return this; }
    void connectionLost(const QDateTime& since) override { lost << since; }
    void connectionRestored(const QDateTime& since, const QDateTime& back) override {
        restored << qMakePair(since, back);
    }

    QList<std::shared_ptr<MyMqttMessage>> records;
    QList<QDateTime> lost;
    QList<QPair<QDateTime, QDateTime>> restored;
    int batches = 0;
    bool onGuiThread = true;
};

class RecordingListener : public ActionListener {
public:
    void actionPerformed(const ActionEvent& event) override {
        // This class is no QObject and has no thread() of its own, so the application's thread is
        // the measure.
        onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        commands << event.getActionCommand();
        ids << event.getID();
    }
    QStringList commands;
    QList<int> ids;
    bool onGuiThread = true;
};

class RecordingDiscoverView : public QObject, public DiscoverTopicsView {
public:
    void updateMsgCount(const QString& topic, const QDateTime&) override {
        onGuiThread = onGuiThread && QThread::currentThread() == thread();
        // One entry for each call, so a topic reported twice appears twice.
        topics << topic;
    }
    void doneMsgWork() override {
        onGuiThread = onGuiThread && QThread::currentThread() == thread();
        ++done;
    }
    QObject* discoverTopicsObject() override { return this; }

    QStringList topics;
    int done = 0;
    bool onGuiThread = true;
};

} // namespace tolvex::test
