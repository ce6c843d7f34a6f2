#include "utils/lang/LanguageBundle.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

QString languageCode(const QLocale& locale) {
    // Legacy codes of the languages menu map to the current ISO codes.
    QString name = locale.name(); // "de_DE"
    QString lang = name.section('_', 0, 0);
    if (lang == "iw")
        lang = "he";
    else if (lang == "in")
        lang = "id";
    return lang;
}

QStringList candidateSuffixes(const QLocale& locale) {
    const QString lang = languageCode(locale);
    const QString country = locale.name().section('_', 1, 1);
    QStringList out;
    if (!lang.isEmpty() && !country.isEmpty())
        out << "_" + lang + "_" + country;
    if (!lang.isEmpty())
        out << "_" + lang;
    out << QString();
    return out;
}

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
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'f': out += '\f'; break;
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
        default: out += n; break;
        }
    }
    return out;
}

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
        if (pending.isEmpty()) {
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith('#') || trimmed.startsWith('!'))
                continue;
        }
        // A line ending in an odd number of backslashes continues on the next line.
        qsizetype backslashes = 0;
        for (qsizetype i = line.size() - 1; i >= 0 && line.at(i) == '\\'; --i)
            ++backslashes;
        if (backslashes % 2 == 1) {
            line.chop(1);
            pending += stripLeading(line); // the blank before the backslash belongs to the text
            continue;
        }
        QString entry = pending + stripLeading(line);
        pending.clear();
        qsizetype sep = -1;
        for (qsizetype i = 0; i < entry.size(); ++i) {
            const QChar c = entry.at(i);
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c == '=' || c == ':') {
                sep = i;
                break;
            }
        }
        if (sep < 0) {
            into.insert(unescape(entry.trimmed()), QString());
            continue;
        }
        into.insert(unescape(entry.left(sep).trimmed()), unescape(entry.mid(sep + 1).trimmed()));
    }
}

LanguageBundle::Ptr LanguageBundle::build(const QString& pathBase, const QLocale& locale) {
    QHash<QString, QString> texts;
    const QStringList suffixes = candidateSuffixes(locale);
    // Least specific first, so more specific files override.
    for (auto it = suffixes.crbegin(); it != suffixes.crend(); ++it) {
        QFile file(pathBase + *it + ".properties");
        if (file.open(QIODevice::ReadOnly))
            parseProperties(file.readAll(), texts);
    }
    return Ptr(new LanguageBundle(locale, std::move(texts)));
}

LanguageBundle::Ptr LanguageBundle::load(const QString& baseName, const QLocale& locale) {
    static QMutex mutex;
    static QHash<QString, Ptr> cache;
    const QString key = baseName + '|' + locale.name();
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

bool LanguageBundle::containsKey(const QString& key) const { return texts_.contains(key); }

QString LanguageBundle::format(const QString& key, const QStringList& args) const {
    return formatPattern(getString(key), args);
}

QString LanguageBundle::formatPattern(const QString& pattern, const QStringList& args) {
    // One pass, so an argument that itself holds "{1}" is not replaced again.
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == '{') {
            const qsizetype close = pattern.indexOf('}', i + 1);
            bool ok = false;
            const int index = close > i ? pattern.mid(i + 1, close - i - 1).toInt(&ok) : -1;
            if (ok && index >= 0 && index < args.size()) {
                out += args.at(index);
                i = close;
                continue;
            }
        }
        out += pattern.at(i);
    }
    return out;
}
