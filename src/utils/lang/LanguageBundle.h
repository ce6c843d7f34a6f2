#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

// Key-to-text table of one language bundle for one locale. A bundle is a set of UTF-8 ".properties"
// files in resources, named base + "_" + language [+ "_" + COUNTRY] + ".properties"; a key missing in
// the most specific file is looked up in the less specific ones and finally in the base file.
class LanguageBundle {
public:
    using Ptr = std::shared_ptr<const LanguageBundle>;

    // The three bundles of the program.
    static constexpr const char* MAIN = "lang/Lang";
    static constexpr const char* UTILS = "utils/lang/Lang";
    static constexpr const char* FILETOOLS = "filetools/lang/Lang";

    // Loads (once per base name and locale) the bundle from ":/" + baseName.
    static Ptr load(const QString& baseName, const QLocale& locale = QLocale());
    // Loads a bundle from a folder of the file system: for tests and tools.
    static Ptr loadFrom(const QString& pathBase, const QLocale& locale);

    // The text of the key; the key itself when no file of the chain holds it.
    QString getString(const QString& key) const;
    bool containsKey(const QString& key) const;
    // The text of the key with "{0}", "{1}" ... replaced by the arguments.
    QString format(const QString& key, const QStringList& args) const;
    static QString formatPattern(const QString& pattern, const QStringList& args);
    // The text of the key as the caption of a field: the language's own caption form ("format.label",
    // "{0}:" in English, "{0} :" in French), so no code adds punctuation to a translated text.
    QString getLabel(const QString& key) const;
    // A text followed by its detail (an error's reason, a window's profile) in the language's own form
    // ("format.detail", "{0} : {1}" in English).
    QString withDetail(const QString& text, const QString& detail) const;

    const QLocale& getLocale() const { return locale_; }
    QStringList keys() const { return texts_.keys(); }

    // Parses the text of one ".properties" file into the table (later keys win).
    static void parseProperties(const QByteArray& data, QHash<QString, QString>& into);

private:
    LanguageBundle(QLocale locale, QHash<QString, QString> texts)
        : locale_(std::move(locale)), texts_(std::move(texts)) {}
    static Ptr build(const QString& pathBase, const QLocale& locale);

    QLocale locale_;
    QHash<QString, QString> texts_;
};
