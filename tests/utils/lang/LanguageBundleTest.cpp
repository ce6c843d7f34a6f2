/*
 * Looks texts up by key and locale in families of .properties files, and checks parsing and the
 * filling of patterns along the way. The lookup tests share files that initTestCase writes once to
 * a temporary directory, and load them with loadFrom. The compiled bundles are read a second way,
 * straight from their ":/" resource, so that what load returns can be held against the file
 * itself. The _data slots supply the rows for the test of the same name, and one of them borrows
 * the rows of another.
 */
#include "utils/lang/LanguageBundle.h"
#include "support/TestMain.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

class LanguageBundleTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // QVERIFY returns from this helper alone when the open fails: the failure is recorded, but
    // initTestCase goes on with the next file. The file is closed as f goes out of scope, so the
    // text is on disk before a bundle is loaded.
    void write(const QString& name, const QByteArray& text) {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void initTestCase() {
        write("Lang.properties", "# comment\npopup.error=Error\npopup.warning = Warning\n"
                                 "only.base=Base\nmulti=one \\\n  two\nesc=a\\tb\\u00e9\n"
                                 "spaced key text\ncolon:Colon\ntrailing=processing \nkey\\ with\\ blank=kb\n"
                                 "empty=\n");
        write("Lang_de.properties", "popup.error=Fehler\nonly.de=Nur\n");
        // Holds one key, so that for de_AT "only.de" has to come from Lang_de and "only.base" from
        // Lang.
        write("Lang_de_AT.properties", "popup.error=Fehler (AT)\n");
        // The Hebrew text is written as raw UTF-8 bytes, so the rows that expect it also fail if
        // the file is read in another encoding.
        write("Lang_he.properties", "popup.error=\xd7\xa9\xd7\x92\xd7\x99\xd7\x90\xd7\x94\n");
        // Translations named with the legacy codes are found for the current ones.
        write("Lang_in.properties", "popup.error=Kesalahan\n");
        write("Lang_no.properties", "popup.error=Feil\n");
        write("Lang_ja.properties", "format.detail={0}\xef\xbc\x9a{1}\n");
    }

    void fallback_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("country wins") << "de_AT"
                                      << "popup.error"
                                      << "Fehler (AT)";
        QTest::newRow("language next") << "de_AT"
                                       << "only.de"
                                       << "Nur";
        QTest::newRow("base last") << "de_AT"
                                   << "only.base"
                                   << "Base";
        // There is no Lang_de_DE file, so the search has to go on to Lang_de.
        QTest::newRow("language only") << "de_DE"
                                       << "popup.error"
                                       << "Fehler";
        QTest::newRow("unknown language") << "fr_FR"
                                          << "popup.error"
                                          << "Error";
        QTest::newRow("legacy hebrew code") << "iw_IL"
                                            << "popup.error" << QString::fromUtf8("שגיאה");
        QTest::newRow("trimmed around =") << "en_US"
                                          << "popup.warning"
                                          << "Warning";
        // The line break and the indent of the second line are dropped, while the blank before the
        // backslash stays: "one " and "two" give "one two".
        QTest::newRow("continued line") << "en_US"
                                        << "multi"
                                        << "one two";
        QTest::newRow("escapes") << "en_US"
                                 << "esc" << QString::fromUtf8("a\tbé");
        // A key found in none of the files comes back as its own text.
        QTest::newRow("missing key") << "en_US"
                                     << "no.such.key"
                                     << "no.such.key";
        QTest::newRow("legacy Indonesian file") << "id_ID"
                                                << "popup.error"
                                                << "Kesalahan";
        QTest::newRow("legacy code asked, legacy file") << "in_ID"
                                                        << "popup.error"
                                                        << "Kesalahan";
        QTest::newRow("Norwegian file") << "no_NO"
                                        << "popup.error"
                                        << "Feil";
        // The line has neither "=" nor ":", so its first blank separates key and text, and later
        // blanks belong to the text.
        QTest::newRow("blank ends the key") << "en_US"
                                            << "spaced"
                                            << "key text";
        QTest::newRow("colon separator") << "en_US"
                                         << "colon"
                                         << "Colon";
        QTest::newRow("trailing blank kept") << "en_US"
                                             << "trailing"
                                             << "processing ";
        QTest::newRow("escaped blank in key") << "en_US"
                                              << "key with blank"
                                              << "kb";
        // A key that is present with no text has to give the empty text, not the key name that a
        // missing key gives.
        QTest::newRow("empty text") << "en_US"
                                    << "empty"
                                    << "";
        QTest::newRow("C locale uses the base") << "C"
                                                << "popup.error"
                                                << "Error";
    }
    // A text and its detail: the language's own form where it has one, " : " otherwise; a detail holding
    // "{1}" is not filled again.
    void detailTakesTheLanguagesForm() {
        // None of the files that apply to English has "format.detail", which leaves the " : "
        // form.
        const auto english = LanguageBundle::loadFrom(dir_.filePath("Lang"), QLocale("en_US"));
        QCOMPARE(english->withDetail("Error", "disk full"), QStringLiteral("Error : disk full"));
        const auto japanese = LanguageBundle::loadFrom(dir_.filePath("Lang"), QLocale("ja_JP"));
        QCOMPARE(japanese->withDetail("Error", "{1} {0}"), QString::fromUtf8("Error\xef\xbc\x9a{1} {0}"));
    }

    void fallback() {
        QFETCH(QString, locale);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const auto bundle = LanguageBundle::loadFrom(dir_.filePath("Lang"), QLocale(locale));
        QCOMPARE(bundle->getString(key), expected);
    }

    void compiledBundlesLoad_data() {
        QTest::addColumn<QString>("base");
        QTest::newRow("main") << LanguageBundle::MAIN;
        QTest::newRow("utilities") << LanguageBundle::UTILS;
        QTest::newRow("file tools") << LanguageBundle::FILETOOLS;
    }
    void compiledBundlesLoad() {
        QFETCH(QString, base);
        QFile english(":/" + base + ".properties");
        QVERIFY(english.open(QIODevice::ReadOnly));
        QHash<QString, QString> texts;
        // A hash keeps one text for a key, so a key repeated in the file can't show up in this
        // test.
        LanguageBundle::parseProperties(english.readAll(), texts);
        const auto bundle = LanguageBundle::load(base, QLocale("en_US"));
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            QCOMPARE(bundle->getString(it.key()), it.value());
        // The loop above asks for the file's own keys and would miss extra ones in the bundle; the
        // equal count rules them out.
        QCOMPARE(bundle->keys().size(), texts.size());
        QCOMPARE(LanguageBundle::load(base, QLocale("en_US")), bundle); // loaded once
    }

    // Parallel work adds keys to one file; a key written twice silently hides one of its texts.
    void compiledBundlesHoldEachKeyOnce_data() { compiledBundlesLoad_data(); }
    void compiledBundlesHoldEachKeyOnce() {
        QFETCH(QString, base);
        QFile english(":/" + base + ".properties");
        QVERIFY(english.open(QIODevice::ReadOnly));
        QSet<QString> seen;
        QStringList repeated;
        // Reads the raw lines, since parseProperties would already have merged repeated keys.
        // Entries are expected as key=text on a line of their own.
        for (const QByteArray& raw : english.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            const qsizetype eq = line.indexOf(u'=');
            // indexOf gives -1 without "=" and 0 when the key is empty; neither line has a key to
            // count.
            if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u'!') || eq <= 0)
                continue;
            // Trimmed, so that "a = x" and "a=y" count as the same key.
            const QString key = line.left(eq).trimmed();
            if (seen.contains(key))
                repeated << key;
            seen.insert(key);
        }
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(", ")));
    }

    void patterns_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two") << "{0} of {1}" << QStringList{"3", "7"} << "3 of 7";
        QTest::newRow("repeat") << "{0}{0}" << QStringList{"x"} << "xx";
        // An inserted argument isn't searched for placeholders. Replacing {0} and then {1} over
        // the whole text would give "b b".
        QTest::newRow("no reinterpretation") << "{0} {1}" << QStringList{"{1}", "b"} << "{1} b";
        // With one argument the valid index is 0, so {2} stays in the text as written.
        QTest::newRow("missing argument kept") << "a {2}" << QStringList{"x"} << "a {2}";
        QTest::newRow("unclosed") << "a {0" << QStringList{"x"} << "a {0";
    }
    void patterns() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(LanguageBundle::formatPattern(pattern, args), expected);
    }
};

TOLVEX_TEST_MAIN_CORE(LanguageBundleTest)
#include "LanguageBundleTest.moc"
