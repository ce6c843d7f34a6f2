#pragma once

#include <QString>

#include <stdexcept>

// A failure of the file system (missing file, no permission, disk full) passed on to the caller.
class IOException : public std::runtime_error {
public:
    explicit IOException(const QString& message) : std::runtime_error(message.toStdString()) {}
};
