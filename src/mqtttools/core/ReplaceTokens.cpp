/*
 * Replaces ${Name} tokens in a payload template in two passes, one per run and one per message, so
 * values that stay fixed are not looked up again for each message. Both replace() overloads return
 * at once for a template without "${", take the current time where needed and hand over to
 * replaceRun() or replaceMessage(). Those work on a copy and fill one token after the other
 * through substitute().
 */
#include "mqtttools/core/ReplaceTokens.h"

#include "utils/handlers/ByteArray.h"
#include "utils/handlers/DatePatternConverter.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SystemProperties.h"
#include "utils/handlers/SystemUtils.h"
#include "utils/objects/constants/UtilsConstants.h"

namespace {
const QByteArray TOKEN_START("${");
} // namespace

QByteArray ReplaceTokens::replace(const QByteArray& templ, const QString& datePattern, int threadNumber,
                                  const QString& brokerName, const QString& topicString,
                                  const std::optional<QString>& fileName) {
    if (!templ.contains(TOKEN_START))
        return templ;
    return replaceRun(templ, datePattern, QDateTime::currentDateTime(), threadNumber, brokerName, topicString,
                      fileName);
}

QByteArray ReplaceTokens::replace(const QByteArray& templ, const QString& datePattern, const QString& timePattern,
                                  qint64 loopCounter) {
    if (!templ.contains(TOKEN_START))
        return templ;
    // The clock only for a template that shows a time.
    if (!templ.contains("${DateTime}") && !templ.contains("${Time}"))
        return replaceMessage(templ, QString(), QString(), QDateTime(), loopCounter);
    return replaceMessage(templ, datePattern, timePattern, QDateTime::currentDateTime(), loopCounter);
}

// Each token is filled over the whole text, so the order shows in the result: a broker name
// holding "${Thread}" gets it filled by the later step, while a topic holding "${Date}" keeps it.
QByteArray ReplaceTokens::replaceRun(const QByteArray& templ, const QString& datePattern, const QDateTime& now,
                                     int threadNumber, const QString& brokerName, const QString& topicString,
                                     const std::optional<QString>& fileName) {
    if (!holdsToken(templ))
        return templ;
    QByteArray bytes = templ;
    substitute(bytes, "${BrokerName}", brokerName);
    // Checked here as well as in substitute(), because the pattern conversion and date formatting
    // would otherwise run before substitute() could skip them.
    if (bytes.contains("${Date}"))
        substitute(bytes, "${Date}", now.toString(DatePatternConverter::toQtFormat(datePattern)));
    // Without a file name the token stays in the payload as plain text.
    if (fileName)
        substitute(bytes, "${FileName}", *fileName);
    substitute(bytes, "${Hostname}", SystemProperties::getProperty(UtilsConstants::BRANTWICK_PROGRAM_HOSTNAME));
    substitute(bytes, "${QMgrName}", brokerName);
    substitute(bytes, "${Thread}", QString::number(threadNumber));
    substitute(bytes, "${TopicString}", topicString);
    if (bytes.contains("${UserId}"))
        substitute(bytes, "${UserId}", SystemUtils::getSystemUserName());
    return bytes;
}

QByteArray ReplaceTokens::replaceMessage(const QByteArray& templ, const QString& datePattern,
                                         const QString& timePattern, const QDateTime& now, qint64 loopCounter) {
    if (!holdsToken(templ))
        return templ;
    QByteArray bytes = templ;
    // "${Time}" is not a substring of "${DateTime}", so neither branch can touch the other's
    // token.
    if (bytes.contains("${DateTime}")) {
        const QString pattern = DatePatternConverter::toQtFormat(datePattern) + QLatin1Char(' ') +
                                DatePatternConverter::toQtFormat(timePattern);
        substitute(bytes, "${DateTime}", now.toString(pattern));
    }
    substitute(bytes, "${LoopCounter}", QString::number(loopCounter));
    if (bytes.contains("${Time}"))
        substitute(bytes, "${Time}", now.toString(DatePatternConverter::toQtFormat(timePattern)));
    return bytes;
}

// Any "${" counts, even before an unknown name; such text then passes through the steps unchanged.
bool ReplaceTokens::holdsToken(const QByteArray& templ) {
    if (!templ.contains(TOKEN_START))
        return false;
    // A trace record: a template with tokens is replaced once per message.
    Logger::trace(QStringLiteral("ReplaceTokens"), QStringLiteral("replace"), QStringLiteral("replacing tokens"));
    return true;
}

void ReplaceTokens::substitute(QByteArray& bytes, const char* token, const QString& value) {
    const QByteArray tokenBytes(token);
    if (!bytes.contains(tokenBytes))
        return;
    // The move may leave bytes empty, so nothing may read it until the assignment below.
    ByteArray buffer(std::move(bytes));
    buffer.replaceAndResize(tokenBytes, value.toUtf8());
    bytes = buffer.toByteArray();
}
