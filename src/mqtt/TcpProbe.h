#pragma once

#include <QString>

// Opens a plain TCP connection to a host and port within a time limit and says why when it cannot:
// what the client library leaves out of its connect failures. Blocks; for worker threads only.
class TcpProbe {
public:
    enum class Failure { None, UnknownHost, Refused, Unreachable, TimedOut, Other };

    struct Result {
        int fd = -1; // the connected socket (the caller closes it), -1 on failure
        Failure failure = Failure::Other;
        QString detail; // the system's text for Other
    };

    // The socket's reads and writes time out after the same limit.
    static Result connect(const QString& host, int port, int timeoutSeconds);
};
