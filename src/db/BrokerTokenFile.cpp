/*
 * Keeps one random token in a one-line text file and hands it back on request. loadOrCreate
 * creates the file if it is absent and then reads the token from disk, even just after creating
 * it, so that processes starting together end up with the same value. Failures surface as
 * std::runtime_error.
 */
#include "db/BrokerTokenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr const char* KEY = "TOKEN=";
constexpr QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The upper bound is exclusive: 62 characters give indexes 0 to 61.
QString makeToken() {
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString token;
    token.reserve(BrokerTokenFile::TOKEN_LENGTH);
    QRandomGenerator* random = QRandomGenerator::system();
    for (int i = 0; i < BrokerTokenFile::TOKEN_LENGTH; ++i)
        token += alphabet.at(int(random->bounded(quint32(alphabet.size()))));
    return token;
}

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

} // namespace

BrokerTokenFile::BrokerTokenFile(const QString& directory) : filePath_(QDir(directory).filePath(FILE_NAME)) {}

bool BrokerTokenFile::exists() const {
    return QFileInfo::exists(filePath_);
}

QString BrokerTokenFile::loadOrCreate() const {
    // The second existence check covers a lost race: creation failed, but the other process's file
    // is there to read.
    if (!QFileInfo::exists(filePath_) && !createExclusive(makeToken()) && !QFileInfo::exists(filePath_))
        fail(QStringLiteral("Cannot create the password key setting file %1").arg(filePath_));
    return read();
}

QString BrokerTokenFile::read() const {
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read the password key setting file %1: %2").arg(filePath_, file.errorString()));
    // Bits for group, others or execution trigger the reset, so mode 0644 becomes 0600.
    if ((file.permissions() & ~(OWNER_ONLY | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        file.setPermissions(OWNER_ONLY);
    const QString line = QString::fromLatin1(file.readLine(256)).trimmed();
    const QString token = line.startsWith(QLatin1String(KEY)) ? line.mid(int(std::strlen(KEY))) : QString();
    // A line without the prefix yields an empty token and fails here too.
    if (token.size() != TOKEN_LENGTH)
        fail(QStringLiteral("The password key setting file %1 is damaged").arg(filePath_));
    return token;
}

// Writes the token into a private temporary file and links it into place, which fails when another
// process got there first; the caller then reads that process's token.
bool BrokerTokenFile::createExclusive(const QString& token) const {
    QTemporaryFile temp(filePath_ + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return false;
    temp.setPermissions(OWNER_ONLY);
    const QByteArray content = QByteArray(KEY) + token.toLatin1() + '\n';
    // The content must reach the disk before the link makes it visible under the final name.
    if (temp.write(content) != content.size() || !temp.flush() || ::fsync(temp.handle()) != 0)
        return false;
    const QByteArray from = QFile::encodeName(temp.fileName());
    const QByteArray to = QFile::encodeName(filePath_);
    return ::link(from.constData(), to.constData()) == 0;
}
