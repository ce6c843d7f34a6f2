#include "support/TestMain.h"
#include "utils/gui/lang/MenuLanguage.h"
#include "utils/lang/LanguageBundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

// Every translation of the three language bundles against its English base: the same keys, the same
// placeholders and line breaks, text a user of the language can read, and no label that overflows.
class TranslationBundlesTest : public QObject {
    Q_OBJECT

    static const QStringList& bundles() {
        static const QStringList list{LanguageBundle::MAIN, LanguageBundle::UTILS, LanguageBundle::FILETOOLS};
        return list;
    }

    static QHash<QString, QString> read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QHash<QString, QString> texts;
        LanguageBundle::parseProperties(file.readAll(), texts);
        return texts;
    }

    // Words a language may keep as English has them: product, protocol and format names.
    static bool isKeptWord(const QString& word) {
        static const QSet<QString> kept = [] {
            QSet<QString> set;
            for (const char* w :
                 {"MQTT",     "QoS",     "TLS",    "SSL",    "TCP",       "IP",      "JSON",  "XML",    "CSV",
                  "PDF",      "RTF",     "HTML",   "EBCDIC", "ASCII",     "UTF",     "UTF-8", "Hex",    "ID",
                  "URL",      "UTC",     "OK",     "Tolvex", "Broker",    "Brokers", "Topic", "Topics", "Payload",
                  "Retained", "Backup",  "SQLite", "Paho",   "mosquitto", "FIX",     "Tab",   "Client", "ClientID",
                  "Copybook", "DOCTYPE", "CR",     "LF",     "CRLF",      "GMT",     "x",     "y",      "ms",
                  "KB",       "MB",      "GB",     "s"})
                set.insert(QString::fromLatin1(w));
            return set;
        }();
        return kept.contains(word);
    }

    // Words a language writes as English does (its own word is spelt the same).
    static bool languageKeeps(const QString& code, const QString& text) {
        static const QHash<QString, QSet<QString>> same{
            {"es", {"No", "Error"}},
            {"it", {"No", "File", "Password"}},
        };
        return same.value(code).contains(text);
    }

    static QStringList latinWords(const QString& text) {
        static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9\\-\\.]*"));
        QStringList out;
        for (auto it = word.globalMatch(text); it.hasNext();)
            out << it.next().captured();
        return out;
    }

    static bool onlyKeptWords(const QString& text) {
        const QStringList words = latinWords(text);
        return std::all_of(words.begin(), words.end(), isKeptWord);
    }

    // The scripts a language's own text is written in; empty for languages written in Latin letters.
    static QList<QChar::Script> scriptsOf(const QString& code) {
        static const QHash<QString, QList<QChar::Script>> scripts{
            {"am", {QChar::Script_Ethiopic}},
            {"gu", {QChar::Script_Gujarati}},
            {"hi", {QChar::Script_Devanagari}},
            {"mr", {QChar::Script_Devanagari}},
            {"kn", {QChar::Script_Kannada}},
            {"ml", {QChar::Script_Malayalam}},
            {"pa", {QChar::Script_Gurmukhi}},
            {"ta", {QChar::Script_Tamil}},
            {"te", {QChar::Script_Telugu}},
            {"bn", {QChar::Script_Bengali}},
            {"ur", {QChar::Script_Arabic}},
            {"sd", {QChar::Script_Arabic}},
            {"ps", {QChar::Script_Arabic}},
            {"ar", {QChar::Script_Arabic}},
            {"fa", {QChar::Script_Arabic}},
            {"he", {QChar::Script_Hebrew}},
            {"ru", {QChar::Script_Cyrillic}},
            {"uk", {QChar::Script_Cyrillic}},
            {"el", {QChar::Script_Greek}},
            {"zh_CN", {QChar::Script_Han}},
            {"zh_TW", {QChar::Script_Han}},
            {"ja", {QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana}},
            {"ko", {QChar::Script_Hangul, QChar::Script_Han}},
            {"th", {QChar::Script_Thai}},
        };
        return scripts.value(code);
    }

    static bool mostlyInScript(const QString& code, const QString& text) {
        const QList<QChar::Script> own = scriptsOf(code);
        if (own.isEmpty())
            return true;
        QString letters = text;
        letters.remove(QRegularExpression(QStringLiteral("\\{\\d+\\}")));
        int native = 0;
        int latin = 0;
        for (const QChar c : letters) {
            if (!c.isLetter())
                continue;
            if (own.contains(c.script()))
                ++native;
            else if (c.script() == QChar::Script_Latin)
                ++latin;
        }
        return onlyKeptWords(letters) || (native > 0 && native >= latin);
    }

    // Branches merge these files line by line: a key that came in twice would hide one of its texts.
    static QStringList keysTwice(const QString& text) {
        QSet<QString> seen;
        QStringList twice;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
            if (!line.contains(QLatin1Char('=')) || key.isEmpty() || key.startsWith(QLatin1Char('#')))
                continue;
            if (seen.contains(key))
                twice << key;
            seen.insert(key);
        }
        return twice;
    }

    static QStringList placeholders(const QString& text) {
        static const QRegularExpression placeholder(QStringLiteral("\\{\\d+\\}"));
        QStringList out;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            out << it.next().captured();
        out.sort();
        return out;
    }

    // "lang/Lang_de.properties" -> "de"
    static QString codeOf(const QString& fileName) {
        return fileName.section(QLatin1Char('.'), 0, 0).mid(QStringLiteral("Lang_").size());
    }

    // The file code the loader reads for a menu locale, in the bundle's own spelling.
    static QString fileCodeOf(const QLocale& locale) {
        const QString name = locale.name();
        if (name.startsWith(QLatin1String("zh_")))
            return name;
        return name.section(QLatin1Char('_'), 0, 0);
    }

    static QList<QLocale> menuLocales() {
        const MenuLanguage menu(QStringLiteral("Tolvex"));
        QList<QLocale> out;
        for (const auto& group : {menu.getAfricanLanguages(), menu.getEasternLanguages(), menu.getEastAsiaLanguages(),
                                  menu.getMiddleEastLanguages(), menu.getWesternLanguages()})
            for (const MyLangLocale& entry : group) {
                const QLocale locale = entry.getLocale().toQLocale();
                if (locale.language() != QLocale::English)
                    out << locale;
            }
        return out;
    }

private slots:
    void eachFileMatchesItsBase_data() {
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("file");
        for (const QString& bundle : bundles()) {
            const QString folder = QStringLiteral(":/") + bundle.section(QLatin1Char('/'), 0, -2);
            for (const QString& file : QDir(folder).entryList({QStringLiteral("Lang_*.properties")}, QDir::Files))
                QTest::newRow(qPrintable(bundle + " " + file)) << bundle << folder + QLatin1Char('/') + file;
        }
        if (QDir(QStringLiteral(":/lang")).entryList({QStringLiteral("Lang_*.properties")}).isEmpty())
            QTest::newRow("none") << QString() << QString();
    }

    void eachFileMatchesItsBase() {
        QFETCH(QString, bundle);
        QFETCH(QString, file);
        if (file.isEmpty())
            QSKIP("no translation files yet");
        const QString code = codeOf(QFileInfo(file).fileName());
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "not valid UTF-8");
        QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "starts with a byte order mark");

        const auto base = read(QStringLiteral(":/") + bundle + QStringLiteral(".properties"));
        const auto texts = read(file);
        QVERIFY(!base.isEmpty());
        QStringList faults;
        for (auto it = base.constBegin(); it != base.constEnd(); ++it) {
            if (!texts.contains(it.key())) {
                faults << "missing " + it.key();
                continue;
            }
            const QString& english = it.value();
            const QString& text = texts.value(it.key());
            const QString at = it.key() + ": ";
            if (placeholders(english) != placeholders(text))
                faults << at + "placeholders differ";
            if (english.count(QLatin1Char('\n')) != text.count(QLatin1Char('\n')))
                faults << at + "line breaks differ";
            if (text.contains(QLatin1String("''")) && !english.contains(QLatin1String("''")))
                faults << at + "doubled apostrophe";
            if (text.size() > 3 * english.size())
                faults << at + "more than three times as long as English";
            if (text.trimmed().isEmpty() && !english.trimmed().isEmpty())
                faults << at + "empty";
            if (text == english && !onlyKeptWords(english) && !languageKeeps(code, text))
                faults << at + "left in English";
            if (!mostlyInScript(code, text))
                faults << at + "not in the language's script";
        }
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
            if (!base.contains(it.key()))
                faults << "extra " + it.key();
        for (const QString& key : keysTwice(decoded))
            faults << "twice " + key;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QStringLiteral("; "))));
    }

    void eachBaseHoldsEachKeyOnce() {
        for (const QString& bundle : bundles()) {
            QFile file(QStringLiteral(":/") + bundle + QStringLiteral(".properties"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(keysTwice(QString::fromUtf8(file.readAll())), QStringList());
        }
    }

    // QString::arg fills "%1", not the bundles' "{0}": a bundle text given to arg shows its raw fields.
    // Every call site must fill a bundle text through the bundle's own format.
    void noBundleTextIsFilledWithArg() {
        QSet<QString> keys;
        for (const QString& bundle : bundles())
            for (const QString& key : read(QStringLiteral(":/") + bundle + QStringLiteral(".properties")).keys())
                keys.insert(key);
        QVERIFY(!keys.isEmpty());
        const QString root = qEnvironmentVariable("TOLVEX_SOURCE_DIR") + QStringLiteral("/src");
        QVERIFY2(QDir(root).exists(), qPrintable(root));
        // A quoted key, the call or two that take it closing, then ".arg(": text("k").arg(...),
        // getString(QStringLiteral("k")).arg(...), also across line breaks.
        static const QRegularExpression filled(QStringLiteral("\"([A-Za-z0-9_.\\-]+)\"\\s*\\)\\s*\\)?\\s*\\.arg\\("));
        QStringList found;
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            for (auto m = filled.globalMatch(source); m.hasNext();) {
                const QRegularExpressionMatch match = m.next();
                if (keys.contains(match.captured(1)))
                    found << QDir(root).relativeFilePath(file.fileName()) + QLatin1Char(':') +
                                 QString::number(source.left(match.capturedStart()).count(QLatin1Char('\n')) + 1) +
                                 QLatin1Char(' ') + match.captured(1);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    // A language's files are found by the loader for its menu locale, aliases included ("iw", "in", "no").
    void theLoaderReadsEachMenuLanguage() {
        int found = 0;
        for (const QLocale& locale : menuLocales()) {
            for (const QString& bundle : bundles()) {
                const QString file = QStringLiteral(":/") + bundle + QLatin1Char('_') + fileCodeOf(locale) +
                                     QStringLiteral(".properties");
                const auto texts = read(file);
                if (texts.isEmpty())
                    continue;
                ++found;
                const auto loaded = LanguageBundle::load(bundle, locale);
                for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
                    QCOMPARE(loaded->getString(it.key()), it.value());
            }
        }
        if (found == 0)
            QSKIP("no translation files yet");
    }
};

TOLVEX_TEST_MAIN_CORE(TranslationBundlesTest)
#include "TranslationBundlesTest.moc"
