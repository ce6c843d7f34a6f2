#pragma once

#include <QString>

#include <stdexcept>

// A TLS setting or file that cannot be used; the text says which and why.
class SSLHelperError : public std::runtime_error {
public:
    explicit SSLHelperError(const QString& text) : std::runtime_error(text.toStdString()) {}
};
