#pragma once

#include <QLocale>
#include <QString>

// A user-interface locale in its stored text form: a language code alone ("en") or a language code, "_"
// and a country code ("zh_CN"). Unlike QLocale it keeps "en" apart from "en_US" and keeps the legacy
// codes of older settings ("iw_IL", "in_ID") as they were stored; toQLocale maps them for lookups.
class LocaleName {
public:
    LocaleName() = default;
    explicit LocaleName(QString language, QString country = QString());

    // The part before the first "_" is the language, everything after it the country.
    static LocaleName fromString(const QString& text);
    static LocaleName fromQLocale(const QLocale& locale);

    const QString& getLanguage() const { return language_; }
    const QString& getCountry() const { return country_; }
    bool isEmpty() const { return language_.isEmpty(); }
    // "language" or "language_COUNTRY".
    QString toString() const;
    QLocale toQLocale() const;
    // English name of the language, with the country in brackets: "Hungarian (Hungary)".
    QString getDisplayName() const;
    // The languages menu's label: the language's own name, then the English display name, so a user who
    // cannot read the current language finds their own ("Deutsch (German)", "Magyar (Hungarian, Hungary)").
    // English and languages without a name of their own show the English display name alone.
    QString getMenuName() const;
    bool isRightToLeft() const;

    bool operator==(const LocaleName& other) const { return toString() == other.toString(); }

    // The process's default locale. Setting it also sets QLocale's default; when QLocale's default was
    // changed elsewhere afterwards, that one counts.
    static LocaleName getDefault();
    static void setDefault(const LocaleName& locale);
    static bool isDefaultRightToLeft();

private:
    QString language_;
    QString country_;
};
