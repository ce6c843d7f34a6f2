/*
 * Looks up the reason in the utilities bundle and, when the line is above 0, wraps it in a second
 * bundle text that names the line.
 */
#include "utils/handlers/copybook/CopybookError.h"

#include "utils/lang/LanguageBundle.h"

CopybookError CopybookError::make(int line, const char* key, const QStringList& args) {
    const auto bundle = LanguageBundle::load(QString::fromLatin1(LanguageBundle::UTILS));
    const QString reason = bundle->format(QString::fromLatin1(key), args);
    const QString message =
        line > 0 ? bundle->format(QStringLiteral("copybook.error.line"), {QString::number(line), reason}) : reason;
    return CopybookError(line, reason, message);
}
