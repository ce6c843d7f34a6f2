#pragma once

#include "mqtt/MqttOutcome.h"
#include "mqtt/ProfileWorker.h"
#include "mqtt/SSLSocketFactory.h"

#include <mqtt/async_client.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class PromptCancellation;

// Base of every operation that talks to a broker: makes the client id and the broker address;
// connects a new client with the profile's options, TLS material and password prompt. The MQTT 3 and
// MQTT 5 forms differ only in how the client and its options are made and in what the broker's answer
// to the connect carries. A worker may be stopped (requestStop) and deleted at any moment from the GUI
// thread: its destructor stops it first, and nothing it waits for needs the GUI thread by then. One
// used on its caller's thread is never started.
class MQTTHandler : public ProfileWorker {
    Q_OBJECT

public:
    MQTTHandler(ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* parent);
    ~MQTTHandler() override;

    virtual void createClientId();
    virtual QString getBrokerURL() const;
    // Creates a new client and connects it: true when connected, false when the user cancelled the
    // password prompt. Failures of the client library and of the TLS material are thrown.
    virtual bool doConnect(mqtt::callback& callback);
    virtual mqtt::connect_options getMqttConnectOptions() = 0;
    // Connects with fresh options and waits for the outcome; throws on failure.
    bool handleRemoteConnection();
    // Asks for user id and password; connects and caches them when the connect succeeds.
    bool handlePromptForPassword();

    // Any thread, returns at once: a connect under way is given up, a password prompt the worker waits
    // for ends as cancelled, a running loop ends at its next check and disconnects.
    void requestStop() override;

    const QString& getClientId() const { return clientId; }
    std::shared_ptr<mqtt::async_client> getClient() const;
    bool isConnected() const;

protected:
    virtual std::shared_ptr<mqtt::async_client> createClient(const std::string& url, const std::string& id) = 0;
    // The options every form shares: timeouts, user, password, last will, TLS.
    void applyCommonOptions(mqtt::connect_options& options);
    // Every final worker class calls it first in its destructor: stop, wait for the thread, drop the client.
    void finishBeforeDestruction();

    // Runs job on this worker's own thread (run() calls runAsyncJob()); its outcome reaches done on the
    // GUI thread while receiver lives, and then the worker deletes itself. job gives false when it
    // ended before doing anything (a cancelled prompt, a stop). False when the worker runs already.
    bool startAsync(QObject* receiver, std::function<bool()> job, MqttOutcome::Callback done);
    bool hasAsyncJob() const { return bool(asyncJob_); }
    void runAsyncJob();
    virtual void beforeConnectWait(const mqtt::connect_options&) {}
    virtual void afterConnectWait(const mqtt::connect_options&) {}
    // The broker accepted the connect of this token (its answer, with MQTT 5 its properties).
    virtual void connectAccepted(const mqtt::token&) {}
    // The broker's Receive Maximum in its answer to the connect of this token: 0 when it sent none,
    // nothing when the protocol has no such limit (MQTT 3.x).
    virtual std::optional<int> receiveMaximum(const mqtt::token&) const { return std::nullopt; }

    // Waits for a token, never longer than the profile's connection timeout.
    void waitFor(const mqtt::token_ptr& token);
    [[noreturn]] void throwTimeout();
    bool onGuiThread() const;
    int connectionTimeoutSeconds() const;

    // "Error: " + text to the log and the error box (with the callback's prefix, if any).
    void reportError(const QString& text, const QString& prefix = QString(), int closeAfterSeconds = 0);
    // The log line and the outcome of reportError, for a caller that shows the text in a box of its own.
    void noteError(const QString& text, const QString& prefix = QString());
    // "Disconnecting", then "Disconnected" or "client is null"; a failure is reported.
    void disconnectAndLog(const QString& logPrefix = QString(), int closeAfterSeconds = 0);
    void setClient(std::shared_ptr<mqtt::async_client> newClient);
    // Drops the client; every worker calls it from its destructor, before its callbacks are gone.
    void releaseClient();

    QString clientId;

private:
    // Makes the client of a connect and hands it the callback.
    void prepareClient(const QString& url, mqtt::callback& callback);
    // Connects the client made by prepareClient with the options: true when connected, false when a
    // stop was asked for first; throws mqtt::exception (or MqttWorkerError) on failure or timeout.
    bool connectClient(const mqtt::connect_options& options);
    std::unique_ptr<SSLSocketFactory> createSocketFactory() const;
    QString explainTlsFailure() const;
    // False when a stop was asked for before the connect ended; throws on failure or timeout.
    bool waitForConnect(const mqtt::token_ptr& token);
    void useCachedOrPrompt(bool& connected);
    MqttOutcome outcome(bool completed) const;

    std::mutex promptMutex_;
    std::shared_ptr<PromptCancellation> pendingPrompt_;

    // What an asynchronous run reports: its first error and whether a wait timed out.
    mutable std::mutex outcomeMutex_;
    QString firstError_;
    bool timedOut_ = false;
    std::function<void()> asyncJob_;

    mutable std::mutex clientMutex_;
    std::shared_ptr<mqtt::async_client> client;
    // The TLS material of the connect under way; removed when it ends.
    std::unique_ptr<SSLSocketFactory> sslFactory_;
};
