#include "utils/handlers/Logger.h"

#include <QDateTime>

#include <atomic>
#include <cstdio>

namespace {
std::atomic<bool> doLogging{true};
Logger::BoxHandler boxHandler;
} // namespace

void Logger::setBoxHandler(BoxHandler handler) { boxHandler = std::move(handler); }

void Logger::setupLogFile(const QString&, const QString&, bool, const LanguageBundle*) {}

bool Logger::isLogging() { return doLogging.load(std::memory_order_relaxed); }

std::pair<QString, QString> Logger::callerNames(const char* signature) {
    QString sig = QString::fromUtf8(signature);
    const qsizetype paren = sig.indexOf('(');
    if (paren >= 0)
        sig.truncate(paren);
    const qsizetype space = sig.lastIndexOf(' ');
    if (space >= 0)
        sig = sig.mid(space + 1);
    const qsizetype sep = sig.lastIndexOf("::");
    if (sep < 0)
        return {QString(), sig};
    QString cls = sig.left(sep);
    const qsizetype outer = cls.lastIndexOf("::");
    return {outer >= 0 ? cls.mid(outer + 2) : cls, sig.mid(sep + 2)};
}

void Logger::log(const QString& text, const std::source_location& where) {
    if (!isLogging())
        return;
    const auto [cls, method] = callerNames(where.function_name());
    log(cls, method, text);
}

void Logger::log(const QString& className, const QString& methodName, const QString& text) {
    if (!isLogging())
        return;
    const QString line = QDateTime::currentDateTime().toString("yyyy/MM/dd HH:mm:ss") + ' ' + className + ": " +
                         methodName + ": " + text + '\n';
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void Logger::hexDump(const QString& className, const QString& methodName, const QString& text, const QByteArray&) {
    log(className, methodName, text);
}

void Logger::closeLogFile() { log(MY_NAME, "closeLogFile", "Ending."); }
