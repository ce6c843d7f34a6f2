#pragma once

#include <QString>

#include <stdexcept>

// A failure of the file system (missing file, no permission, disk full) passed on to the caller, with the
// system's error number when one is known (0 otherwise), so a caller can tell which failure it was.
class IOException : public std::runtime_error {
public:
    explicit IOException(const QString& message, int error = 0)
        : std::runtime_error(message.toStdString()), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};
