#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <source_location>
#include <utility>

class LanguageBundle;

// The one diagnostic log of the process: one-line records "yyyy/MM/dd HH:mm:ss Class: method: text" (CR and
// LF in a record are written as "\r" and "\n"). Records go to standard output in one write each; once the
// log file is set up without keeping the console, standard output and standard error are that file;
// once it is longer than 1,048,576 bytes the next record first moves it to the one backup (name + ".1",
// replacing an older one) and starts it again. A failed write switches logging off for the rest of the run.
// Records written per message or per row (arrival, backup, restore, import, deletion) are trace records:
// off by default, so a flood costs the log nothing; the "LogTrace" setting switches them on at start-up.
class Logger {
public:
    static constexpr const char* MY_NAME = "Logger";

    // Shows a blocking box on behalf of the logger (the GUI layer installs it; core has no widgets).
    // kind is "error" or "warning". Without a handler the box text goes to standard error.
    using BoxHandler = std::function<void(const QString& kind, const QString& title, const QString& text)>;
    static void setBoxHandler(BoxHandler handler);

    // Opens directory/fileName (emptied when longer than 1,048,576 bytes, else appended to), falling back
    // to the home directory; bundle (may be null: English) gives the texts of the failure boxes.
    static void setupLogFile(const QString& fileName, const QString& directory, bool keepConsole,
                             const LanguageBundle* bundle);
    // Names the calling class and method itself.
    static void log(const QString& text, const std::source_location& where = std::source_location::current());
    static void log(const QString& className, const QString& methodName, const QString& text);
    static void hexDump(const QString& className, const QString& methodName, const QString& text,
                        const QByteArray& bytes);
    static void closeLogFile();

    // Trace records: written like log records, but only while tracing is on. A caller that builds an
    // expensive text asks isTracing() first.
    static bool isTracing();
    static void setTracing(bool on);
    static void trace(const QString& text, const std::source_location& where = std::source_location::current());
    static void trace(const QString& className, const QString& methodName, const QString& text);

    static bool isLogging();
    // "Class" and "method" of a compiler function signature such as "void ns::Outer::Inner::method(int)":
    // nested classes joined by "$" ("Outer$Inner"), lower-case namespaces dropped, "<init>" for a constructor.
    static std::pair<QString, QString> callerNames(const char* functionSignature);
};
