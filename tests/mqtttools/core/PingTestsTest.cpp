/*
 * Checks the building blocks of the ping tests: the filler payload, the topic per message count
 * and the text form of a time in seconds. The payload repeats a 62-character alphabet up to the
 * wanted size. The time text depends on Qt's default locale, which is shared by the whole process,
 * so the tests that format seconds set it themselves.
 */
#include "mqtttools/core/PingTests.h"
#include "support/TestMain.h"

#include <QLocale>

class PingTestsTest : public QObject {
    Q_OBJECT

private slots:
    void payloadHasExactlyTheSize_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
        QTest::newRow("negative") << -5 << QByteArray();
        QTest::newRow("zero") << 0 << QByteArray();
        QTest::newRow("one") << 1 << QByteArray("A");
        QTest::newRow("62") << 62 << alphabet;
        QTest::newRow("63") << 63 << alphabet + "A";
        // 100 is one full alphabet of 62 and the first 38 characters of the next.
        QTest::newRow("100") << 100 << alphabet + alphabet.left(38);
        QTest::newRow("124") << 124 << alphabet + alphabet;
    }
    void payloadHasExactlyTheSize() {
        QFETCH(int, size);
        QFETCH(QByteArray, expected);
        QCOMPARE(PingTests::payload(size), expected);
    }
    void largePayloadRepeatsTheAlphabet() {
        const QByteArray p = PingTests::payload(PingTests::MAX_MSG_SIZE);
        QCOMPARE(p.size(), PingTests::MAX_MSG_SIZE);
        QCOMPARE(p.mid(62 * 1000, 3), QByteArray("ABC"));
        // The last byte depends only on the remainder by 62. The remainder must not be 0, because
        // payload(0) is empty and has no last byte.
        QCOMPARE(p.back(), PingTests::payload(PingTests::MAX_MSG_SIZE % 62).back());
    }

    void testTopicsHaveTheirSuffix() {
        QCOMPARE(PingTests::topicFor("brantwick/tolvex/ping", 10), QString("brantwick/tolvex/ping/ten"));
        QCOMPARE(PingTests::topicFor("t", 100000), QString("t/hundredthousand"));
        QCOMPARE(PingTests::topicFor("t", 7), QString("t/one")); // not in the table
        int previous = 0;
        for (const PingTests::Test& test : PingTests::all()) {
            // The counts must rise strictly from above zero, which also rules out two tests with
            // the same count.
            QVERIFY(test.count > previous);
            previous = test.count;
        }
    }

    void secondsAreWrittenAsTheNumberPattern_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below one") << 0.25 << ".25";
        // The tenth decimal rounds the ninth up: .012345678|9 becomes .012345679.
        QTest::newRow("nine decimals") << 0.0123456789 << ".012345679";
        // Rounded to nine decimals nothing is left, and the text is "0", not an empty string or a
        // lone separator.
        QTest::newRow("tiny") << 0.0000000004 << "0";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("mixed") << 12.5 << "12.5";
        QTest::newRow("no grouping") << 12345.75 << "12345.75";
    }
    void secondsAreWrittenAsTheNumberPattern() {
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        // Set for each row, so that neither the machine's locale nor an earlier test decides the
        // separator.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(PingTests::formatSeconds(seconds), expected);
    }
    void theLocaleGivesTheDecimalSeparator() {
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(PingTests::formatSeconds(0.5), QString(",5"));
        QCOMPARE(PingTests::formatSeconds(1234.5), QString("1234,5"));
        QLocale::setDefault(QLocale::c());
    }
};

TOLVEX_TEST_MAIN_CORE(PingTestsTest)
#include "PingTestsTest.moc"
