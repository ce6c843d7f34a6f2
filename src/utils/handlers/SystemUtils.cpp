/*
 * Answers questions about the current user and the local host by asking the environment, the
 * account table and the resolver. The three host getters go through localHostPart, which resolves
 * the host anew on every call and picks one field of the result. A failed lookup is printed to
 * standard output and becomes an empty text, so callers see no error.
 */
#include "utils/handlers/SystemUtils.h"

#include "utils/handlers/SystemProperties.h"
#include "utils/objects/constants/UtilsConstants.h"

#include <QRegularExpression>

#include <cstdio>
#include <memory>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct LocalHost {
    QString name;
    QString canonicalName;
    QString address;
};

void reportFailure(const char* operation, const QString& message) {
    std::printf("SystemUtils.%s: %s\n", operation, message.toLocal8Bit().constData());
    // Flushed so that the message appears at once even when standard output is a pipe or a file
    // and thus fully buffered.
    std::fflush(stdout);
}

// The host's own name resolved to its first address (IPv4 preferred); false when it cannot be resolved.
bool resolveLocalHost(LocalHost& host, QString& error) {
    // Zero-filled, with the last byte held back from gethostname, so the name stays terminated
    // even if it is cut to fit.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        error = QStringLiteral("gethostname failed");
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    if (const int rc = ::getaddrinfo(name, nullptr, &hints, &found); rc != 0 || !found) {
        error = QString::fromLocal8Bit(name) + QStringLiteral(": ") + QString::fromLocal8Bit(::gai_strerror(rc));
        return false;
    }
    // Frees the whole list on return. The chosen entry points into that list, so it must be used
    // before then.
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(found, &::freeaddrinfo);
    const addrinfo* pick = found;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_family == AF_INET) {
            pick = a;
            break;
        }
    }
    char text[INET6_ADDRSTRLEN] = {};
    char reverse[NI_MAXHOST] = {};
    ::getnameinfo(pick->ai_addr, pick->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    host.name = QString::fromLocal8Bit(name);
    host.address = QString::fromLocal8Bit(text);
    // The fully qualified name comes from the address; without a reverse entry it is the address itself.
    if (::getnameinfo(pick->ai_addr, pick->ai_addrlen, reverse, sizeof reverse, nullptr, 0, NI_NAMEREQD) == 0)
        host.canonicalName = QString::fromLocal8Bit(reverse);
    else
        host.canonicalName = host.address;
    return true;
}

QString localHostPart(const char* operation, QString LocalHost::*part) {
    LocalHost host;
    QString error;
    if (!resolveLocalHost(host, error)) {
        reportFailure(operation, error);
        return QStringLiteral("");
    }
    return host.*part;
}

} // namespace

QString SystemUtils::getSystemUserName() {
    QString name;
    // Being set is what counts: an empty USERNAME ends the search and gives an empty name, without
    // a look at USER.
    if (qEnvironmentVariableIsSet("USERNAME"))
        name = qEnvironmentVariable("USERNAME");
    else if (qEnvironmentVariableIsSet("USER"))
        name = qEnvironmentVariable("USER");
    else
        name = SystemProperties::getProperty(QStringLiteral("user.name"));
    return name.isNull() ? QString() : name.toLower();
}

QString SystemUtils::getHostName() {
    return localHostPart("getHostName", &LocalHost::name);
}

QString SystemUtils::getCanonicalHostName() {
    return localHostPart("getCanonicalHostName", &LocalHost::canonicalName);
}

QString SystemUtils::getHostAddress() {
    return localHostPart("getHostAddress", &LocalHost::address);
}

bool SystemUtils::isValidIPAddress(const QString& text) {
    static const QRegularExpression ipv4(QRegularExpression::anchoredPattern(QStringLiteral(
        "(?:([0-9]{1,2}|(0|1)[0-9]{2}|2[0-4][0-9]|25[0-5])\\.){3}([0-9]{1,2}|(0|1)[0-9]{2}|2[0-4][0-9]|25[0-5])")));
    return !text.isNull() && ipv4.match(text).hasMatch();
}

void SystemUtils::loadHNAndCHNasProperties() {
    // Each name costs its own lookup. After a failure the property is set to the empty text, so
    // getProperty returns that and not the caller's default.
    SystemProperties::setProperty(QString::fromLatin1(UtilsConstants::BRANTWICK_PROGRAM_HOSTNAME), getHostName());
    SystemProperties::setProperty(QString::fromLatin1(UtilsConstants::BRANTWICK_PROGRAM_CANONICAL_HOSTNAME),
                                  getCanonicalHostName());
}
