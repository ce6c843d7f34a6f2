/*
 * Checks the options record for importing a file: its defaults, and how the delimiter text becomes
 * bytes. The text is either taken as typed or read as pairs of hex digits, depending on a flag.
 */
#include "support/TestMain.h"

#include "utils/objects/ImportFileOptions.h"

class ImportFileOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void freshRecord() {
        const ImportFileOptions ifo;
        QCOMPARE(ifo.getFileHandling(), QChar(u'F'));
        QVERIFY(ifo.getDelimiter().isEmpty());
        QVERIFY(ifo.isDelimiterAscii());
        QVERIFY(!ifo.isIncludeDelimiter());
        // A handling code given alone replaces the default F.
        QCOMPARE(ImportFileOptions(QChar(ImportFileOptions::EVERY_LINE)).getFileHandling(), QChar(u'L'));
    }

    void delimiter_data() {
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii comma") << true << "," << QByteArray(",");
        QTest::newRow("hex comma") << false << "2C" << QByteArray(",");
        QTest::newRow("hex CR LF") << false << "0D0A" << QByteArray("\r\n");
        QTest::newRow("ascii several bytes") << true << "XX" << QByteArray("XX");
        // Typed text is encoded as UTF-8, so one character can give a delimiter of two bytes
        // despite the flag's name.
        QTest::newRow("ascii multi-byte character") << true << QString::fromUtf8("§") << QByteArray("\xC2\xA7");
        // Hex digits may be lower case, and a zero byte is kept, hence the explicit length of 2.
        QTest::newRow("hex lower case") << false << "ff00" << QByteArray("\xFF\x00", 2);
        QTest::newRow("empty") << true << "" << QByteArray();
    }
    void delimiter() {
        QFETCH(bool, ascii);
        QFETCH(QString, value);
        QFETCH(QByteArray, bytes);
        // The final argument asks for the delimiter to be included, which a fresh record does not
        // do.
        const ImportFileOptions ifo(QChar(ImportFileOptions::DELIMITED_FILE), ascii, value, true);
        QCOMPARE(ifo.getDelimiter(), bytes);
        QCOMPARE(ifo.getFileHandling(), QChar(u'D'));
        QVERIFY(ifo.isIncludeDelimiter());
    }
};

TOLVEX_TEST_MAIN_CORE(ImportFileOptionsTest)
#include "ImportFileOptionsTest.moc"
