/*
 * Holds the translated texts of the program against their English originals, its glossaries, its
 * source code and the Qt toolkit's translations. Bundle files come from the Qt resources through
 * read, which uses the program's own parser; glossaries and sources come from the folder named by
 * TOLVEX_SOURCE_DIR. The larger checks gather their faults in a list and judge it once at the end,
 * so that one run shows many of them. The toolkit checks change the language of the toolkit's
 * texts through QtTranslations::follow, so they must go back to English before the next test.
 */
#include "support/TestMain.h"
#include "utils/gui/lang/MenuLanguage.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/lang/LocaleName.h"
#include "utils/lang/QtTranslations.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTranslator>

// Every translation of the three language bundles against its English base: the same keys, the same
// placeholders and line breaks, text a user of the language can read, and no label that overflows.
class TranslationBundlesTest : public QObject {
    Q_OBJECT

    static const QStringList& bundles() {
        // An entry is a resource path without the leading ":/" and without its ending. The tests
        // add "_de.properties" for German or ".properties" for English, and cut at the last slash
        // to get the folder.
        static const QStringList list{LanguageBundle::MAIN, LanguageBundle::UTILS, LanguageBundle::FILETOOLS};
        return list;
    }

    // Goes through the bundle's own parser, so the tests compare texts as that parser delivers
    // them. A file that cannot be opened gives an empty map, as does one without texts; the
    // callers take an empty map as a failure or as a translation that is not there.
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
        // Built once, on the first call. The comparison minds case, which is why "Hex" and "HEX"
        // both stand here, and a plural such as "Topics" needs its own entry.
        static const QSet<QString> kept = [] {
            QSet<QString> set;
            for (const char* w :
                 {"MQTT",     "QoS",      "TLS",     "SSL",    "TCP",    "IP",        "JSON",    "XML",   "CSV",
                  "PDF",      "RTF",      "HTML",    "EBCDIC", "ASCII",  "UTF",       "UTF-8",   "Hex",   "HEX",
                  "ID",       "URL",      "UTC",     "OK",     "Tolvex", "Broker",    "Brokers", "Topic", "Topics",
                  "Payload",  "Retained", "Backup",  "SQLite", "Paho",   "mosquitto", "FIX",     "Tab",   "Client",
                  "ClientID", "Copybook", "DOCTYPE", "CR",     "LF",     "CRLF",      "GMT",     "x",     "y",
                  "ms",       "KB",       "MB",      "GB",     "s"})
                set.insert(QString::fromLatin1(w));
            return set;
        }();
        return kept.contains(word);
    }

    // Words a language writes as English does (its own word is spelt the same).
    static bool languageKeeps(const QString& code, const QString& text) {
        // The whole text must match, not a word in it: Italian may keep "File" as a label, but not
        // "File name". A code without an entry gives an empty set, and so false.
        static const QHash<QString, QSet<QString>> same{
            {"es", {"No", "Error"}}, {"it", {"No", "File", "Password"}},
            {"de", {"1 Minute"}},    {"fr", {"Page {0}"}},
            {"nb", {"Start"}},       {"nl", {"Help", "Status", "Label"}},
            {"pt", {"Total"}},       {"ro", {"Protocol", "Text", "Prefix", "Font"}},
        };
        return same.value(code).contains(text);
    }

    static QStringList latinWords(const QString& text) {
        // A word begins with an ASCII letter and may go on with digits, hyphens and dots. So
        // "UTF-8" comes out whole and can be found among the kept words, while "{0}" gives
        // nothing.
        static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9\\-\\.]*"));
        QStringList out;
        for (auto it = word.globalMatch(text); it.hasNext();)
            out << it.next().captured();
        return out;
    }

    // all_of is true for an empty list, so a text without Latin words, such as "{0}" or "...",
    // passes. "TLS / SSL" passes too, as both words are kept; "TLS port" fails on "port".
    static bool onlyKeptWords(const QString& text) {
        const QStringList words = latinWords(text);
        return std::all_of(words.begin(), words.end(), isKeptWord);
    }

    // The scripts a language's own text is written in; empty for languages written in Latin letters.
    static QList<QChar::Script> scriptsOf(const QString& code) {
        // Keyed by the code in the file name, hence "zh_CN" and "zh_TW" rather than "zh". A
        // language that is not entered here goes unchecked, because mostlyInScript accepts any
        // text when the list is empty.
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

    // Weighs the letters of the language's own scripts against the Latin ones. In Russian, "Host
    // сервера" has seven Cyrillic letters to four Latin and passes; "Message тема" has four to
    // seven and fails, since "Message" is no kept word.
    static bool mostlyInScript(const QString& code, const QString& text) {
        const QList<QChar::Script> own = scriptsOf(code);
        if (own.isEmpty())
            return true;
        QString letters = text;
        letters.remove(QRegularExpression(QStringLiteral("\\{\\d+\\}")));
        int native = 0;
        int latin = 0;
        for (const QChar c : letters) {
            // Vowel signs and other combining marks are not letters, so in Indian scripts only the
            // base letters count.
            if (!c.isLetter())
                continue;
            // A letter of a third script counts on neither side.
            if (own.contains(c.script()))
                ++native;
            else if (c.script() == QChar::Script_Latin)
                ++latin;
        }
        // Equal numbers are enough. The first half decides alone when the Latin words are kept
        // ones, so "MQTT" passes in Russian without a single Cyrillic letter.
        return onlyKeptWords(letters) || (native > 0 && native >= latin);
    }

    // Branches merge these files line by line: a key that came in twice would hide one of its texts.
    static QStringList keysTwice(const QString& text) {
        // Works on the raw text, because the map filled by read holds one text per key and can no
        // longer show a repeat. A key that stands three times is listed twice.
        QSet<QString> seen;
        QStringList twice;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // Cut at the first "=", so a later one inside the text does no harm. Trimming makes "a
            // = 1" and "a=2" the same key; lines without a key, blank ones and comments are passed
            // over below.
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
        // Sorted, so that word order is free but the number of uses is not: "{1} of {0}" equals
        // "{0} of {1}", while "{0} {0}" differs from "{0}".
        out.sort();
        return out;
    }

    // "lang/Lang_de.properties" -> "de"
    static QString codeOf(const QString& fileName) {
        // Takes a bare file name, without its folder: the part before the first dot, less the five
        // characters of "Lang_", which are cut without a look at them. "Lang_zh_CN.properties"
        // gives "zh_CN".
        return fileName.section(QLatin1Char('.'), 0, 0).mid(QStringLiteral("Lang_").size());
    }

    // The file code the loader reads for a menu locale, in the bundle's own spelling.
    static QString fileCodeOf(const QLocale& locale) {
        // A QLocale name carries a territory. "de_DE" becomes "de", but "zh_TW" stays whole, since
        // the two Chinese translations are told apart by territory.
        const QString name = locale.name();
        if (name.startsWith(QLatin1String("zh_")))
            return name;
        return name.section(QLatin1Char('_'), 0, 0);
    }

    // Joins the menu's language groups into one list, in the order given here. English is left out
    // because its texts are the base files, so there is no translation to look for.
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

    // One line of a language's glossary (src/lang/glossary/<code>.txt): the words its texts use for a
    // term, and the words they do not use for it.
    struct GlossaryTerm {
        // Spelt as in the keys of glossaryTerms, through which its English pattern is found.
        QString term;
        // In lower case, since holdsWord lowers only the text it searches. One of them in a text
        // is enough; an entry may begin with "*" to be found inside a word too.
        QStringList words;
        // Written in the same way as words; empty when the line has no "|".
        QStringList avoided;
    };

    // Empty when the variable is unset. Tests that need the glossaries can then skip themselves,
    // as those files are read from the source tree and not from the resources.
    static QString sourceDir() { return qEnvironmentVariable("TOLVEX_SOURCE_DIR"); }

    // A line "Topic = Thema, *topic | Betreff" gives the term "Topic", the words "thema" and
    // "*topic", and "betreff" as avoided. A file that cannot be opened gives an empty list, on
    // which eachLanguageKeepsItsGlossary fails because no term is named.
    static QList<GlossaryTerm> readGlossary(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<GlossaryTerm> terms;
        // Empty items are dropped, so that a trailing comma adds no empty word: holdsWord would
        // find that in any text, and the check would lose its force.
        const auto split = [](const QString& list) {
            QStringList words;
            for (const QString& word : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (!word.trimmed().isEmpty())
                    words << word.trimmed().toLower();
            return words;
        };
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            // A "#" marks a comment only in the first column.
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // Everything after the first "=". Without a "|" the avoided part is empty. Without a
            // "=" the term is left with no words, and is then a fault wherever the English text
            // names it.
            const QString words = line.section(QLatin1Char('='), 1);
            terms.append({line.section(QLatin1Char('='), 0, 0).trimmed(), split(words.section(QLatin1Char('|'), 0, 0)),
                          split(words.section(QLatin1Char('|'), 1))});
        }
        return terms;
    }

    // The English words that name each term of the glossaries.
    static const QHash<QString, QRegularExpression>& glossaryTerms() {
        // The keys are also the list a glossary file must name, no more and no fewer: a term added
        // here needs a line in each glossary. The patterns are matched against the English base
        // text, not against the translation.
        static const QHash<QString, QRegularExpression> terms = [] {
            QHash<QString, QRegularExpression> out;
            const auto add = [&out](const char* term, const char* english) {
                out.insert(QString::fromLatin1(term),
                           QRegularExpression(QString::fromLatin1(english), QRegularExpression::CaseInsensitiveOption));
            };
            add("Broker", "\\bbrokers?\\b");
            add("Topic", "\\btopics?\\b");
            add("Message", "\\bmessages?\\b");
            // No word boundary at the end: "subscribe", "subscriber" and "subscription" all begin
            // like this.
            add("Subscribe", "\\bsubscri");
            add("Publish", "\\bpublish");
            add("Retained", "\\bretain");
            add("Profile", "\\bprofiles?\\b");
            add("QoS", "\\bQoS\\b");
            add("Payload", "\\bpayloads?\\b");
            // The tools' names.
            add("Broker Status Monitor", "\\bbroker status monitor");
            // A text can name more than one term. "Ping Broker" also matches the pattern of
            // "Broker", so its translation must hold a word from both entries.
            add("Ping Broker", "\\bping broker");
            add("Publish Server", "\\bpublish server");
            add("Subscribe Server", "\\bsubscribe server");
            add("Visual Message Count", "\\bvisual message count");
            add("Message Moving Average", "\\bmessage moving average");
            add("Visualize Message Data", "\\bvisualize message data");
            add("Find Retained Messages", "\\bfind retained messages");
            add("Text Editor", "\\btext editor");
            add("Tail File", "\\btail file");
            add("XML Editor", "\\bxml editor");
            add("Hex Editor", "\\bhex editor");
            add("Hex Converter", "\\bhex converter");
            add("Visual Difference", "\\bvisual difference");
            return out;
        }();
        return terms;
    }

    // "*word" anywhere in the text; "word" at the start of one of its words.
    static bool holdsWord(const QString& text, const QString& word) {
        const QString lower = text.toLower();
        const bool anywhere = word.startsWith(QLatin1Char('*'));
        const QString wanted = anywhere ? word.mid(1) : word;
        // Goes through the occurrences until one counts. In "Unterthema" the word "thema" follows
        // a letter and is passed over, while "*thema" is found there. The end of a word is not
        // looked at, so "topic" is found in "Topics", but a changed stem such as "Themen" needs
        // its own entry beside "thema".
        for (qsizetype at = lower.indexOf(wanted); at >= 0; at = lower.indexOf(wanted, at + 1)) {
            // The start of the text counts as a space. Marks are tested as well as letters because
            // a vowel sign inside a word of an Indian script is a mark, and what follows it does
            // not begin a new word.
            const QChar before = at > 0 ? lower.at(at - 1) : QChar(u' ');
            if (anywhere || !(before.isLetter() || before.isMark()))
                return true;
        }
        return false;
    }

    // The toolkit texts the program's windows show (buttons, the file chooser, the input dialog, the
    // line-edit menu, the print and page set-up dialogs), as the toolkit's widgets look them up.
    static const QList<QPair<const char*, const char*>>& toolkitTexts() {
        // Context and source text together are the key of a lookup, so the source must be spelt as
        // the toolkit has it, with its "&", colon and line break. The same text may stand under
        // two contexts, as "&Paste" does, because a translation for one does not serve the other.
        static const QList<QPair<const char*, const char*>> texts{
            {"QPlatformTheme", "Cancel"},
            {"QPlatformTheme", "&Yes"},
            {"QPlatformTheme", "&No"},
            {"QPlatformTheme", "Save"},
            {"QPlatformTheme", "Open"},
            {"QPlatformTheme", "Close"},
            {"QPlatformTheme", "Discard"},
            {"QPlatformTheme", "Apply"},
            {"QFileDialog", "Look in:"},
            {"QFileDialog", "File &name:"},
            {"QFileDialog", "Files of type:"},
            {"QFileDialog", "&Open"},
            {"QFileDialog", "&Save"},
            {"QFileDialog", "&Choose"},
            {"QFileDialog", "Back"},
            {"QFileDialog", "Parent Directory"},
            {"QFileDialog", "Create New Folder"},
            {"QFileDialog", "List View"},
            {"QFileDialog", "Detail View"},
            {"QFileDialog", "Directory:"},
            {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
            {"QFileSystemModel", "Name"},
            {"QFileSystemModel", "Size"},
            {"QFileSystemModel", "Date Modified"},
            {"QInputDialog", "Enter a value:"},
            {"QLineEdit", "&Undo"},
            {"QLineEdit", "&Redo"},
            {"QLineEdit", "Cu&t"},
            {"QLineEdit", "&Copy"},
            {"QLineEdit", "&Paste"},
            {"QLineEdit", "Delete"},
            {"QLineEdit", "Select All"},
            {"QWidgetTextControl", "&Paste"},
            {"QMessageBox", "Show Details..."},
            {"QPrintDialog", "Print"},
            {"QPrintDialog", "&Print"},
            {"QPrintWidget", "Printer"},
            {"QPrintSettingsOutput", "Copies:"},
            {"QPrintSettingsOutput", "Print range"},
            {"QPrintSettingsOutput", "Print all"},
            {"QPageSetupWidget", "Paper"},
            {"QPageSetupWidget", "Page size:"},
            {"QPageSetupWidget", "Orientation"},
            {"QPageSetupWidget", "Portrait"},
            {"QPageSetupWidget", "Landscape"},
            {"QPageSetupWidget", "Margins"},
            {"QPrintPreviewDialog", "Print Preview"},
            {"QPrintPreviewDialog", "Next page"},
            {"QPrintPreviewDialog", "Page setup"},
            {"QPrintDialog", "Left to Right, Top to Bottom"},
            {"QCupsJobWidget", "Job"},
            {"QCupsJobWidget", "Print Immediately"},
            {"QPageSize", "Custom"},
            {"QPageSetupWidget", "Reverse portrait"},
            {"QPageSetupWidget", "top margin"},
        };
        return texts;
    }

    // "&Open" -> "Open", "開く(&O)" -> "開く": the text without its shortcut mark.
    static QString withoutMnemonic(QString text) {
        // Bracketed marks go first. With the "&" taken out before them, "開く(&O)" would become
        // "開く(O)", which this pattern no longer matches.
        static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
        text.remove(bracketed);
        return text.remove(QLatin1Char('&'));
    }

    // Asks the translators installed in the application, so the language must be set with
    // QtTranslations::follow beforehand. When none of them has the text, translate hands back the
    // source, and "Cancel" stays "Cancel".
    static QString toolkit(const char* context, const char* source) {
        return withoutMnemonic(QCoreApplication::translate(context, source));
    }

private slots:
    // Makes one row for a translated file, named by bundle and file so that a failure tells which
    // one it was. The underscore in the pattern keeps an English "Lang.properties" out, which has
    // no language code to check.
    void eachFileMatchesItsBase_data() {
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("file");
        for (const QString& bundle : bundles()) {
            // Drops the last part of the path: "lang/Lang" gives ":/lang".
            const QString folder = QStringLiteral(":/") + bundle.section(QLatin1Char('/'), 0, -2);
            for (const QString& file : QDir(folder).entryList({QStringLiteral("Lang_*.properties")}, QDir::Files))
                QTest::newRow(qPrintable(bundle + " " + file)) << bundle << folder + QLatin1Char('/') + file;
        }
        // The empty file name tells the test to skip itself with a reason.
        if (QDir(QStringLiteral(":/lang")).entryList({QStringLiteral("Lang_*.properties")}).isEmpty())
            QTest::newRow("none") << QString() << QString();
    }

    // Checks the file's bytes first, then walks through the English keys and compares text by
    // text, and last looks for keys that are too many or repeated. A text may be three times as
    // long as the English one, and 24 characters in any case: "Open" allows 24, a text of ten
    // characters allows 30.
    void eachFileMatchesItsBase() {
        QFETCH(QString, bundle);
        QFETCH(QString, file);
        if (file.isEmpty())
            QSKIP("no translation files yet");
        // codeOf expects the name alone, while the row holds the full resource path.
        const QString code = codeOf(QFileInfo(file).fileName());
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // Stateless makes a sequence cut off at the end of the file an error, instead of a
        // beginning that a further call could complete.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder does its work when the result becomes a QString, so hasError has a meaning
        // only after this line.
        const QString decoded = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "not valid UTF-8");
        // Looked for in the bytes, because the decoder skips the mark and the decoded text would
        // not show it.
        QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "starts with a byte order mark");

        const auto base = read(QStringLiteral(":/") + bundle + QStringLiteral(".properties"));
        const auto texts = read(file);
        // An empty base would leave the loop below with nothing to compare and make the file's own
        // keys look like extra ones.
        QVERIFY(!base.isEmpty());
        QStringList faults;
        for (auto it = base.constBegin(); it != base.constEnd(); ++it) {
            // There is no text to hold against the English one, so the key is noted once and the
            // other checks are passed over.
            if (!texts.contains(it.key())) {
                faults << "missing " + it.key();
                continue;
            }
            const QString& english = it.value();
            const QString& text = texts.value(it.key());
            const QString at = it.key() + ": ";
            if (placeholders(english) != placeholders(text))
                faults << at + "placeholders differ";
            // Only the number of breaks counts; where they stand is left to the translation.
            if (english.count(QLatin1Char('\n')) != text.count(QLatin1Char('\n')))
                faults << at + "line breaks differ";
            // Two apostrophes in a row pass only where the English text has them as well.
            if (text.contains(QLatin1String("''")) && !english.contains(QLatin1String("''")))
                faults << at + "doubled apostrophe";
            // Short labels get room for whole words: menus, buttons and choices are wider than three
            // times a four-letter English word.
            if (text.size() > std::max<qsizetype>(3 * english.size(), 24))
                faults << at + "more than three times as long as English";
            // A text that is empty in English may be empty here too.
            if (text.trimmed().isEmpty() && !english.trimmed().isEmpty())
                faults << at + "empty";
            // Being the same as English is accepted for texts of kept words only, and for those
            // the language spells alike: "File" passes in Italian and is a fault in German.
            if (text == english && !onlyKeptWords(english) && !languageKeeps(code, text))
                faults << at + "left in English";
            if (!mostlyInScript(code, text))
                faults << at + "not in the language's script";
        }
        // The other way round: keys the base does not know, which the loop over the base cannot
        // see.
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
            if (!base.contains(it.key()))
                faults << "extra " + it.key();
        for (const QString& key : keysTwice(decoded))
            faults << "twice " + key;
        // Twenty faults at most, so that the message stays readable when a whole file is behind
        // its base.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QStringLiteral("; "))));
    }

    // A caption's colon comes from the language ("format.label"), never from the code and never twice; a
    // text joined to its detail takes the language's "format.detail", not a " : " of the code.
    void captionsTakeTheirColonFromTheLanguage() {
        if (sourceDir().isEmpty())
            QSKIP("TOLVEX_SOURCE_DIR is not set");
        // Captures the key of getLabel("key"), with or without QLatin1String( or QStringLiteral(
        // around the literal. A key handed over in a variable is not seen.
        static const QRegularExpression captionKey(
            QStringLiteral("getLabel\\((?:QLatin1String\\(|QStringLiteral\\()?\"([^\"]+)\""));
        // Finds text("k") + ": ", getString("k") + QStringLiteral(" : ") and the like, and " @ "
        // as well as the colon. The arguments may run over line breaks but not past a semicolon,
        // which keeps a match within one statement.
        static const QRegularExpression addedColon(
            QStringLiteral("(getString|\\btext|\\bt)\\((\\S[^;]*)?\\)\\s*\\+\\s*(QStringLiteral\\()?u?[\"'](\\s?:(\\s|"
                           "\\\\n)?|\\s@\\s)[\"']"));
        QSet<QString> keys;
        QStringList faults;
        // The first pass goes over the sources, for the caption keys and for colons added in code.
        // It must be finished before the second, over the bundles, which needs the complete set of
        // keys.
        QDirIterator files(sourceDir() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll());
            for (auto it = captionKey.globalMatch(code); it.hasNext();)
                keys.insert(it.next().captured(1));
            // The message shows the last two parts of the path, the folder and the file name.
            for (auto it = addedColon.globalMatch(code); it.hasNext();)
                faults << file.fileName().section(QLatin1Char('/'), -2) + ": " + it.next().captured();
        }
        // Guards the pattern itself: if it no longer fitted the way captions are written, there
        // would be no keys, and the colon check below would pass without looking at a text.
        QVERIFY(keys.size() > 10);
        for (const QString& bundle : bundles()) {
            const QString folder = QStringLiteral(":/") + bundle.section(QLatin1Char('/'), 0, -2);
            // No underscore in this pattern, so the English base is checked along with its
            // translations.
            for (const QString& name : QDir(folder).entryList({QStringLiteral("Lang*.properties")}, QDir::Files)) {
                const auto texts = read(folder + QLatin1Char('/') + name);
                for (const QString& key : keys) {
                    // A key this bundle lacks gives an empty text, which ends in no colon and so
                    // is no fault.
                    const QString text = texts.value(key).trimmed();
                    // The ASCII colon, the full-width one of Chinese and Japanese, and the
                    // Ethiopic one that Amharic uses.
                    if (text.endsWith(u':') || text.endsWith(u'\uFF1A') || text.endsWith(u'\u1366'))
                        faults << name + " " + key + ": ends in a colon";
                }
                // An absent key gives an empty text with no "{0}" in it, so a file without this
                // entry is a fault too.
                if (texts.value(QStringLiteral("format.label")).count(QStringLiteral("{0}")) != 1)
                    faults << name + " format.label: not one {0}";
                // Both fields must stand exactly once, in whichever order suits the language. A
                // missing or repeated one would lose or double a part of the joined text.
                const QString detail = texts.value(QStringLiteral("format.detail"));
                if (detail.count(QStringLiteral("{0}")) != 1 || detail.count(QStringLiteral("{1}")) != 1)
                    faults << name + " format.detail: not one {0} and one {1}";
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QStringLiteral("; "))));
    }

    // Each language names the program's terms with its glossary's words, and with no other.
    void eachLanguageKeepsItsGlossary_data() {
        QTest::addColumn<QString>("code");
        // With the variable unset this path begins at the root of the file system; the row added
        // at the end then makes the test skip.
        const QDir folder(sourceDir() + QStringLiteral("/src/lang/glossary"));
        for (const QString& file : folder.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QTest::newRow(qPrintable(file)) << file.section(QLatin1Char('.'), 0, 0);
        if (sourceDir().isEmpty())
            QTest::newRow("no source") << QString();
    }

    // First the glossary itself is checked for its list of terms, then the language's texts in the
    // bundles are held against it.
    void eachLanguageKeepsItsGlossary() {
        QFETCH(QString, code);
        if (code.isEmpty())
            QSKIP("TOLVEX_SOURCE_DIR is not set");
        const QList<GlossaryTerm> glossary =
            readGlossary(sourceDir() + QStringLiteral("/src/lang/glossary/") + code + QStringLiteral(".txt"));
        QStringList named;
        for (const GlossaryTerm& entry : glossary)
            named << entry.term;
        // The keys of a hash come in no fixed order, so both lists are sorted. Comparing them
        // finds a term that is missing, unknown or entered twice.
        QStringList expected = glossaryTerms().keys();
        expected.sort();
        named.sort();
        QCOMPARE(named, expected);
        QStringList faults;
        for (const QString& bundle : bundles()) {
            const auto base = read(QStringLiteral(":/") + bundle + QStringLiteral(".properties"));
            const auto texts =
                read(QStringLiteral(":/") + bundle + QLatin1Char('_') + code + QStringLiteral(".properties"));
            // A language with a glossary must have texts in each bundle; an empty map would leave
            // the loop below with nothing to check.
            QVERIFY2(!texts.isEmpty(), qPrintable(bundle));
            for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
                for (const GlossaryTerm& entry : glossary) {
                    const auto holds = [&it](const QString& word) { return holdsWord(it.value(), word); };
                    // The term is required only where the English text names it, and one fitting
                    // word is enough. A key that the base lacks gives an empty English text, which
                    // matches no term.
                    if (glossaryTerms().value(entry.term).match(base.value(it.key())).hasMatch() &&
                        std::none_of(entry.words.begin(), entry.words.end(), holds))
                        faults << it.key() + ": not the word for " + entry.term;
                    // Avoided words are a fault in any text of the language, whether or not its
                    // English names the term.
                    for (const QString& avoided : entry.avoided)
                        if (holds(avoided))
                            faults << it.key() + ": \"" + avoided + "\" for " + entry.term;
                    // Printing and publishing are different verbs.
                    static const QRegularExpression printing(QStringLiteral("\\bprint"),
                                                             QRegularExpression::CaseInsensitiveOption);
                    const QString english = base.value(it.key());
                    // Asks for three things together: English prints, English does not publish,
                    // and the translation holds a word for Publish. "Print and publish" is left
                    // alone, since the word belongs there.
                    if (entry.term == QLatin1String("Publish") && printing.match(english).hasMatch() &&
                        !glossaryTerms().value(entry.term).match(english).hasMatch() &&
                        std::any_of(entry.words.begin(), entry.words.end(), holds))
                        faults << it.key() + ": the word for Publish where the text prints";
                }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QStringLiteral("; "))));
    }

    // The counterpart of eachLanguageKeepsItsGlossary, which starts from the glossary files and so
    // cannot notice a language that has none. The languages are taken from the files in ":/lang".
    void everyTranslatedLanguageHasAGlossary() {
        if (sourceDir().isEmpty())
            QSKIP("TOLVEX_SOURCE_DIR is not set");
        QStringList missing;
        for (const QString& file : QDir(QStringLiteral(":/lang")).entryList({QStringLiteral("Lang_*.properties")})) {
            const QString code = codeOf(file);
            if (!QFile::exists(sourceDir() + QStringLiteral("/src/lang/glossary/") + code + QStringLiteral(".txt")))
                missing << code;
        }
        QCOMPARE(missing, QStringList());
    }

    // The toolkit's own texts in every language of the menu: the toolkit's translation where Debian ships
    // one, else the program's own (utils/lang/toolkit), found by the locale the menu stores.
    void toolkitTextsInEveryLanguage_data() {
        // The expected texts stand without shortcut marks, as toolkit returns them, but with their
        // colon. The row's name is only a label; the first column is what the test turns into a
        // locale, and the two can differ, as "id" and "in_ID" do.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("am") << "am_ET"
                            << "ይቅር"
                            << "ክፈት"
                            << "የፋይል ስም፦";
        QTest::newRow("ha") << "ha_NG"
                            << "Soke"
                            << "Buɗe"
                            << "Sunan fayil:";
        QTest::newRow("ig") << "ig_NG"
                            << "Kagbuo"
                            << "Mepee"
                            << "Aha faịlụ:";
        QTest::newRow("sn") << "sn_ZW"
                            << "Kanzura"
                            << "Vhura"
                            << "Zita refaira:";
        QTest::newRow("sw") << "sw_TZ"
                            << "Ghairi"
                            << "Fungua"
                            << "Jina la faili:";
        QTest::newRow("xh") << "xh_ZA"
                            << "Rhoxisa"
                            << "Vula"
                            << "Igama lefayile:";
        QTest::newRow("yo") << "yo_NG"
                            << "Fagilé"
                            << "Ṣí"
                            << "Orúkọ fáìlì:";
        QTest::newRow("zu") << "zu_ZA"
                            << "Khansela"
                            << "Vula"
                            << "Igama lefayela:";
        QTest::newRow("gu") << "gu_IN"
                            << "રદ કરો"
                            << "ખોલો"
                            << "ફાઇલનું નામ:";
        QTest::newRow("hi") << "hi_IN"
                            << "रद्द करें"
                            << "खोलें"
                            << "फ़ाइल का नाम:";
        QTest::newRow("hu") << "hu_HU"
                            << "Mégse"
                            << "Megnyitás"
                            << "Fájl neve:";
        QTest::newRow("kn") << "kn_IN"
                            << "ರದ್ದುಮಾಡು"
                            << "ತೆರೆ"
                            << "ಫೈಲ್ ಹೆಸರು:";
        QTest::newRow("ml") << "ml_IN"
                            << "റദ്ദാക്കുക"
                            << "തുറക്കുക"
                            << "ഫയലിന്റെ പേര്:";
        QTest::newRow("mr") << "mr_IN"
                            << "रद्द करा"
                            << "उघडा"
                            << "फाइलचे नाव:";
        QTest::newRow("ps") << "ps_AF"
                            << "لغوه کړئ"
                            << "پرانیزئ"
                            << "د دوتنې نوم:";
        QTest::newRow("pa") << "pa_IN"
                            << "ਰੱਦ ਕਰੋ"
                            << "ਖੋਲ੍ਹੋ"
                            << "ਫ਼ਾਈਲ ਦਾ ਨਾਂ:";
        QTest::newRow("ru") << "ru_RU"
                            << "Отмена"
                            << "Открыть"
                            << "Имя файла:";
        QTest::newRow("sd") << "sd_PK"
                            << "رد ڪريو"
                            << "کوليو"
                            << "فائل جو نالو:";
        QTest::newRow("ta") << "ta_IN"
                            << "ரத்துசெய்"
                            << "திற"
                            << "கோப்பின் பெயர்:";
        QTest::newRow("te") << "te_IN"
                            << "రద్దు చేయి"
                            << "తెరువు"
                            << "ఫైల్ పేరు:";
        QTest::newRow("uk") << "uk_UA"
                            << "Скасувати"
                            << "Відкрити"
                            << "Ім'я файлу:";
        QTest::newRow("ur") << "ur_PK"
                            << "منسوخ کریں"
                            << "کھولیں"
                            << "فائل کا نام:";
        QTest::newRow("uz") << "uz_UZ"
                            << "Bekor qilish"
                            << "Ochish"
                            << "Fayl nomi:";
        QTest::newRow("bn") << "bn_BD"
                            << "বাতিল"
                            << "খুলুন"
                            << "ফাইলের নাম:";
        QTest::newRow("ceb") << "ceb_PH"
                             << "Kanselahon"
                             << "Ablihi"
                             << "Ngalan sa payl:";
        // Both Chinese locales have a row, with different words for open and for the file name.
        // Taking one for the other therefore fails, though Cancel is the same in both.
        QTest::newRow("zh_CN") << "zh_CN"
                               << "取消"
                               << "打开"
                               << "文件名称：";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "取消"
                               << "開啟"
                               << "檔名：";
        // The older code "in" for Indonesian, which must lead to the same language as "id".
        QTest::newRow("id") << "in_ID"
                            << "Batal"
                            << "Buka"
                            << "Nama berkas:";
        // There is no territory in this locale, so the language alone must lead to the
        // translation.
        QTest::newRow("ja") << "ja"
                            << "キャンセル"
                            << "開く"
                            << "ファイル名:";
        QTest::newRow("jv") << "jv_ID"
                            << "Batal"
                            << "Bukak"
                            << "Jeneng berkas:";
        QTest::newRow("ko") << "ko"
                            << "취소"
                            << "열기"
                            << "파일 이름:";
        // Cancel and open are the same as in Indonesian; only the file name tells the two apart.
        QTest::newRow("ms") << "ms_MY"
                            << "Batal"
                            << "Buka"
                            << "Nama fail:";
        QTest::newRow("su") << "su_ID"
                            << "Bolay"
                            << "Buka"
                            << "Ngaran koropak:";
        QTest::newRow("th") << "th_TH"
                            << "ยกเลิก"
                            << "เปิด"
                            << "ชื่อไฟล์:";
        QTest::newRow("vi") << "vi_VN"
                            << "Hủy"
                            << "Mở"
                            << "Tên tệp:";
        QTest::newRow("ar") << "ar_SA"
                            << "ألغِ"
                            << "افتح"
                            << "اسم الملفّ:";
        QTest::newRow("az") << "az_AZ"
                            << "Ləğv et"
                            << "Aç"
                            << "Fayl adı:";
        // The older code "iw" for Hebrew, today "he".
        QTest::newRow("he") << "iw_IL"
                            << "ביטול"
                            << "פתח"
                            << "שם קובץ:";
        QTest::newRow("fa") << "fa_IR"
                            << "انصراف"
                            << "بازکردن"
                            << "نام پرونده:";
        QTest::newRow("tr") << "tr_TR"
                            << "İptal"
                            << "Aç"
                            << "Dosya adı:";
        QTest::newRow("cs") << "cs_CZ"
                            << "Zrušit"
                            << "Otevřít"
                            << "Název souboru:";
        QTest::newRow("da") << "da_DK"
                            << "Annuller"
                            << "Åbn"
                            << "Filnavn:";
        QTest::newRow("nl") << "nl_NL"
                            << "Annuleren"
                            << "Openen"
                            << "Bestandsnaam:";
        QTest::newRow("fi") << "fi_FI"
                            << "Peru"
                            << "Avaa"
                            << "Tiedostonimi:";
        QTest::newRow("fr") << "fr"
                            << "Annuler"
                            << "Ouvrir"
                            << "Nom de fichier :";
        QTest::newRow("de") << "de"
                            << "Abbrechen"
                            << "Öffnen"
                            << "Dateiname:";
        QTest::newRow("el") << "el_GR"
                            << "Ακύρωση"
                            << "Άνοιγμα"
                            << "Όνομα αρχείου:";
        QTest::newRow("it") << "it"
                            << "Annulla"
                            << "Apri"
                            << "Nome del file:";
        // The general code "no" has to give Bokmål. Danish shares the file name with this row and
        // Swedish the word for cancel, so it takes the columns together to tell the three apart.
        QTest::newRow("nb") << "no_NO"
                            << "Avbryt"
                            << "Åpne"
                            << "Filnavn:";
        QTest::newRow("pl") << "pl_PL"
                            << "Anuluj"
                            << "Otwórz"
                            << "Nazwa pliku:";
        // Shares cancel and open with the Spanish row below and differs in the file name only.
        QTest::newRow("pt") << "pt_PT"
                            << "Cancelar"
                            << "Abrir"
                            << "Nome do ficheiro:";
        QTest::newRow("ro") << "ro_RO"
                            << "Renunță"
                            << "Deschide"
                            << "Nume fișier:";
        QTest::newRow("es") << "es_ES"
                            << "Cancelar"
                            << "Abrir"
                            << "Nombre de fichero:";
        QTest::newRow("sv") << "sv_SE"
                            << "Avbryt"
                            << "Öppna"
                            << "Filnamn:";
    }

    // Looks up three texts the way the windows do, then searches the translation file itself for
    // gaps.
    void toolkitTextsInEveryLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, cancel);
        QFETCH(QString, open);
        QFETCH(QString, fileName);
        // Must come before the lookups, which depend on the language set here. The locale is read
        // by LocaleName, so the older codes in the table are tested on the way.
        QVERIFY(QtTranslations::follow(LocaleName::fromString(locale).toQLocale()));
        QCOMPARE(toolkit("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(toolkit("QFileDialog", "&Open"), open);
        QCOMPARE(toolkit("QFileDialog", "File &name:"), fileName);
        // Every text the windows show has a translation (which may be spelt as in English: "Printer").
        QTranslator file;
        // The file is asked directly, because QTranslator gives an empty text for a missing entry,
        // while the application's lookup would fall back to the English source and hide the gap.
        QVERIFY(file.load(QtTranslations::fileFor(LocaleName::fromString(locale).toQLocale())));
        QStringList missing;
        for (const auto& [context, source] : toolkitTexts())
            if (file.translate(context, source).isEmpty())
                missing << QString::fromUtf8(context) + " " + source;
        // Back to English before the check below, which leaves the function when it fails.
        QtTranslations::follow(QLocale(QLocale::English));
        QVERIFY2(missing.isEmpty(), qPrintable("not translated: " + missing.join(QStringLiteral(", "))));
    }

    // A language the menu offers has the toolkit's texts too, by the locale the menu stores.
    void everyMenuLanguageHasTheToolkitTexts() {
        // Collects the locales that fail on either ground: follow returned false, or it returned
        // true and Cancel still comes out in English. After a failed follow the lookup is not
        // made. The test relies on no menu language writing Cancel as English does.
        QStringList english;
        for (const QLocale& locale : menuLocales())
            if (!QtTranslations::follow(locale) || toolkit("QPlatformTheme", "Cancel") == "Cancel")
                english << locale.name();
        // Set back before the comparison, so that a failure does not leave the last menu language
        // in place for the tests after it.
        QtTranslations::follow(QLocale(QLocale::English));
        QCOMPARE(english, QStringList());
    }

    // The same check that eachFileMatchesItsBase makes for the translations. The raw file is
    // needed here too, since a map from read holds a repeated key only once.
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
        // The keys of the English bases; a call site counts below only if it uses one of them.
        QSet<QString> keys;
        for (const QString& bundle : bundles())
            for (const QString& key : read(QStringLiteral(":/") + bundle + QStringLiteral(".properties")).keys())
                keys.insert(key);
        // Without keys no call site could be found, and the test would pass having proved nothing.
        QVERIFY(!keys.isEmpty());
        // This test does not skip itself when the variable is unset: root is then "/src", and the
        // check of the folder decides.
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
            // Read whole rather than line by line, so that the pattern can reach across line
            // breaks.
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
        // Counts the files that were compared, to tell a passed test from one that had nothing to
        // read.
        int found = 0;
        for (const QLocale& locale : menuLocales()) {
            for (const QString& bundle : bundles()) {
                const QString file = QStringLiteral(":/") + bundle + QLatin1Char('_') + fileCodeOf(locale) +
                                     QStringLiteral(".properties");
                // Read straight from the path, without the loader, to have something to hold the
                // loader's answer against.
                const auto texts = read(file);
                // A menu language without a file in this bundle is no fault here.
                if (texts.isEmpty())
                    continue;
                ++found;
                // Loaded by the menu's locale instead of by file name. When the texts agree with
                // those of the file, the loader has come to the right language. The comparison
                // ends the test at the first text that differs.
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
