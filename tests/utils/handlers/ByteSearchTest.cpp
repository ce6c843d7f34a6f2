/*
 * Checks ByteSearch::indexOf in two ways: a table of fixed cases with known offsets, and random
 * inputs compared with a slow reference search. QtTest runs finds once for each row that
 * finds_data adds, fetching the columns by name. The reference covers only the case-insensitive
 * search; exact matching rests on the table.
 */
#include "utils/handlers/ByteSearch.h"
#include "support/TestMain.h"

#include <QRandomGenerator>

namespace {
// The plain reading of "ignoring case": every offset tried, ASCII letters folded.
qint64 naiveAnyCase(const QByteArray& bytes, const QByteArray& needle, qint64 from) {
    // Adding 32 turns 'A' (65) into 'a' (97). A byte of 0x80 or more is negative where char is
    // signed and above 'Z' where it is not, so it passes unchanged either way.
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    for (qint64 i = from; i + needle.size() <= bytes.size(); ++i) {
        qint64 j = 0;
        while (j < needle.size() && fold(bytes[i + j]) == fold(needle[j]))
            ++j;
        if (j == needle.size())
            return i;
    }
    return -1;
}
} // namespace

class ByteSearchTest : public QObject {
    Q_OBJECT

private slots:
    void finds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("needle");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<qint64>("expected");
        // The literal is split because a hex escape takes every hex digit after it, so \xFF would
        // run on into abcABC. The high bytes lie at 0 to 2, abc at 3, ABC at 6 and aBc at 9.
        const QByteArray mixed("\xC3\xA9\xFF"
                               "abcABCaBc",
                               12);
        QTest::addRow("first byte") << QByteArray("abc") << QByteArray("ab") << 0LL << true << 0LL;
        QTest::addRow("after non-ascii") << mixed << QByteArray("abc") << 0LL << true << 3LL;
        QTest::addRow("case folds") << mixed << QByteArray("ABC") << 4LL << false << 6LL;
        QTest::addRow("case kept") << mixed << QByteArray("aBc") << 0LL << true << 9LL;
        // 0xC3 + 32 is 0xE3, so a fold that took bytes for Latin-1 letters would find this needle
        // at 0.
        QTest::addRow("high bytes never fold") << mixed << QByteArray("\xE3\xA9", 2) << 0LL << false << -1LL;
        QTest::addRow("overlapping") << QByteArray("aaaa") << QByteArray("aa") << 1LL << true << 1LL;
        QTest::addRow("past the end") << QByteArray("abc") << QByteArray("c") << 3LL << true << -1LL;
        QTest::addRow("empty needle") << QByteArray("abc") << QByteArray() << 0LL << true << -1LL;
    }
    void finds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, needle);
        QFETCH(qint64, from);
        QFETCH(bool, caseSensitive);
        QFETCH(qint64, expected);
        QCOMPARE(ByteSearch::indexOf(bytes, needle, from, caseSensitive), expected);
    }

    void anyCaseAgreesWithTryingEveryOffset() {
        // Small alphabets of letters in both cases, digits and high bytes make near matches and repeats
        // that a wrong skip would jump over.
        QRandomGenerator gen(42);
        const QByteArray alphabet("aAbB1\xC1\xE1-");
        auto random = [&](int n) {
            QByteArray b;
            for (int i = 0; i < n; ++i)
                b += alphabet[int(gen.bounded(int(alphabet.size())))];
            return b;
        };
        for (int round = 0; round < 3000; ++round) {
            const QByteArray bytes = random(int(gen.bounded(60)));
            // At least one byte, because the two searches differ on an empty needle: the reference
            // returns from when it lies within the data, ByteSearch returns -1.
            const QByteArray needle = random(1 + int(gen.bounded(6)));
            const qint64 from = gen.bounded(8);
            QCOMPARE(ByteSearch::indexOf(bytes, needle, from, false), naiveAnyCase(bytes, needle, from));
        }
    }
};

TOLVEX_TEST_MAIN_CORE(ByteSearchTest)
#include "ByteSearchTest.moc"
