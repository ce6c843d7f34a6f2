#include "utils/handlers/ByteSearch.h"
#include "support/TestMain.h"

class ByteSearchTest : public QObject {
    Q_OBJECT

private slots:
    void finds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("needle");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<qint64>("expected");
        const QByteArray mixed("\xC3\xA9\xFF"
                               "abcABCaBc",
                               12);
        QTest::addRow("first byte") << QByteArray("abc") << QByteArray("ab") << 0LL << true << 0LL;
        QTest::addRow("after non-ascii") << mixed << QByteArray("abc") << 0LL << true << 3LL;
        QTest::addRow("case folds") << mixed << QByteArray("ABC") << 4LL << false << 6LL;
        QTest::addRow("case kept") << mixed << QByteArray("aBc") << 0LL << true << 9LL;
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
};

TOLVEX_TEST_MAIN_CORE(ByteSearchTest)
#include "ByteSearchTest.moc"
