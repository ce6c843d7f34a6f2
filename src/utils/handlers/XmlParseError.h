#pragma once

#include <QString>

#include <stdexcept>

// A document that could not be read: not well-formed, or refused because it would expand beyond the
// reader's bounds. The message is meant for the user as it stands.
class XmlParseError : public std::runtime_error {
public:
    XmlParseError(const QString& message, qint64 line = 0, qint64 column = 0)
        : std::runtime_error(message.toStdString()), message_(message), line_(line), column_(column) {}

    const QString& getMessage() const { return message_; }
    qint64 getLine() const { return line_; }
    qint64 getColumn() const { return column_; }

private:
    QString message_;
    qint64 line_;
    qint64 column_;
};
