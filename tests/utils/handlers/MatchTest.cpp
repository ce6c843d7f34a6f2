/*
 * Pins the wildcard matcher's result codes row by row: stars, question marks, digit and letter
 * classes, bracket sets and backslash escapes. A slot ending in _data fills a table, and QTest
 * then runs the slot of the same name once per row. Matching a text and checking a pattern on its
 * own are tested apart, and one exhaustive test ties the two together. The exact code counts, not
 * just hit or miss, because it can be read back from the match object afterwards.
 */
#include "utils/handlers/Match.h"
#include "support/TestMain.h"

class MatchTest : public QObject {
    Q_OBJECT

private slots:
    // The code says why a match failed: END when text is left after the pattern, ABORT when the
    // text runs out first, LITERAL or RANGE when a character or a set does not fit, PATTERN when
    // the pattern itself is malformed.
    void matche_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // One backslash, joined in so that the patterns need no doubled escapes: "a" + bs + "*" is
        // the three characters a, backslash, star.
        const QString bs = QStringLiteral("\\");
        // Stars and question marks.
        QTest::newRow("star, empty text") << "*"
                                          << "" << Match::MATCH_VALID;
        QTest::newRow("empty both") << ""
                                    << "" << Match::MATCH_VALID;
        QTest::newRow("empty pattern") << ""
                                       << "a" << Match::MATCH_END;
        QTest::newRow("a* on a") << "a*"
                                 << "a" << Match::MATCH_VALID;
        // One closing star may match nothing, as a* on a shows, but once the text is used up a
        // second star counts as pattern left over, hence ABORT.
        QTest::newRow("a** on a") << "a**"
                                  << "a" << Match::MATCH_ABORT;
        // The star tries x, y and z in turn for the a; running out of text during that search
        // gives ABORT, not LITERAL.
        QTest::newRow("*a on xyz") << "*a"
                                   << "xyz" << Match::MATCH_ABORT;
        QTest::newRow("*a on xya") << "*a"
                                   << "xya" << Match::MATCH_VALID;
        QTest::newRow("*? on a") << "*?"
                                 << "a" << Match::MATCH_VALID;
        QTest::newRow("?* on a") << "?*"
                                 << "a" << Match::MATCH_VALID;
        // Even with the star matching nothing, two question marks need two characters and the text
        // has one.
        QTest::newRow("*?? on a") << "*??"
                                  << "a" << Match::MATCH_ABORT;
        QTest::newRow("*a* on ba") << "*a*"
                                   << "ba" << Match::MATCH_VALID;
        // The first a is followed by another a, not by b, so the star has to swallow it and try
        // again from the second.
        QTest::newRow("star backtracks") << "*ab"
                                         << "aab" << Match::MATCH_VALID;
        // A slash is an ordinary character to the star, which here takes hall/2 across two levels.
        QTest::newRow("topic tree") << "sensors/*/temp"
                                    << "sensors/hall/2/temp" << Match::MATCH_VALID;
        QTest::newRow("text longer") << "ab"
                                     << "abc" << Match::MATCH_END;
        QTest::newRow("text shorter") << "abc"
                                      << "ab" << Match::MATCH_ABORT;
        QTest::newRow("case matters") << "abc"
                                      << "aBc" << Match::MATCH_LITERAL;
        // Digits and letters.
        QTest::newRow("#@ on 1a") << "#@"
                                  << "1a" << Match::MATCH_VALID;
        QTest::newRow("# on a") << "#"
                                << "a" << Match::MATCH_LITERAL;
        QTest::newRow("@ on 1") << "@"
                                << "1" << Match::MATCH_LITERAL;
        QTest::newRow("*# on ab1") << "*#"
                                   << "ab1" << Match::MATCH_VALID;
        // This letter lies outside ASCII, so a plain a to z comparison would not be enough for @.
        QTest::newRow("@ on a non-ASCII letter") << "@" << QStringLiteral("\u00E9") << Match::MATCH_VALID;
        // Bracket expressions.
        QTest::newRow("[a-c]x on bx") << "[a-c]x"
                                      << "bx" << Match::MATCH_VALID;
        // A leading ! or ^ inverts the set: b lies within a to c, so the inverted set rejects it.
        QTest::newRow("[!a-c]x on bx") << "[!a-c]x"
                                       << "bx" << Match::MATCH_RANGE;
        QTest::newRow("[^a-c]x on dx") << "[^a-c]x"
                                       << "dx" << Match::MATCH_VALID;
        // Range bounds work in either order, so c-a covers the same letters as a-c.
        QTest::newRow("[c-a] on b") << "[c-a]"
                                    << "b" << Match::MATCH_VALID;
        QTest::newRow("[a-c] on d") << "[a-c]"
                                    << "d" << Match::MATCH_RANGE;
        QTest::newRow("list of members") << "[xyz]1"
                                         << "y1" << Match::MATCH_VALID;
        QTest::newRow("range bound included") << "[a-c]"
                                              << "c" << Match::MATCH_VALID;
        QTest::newRow("[] on a") << "[]"
                                 << "a" << Match::MATCH_PATTERN;
        QTest::newRow("[!] on a") << "[!]"
                                  << "a" << Match::MATCH_PATTERN;
        QTest::newRow("[a- on a") << "[a-"
                                  << "a" << Match::MATCH_PATTERN;
        QTest::newRow("[a-] on a") << "[a-]"
                                   << "a" << Match::MATCH_PATTERN;
        // The a is a member, but the missing closing bracket still has to be noticed: a hit must
        // not hide a malformed set.
        QTest::newRow("unclosed hit") << "[ab"
                                      << "a" << Match::MATCH_PATTERN;
        QTest::newRow("unclosed miss") << "[ab"
                                       << "c" << Match::MATCH_PATTERN;
        QTest::newRow("star then set") << "*[0-9]"
                                       << "abc7" << Match::MATCH_VALID;
        QTest::newRow("escaped ] member") << "[" + bs + "]]"
                                          << "]" << Match::MATCH_VALID;
        QTest::newRow("escaped - member") << "[a" + bs + "-z]"
                                          << "-" << Match::MATCH_VALID;
        // The escape takes the range meaning from the hyphen. The members are a, - and z, so m,
        // which lies between a and z, is no hit.
        QTest::newRow("escaped - is no range") << "[a" + bs + "-z]"
                                               << "m" << Match::MATCH_RANGE;
        // The range runs between a (0x61) and the escaped ] (0x5D), again in falling order; the
        // underscore (0x5F) lies between them.
        QTest::newRow("escaped range end") << "[a-" + bs + "]]"
                                           << "_" << Match::MATCH_VALID;
        QTest::newRow("escaped ! member") << "[" + bs + "!]"
                                          << "!" << Match::MATCH_VALID;
        // Escapes.
        QTest::newRow("escaped last star") << "a" + bs + "*"
                                           << "a*" << Match::MATCH_VALID;
        QTest::newRow("escaped star is literal") << "a" + bs + "*"
                                                 << "ab" << Match::MATCH_LITERAL;
        QTest::newRow("escape at end") << "a" + bs << "ab" << Match::MATCH_PATTERN;
        QTest::newRow("star then escape at end") << "*" + bs << "ab" << Match::MATCH_PATTERN;
        QTest::newRow("star then escaped ?") << "*" + bs + "?"
                                             << "why?" << Match::MATCH_VALID;
        QTest::newRow("escaped #") << bs + "#1"
                                   << "#1" << Match::MATCH_VALID;
    }
    void matche() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(int, code);
        Match match;
        QCOMPARE(match.matche(pattern, text), code);
        // isMatch runs second on the same object, so the code read on the next line is the one
        // this call left behind.
        QCOMPARE(match.isMatch(pattern, text), code == Match::MATCH_VALID);
        QCOMPARE(match.getErrorType(), code);
    }

    void isValidPattern_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("code");
        const QString bs = QStringLiteral("\\");
        QTest::newRow("[a]") << "[a]" << Match::PATTERN_VALID;
        QTest::newRow("plain") << "sensors/*/t?" << Match::PATTERN_VALID;
        QTest::newRow("empty") << "" << Match::PATTERN_VALID;
        QTest::newRow("escaped last") << "a" + bs + "*" << Match::PATTERN_VALID;
        QTest::newRow("ranges") << "[!a-z0-9" + bs + "]]" << Match::PATTERN_VALID;
        QTest::newRow("escape at end") << "a" + bs << Match::PATTERN_ESC;
        QTest::newRow("[]") << "[]" << Match::PATTERN_EMPTY;
        QTest::newRow("[a-]") << "[a-]" << Match::PATTERN_RANGE;
        // The missing range end is met before the missing bracket, so this is RANGE, while [a-b
        // without its bracket is CLOSE.
        QTest::newRow("[a-") << "[a-" << Match::PATTERN_RANGE;
        QTest::newRow("[ab") << "[ab" << Match::PATTERN_CLOSE;
        QTest::newRow("[ at end") << "ab[" << Match::PATTERN_CLOSE;
        QTest::newRow("[a-b unclosed") << "[a-b" << Match::PATTERN_CLOSE;
        QTest::newRow("escape inside at end") << "[a" + bs << Match::PATTERN_ESC;
        QTest::newRow("escaped range end missing") << "[a-" + bs << Match::PATTERN_ESC;
        // The check reports the first fault from the left: the empty set, not the lone backslash
        // at the end.
        QTest::newRow("first error wins") << "[]a" + bs << Match::PATTERN_EMPTY;
        QTest::newRow("[!]") << "[!]" << Match::PATTERN_EMPTY;
        QTest::newRow("[^]") << "[^]" << Match::PATTERN_EMPTY;
        // A ] right after the ! closes the set and is not taken as a member, so the set counts as
        // empty.
        QTest::newRow("[!]]") << "[!]]" << Match::PATTERN_EMPTY;
        QTest::newRow("[! at end") << "a[!" << Match::PATTERN_CLOSE;
        // Only the first ! inverts; the second is an ordinary member, which keeps the set from
        // being empty.
        QTest::newRow("[!!]") << "[!!]" << Match::PATTERN_VALID;
    }

    // A pattern the check accepts is never reported malformed when matching: every pattern of up to four
    // characters of the bracket grammar, against texts that reach each of its branches.
    void acceptedPatternsMatchWithoutPatternError() {
        // Seven characters give 1 + 7 + 49 + 343 + 2401 = 2801 patterns of length 0 to 4.
        const QString alphabet = QStringLiteral("[]!^-\\a");
        const QStringList texts{QString(), "a", "]", "!", "-", "\\", "aa", "b"};
        QStringList patterns{QString()};
        QStringList faults;
        for (int size = 1; size <= 4; ++size) {
            QStringList longer;
            // Only patterns of the previous length are extended. The new ones go to a list of
            // their own, because appending to the list being walked would invalidate the loop.
            for (const QString& p : std::as_const(patterns))
                if (p.size() == size - 1)
                    for (const QChar c : alphabet)
                        longer << p + c;
            patterns << longer;
        }
        for (const QString& pattern : std::as_const(patterns)) {
            Match match;
            // Rejected patterns are skipped: the promise holds in one direction only, from
            // accepted to never malformed.
            if (!match.isValidPattern(pattern))
                continue;
            for (const QString& text : texts)
                if (match.matche(pattern, text) == Match::MATCH_PATTERN)
                    faults << pattern + " / " + text;
        }
        // Faults are gathered instead of failing at the first, so one run shows up to ten
        // offending pairs.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(QStringLiteral("; "))));
    }
    void isValidPattern() {
        QFETCH(QString, pattern);
        QFETCH(int, code);
        Match match;
        // A code from matching is planted first, so that the comparison below sees what the check
        // itself stored and not a leftover from construction.
        match.setErrorType(Match::MATCH_LITERAL);
        QCOMPARE(match.isValidPattern(pattern), code == Match::PATTERN_VALID);
        QCOMPARE(match.getErrorType(), code);
    }

    void isPattern_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pattern");
        QTest::newRow("plain topic") << "sensors/hall/temp" << false;
        QTest::newRow("empty") << "" << false;
        for (const char* c : {"?", "#", "@", "*", "[", "\\"}) {
            QTest::newRow(c) << QStringLiteral("a%1b").arg(QLatin1String(c)) << true;
        }
        // A closing bracket has no meaning without an opening one, so it does not turn a text into
        // a pattern.
        QTest::newRow("] alone") << "a]" << false;
    }
    void isPattern() {
        QFETCH(QString, text);
        QFETCH(bool, pattern);
        QCOMPARE(Match::isPattern(text), pattern);
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a source
// file; without it the meta object through which QTest finds the slots would be missing.
TOLVEX_TEST_MAIN_CORE(MatchTest)
#include "MatchTest.moc"
