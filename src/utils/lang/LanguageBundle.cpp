/*
 * Builds a key-to-text table for a locale by reading its chain of files into one hash, general
 * files first, so that specific ones overwrite them key by key. load keeps finished bundles in a
 * cache shared by the process, while loadFrom reads the files anew on each call. The formatting
 * methods fetch a text from the table and pass it to formatPattern, which fills in the numbered
 * arguments. Bundles are handed out as pointers to const, so callers can share one.
 */
#include "utils/lang/LanguageBundle.h"

#include <QFile>

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>

namespace {

// Language codes that older settings and translation files use beside the current ISO codes.
QStringList languageAliases(const QString& lang) {
    // Works in both directions and keeps the code asked for in front: "nb" gives "nb", "no", and
    // "no" gives "no", "nb". The order matters, since build lets earlier candidates win.
    static const QList<std::pair<QString, QString>> pairs{{"he", "iw"}, {"id", "in"}, {"yi", "ji"}, {"nb", "no"}};
    QStringList out{lang};
    for (const auto& [current, legacy] : pairs) {
        if (lang == current)
            out << legacy;
        else if (lang == legacy)
            out << current;
    }
    return out;
}

// Most specific first: each language code with the country, then each code alone, then the base file.
QStringList candidateSuffixes(const QLocale& locale) {
    const QString name = locale.name(); // "de_DE"; QLocale already maps "iw_IL" to "he_IL"
    const QString country = name.section('_', 1, 1);
    const QStringList langs = languageAliases(name.section('_', 0, 0));
    QStringList out;
    // The C locale names no real language, so it gets the base file alone. For "he_IL" the result
    // is "_he_IL", "_iw_IL", "_he", "_iw" and the empty suffix.
    if (locale.language() != QLocale::C) {
        if (!country.isEmpty())
            for (const QString& lang : langs)
                out << "_" + lang + "_" + country;
        for (const QString& lang : langs)
            out << "_" + lang;
    }
    out << QString();
    return out;
}

// Resolves backslash escapes after the entry has been split, so an escaped separator such as "\:"
// can be part of a key. An unknown escape loses only its backslash, and a lone backslash at the
// very end is kept.
QString unescape(const QString& in) {
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in.at(i);
        if (c != '\\' || i + 1 >= in.size()) {
            out += c;
            continue;
        }
        const QChar n = in.at(++i);
        switch (n.unicode()) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'f':
            out += '\f';
            break;
        case 'u':
            if (i + 4 < in.size()) {
                bool ok = false;
                const ushort code = in.mid(i + 1, 4).toUShort(&ok, 16);
                if (ok) {
                    out += QChar(code);
                    i += 4;
                    break;
                }
            }
            out += n;
            break;
        default:
            out += n;
            break;
        }
    }
    return out;
}

// Trims the front only, because trailing blanks are part of a text.
QString stripLeading(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

} // namespace

void LanguageBundle::parseProperties(const QByteArray& data, QHash<QString, QString>& into) {
    const QStringList lines = QString::fromUtf8(data).split('\n');
    QString pending;
    for (QString line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank lines and comments are skipped only between entries; once a continued line has
        // left text in pending, a line starting with "#" is part of that text.
        if (pending.isEmpty()) {
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith('#') || trimmed.startsWith('!'))
                continue;
        }
        // A line ending in an odd number of backslashes continues on the next line.
        qsizetype backslashes = 0;
        for (qsizetype i = line.size() - 1; i >= 0 && line.at(i) == '\\'; --i)
            ++backslashes;
        // An even number means escaped backslashes that belong to the text. With an odd one,
        // "a=one \" followed by "   two" joins to "a=one two".
        if (backslashes % 2 == 1) {
            line.chop(1);
            pending += stripLeading(line); // the blank before the backslash belongs to the text
            continue;
        }
        QString entry = pending + stripLeading(line);
        pending.clear();
        // The key ends at the first unescaped "=", ":" or blank; blanks and one "=" or ":" may follow.
        qsizetype keyEnd = 0;
        while (keyEnd < entry.size()) {
            const QChar c = entry.at(keyEnd);
            if (c == '\\') {
                // Steps over the escaped character too, so "a\=b=c" has the key "a=b" and the
                // value "c".
                keyEnd += 2;
                continue;
            }
            if (c == '=' || c == ':' || c.isSpace())
                break;
            ++keyEnd;
        }
        keyEnd = std::min(keyEnd, entry.size());
        // "key=value", "key : value" and "key value" all give the same pair. Only one separator is
        // consumed, so "a==b" has the value "=b".
        qsizetype valueStart = keyEnd;
        while (valueStart < entry.size() && entry.at(valueStart).isSpace())
            ++valueStart;
        if (valueStart < entry.size() && (entry.at(valueStart) == '=' || entry.at(valueStart) == ':')) {
            ++valueStart;
            while (valueStart < entry.size() && entry.at(valueStart).isSpace())
                ++valueStart;
        }
        // Blanks at the end of a text belong to it.
        into.insert(unescape(entry.left(keyEnd)), unescape(entry.mid(valueStart)));
    }
}

LanguageBundle::Ptr LanguageBundle::build(const QString& pathBase, const QLocale& locale) {
    QHash<QString, QString> texts;
    const QStringList suffixes = candidateSuffixes(locale);
    // Least specific first, so more specific files override.
    for (auto it = suffixes.crbegin(); it != suffixes.crend(); ++it) {
        QFile file(pathBase + *it + ".properties");
        // A file that cannot be opened is passed over, since few locales have every candidate. If
        // none opens, the table is empty and getString returns the keys themselves.
        if (file.open(QIODevice::ReadOnly))
            parseProperties(file.readAll(), texts);
    }
    return Ptr(new LanguageBundle(locale, std::move(texts)));
}

LanguageBundle::Ptr LanguageBundle::load(const QString& baseName, const QLocale& locale) {
    static QMutex mutex;
    static QHash<QString, Ptr> cache;
    // Locales with the same name share one bundle, so getLocale returns the locale of whichever
    // call loaded it first.
    const QString key = baseName + '|' + locale.name();
    // Held while the files are read as well, so two threads asking for the same bundle do not both
    // build it.
    QMutexLocker lock(&mutex);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    Ptr bundle = build(":/" + baseName, locale);
    cache.insert(key, bundle);
    return bundle;
}

LanguageBundle::Ptr LanguageBundle::loadFrom(const QString& pathBase, const QLocale& locale) {
    return build(pathBase, locale);
}

QString LanguageBundle::getString(const QString& key) const {
    auto it = texts_.constFind(key);
    return it == texts_.constEnd() ? key : *it;
}

bool LanguageBundle::containsKey(const QString& key) const {
    return texts_.contains(key);
}

QString LanguageBundle::format(const QString& key, const QStringList& args) const {
    return formatPattern(getString(key), args);
}

QString LanguageBundle::getLabel(const QString& key) const {
    static const QString LABEL = QStringLiteral("format.label");
    // The containsKey test is needed because getString returns the key itself for a missing text,
    // which would make "format.label" the pattern and lose the caption.
    return formatPattern(containsKey(LABEL) ? getString(LABEL) : QStringLiteral("{0}:"), {getString(key)});
}

QString LanguageBundle::withDetail(const QString& text, const QString& detail) const {
    static const QString DETAIL = QStringLiteral("format.detail");
    return formatPattern(containsKey(DETAIL) ? getString(DETAIL) : QStringLiteral("{0} : {1}"), {text, detail});
}

QString LanguageBundle::formatPattern(const QString& pattern, const QStringList& args) {
    // One pass, so an argument that itself holds "{1}" is not replaced again.
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == '{') {
            const qsizetype close = pattern.indexOf('}', i + 1);
            bool ok = false;
            // Without a closing brace, or with anything but the number of a given argument inside,
            // the brace is copied as plain text: with the single argument "A", "{0} {1} {x}" gives
            // "A {1} {x}".
            const int index = close > i ? pattern.mid(i + 1, close - i - 1).toInt(&ok) : -1;
            if (ok && index >= 0 && index < args.size()) {
                out += args.at(index);
                // Moves to the closing brace; the loop's own increment then steps past it.
                i = close;
                continue;
            }
        }
        out += pattern.at(i);
    }
    return out;
}
