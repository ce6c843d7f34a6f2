#include "MosquittoFixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvex::test {

namespace {

// Gives 16 letters and digits, which need no quoting in a program's arguments. The array's size
// counts the closing NUL, so 1 is taken off: bounded(57) yields the indexes 0 to 56.
QString randomSecret() {
    static const char alphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out;
    for (int i = 0; i < 16; ++i)
        out.append(QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet) - 1))]));
    return out;
}

sockaddr_in loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool writeFile(const QString& fileName, const QByteArray& content) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

// Binding to port 0 lets the system choose a free port, and getsockname() tells which one. The
// socket is closed before the return, so the port is only likely to be free afterwards, not
// reserved. 0 means that no port was found.
quint16 freeLocalPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address = loopback(0);
    quint16 port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Tests the port by a real connection, closed at once, so a broker on that port sees a client come
// and go without a word.
bool isListening(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const sockaddr_in address = loopback(port);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

MosquittoFixture::MosquittoFixture() : MosquittoFixture(Options{}) {}

// Both passwords are drawn once per fixture, so they stay the same over every restart of the
// broker.
MosquittoFixture::MosquittoFixture(Options options)
    : options_(options), userPassword_(randomSecret()), storePassword_(randomSecret()) {}

MosquittoFixture::~MosquittoFixture() {
    stop();
}

// Runs a helper program to its end inside the temporary folder, which is why callers can pass bare
// names such as "ca.crt". Standard error is merged into the output so that a failure's message
// carries the program's own words. A program that cannot start, overruns its time or exits with a
// code other than 0 gives false and sets error_.
bool MosquittoFixture::run(const QString& program, const QStringList& arguments, QByteArray* output, int timeoutMs) {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        error_ = program + QStringLiteral(" could not be started: ") + process.errorString();
        return false;
    }
    // A program that reads standard input finds its end at once instead of waiting for input until
    // the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        error_ = program + QStringLiteral(" did not end in time");
        return false;
    }
    const QByteArray out = process.readAll();
    // Filled before the exit code is looked at, so the caller gets the output of a failed program
    // too; after a timeout it is left untouched.
    if (output)
        *output = out;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error_ = program + QStringLiteral(" ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(" failed: ") +
                 QString::fromLocal8Bit(out);
        return false;
    }
    return true;
}

bool MosquittoFixture::makeMaterial() {
    if (materialMade_)
        return true;
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    const QString openssl = QStringLiteral("openssl");
    const QString days = QStringLiteral("2");
    auto makeCa = [&](const QString& name, const QString& subject) {
        return run(openssl,
                   {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                    name + ".key", "-out", name + ".crt", "-days", days, "-subj", subject, "-addext",
                    "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    };
    // Three steps that build on each other: the extensions file, a new key with its signing
    // request, and the certificate signed by ca.crt. The extensions are given at the signing step,
    // which is the one that puts them into the certificate.
    auto makeSigned = [&](const QString& name, const QStringList& newKey, const QString& subject,
                          const QByteArray& extensions, const QString& serial) {
        return writeFile(path(name + ".ext"), extensions) &&
               run(openssl, QStringList{"req", "-new", "-nodes", "-keyout", name + ".key", "-out", name + ".csr",
                                        "-subj", subject} +
                                newKey) &&
               run(openssl, {"x509", "-req", "-in", name + ".csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-set_serial",
                             serial, "-days", days, "-out", name + ".crt", "-extfile", name + ".ext"});
    };
    const QStringList ecKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"};
    const QByteArray serverUse = "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\n"
                                 "extendedKeyUsage=serverAuth\n";
    const QString pass = QStringLiteral("pass:") + storePassword_;
    // The order matters: ca.crt and ca.key must exist before makeSigned() uses them, and the
    // client's key and certificate before they are converted and packed into keystore.p12. The
    // first failure ends the chain. "wronghost" is signed by the same CA as "server" but names
    // another host, so a client trusting that CA fails only on the host name; "other-ca" signs
    // none of these certificates.
    const bool made =
        makeCa("ca", "/CN=Tolvex Test CA") && makeCa("other-ca", "/CN=Tolvex Other CA") &&
        makeSigned("server", ecKey, "/CN=localhost", serverUse + "subjectAltName=IP:127.0.0.1,DNS:localhost\n", "11") &&
        makeSigned("wronghost", ecKey, "/CN=wrong.host.invalid", serverUse + "subjectAltName=DNS:wrong.host.invalid\n",
                   "12") &&
        makeSigned("client", {"-newkey", "rsa:2048"}, "/CN=tolvex-client",
                   "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\n"
                   "extendedKeyUsage=clientAuth\n",
                   "13") &&
        run(openssl, {"rsa", "-in", "client.key", "-traditional", "-out", "client-pkcs1.key"}) &&
        run(openssl,
            {"pkcs8", "-topk8", "-nocrypt", "-in", "client.key", "-outform", "DER", "-out", "client-key.der"}) &&
        run(openssl, {"x509", "-in", "ca.crt", "-outform", "DER", "-out", "ca.der"}) &&
        run(openssl, {"x509", "-in", "client.crt", "-outform", "DER", "-out", "client.der"}) &&
        run(openssl, {"pkcs12", "-export", "-nokeys", "-in", "ca.crt", "-name", "ca-certificate", "-passout", pass,
                      "-out", "truststore.p12"}) &&
        run(openssl, {"pkcs12", "-export", "-in", "client.crt", "-inkey", "client.key", "-certfile", "ca.crt", "-name",
                      "certificate", "-passout", pass, "-out", "keystore.p12"}) &&
        run(QStringLiteral("mosquitto_passwd"), {"-b", "-c", "passwd", userName_, userPassword_});
    materialMade_ = made;
    return made;
}

// With per_listener_settings the access settings belong to the listener line above them, so each
// listener() call must come before its own options. Moving allow_anonymous or password_file past
// the next listener would change who may connect where.
bool MosquittoFixture::writeConfig() {
    QByteArray config;
    config += "per_listener_settings true\n";
    config += "sys_interval 1\n";
    config += "persistence false\n";
    // A subscriber slower than a bulk publisher must not lose messages to the broker's queue limit.
    config += "max_queued_messages 0\n";
    config += "log_dest file " + logFile().toLocal8Bit() + "\n";
    config += options_.verboseLog ? "log_type all\n" : "log_type error\nlog_type warning\nlog_type notice\n";
    config += "connection_messages true\n";
    if (::geteuid() == 0)
        config += "user root\n"; // else it drops to 'mosquitto', which cannot read our key files
    auto listener = [&](quint16 port) { config += "\nlistener " + QByteArray::number(port) + " 127.0.0.1\n"; };
    auto tls = [&](const char* certificate) {
        config += "cafile " + caCert().toLocal8Bit() + "\n";
        config += "certfile " + path(QString::fromLatin1(certificate) + ".crt").toLocal8Bit() + "\n";
        config += "keyfile " + path(QString::fromLatin1(certificate) + ".key").toLocal8Bit() + "\n";
    };
    listener(plainPort_);
    config += "allow_anonymous true\n";
    // The access rules apply to the plain listener alone; with none given, no acl_file line is
    // written.
    if (!options_.plainAcl.isEmpty()) {
        if (!writeFile(path(QStringLiteral("plain.acl")), options_.plainAcl))
            return false;
        config += "acl_file " + path(QStringLiteral("plain.acl")).toLocal8Bit() + "\n";
    }
    listener(passwordPort_);
    config += "allow_anonymous false\npassword_file " + path(QStringLiteral("passwd")).toLocal8Bit() + "\n";
    listener(tlsPort_);
    config += "allow_anonymous true\n";
    tls("server");
    // The only listener that asks for a client certificate; it is checked against the same cafile,
    // so the one made as "client" fits.
    listener(clientCertPort_);
    config += "allow_anonymous true\nrequire_certificate true\n";
    tls("server");
    listener(wrongHostPort_);
    config += "allow_anonymous true\n";
    tls("wronghost");
    return writeFile(path(QStringLiteral("mosquitto.conf")), config);
}

bool MosquittoFixture::launch() {
    if (!writeConfig()) {
        error_ = QStringLiteral("cannot write the broker configuration");
        return false;
    }
    broker_ = std::make_unique<QProcess>();
    broker_->setWorkingDirectory(dir_.path());
    broker_->setProcessChannelMode(QProcess::MergedChannels);
    broker_->start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), path(QStringLiteral("mosquitto.conf"))});
    if (!broker_->waitForStarted(5000)) {
        error_ = QStringLiteral("mosquitto could not be started: ") + broker_->errorString();
        broker_.reset();
        return false;
    }
    if (!waitUntilListening(5000)) {
        // The message is put together before stop(), which destroys the process object whose
        // output is read here.
        error_ = QStringLiteral("mosquitto is not listening: ") + QString::fromLocal8Bit(broker_->readAll()) + log();
        stop();
        return false;
    }
    return true;
}

// One deadline serves all five ports together: if the first takes 3 of 5 seconds, the other four
// share the remaining 2.
bool MosquittoFixture::waitUntilListening(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const quint16 ports[] = {plainPort_, passwordPort_, tlsPort_, clientCertPort_, wrongHostPort_};
    for (const quint16 port : ports) {
        while (!isListening(port)) {
            if (deadline.hasExpired() || broker_->state() != QProcess::Running)
                return false;
            QThread::msleep(10);
        }
    }
    return true;
}

bool MosquittoFixture::start() {
    if (isRunning())
        return true;
    if (!makeMaterial())
        return false;
    // A port other than 0 means that ports were picked earlier; they are kept so that clients can
    // reconnect to the same address.
    if (plainPort_ != 0)
        return launch();
    // A port picked as free can be taken by a parallel test before the broker binds it: pick again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        plainPort_ = freeLocalPort();
        passwordPort_ = freeLocalPort();
        tlsPort_ = freeLocalPort();
        clientCertPort_ = freeLocalPort();
        wrongHostPort_ = freeLocalPort();
        if (launch())
            return true;
    }
    return false;
}

// Asks the broker to end and kills it only after 5 seconds. Without a broker this does nothing, so
// the destructor may call it after an earlier stop() or kill().
void MosquittoFixture::stop() {
    if (!broker_)
        return;
    if (broker_->state() != QProcess::NotRunning) {
        broker_->terminate();
        if (!broker_->waitForFinished(5000)) {
            broker_->kill();
            broker_->waitForFinished(2000);
        }
    }
    broker_.reset();
}

// Ends the broker without a chance to shut down in order, so that a test can see how clients take
// a sudden loss.
void MosquittoFixture::kill() {
    if (!broker_)
        return;
    broker_->kill();
    broker_->waitForFinished(2000);
    broker_.reset();
}

// Goes straight to launch() without making material or picking ports, so start() must have
// succeeded before.
bool MosquittoFixture::restart() {
    stop();
    // The old listening sockets must be gone before the new broker binds the same ports.
    const QDeadlineTimer deadline(5000);
    while (isListening(plainPort_) && !deadline.hasExpired())
        QThread::msleep(10);
    // A launch can still fail while a port is being released, hence up to 20 tries with 100 ms
    // between them.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (launch())
            return true;
        QThread::msleep(100);
    }
    return false;
}

bool MosquittoFixture::isRunning() const {
    return broker_ && broker_->state() == QProcess::Running;
}

QString MosquittoFixture::log() const {
    QFile file(logFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Text logged before the call counts as well and gives true at once. The log is read at least
// once, even with a timeout of 0. The calling thread sleeps between reads, so its event loop does
// not run meanwhile.
bool MosquittoFixture::waitForLog(const QString& text, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (log().contains(text))
            return true;
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return false;
}

int MosquittoFixture::logCount(const QString& text) const {
    return int(log().count(text));
}

// Meant for texts that repeat: the count covers the whole log, so a test that found 2 before its
// step waits for 3 to see a new one.
bool MosquittoFixture::waitForLogCount(const QString& text, int count, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (logCount(text) >= count)
            return true;
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return false;
}

bool MosquittoFixture::publish(const QStringList& arguments) {
    return run(QStringLiteral("mosquitto_pub"),
               QStringList{"-h", "127.0.0.1", "-p", QString::number(plainPort_)} + arguments);
}

bool MosquittoFixture::publishText(const QString& topic, const QString& text, int qos, bool retained) {
    QStringList args{"-t", topic, "-m", text, "-q", QString::number(qos)};
    if (retained)
        args << "-r";
    return publish(args);
}

// The arguments must make mosquitto_sub end by itself, for instance with -C and a message count;
// otherwise it is killed at the timeout and its output is dropped.
bool MosquittoFixture::subscribe(const QStringList& arguments, QByteArray* output, int timeoutMs) {
    return run(QStringLiteral("mosquitto_sub"),
               QStringList{"-h", "127.0.0.1", "-p", QString::number(plainPort_)} + arguments, output, timeoutMs);
}

} // namespace tolvex::test
