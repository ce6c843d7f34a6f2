/*
 * Holds a locale as the two strings it was stored with and converts to QLocale only when Qt has to
 * look something up. The default exists twice, as QLocale's own and as chosenDefault, which
 * remembers the stored spelling; setDefault writes both, and getDefault checks that they still
 * agree. The mutex guards chosenDefault.
 */
#include "utils/lang/LocaleName.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex defaultMutex;
LocaleName chosenDefault;

} // namespace

LocaleName::LocaleName(QString language, QString country)
    : language_(std::move(language)), country_(std::move(country)) {}

// Splitting at the first "_" alone loses nothing: "zh_CN_x" becomes "zh" and "CN_x", and toString
// joins them to the same text.
LocaleName LocaleName::fromString(const QString& text) {
    const qsizetype sep = text.indexOf('_');
    if (sep < 0)
        return LocaleName(text);
    return LocaleName(text.left(sep), text.mid(sep + 1));
}

LocaleName LocaleName::fromQLocale(const QLocale& locale) {
    // The C locale's name is "C", which is no language code, so English stands in for it.
    if (locale.language() == QLocale::C)
        return LocaleName(QStringLiteral("en"));
    return fromString(locale.name());
}

QString LocaleName::toString() const {
    return country_.isEmpty() ? language_ : language_ + '_' + country_;
}

QLocale LocaleName::toQLocale() const {
    // QLocale knows the legacy codes; a variant after the country is not part of its name.
    const QString country = country_.section('_', 0, 0);
    return QLocale(country.isEmpty() ? language_ : language_ + '_' + country);
}

QString LocaleName::getDisplayName() const {
    const QLocale::Language language = QLocale::codeToLanguage(language_);
    // A code Qt does not know is shown as it is, so the name does not come out blank.
    QString name = language == QLocale::AnyLanguage ? language_ : QLocale::languageToString(language);
    const QString countryCode = country_.section('_', 0, 0);
    if (!countryCode.isEmpty()) {
        const QLocale::Territory territory = QLocale::codeToTerritory(countryCode);
        name += QStringLiteral(" (") +
                (territory == QLocale::AnyTerritory ? countryCode : QLocale::territoryToString(territory)) + ')';
    }
    return name;
}

QString LocaleName::getMenuName() const {
    const QLocale locale = toQLocale();
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return getDisplayName();
    QString own = locale.nativeLanguageName();
    QString english = QLocale::languageToString(locale.language());
    if (own.isEmpty() || own == english)
        return getDisplayName();
    // Many languages write their own name in lower case, so "magyar" becomes "Magyar" for the
    // menu.
    own[0] = own.at(0).toUpper();
    const QString countryCode = country_.section('_', 0, 0);
    if (!countryCode.isEmpty()) {
        const QLocale::Territory territory = QLocale::codeToTerritory(countryCode);
        english += QStringLiteral(", ") +
                   (territory == QLocale::AnyTerritory ? countryCode : QLocale::territoryToString(territory));
    }
    return own + QStringLiteral(" (") + english + u')';
}

bool LocaleName::isRightToLeft() const {
    return toQLocale().textDirection() == Qt::RightToLeft;
}

LocaleName LocaleName::getDefault() {
    const QLocale current;
    QMutexLocker lock(&defaultMutex);
    // QLocale fills in a country and maps legacy codes, so a chosen "en" would come back as
    // "en_US" and "iw_IL" as "he_IL". The stored form is returned while it still converts to the
    // current default; otherwise that default was changed elsewhere and is used instead.
    if (!chosenDefault.isEmpty() && chosenDefault.toQLocale() == current)
        return chosenDefault;
    return fromQLocale(current);
}

void LocaleName::setDefault(const LocaleName& locale) {
    QMutexLocker lock(&defaultMutex);
    chosenDefault = locale;
    QLocale::setDefault(locale.toQLocale());
}

bool LocaleName::isDefaultRightToLeft() {
    return QLocale().textDirection() == Qt::RightToLeft;
}
