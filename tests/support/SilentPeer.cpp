/*
 * Opens a loopback listening socket and never calls accept, so the kernel completes connections
 * into the backlog while the client waits for an answer.
 */
#include "SilentPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvex::test {

SilentPeer::SilentPeer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0)
        return;
    // The zeroed port asks the system for a free one, which getsockname then reads back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
}

SilentPeer::~SilentPeer() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool SilentPeer::hasPendingConnection() const {
    // A listening socket polls readable when a connection is queued; the zero timeout makes this
    // an instant check.
    pollfd p{fd_, POLLIN, 0};
    return fd_ >= 0 && ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

} // namespace tolvex::test
