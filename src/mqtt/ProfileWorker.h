#pragma once

#include "objects/BrokerProfileObject.h"
#include "utils/lang/LanguageBundle.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>

// A thread that works for one broker profile: holds the profile, the texts and the window that owns
// its boxes. Every one that exists is known, so the program's exit can stop them all and wait for
// them; a file job that never connects is one, and so is every MQTT handler.
class ProfileWorker : public QThread {
    Q_OBJECT

public:
    using ProfilePtr = std::shared_ptr<BrokerProfileObject>;

    ProfileWorker(ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* parent);
    ~ProfileWorker() override;

    // Any thread, returns at once: a running loop ends at its next check.
    virtual void requestStop();
    bool stopRequested() const { return stopAsked_.load(); }
    // requestStop(), then waits for the thread until the deadline; true when it has ended.
    bool stopAndWait(QDeadlineTimer deadline);
    // For the program's exit, on the GUI thread: asks every worker that exists to stop, then waits for
    // all of them within one total time. True when every one ended in time.
    static bool stopAllAndWait(std::chrono::milliseconds total);

    const ProfilePtr& getProfile() const { return bpo; }

protected:
    virtual QString className() const = 0;
    // Runs on the caller's thread inside requestStop(): ends the worker's own loop.
    virtual void onStopRequested() {}
    // Every final worker class calls it first in its destructor: stop and wait for the thread.
    void finishBeforeDestruction();
    // Out of the exit's list; a worker deleted during the exit's wait waits here for its end.
    void leaveRegistry();

    void showBox(const QString& text, const QString& titleKey, int kind, int closeAfterSeconds = 0);

    QPointer<QObject> parent;
    ProfilePtr bpo;
    LanguageBundle::Ptr labels;

private:
    std::atomic<bool> stopAsked_{false};
};
