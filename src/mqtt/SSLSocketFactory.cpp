/*
 * Holds the PEM files of one connect in a temporary folder and turns their paths into the client
 * library's TLS options. The first file written creates the folder and the destructor removes it,
 * so the paths in the options are good only while this object lives.
 */
#include "mqtt/SSLSocketFactory.h"

#include "mqtt/SSLHelperError.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

SSLSocketFactory::SSLSocketFactory(int sslVersion) : sslVersion_(sslVersion) {}

SSLSocketFactory::~SSLSocketFactory() {
    if (!folder_.isEmpty())
        QDir(folder_).removeRecursively();
}

void SSLSocketFactory::ensureFolder() {
    if (!folder_.isEmpty())
        return;
    // mkdtemp replaces the X's inside this buffer, so it must be writable; afterwards it holds the
    // real folder name.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/tolvex-tls-XXXXXX";
    if (!::mkdtemp(pattern.data())) // mkdtemp makes the folder 0700
        throw SSLHelperError(QStringLiteral("Cannot create a private folder for the TLS material in ") +
                             QDir::tempPath());
    folder_ = QString::fromLocal8Bit(pattern);
}

QString SSLSocketFactory::writePrivateFile(const QString& name, const QByteArray& pem) {
    ensureFolder();
    const QString path = folder_ + QLatin1Char('/') + name;
    QFile file(path);
    // NewOnly makes the open fail when the file already exists, so a name can be written once per
    // object. A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(pem) != pem.size())
        throw SSLHelperError(QStringLiteral("Cannot write the TLS material file ") + path);
    return path;
}

mqtt::ssl_options SSLSocketFactory::sslOptions() {
    mqtt::ssl_options options;
    if (!trustFile_.isEmpty())
        options.set_trust_store(trustFile_.toStdString());
    if (!certificateFile_.isEmpty())
        options.set_key_store(certificateFile_.toStdString());
    if (!keyFile_.isEmpty())
        options.set_private_key(keyFile_.toStdString());
    if (!keyPassword_.isEmpty())
        options.set_private_key_password(keyPassword_.toStdString());
    options.set_enable_server_cert_auth(true);
    options.set_verify(true);
    options.set_ssl_version(sslVersion_);
    return options;
}
