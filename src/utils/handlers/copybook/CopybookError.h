#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// A copybook that cannot be read or understood: the line it failed on (0 for the whole file) and the
// reason, already in the user's language.
class CopybookError : public std::runtime_error {
public:
    CopybookError(int line, const QString& reason, const QString& message)
        : std::runtime_error(message.toStdString()), line_(line), reason_(reason), message_(message) {}

    // The reason is the text of a key of the utilities bundle with its arguments.
    static CopybookError make(int line, const char* key, const QStringList& args = {});

    int getLine() const { return line_; }
    const QString& getReason() const { return reason_; }
    // "Line 12: reason", or the reason alone for a failure of the whole file.
    const QString& getMessage() const { return message_; }

private:
    int line_;
    QString reason_;
    QString message_;
};
