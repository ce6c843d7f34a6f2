#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tolvex::test {

// A real mosquitto for one test: listeners on free 127.0.0.1 ports (anonymous, password file, TLS,
// TLS with a client certificate, TLS with a certificate for another host name), and the TLS material
// made with openssl in a private temporary folder. Stopped and removed with the object.
class MosquittoFixture {
public:
    struct Options {
        // Every client connect, subscription and message in the broker's log (tests read it back).
        bool verboseLog = true;
        // Access rules (mosquitto acl_file lines) for the anonymous plain listener; empty: everything allowed.
        QByteArray plainAcl;
    };

    MosquittoFixture();
    explicit MosquittoFixture(Options options);
    ~MosquittoFixture();
    MosquittoFixture(const MosquittoFixture&) = delete;
    MosquittoFixture& operator=(const MosquittoFixture&) = delete;

    // Makes the material on first use and starts the broker; false with the reason in error().
    bool start();
    void stop();
    // Ends the broker at once (SIGKILL): no client hears a word from it.
    void kill();
    // Stops and starts again on the same ports (retained messages are not kept).
    bool restart();
    bool isRunning() const;
    const QString& error() const { return error_; }

    quint16 plainPort() const { return plainPort_; }
    quint16 passwordPort() const { return passwordPort_; }
    quint16 tlsPort() const { return tlsPort_; }
    quint16 clientCertPort() const { return clientCertPort_; }
    quint16 wrongHostPort() const { return wrongHostPort_; }

    const QString& userName() const { return userName_; }
    const QString& userPassword() const { return userPassword_; }
    // Password of both PKCS#12 stores and of the key entry inside the key store.
    const QString& storePassword() const { return storePassword_; }

    QString dir() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString caCert() const { return path(QStringLiteral("ca.crt")); }
    QString caCertDer() const { return path(QStringLiteral("ca.der")); }
    QString otherCaCert() const { return path(QStringLiteral("other-ca.crt")); }
    QString clientCert() const { return path(QStringLiteral("client.crt")); }
    QString clientCertDer() const { return path(QStringLiteral("client.der")); }
    // Unencrypted PKCS#8, PEM and DER; the same key in the PKCS#1 form.
    QString clientKey() const { return path(QStringLiteral("client.key")); }
    QString clientKeyDer() const { return path(QStringLiteral("client-key.der")); }
    QString clientKeyPkcs1() const { return path(QStringLiteral("client-pkcs1.key")); }
    QString trustStore() const { return path(QStringLiteral("truststore.p12")); }
    QString keyStore() const { return path(QStringLiteral("keystore.p12")); }

    QString logFile() const { return path(QStringLiteral("mosquitto.log")); }
    QString log() const;
    // Waits until a log line contains the text; true when it appeared within the time.
    bool waitForLog(const QString& text, int timeoutMs = 5000) const;
    // How often the log holds the text, and waiting until it holds it count times (what a repeated run adds).
    int logCount(const QString& text) const;
    bool waitForLogCount(const QString& text, int count, int timeoutMs = 5000) const;

    // Runs a program with an argument list; false with the reason (and its output) in error().
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr, int timeoutMs = 20000);
    // mosquitto_pub / mosquitto_sub against the anonymous listener, waiting for their end.
    bool publish(const QStringList& arguments);
    // One text message with its QoS and retained flag.
    bool publishText(const QString& topic, const QString& text, int qos, bool retained = false);
    bool subscribe(const QStringList& arguments, QByteArray* output, int timeoutMs = 10000);

private:
    bool makeMaterial();
    bool writeConfig();
    bool launch();
    bool waitUntilListening(int timeoutMs);

    Options options_;
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> broker_;
    bool materialMade_ = false;
    QString error_;
    QString userName_ = QStringLiteral("tolvex");
    QString userPassword_;
    QString storePassword_;
    quint16 plainPort_ = 0;
    quint16 passwordPort_ = 0;
    quint16 tlsPort_ = 0;
    quint16 clientCertPort_ = 0;
    quint16 wrongHostPort_ = 0;
};

// A port on 127.0.0.1 that nobody listens on at the moment of the call.
quint16 freeLocalPort();
// True when something accepts TCP connections on 127.0.0.1:port.
bool isListening(quint16 port);

} // namespace tolvex::test
