#pragma once

#include <QString>

#include <stdexcept>

// The document writer could not go on.
class DocumentException : public std::runtime_error {
public:
    explicit DocumentException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The output file of a document could not be created; the system's error number when known (0 otherwise).
class DocumentFileNotFound : public DocumentException {
public:
    explicit DocumentFileNotFound(const QString& message, int error = 0) : DocumentException(message), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};
