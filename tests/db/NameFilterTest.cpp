/*
 * Pins down the mask language of NameFilter with one table row per rule. A list is split at
 * semicolons, its pieces are trimmed and blank ones dropped, and a name is accepted as soon as one
 * piece fits. The first star of a piece divides it into a prefix and a suffix, and a piece without
 * a star is a prefix. accept() checks the matching, while maskCount() checks how many masks remain
 * and when the filter counts as accepting everything.
 */
#include "support/TestMain.h"

#include "db/NameFilter.h"

class NameFilterTest : public QObject {
    Q_OBJECT

private slots:
    void accept_data();
    void accept();
    void maskCount_data();
    void maskCount();
};

void NameFilterTest::accept_data() {
    QTest::addColumn<QString>("masks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("star accepts anything") << "*"
                                           << "a/b/c" << true;
    QTest::newRow("star accepts the empty name") << "*"
                                                 << "" << true;
    QTest::newRow("plain mask is a prefix") << "abc"
                                            << "abcdef" << true;
    QTest::newRow("plain mask rejects other start") << "abc"
                                                    << "xabc" << false;
    QTest::newRow("trailing star is a prefix") << "abc*"
                                               << "abcdef" << true;
    // The name is shorter than the prefix: "ab" does not begin with "abc".
    QTest::newRow("trailing star rejects") << "abc*"
                                           << "ab" << false;
    QTest::newRow("leading star is a suffix") << "*/temp"
                                              << "home/kitchen/temp" << true;
    // "/temp" occurs inside the name but not at its end, so a search for the suffix anywhere would
    // wrongly accept it.
    QTest::newRow("leading star rejects") << "*/temp"
                                          << "home/temp/x" << false;
    QTest::newRow("inner star, long name") << "home/*/temp"
                                           << "home/kitchen/temp" << true;
    // The prefix "home/" takes the first five characters and the suffix "/temp" the last five,
    // with "temp" left for the star.
    QTest::newRow("inner star, repeated part") << "home/*/temp"
                                               << "home/temp/temp" << true;
    // Prefix and suffix may share characters, so the "/" of home/temp serves both.
    QTest::newRow("inner star, shared slash") << "home/*/temp"
                                              << "home/temp" << true;
    QTest::newRow("inner star, wrong end") << "home/*/temp"
                                           << "home/kitchen/tem" << false;
    QTest::newRow("inner star, wrong start") << "home/*/temp"
                                             << "house/temp" << false;
    // "ab" fits characters 0 and 1 and "ba" fits 1 and 2, so the b serves both. A length check of
    // 2 + 2 against 3 would refuse the name.
    QTest::newRow("prefix and suffix overlap") << "ab*ba"
                                               << "aba" << true;
    // Split at the first star only: prefix "a", suffix "b*c" with its star taken literally.
    QTest::newRow("second star is literal, hit") << "a*b*c"
                                                 << "axxb*c" << true;
    // This name would be accepted if the second star were a wildcard too.
    QTest::newRow("second star is literal, miss") << "a*b*c"
                                                  << "axxbyc" << false;
    QTest::newRow("question mark is literal") << "a?"
                                              << "ab" << false;
    QTest::newRow("blank piece skipped, prefix") << "x;  ;*y"
                                                 << "xa" << true;
    QTest::newRow("blank piece skipped, suffix") << "x;  ;*y"
                                                 << "ay" << true;
    // A blank piece kept as a mask would be an empty prefix, which fits every name, and "ab" would
    // be accepted.
    QTest::newRow("blank piece skipped, none") << "x;  ;*y"
                                               << "ab" << false;
    QTest::newRow("pieces are trimmed") << "  abc  ;"
                                        << "abcd" << true;
    QTest::newRow("empty list accepts nothing") << ""
                                                << "a" << false;
    // Even the empty name, which "*" accepts, is refused when there is no mask.
    QTest::newRow("empty list, empty name") << ""
                                            << "" << false;
    QTest::newRow("only semicolons accept nothing") << ";;;"
                                                    << "a" << false;
    // "a*" refuses "zzz", but the piece "*" has an empty prefix and an empty suffix and so fits
    // it.
    QTest::newRow("lone star piece accepts all") << "a*;*"
                                                 << "zzz" << true;
    QTest::newRow("lone star piece, empty name") << "a*;*"
                                                 << "" << true;
    QTest::newRow("case-sensitive") << "Home*"
                                    << "home/x" << false;
    QTest::newRow("first match wins among many") << "q;r;home*"
                                                 << "home/x" << true;
}

void NameFilterTest::accept() {
    QFETCH(QString, masks);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(NameFilter(masks).accept(name), accepted);
}

void NameFilterTest::maskCount_data() {
    QTest::addColumn<QString>("masks");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("acceptAll");

    // A count of 0 has two meanings: here everything is accepted, while the ";;" row has 0 masks
    // and accepts nothing. isAcceptAll() tells them apart.
    QTest::newRow("star") << "*" << 0 << true;
    QTest::newRow("two masks and a blank") << "x;  ;*y" << 2 << false;
    QTest::newRow("semicolons only") << ";;" << 0 << false;
    // Only the exact text "*" sets the accept-all flag; with blanks around it, the star is counted
    // as an ordinary mask.
    QTest::newRow("star with blanks is a mask") << " * " << 1 << false;
    QTest::newRow("three") << "a;b*;*c" << 3 << false;
}

void NameFilterTest::maskCount() {
    QFETCH(QString, masks);
    QFETCH(int, count);
    QFETCH(bool, acceptAll);
    const NameFilter filter(masks);
    QCOMPARE(filter.count(), count);
    QCOMPARE(filter.isAcceptAll(), acceptAll);
}

TOLVEX_TEST_MAIN_CORE(NameFilterTest)
#include "NameFilterTest.moc"
