#pragma once

#include <QString>

#include <stdexcept>

// The SQLite driver of the database layer is not available: no backup file can be made or read.
class BackupDriverNotFound : public std::runtime_error {
public:
    explicit BackupDriverNotFound(const QString& message) : std::runtime_error(message.toStdString()) {}
};
