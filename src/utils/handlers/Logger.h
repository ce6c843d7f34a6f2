#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <source_location>

class LanguageBundle;

// The one diagnostic log of the process: one-line records "yyyy/MM/dd HH:mm:ss Class: method: text".
class Logger {
public:
    static constexpr const char* MY_NAME = "Logger";

    // Shows a blocking box on behalf of the logger (the GUI layer installs it; core has no widgets).
    // kind is "error" or "warning".
    using BoxHandler = std::function<void(const QString& kind, const QString& title, const QString& text)>;
    static void setBoxHandler(BoxHandler handler);

    static void setupLogFile(const QString& fileName, const QString& directory, bool keepConsole,
                             const LanguageBundle* bundle);
    // Names the calling class and method itself.
    static void log(const QString& text, const std::source_location& where = std::source_location::current());
    static void log(const QString& className, const QString& methodName, const QString& text);
    static void hexDump(const QString& className, const QString& methodName, const QString& text,
                        const QByteArray& bytes);
    static void closeLogFile();

    static bool isLogging();
    // "Class" and "method" of a compiler function signature such as "void ns::Class::method(int)".
    static std::pair<QString, QString> callerNames(const char* functionSignature);
};
