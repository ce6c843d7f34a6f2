/*
 * Formats diagnostic records and writes them to standard output. Both log() forms and hexDump()
 * build a complete buffer with stamp and names, then pass it to emitRecord(), which counts its
 * bytes for LogRestarter and writes it. setupLogFile() opens the file and, unless the console is
 * kept, puts it in place of the standard streams, so the writing path is the same before and
 * after. The atomic flags doLogging and doTracing gate the records, and a mutex guards the box
 * handler. An exception or a failed write while recording ends in switchOff(), not in the caller.
 */
#include "utils/handlers/Logger.h"

#include "utils/handlers/LogRestarter.h"
#include "utils/handlers/OwnerOnlyFiles.h"
#include "utils/handlers/StringUtils.h"
#include "utils/lang/LanguageBundle.h"

#include <QDir>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MAX_LOG_LENGTH = LogRestarter::MAX_LOG_LENGTH;
// Bytes shown in one row of a hex dump.
constexpr int DUMP_WIDTH = 32;

// Starts as true and is only ever set to false here, so logging that was switched off stays off.
std::atomic<bool> doLogging{true};
std::atomic<bool> doTracing{false};
// The open log file; -1 until setupLogFile opened one.
std::atomic<int> ps{-1};

// Guards boxHandler, which one thread may replace while another is about to show a box.
std::mutex boxMutex;
Logger::BoxHandler boxHandler;

// "yyyy/MM/dd HH:mm:ss" of the current local time. Each thread keeps the text of its last second, so
// most records format nothing; no formatting state is shared between threads.
void appendStamp(QByteArray& out) {
    thread_local std::time_t lastSecond = -1;
    thread_local char text[32];
    thread_local int length = 0;
    const std::time_t now = std::time(nullptr);
    // The text is rebuilt only when the second changes. The initial -1 makes a thread's first
    // record format it.
    if (now != lastSecond) {
        std::tm t{};
        localtime_r(&now, &t);
        length = std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                               t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        lastSecond = now;
    }
    out.append(text, length);
}

// A record stays one line: CR and LF inside it are written as the two characters "\r" and "\n".
void appendEscaped(QByteArray& out, const QString& text) {
    // Bytes of a multi-byte UTF-8 sequence are never equal to CR or LF, so the scan can go byte by
    // byte without splitting a character.
    const QByteArray utf8 = text.toUtf8();
    const char* p = utf8.constData();
    const char* end = p + utf8.size();
    while (p < end) {
        // Copies the run up to the next line break in one piece, then writes the break as two
        // characters: a line break between a and b gives the four characters a\nb.
        const char* q = p;
        while (q < end && *q != '\n' && *q != '\r')
            ++q;
        out.append(p, q - p);
        if (q == end)
            break;
        out.append(*q == '\n' ? "\\n" : "\\r", 2);
        p = q + 1;
    }
}

// One attempt with the result dropped: this is the last resort for reporting, and a failure here
// has nowhere else to go.
void writeToStderr(std::string_view text) {
    const ssize_t ignored = ::write(STDERR_FILENO, text.data(), text.size());
    (void)ignored;
}

// Writes the whole buffer to standard output; false (errno set) when the system refused it.
bool writeAll(const QByteArray& data) {
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        // The system may take only part of the buffer: of 100 bytes it may write 60, and the next
        // turn offers the remaining 40. An interrupted call wrote nothing and is repeated.
        const ssize_t n = ::write(STDOUT_FILENO, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The flag goes down before the message is written, so other threads stop as early as possible.
void switchOff(const char* what) {
    doLogging.store(false, std::memory_order_relaxed);
    writeToStderr(std::string("Logger: logging switched off: ") + what + "\n");
}

void emitRecord(const QByteArray& data) {
    // The rule of the start-up applied while running: a file longer than the limit starts again.
    LogRestarter::count(data.size());
    // errno must be read right after the failed write, before another call can change it.
    if (!writeAll(data))
        switchOff(std::strerror(errno));
}

// The handler is copied under the lock and called without it. A box may block for long, and a
// handler that itself logs or sets a new handler would otherwise deadlock.
void showBox(const QString& kind, const QString& title, const QString& text) {
    Logger::BoxHandler handler;
    {
        std::lock_guard lock(boxMutex);
        handler = boxHandler;
    }
    if (handler)
        handler(kind, title, text);
    else
        writeToStderr((title + QStringLiteral(": ") + text + u'\n').toUtf8().toStdString());
}

QString textOf(const LanguageBundle* bundle, const char* key, const char* english) {
    return bundle ? bundle->getString(QString::fromLatin1(key)) : QString::fromLatin1(english);
}

// Opens the log for appending; a file longer than the limit is emptied first. -1 and a message on failure.
int openLog(const QString& path, QString& error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // A missing file makes stat fail and counts as not too long; open then creates it. A file of
    // exactly 1048576 bytes is kept, one of 1048577 is emptied.
    const bool tooLong = ::stat(native.constData(), &st) == 0 && qint64(st.st_size) > MAX_LOG_LENGTH;
    // O_APPEND puts each write at the current end of the file, and O_CLOEXEC keeps this descriptor
    // out of programs started later.
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (tooLong ? O_TRUNC : 0);
    // The log names hosts, topics and file paths: for its owner alone.
    const int fd = ::open(native.constData(), flags, 0600);
    // The mode given to open applies only to a file it creates, so the descriptor is passed to
    // tighten in either case.
    if (fd < 0)
        error = path + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(errno)) + u')';
    else
        OwnerOnlyFiles::tighten(fd);
    return fd;
}

void reportOpenFailure(const QString& error, const LanguageBundle* bundle) {
    // Works without a log file, because records go to standard output until the streams are
    // redirected.
    Logger::log(Logger::MY_NAME, QStringLiteral("setupLogFile"), QStringLiteral("Exception: ") + error);
    writeToStderr(("Logger.setupLogFile: " + error + u'\n').toUtf8().toStdString());
    showBox(QStringLiteral("error"), textOf(bundle, "popup.error", "Error"), error);
}

void redirectStandardStreams(int fd) {
    // Text still buffered by stdio belongs to the old destination and has to leave before the
    // descriptors are replaced.
    std::fflush(nullptr);
    if (::dup2(fd, STDOUT_FILENO) < 0 || ::dup2(fd, STDERR_FILENO) < 0)
        throw std::runtime_error(std::string("Cannot redirect the standard streams: ") + std::strerror(errno));
}

// Components of a qualified name that start with a lower-case letter (or are anonymous) are namespaces;
// the rest are classes, nested ones joined by "$".
bool isNamespace(std::string_view part) {
    // An empty part comes from a leading "::", and a brace starts a name such as "{anonymous}".
    return part.empty() || part[0] == '{' || (part[0] >= 'a' && part[0] <= 'z');
}

} // namespace

void Logger::setBoxHandler(BoxHandler handler) {
    std::lock_guard lock(boxMutex);
    boxHandler = std::move(handler);
}

// Tries the given directory, then the home directory, reporting each failure; if both fail the
// program goes on with logging off. Exceptions end here as a box and do not reach the caller.
void Logger::setupLogFile(const QString& fileName, const QString& directory, bool keepConsole,
                          const LanguageBundle* bundle) {
    try {
        QDir().mkpath(directory); // a refused creation shows up as a failure to open the file
        QString error;
        // Set again for the home directory below, so that the restarter is told the path of the
        // file really opened.
        QString path = directory + u'/' + fileName;
        int fd = openLog(path, error);
        if (fd < 0) {
            reportOpenFailure(error, bundle);
            path = QDir::homePath() + u'/' + fileName;
            fd = openLog(path, error);
        }
        if (fd < 0) {
            reportOpenFailure(error, bundle);
            doLogging.store(false, std::memory_order_relaxed);
            showBox(QStringLiteral("warning"), textOf(bundle, "popup.warning", "Warning"),
                    textOf(bundle, "popup.continuingwithoutlogfile", "Continuing without log file."));
            return;
        }
        // Closes the file of an earlier call that kept the console. After a call that redirected,
        // ps is -1 and there is nothing to close here.
        const int previous = ps.exchange(fd);
        if (previous >= 0)
            ::close(previous);
        // The streams are redirected before the file is handed over. If that throws, the restarter
        // has not been given a file it would rename.
        if (!keepConsole) {
            redirectStandardStreams(fd);
            // The restarter owns the file from now on.
            ps.store(-1);
            LogRestarter::watch(fd, QFile::encodeName(path));
        }
    } catch (const std::exception& e) {
        doLogging.store(false, std::memory_order_relaxed);
        showBox(QStringLiteral("error"), textOf(bundle, "popup.error", "Error"), QString::fromUtf8(e.what()));
    }
}

bool Logger::isLogging() {
    return doLogging.load(std::memory_order_relaxed);
}

// "std::vector<int> ns::Outer<T>::run(int)" is first reduced to "std::vector ns::Outer::run", then
// to "ns::Outer::run", and gives "Outer" and "run". A free function gives an empty class name, and
// so does a null signature.
std::pair<QString, QString> Logger::callerNames(const char* functionSignature) {
    const std::string_view sig(functionSignature ? functionSignature : "");
    // The qualified name without template arguments, up to the parameter list.
    std::string name;
    int depth = 0;
    for (const char c : sig) {
        // Only characters outside angle brackets are kept. The depth never goes below zero, so the
        // lone > of an operator name does not hide the parameter list that follows.
        if (c == '<')
            ++depth;
        else if (c == '>')
            depth = depth > 0 ? depth - 1 : 0;
        else if (depth == 0 && c == '(')
            break;
        else if (depth == 0)
            name += c;
    }
    // Drops the return type and any specifiers before the name; a constructor may have none.
    const size_t space = name.rfind(' ');
    if (space != std::string::npos)
        name.erase(0, space + 1);

    QString cls;
    QString method;
    std::string_view rest(name);
    std::string_view lastClass;
    while (true) {
        const size_t sep = rest.find("::");
        if (sep == std::string_view::npos) {
            method = QString::fromUtf8(rest.data(), qsizetype(rest.size()));
            break;
        }
        const std::string_view part = rest.substr(0, sep);
        if (!isNamespace(part)) {
            if (!cls.isEmpty())
                cls += u'$';
            cls += QString::fromUtf8(part.data(), qsizetype(part.size()));
            lastClass = part;
        }
        rest.remove_prefix(sep + 2);
    }
    // After the loop rest holds the last component. When it equals the innermost class name, the
    // function is a constructor.
    if (!lastClass.empty() && rest == lastClass)
        method = QStringLiteral("<init>");
    return {cls, method};
}

// Tests the flag before taking the signature apart, so a switched-off log does not pay for the
// parsing.
void Logger::log(const QString& text, const std::source_location& where) {
    if (!isLogging())
        return;
    const auto [cls, method] = callerNames(where.function_name());
    log(cls, method, text);
}

void Logger::log(const QString& className, const QString& methodName, const QString& text) {
    if (!isLogging())
        return;
    try {
        QByteArray line;
        // A UTF-16 unit takes at most three bytes in UTF-8, and an escaped line break two, so the
        // buffer rarely has to grow.
        line.reserve(24 + (className.size() + methodName.size() + text.size()) * 3);
        appendStamp(line);
        line += ' ';
        appendEscaped(line, className);
        line += ": ";
        appendEscaped(line, methodName);
        line += ": ";
        appendEscaped(line, text);
        line += '\n';
        emitRecord(line);
    } catch (const std::exception& e) {
        switchOff(e.what());
    }
}

void Logger::hexDump(const QString& className, const QString& methodName, const QString& text,
                     const QByteArray& bytes) {
    if (!isLogging())
        return;
    try {
        // Built once and put before every row, so all lines of a dump carry the same time and
        // names.
        QByteArray prefix;
        appendStamp(prefix);
        prefix += ' ';
        appendEscaped(prefix, className);
        prefix += ": ";
        appendEscaped(prefix, methodName);
        prefix += ' ';

        // Rounds up: 70 bytes give (70 + 31) / 32 = 3 rows of 32, 32 and 6 bytes. Without bytes
        // only the heading line is written.
        const qsizetype rows = (bytes.size() + DUMP_WIDTH - 1) / DUMP_WIDTH;
        QByteArray block;
        block.reserve((prefix.size() + 160) * (rows + 1) + text.size() * 3);
        block += prefix;
        appendEscaped(block, text);
        block += '\n';
        for (qsizetype offset = 0; offset < bytes.size(); offset += DUMP_WIDTH) {
            const int n = int(std::min<qsizetype>(DUMP_WIDTH, bytes.size() - offset));
            // Refers to the caller's bytes without copying them, so it must not outlive this turn
            // of the loop.
            const QByteArray run = QByteArray::fromRawData(bytes.constData() + offset, n);
            block += prefix;
            block += StringUtils::formatHex(run, n, int(offset), DUMP_WIDTH).toUtf8();
            block += '\n';
        }
        // The whole dump goes out as one buffer, which keeps its rows together.
        emitRecord(block);
    } catch (const std::exception& e) {
        switchOff(e.what());
    }
}

// Tracing needs both flags: once logging is switched off, this is false whatever setTracing() was
// given.
bool Logger::isTracing() {
    return doTracing.load(std::memory_order_relaxed) && isLogging();
}

void Logger::setTracing(bool on) {
    doTracing.store(on, std::memory_order_relaxed);
}

void Logger::trace(const QString& text, const std::source_location& where) {
    if (isTracing())
        log(text, where);
}

void Logger::trace(const QString& className, const QString& methodName, const QString& text) {
    if (isTracing())
        log(className, methodName, text);
}

// Writes a last record and closes nothing, so records that come after it are still written.
void Logger::closeLogFile() {
    log(MY_NAME, QStringLiteral("closeLogFile"), QStringLiteral("Ending."));
}
