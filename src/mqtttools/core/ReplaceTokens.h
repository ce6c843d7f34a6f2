#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// Fills the ${Name} tokens of a publish payload template. Pure byte substitution: any bytes around a token
// stay as they are, values are inserted as UTF-8 and never searched again for the same token, and nothing in
// a template is ever run. The run step fills what stays fixed for one worker, the message step what changes
// per message; a template without "${" comes back as it is, at the cost of one search and no formatting.
// The caller gives the date and time patterns (a worker takes them once, when its run starts) and no
// settings are read here. Stateless; any thread.
class ReplaceTokens {
public:
    // Run step: ${BrokerName} ${Date} ${FileName} (only with a file name) ${Hostname} ${QMgrName} ${Thread}
    // ${TopicString} ${UserId}, in that order.
    static QByteArray replace(const QByteArray& templ, const QString& datePattern, int threadNumber,
                              const QString& brokerName, const QString& topicString,
                              const std::optional<QString>& fileName);
    // Message step: ${DateTime} ${LoopCounter} ${Time}.
    static QByteArray replace(const QByteArray& templ, const QString& datePattern, const QString& timePattern,
                              qint64 loopCounter);

    // The same two steps at a given instant (tests, and callers that stamp a batch with one time).
    static QByteArray replaceRun(const QByteArray& templ, const QString& datePattern, const QDateTime& now,
                                 int threadNumber, const QString& brokerName, const QString& topicString,
                                 const std::optional<QString>& fileName);
    static QByteArray replaceMessage(const QByteArray& templ, const QString& datePattern, const QString& timePattern,
                                     const QDateTime& now, qint64 loopCounter);

private:
    // Logs "replacing tokens" when templ holds "${".
    static bool holdsToken(const QByteArray& templ);
    static void substitute(QByteArray& bytes, const char* token, const QString& value);
};
