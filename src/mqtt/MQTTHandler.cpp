/*
 * Carries a worker's broker connection from client id to disconnect. doConnect() makes the client,
 * takes the password from the profile, the cache or a prompt, and ends in
 * handleRemoteConnection(), which waits for the broker and turns a client library failure into a
 * readable MqttWorkerError. A result of false means given up, by a stop or an unanswered prompt,
 * while failures are thrown. The client pointer, the open prompt and the recorded outcome each
 * have their own mutex, because other threads may ask for a stop or use the client meanwhile.
 */
#include "mqtt/MQTTHandler.h"

#include <algorithm>

#include "mqtt/ConnectFailure.h"

#include "mqtt/ClientIdCounter.h"
#include "mqtt/GuiThreadCall.h"
#include "mqtt/MqttWorkerError.h"
#include "mqtt/PahoReceiveWake.h"
#include "mqtt/SSLHandshakeProbe.h"
#include "mqtt/SSLHelper.h"
#include "utils/crypt/Credentials.h"
#include "utils/handlers/Base64Coder.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/PromptCancellation.h"
#include "utils/handlers/StandardBoxes.h"

#include <QCoreApplication>

namespace {
// Extra time for a connect wait beyond the connection timeout the client library enforces itself.
constexpr int CONNECT_GRACE_SECONDS = 5;
// How often a connect under way looks at the worker's stop flag.
constexpr std::chrono::milliseconds STOP_CHECK_INTERVAL(100);
} // namespace

MQTTHandler::MQTTHandler(ProfilePtr bpo, LanguageBundle::Ptr labels, QObject* parent)
    : ProfileWorker(std::move(bpo), std::move(labels), parent) {}

MQTTHandler::~MQTTHandler() {
    leaveRegistry();
    releaseClient();
}

// The base call comes before the lock: handlePromptForPassword() checks for a stop under the same
// mutex before it registers its prompt, so a stop is either seen there or finds the prompt here.
// The copied pointer keeps the prompt's cancellation alive, and cancel() runs without the mutex
// held.
void MQTTHandler::requestStop() {
    ProfileWorker::requestStop();
    std::shared_ptr<PromptCancellation> prompt;
    {
        const std::lock_guard<std::mutex> lock(promptMutex_);
        prompt = pendingPrompt_;
    }
    if (prompt)
        prompt->cancel();
}

void MQTTHandler::finishBeforeDestruction() {
    ProfileWorker::finishBeforeDestruction();
    releaseClient();
}

// Takes one job per object: asyncJob_ stays set afterwards, so a second call returns false even
// when the first has ended. The worker deletes itself when its thread finishes, so it must be made
// with new and not be touched by the caller after a true result.
bool MQTTHandler::startAsync(QObject* receiver, std::function<bool()> job, MqttOutcome::Callback done) {
    if (isRunning() || asyncJob_)
        return false;
    // The guard is taken now, while the receiver still lives; a null receiver leaves the callback
    // unguarded.
    asyncJob_ = [this, guard = GuiThreadCall::Guard(receiver), job = std::move(job), done = std::move(done)] {
        {
            const std::lock_guard<std::mutex> lock(outcomeMutex_);
            firstError_.clear();
            timedOut_ = false;
        }
        const MqttOutcome result = outcome(job());
        // Captures copies and not this, since the worker may be deleted before the GUI thread gets
        // to the call.
        GuiThreadCall::post(guard, [done, result] {
            if (done)
                done(result);
        });
    };
    // Connected before start(), so that even a job that ends at once is followed by the deletion.
    QObject::connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
    return true;
}

void MQTTHandler::runAsyncJob() {
    if (asyncJob_)
        asyncJob_();
}

// A recorded error outranks the job's own result: a job that returned true but failed to
// disconnect still counts as FAILED. Only false without any error is a cancellation.
MqttOutcome MQTTHandler::outcome(bool completed) const {
    const std::lock_guard<std::mutex> lock(outcomeMutex_);
    if (!firstError_.isEmpty())
        return MqttOutcome(timedOut_ ? MqttOutcome::TIMED_OUT : MqttOutcome::FAILED, firstError_);
    if (!completed)
        return MqttOutcome(MqttOutcome::CANCELLED, QString());
    return MqttOutcome(MqttOutcome::SUCCEEDED, QString());
}

void MQTTHandler::createClientId() {
    // At most 23 characters. The number keeps ids apart, so the profile's id is cut, not the number:
    // two windows on one profile with a cut number would take over each other's connection.
    if (!bpo->appendNumToClientId) {
        clientId = bpo->clientId.left(23);
        return;
    }
    // Number 7 becomes "_00007", six characters, which leaves 17 for the profile's id; from 100000
    // on the number grows and the id gives up another character.
    const QString number = QStringLiteral("_%1").arg(ClientIdCounter::next(), 5, 10, QLatin1Char('0'));
    clientId = bpo->clientId.left(std::max<qsizetype>(0, 23 - number.size())) + number;
}

QString MQTTHandler::getBrokerURL() const {
    return (bpo->enableSSL ? QStringLiteral("ssl") : QStringLiteral("tcp")) + QStringLiteral("://") + bpo->hostName +
           QLatin1Char(':') + QString::number(bpo->portNumber);
}

// Hands out a shared copy, so the client stays alive for the caller even if another thread
// releases it in the meantime.
std::shared_ptr<mqtt::async_client> MQTTHandler::getClient() const {
    const std::lock_guard<std::mutex> lock(clientMutex_);
    return client;
}

void MQTTHandler::setClient(std::shared_ptr<mqtt::async_client> newClient) {
    std::shared_ptr<mqtt::async_client> old;
    {
        const std::lock_guard<std::mutex> lock(clientMutex_);
        // Only the swap needs the lock. Destroying the old client under it would make every
        // getClient() wait, and a call back into getClient() from the same thread would deadlock.
        old = std::exchange(client, std::move(newClient));
    }
    // destroyed here, outside the lock
}

void MQTTHandler::releaseClient() {
    setClient(nullptr);
}

bool MQTTHandler::isConnected() const {
    const auto c = getClient();
    return c && c->is_connected();
}

// The callback is held by reference and has to outlive the client's use of it. The id must be
// created first, because the client gets it at construction and cannot change it later.
bool MQTTHandler::doConnect(mqtt::callback& callback) {
    createClientId();
    const QString url = getBrokerURL();
    Logger::log(QStringLiteral("BrokerURL=") + url);
    Logger::log(QStringLiteral("ClientId=") + clientId);
    prepareClient(url, callback);
    if (!bpo->promptForPassword)
        return handleRemoteConnection();
    bool connected = false;
    useCachedOrPrompt(connected);
    return connected;
}

void MQTTHandler::prepareClient(const QString& url, mqtt::callback& callback) {
    auto newClient = createClient(url.toStdString(), clientId.toStdString());
    // Set before the client is published and connected, so nothing that arrives early goes
    // unheard.
    newClient->set_callback(callback);
    setClient(newClient);
}

// A cached entry reads "user;encoded password". Anything that does not come down to exactly two
// parts is deleted and asked for again: "ann;" loses its empty end, leaves one part and leads to
// the prompt.
void MQTTHandler::useCachedOrPrompt(bool& connected) {
    const std::optional<QString> cached = Credentials::getCredentials(bpo->brkrProfileName);
    if (!cached) {
        connected = handlePromptForPassword();
        return;
    }
    const QStringList parts = cached->split(QLatin1Char(';'), Qt::KeepEmptyParts);
    QStringList kept = parts;
    while (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    if (kept.size() != 2) {
        Credentials::deleteCredentials(bpo->brkrProfileName);
        connected = handlePromptForPassword();
        return;
    }
    bpo->userID = kept[0];
    bpo->password = Base64Coder::decodeString(kept[1]);
    connected = handleRemoteConnection();
}

bool MQTTHandler::handlePromptForPassword() {
    StandardBoxes::PasswordRequest request;
    request.title = bpo->brkrProfileName;
    request.labels = labels;
    request.parent = parent.data();
    request.userID = bpo->userID;
    request.brkrName = bpo->brkrProfileName;
    request.conName = bpo->hostName + QLatin1Char('(') + QString::number(bpo->portNumber) + QLatin1Char(')');
    request.cancellation = PromptCancellation::create();
    {
        // A stop asked for before this point is seen here, one asked for later cancels the prompt.
        const std::lock_guard<std::mutex> lock(promptMutex_);
        if (stopRequested())
            return false;
        pendingPrompt_ = request.cancellation;
    }
    // Blocks until the user answers or a stop cancels it, so promptMutex_ must not be held here:
    // requestStop() needs it to reach the prompt.
    const StandardBoxes::PasswordAnswer answer = StandardBoxes::promptForPassword(request);
    {
        const std::lock_guard<std::mutex> lock(promptMutex_);
        pendingPrompt_.reset();
    }
    // A stop may arrive just as the user confirms, so it is checked again before any connect
    // begins.
    if (answer.result != 1 || stopRequested())
        return false;
    // Stored in the profile object because applyCommonOptions() reads the user and password from
    // there.
    bpo->userID = answer.userID;
    bpo->password = answer.password;
    const bool connected = handleRemoteConnection();
    // Saved only once the broker has accepted them; a refusal throws past this line, so a mistyped
    // password is never cached from here.
    if (connected)
        Credentials::saveCredentials(bpo->brkrProfileName,
                                     bpo->userID + QLatin1Char(';') + Base64Coder::encodeString(bpo->password));
    return connected;
}

// The type decides which material is used: 0 none of the profile's files, 1 a CA file, 2 a trust
// store, 3 a CA file with a personal certificate, 4 a trust store with a personal store and key
// password.
std::unique_ptr<SSLSocketFactory> MQTTHandler::createSocketFactory() const {
    const BrokerProfileObject& p = *bpo;
    switch (p.typeOfSSL) {
    case 0:
        return SSLHelper::createSSLSocketFactory(p.protocol);
    case 1:
        return SSLHelper::createSSLSocketFactory(p.caCertificateFile, p.protocol);
    case 2:
        return SSLHelper::createSSLSocketFactory(p.trustedCertStore, p.trustedCertStorePwd, p.protocol);
    case 3:
        return SSLHelper::createSSLSocketFactory(p.caCertificateFile, p.personalCertificateFile, p.personalCertStore,
                                                 p.personalCertStorePwd, p.protocol, p.pemFormatted);
    case 4:
        return SSLHelper::createSSLSocketFactory(p.trustedCertStore, p.trustedCertStorePwd, p.personalCertStore,
                                                 p.personalCertStorePwd, p.personalKeyPairPwd, p.protocol,
                                                 p.pemFormatted);
    default: // the client library's defaults, the server still checked
        return std::make_unique<SSLSocketFactory>(MQTT_SSL_VERSION_DEFAULT);
    }
}

void MQTTHandler::applyCommonOptions(mqtt::connect_options& options) {
    const BrokerProfileObject& p = *bpo;
    options.set_connect_timeout(std::chrono::seconds(p.timeout));
    options.set_keep_alive_interval(std::chrono::seconds(p.keepAliveInterval));
    // A password is sent only together with a user id; one without a user is ignored.
    if (!p.userID.isEmpty()) {
        options.set_user_name(p.userID.toStdString());
        if (!p.password.isEmpty())
            options.set_password(p.password.toStdString());
    }
    // The will needs both a topic and a message; if either is missing or empty, none is
    // registered.
    if (p.topicStringLWT && !p.topicStringLWT->isEmpty() && p.messageLWT && !p.messageLWT->isEmpty())
        options.set_will(
            mqtt::will_options(p.topicStringLWT->toStdString(), p.messageLWT->toStdString(), p.qosLWT, p.retainedLWT));
    if (p.enableSSL) {
        // Kept in a member because the factory is needed beyond this method: for the connect
        // itself and, if that fails, for explainTlsFailure().
        sslFactory_ = createSocketFactory();
        options.set_ssl(sslFactory_->sslOptions());
    }
}

// Returns true when connected and false when a stop ended the wait; any failure leaves as an
// exception. The options must be built after dropMaterial, so that the factory they may create is
// released on every way out.
bool MQTTHandler::handleRemoteConnection() {
    struct DropMaterial { // the TLS files go when the connect has ended, whatever its outcome
        std::unique_ptr<SSLSocketFactory>& factory;
        ~DropMaterial() { factory.reset(); }
    } dropMaterial{sslFactory_};
    const mqtt::connect_options options = getMqttConnectOptions();
    const auto connectStart = std::chrono::steady_clock::now();
    try {
        if (!connectClient(options))
            return false;
    } catch (const mqtt::exception& e) {
        const QString broker = ConnectFailure::brokerName(bpo->hostName, bpo->portNumber);
        // The library's code and text stay in the log; the user reads the broker and the reason.
        Logger::log(QStringLiteral("connect to ") + broker + QStringLiteral(" failed: ") +
                    QString::fromStdString(e.what()));
        // The factory is still there, since dropMaterial acts only when the method is left. A
        // reason found here is preferred to both the timeout and the code.
        const QString reason = explainTlsFailure();
        // The client library gives up on its own when the connect timeout has passed.
        if (reason.isEmpty() && e.get_return_code() < 0 &&
            std::chrono::steady_clock::now() - connectStart >= std::chrono::seconds(connectionTimeoutSeconds()))
            throwTimeout();
        // An MQTT 5 refusal comes as the return code or, with a general failure, as the reason code.
        const int code =
            e.get_return_code() < 0 && e.get_reason_code() >= 0x80 ? e.get_reason_code() : e.get_return_code();
        // Return code -1 with reason code 0x87 is described as 0x87, a refusal; -1 without such a
        // reason stays -1 and makes describe() try a TCP connect, which can block for another
        // timeout.
        throw MqttWorkerError(ConnectFailure::describe(bpo->hostName, bpo->portNumber, code, reason,
                                                       qMax(1, connectionTimeoutSeconds()), *labels));
    }
    afterConnectWait(options);
    return true;
}

// The local copy keeps the client alive through the wait. The Connecting object is made before
// connect() and spans the request, the wait and connectAccepted(), whichever way the method ends.
bool MQTTHandler::connectClient(const mqtt::connect_options& options) {
    const auto c = getClient();
    if (!c)
        throw MqttWorkerError(QStringLiteral("client is null"));
    const PahoReceiveWake::Connecting underWay;
    const mqtt::token_ptr token = c->connect(options);
    beforeConnectWait(options);
    if (!waitForConnect(token))
        return false;
    connectAccepted(*token);
    return true;
}

// Waits in slices of 100 ms so that a stop is noticed quickly. With a timeout of 30 the deadline
// is 35 seconds, which normally lets the library report its own failure first; wait_for() throws
// that as an mqtt::exception.
bool MQTTHandler::waitForConnect(const mqtt::token_ptr& token) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(connectionTimeoutSeconds() + CONNECT_GRACE_SECONDS);
    while (!token->wait_for(STOP_CHECK_INTERVAL)) {
        if (stopRequested()) {
            Logger::log(QStringLiteral("connect given up: stop requested"));
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            throwTimeout();
    }
    return true;
}

// Empty without TLS, which sends the caller on to the timeout check and the return code.
QString MQTTHandler::explainTlsFailure() const {
    if (!bpo->enableSSL || !sslFactory_)
        return {};
    return SSLHandshakeProbe::explain(bpo->hostName, bpo->portNumber, *sslFactory_, qMax(1, connectionTimeoutSeconds()),
                                      *labels);
}

int MQTTHandler::connectionTimeoutSeconds() const {
    // Zero or a negative timeout counts as 30 seconds for the waits and messages here.
    return bpo->timeout > 0 ? bpo->timeout : 30;
}

bool MQTTHandler::onGuiThread() const {
    return GuiThreadCall::onGuiThread();
}

// Unlike waitForConnect(), this does not look at the stop flag, so a stop can take up to the whole
// timeout to show. A failed token throws from wait_for().
void MQTTHandler::waitFor(const mqtt::token_ptr& token) {
    if (!token->wait_for(std::chrono::seconds(connectionTimeoutSeconds())))
        throwTimeout();
}

// Sets only the flag; the text becomes part of the outcome when the catcher passes it to
// noteError(), and until then outcome() ignores the flag.
void MQTTHandler::throwTimeout() {
    {
        const std::lock_guard<std::mutex> lock(outcomeMutex_);
        timedOut_ = true;
    }
    throw MqttWorkerError(
        labels->format(QStringLiteral("popup.brokertimeout"), {QString::number(connectionTimeoutSeconds())}));
}

void MQTTHandler::noteError(const QString& text, const QString& prefix) {
    Logger::log(QStringLiteral("Error: ") + text);
    const std::lock_guard<std::mutex> lock(outcomeMutex_);
    // The first error is kept as the likely cause; later ones are only logged.
    if (firstError_.isEmpty())
        firstError_ = prefix + text;
}

void MQTTHandler::reportError(const QString& text, const QString& prefix, int closeAfterSeconds) {
    // Recorded before the box is shown, so the outcome does not depend on when the box closes.
    noteError(text, prefix);
    showBox(prefix + text, QStringLiteral("popup.error"), StandardBoxes::ERROR_MESSAGE, closeAfterSeconds);
}

// A std::exception is reported here instead of passed on, so callers can go on with their
// clean-up; the error still turns the outcome into a failure. The client object is kept, only its
// connection ends.
void MQTTHandler::disconnectAndLog(const QString& logPrefix, int closeAfterSeconds) {
    Logger::log(logPrefix + QStringLiteral("Disconnecting"));
    const auto c = getClient();
    try {
        if (c && c->is_connected()) {
            waitFor(c->disconnect());
            Logger::log(logPrefix + QStringLiteral("Disconnected"));
        } else {
            // Also reached when the client exists but its connection is already gone; there is
            // nothing to wait for then.
            Logger::log(logPrefix + QStringLiteral("client is null"));
        }
    } catch (const std::exception& e) {
        reportError(QString::fromStdString(e.what()), QString(), closeAfterSeconds);
    }
}
