#pragma once

#include <QString>

#include <stdexcept>

// The document writer could not go on.
class DocumentException : public std::runtime_error {
public:
    explicit DocumentException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The output file of a document could not be created.
class DocumentFileNotFound : public DocumentException {
public:
    using DocumentException::DocumentException;
};
