#pragma once

#include <QString>

#include <mqtt/ssl_options.h>

#include <memory>

// The TLS set-up of one connect. The client library reads PEM files only, so certificates and keys
// are written to PEM files in a private folder (0700, files 0600) that lives as long as this object:
// the caller drops it as soon as the connect has ended. The server's chain and host name are always
// verified.
class SSLSocketFactory {
public:
    // MQTT_SSL_VERSION_* of the client library.
    explicit SSLSocketFactory(int sslVersion);
    ~SSLSocketFactory();
    SSLSocketFactory(const SSLSocketFactory&) = delete;
    SSLSocketFactory& operator=(const SSLSocketFactory&) = delete;

    // Writes one PEM file into the private folder; returns its path.
    QString writePrivateFile(const QString& name, const QByteArray& pem);
    void setTrustFile(const QString& path) { trustFile_ = path; }
    void setCertificateFile(const QString& path) { certificateFile_ = path; }
    void setKeyFile(const QString& path, const QString& keyPassword) {
        keyFile_ = path;
        keyPassword_ = keyPassword;
    }

    const QString& trustFile() const { return trustFile_; }
    const QString& certificateFile() const { return certificateFile_; }
    const QString& keyFile() const { return keyFile_; }
    const QString& keyPassword() const { return keyPassword_; }
    const QString& folder() const { return folder_; }
    int sslVersion() const { return sslVersion_; }

    // The options for the client. No error callback: the library keeps a pointer to a copy that dies.
    mqtt::ssl_options sslOptions();

private:
    void ensureFolder();

    int sslVersion_;
    QString folder_;
    QString trustFile_;
    QString certificateFile_;
    QString keyFile_;
    QString keyPassword_;
};
