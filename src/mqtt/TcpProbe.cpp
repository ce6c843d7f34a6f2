/*
 * Resolves a host and opens a TCP connection to the first of its addresses that accepts one. Each
 * attempt yields an errno value, and the last one is sorted into the kind of failure reported. On
 * success the socket stays open and passes to the caller in the result.
 */
#include "mqtt/TcpProbe.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TcpProbe::Failure failureOf(int error) {
    switch (error) {
    case ECONNREFUSED:
        return TcpProbe::Failure::Refused;
    case EHOSTUNREACH:
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
        return TcpProbe::Failure::Unreachable;
    case ETIMEDOUT:
        return TcpProbe::Failure::TimedOut;
    default:
        return TcpProbe::Failure::Other;
    }
}

// 0 once connected within the wait, else the error.
int connectWithin(int fd, const addrinfo& address, int timeoutSeconds) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int error = 0;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
        // A non-blocking connect normally reports EINPROGRESS and goes on in the background;
        // another error is final.
        if (errno != EINPROGRESS)
            return errno;
        pollfd wait{fd, POLLOUT, 0};
        const int ready = ::poll(&wait, 1, timeoutSeconds * 1000);
        if (ready == 0)
            return ETIMEDOUT;
        if (ready < 0)
            return errno;
        // The socket also turns writable when the connect fails, so SO_ERROR tells the outcome: 0
        // or the error.
        socklen_t length = sizeof(error);
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
    }
    ::fcntl(fd, F_SETFL, flags);
    return error;
}

} // namespace

TcpProbe::Result TcpProbe::connect(const QString& host, int port, int timeoutSeconds) {
    Result result;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0) {
        result.failure = Failure::UnknownHost;
        return result;
    }
    int lastError = 0;
    // The wait applies to each address: two silent ones at 5 seconds take about 10 in all.
    for (addrinfo* a = found; a && result.fd < 0; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        lastError = connectWithin(fd, *a, timeoutSeconds);
        if (lastError != 0) {
            ::close(fd);
            continue;
        }
        // The socket is blocking again by now, so these limits keep a later read or write from
        // hanging.
        timeval timeout{timeoutSeconds, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
        result.fd = fd;
    }
    ::freeaddrinfo(found);
    if (result.fd >= 0) {
        result.failure = Failure::None;
        return result;
    }
    // With several addresses, only the error of the last one tried is reported.
    result.failure = failureOf(lastError);
    result.detail = QString::fromLocal8Bit(std::strerror(lastError));
    return result;
}
