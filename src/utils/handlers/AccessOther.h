#pragma once

#include <QString>

// Hands files, web pages and mail addresses to the desktop: first through the desktop services, then
// through the operating system's open command, started with an argument list (never through a shell).
// Each call answers whether the request was handed on.
class AccessOther {
public:
    static constexpr const char* MY_NAME = "AccessOther";

    static bool openFile(const QString& fileName);
    static bool openWebPage(const QString& url);
    // Opens a new message to the address in the default mail program.
    static bool createEmail(const QString& emailStr);
    // The operating system's open command for the target, chosen by the property "os.name"; started
    // without waiting for it to end.
    static bool openWithRuntime(const QString& target);

    // "mailto:" and the address percent-encoded except for letters, digits, "-._~" and "@" (blanks become
    // "%20"), so no part of the text can add header fields or attachments to the new message.
    static QString mailUri(const QString& emailStr);
    // The same address with the subject as a proper query field ("?subject=" and the encoded subject).
    static QString mailUri(const QString& emailStr, const QString& subject);
    // Opens a message for a "mailto:" URI that mailUri built.
    static bool openMailUri(const QString& uri);
};
