/*
 * Checks HexConversion in both directions and its display form. Valid conversions are compared
 * with what the xxd tool gives for the same input, while refused inputs and display text are
 * checked against fixed values. hexToText returns an error code with the bytes, and text() turns
 * those bytes into a string that visible can show.
 */
#include "utils/handlers/HexConversion.h"
#include "support/ShellTool.h"
#include "support/TestMain.h"

using namespace tolvex::test;

// The converter against xxd: text to hex is `xxd -p -c0` of the text's bytes, upper-cased; hex to text
// gives the bytes `xxd -r -p` gives, one character per byte.
class HexConversionTest : public QObject {
    Q_OBJECT

private slots:
    void textToHexMatchesXxd_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("ascii") << QStringLiteral("AB hello");
        QTest::addRow("leading blank") << QStringLiteral(" x");
        QTest::addRow("utf-8") << QStringLiteral("grüße € 😀");
        QTest::addRow("controls") << QStringLiteral("a\tb\nc\r\x01\x7F");
    }
    void textToHexMatchesXxd() {
        QFETCH(QString, text);
        // xxd writes lower-case digits and a final line end, so both are evened out before the
        // comparison; -c0 keeps long output on one line.
        const QByteArray expected = runTool("xxd", {"-p", "-c0"}, text.toUtf8()).trimmed().toUpper();
        // Every row has text to convert, so an empty result means that xxd gave nothing to compare
        // with.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(HexConversion::textToHex(text).toLatin1(), expected);
    }

    void hexToTextMatchesXxd_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("xxdInput"); // the same pairs as xxd -r -p reads them
        QTest::addRow("plain") << "414243"
                               << "414243";
        QTest::addRow("colons") << "41:42:43"
                                << "414243";
        QTest::addRow("dots") << "41.42.43"
                              << "414243";
        QTest::addRow("blanks") << "41 42 43"
                                << "414243";
        // A piece between separators may hold more than one byte: 4243 gives two.
        QTest::addRow("long piece") << "41:4243"
                                    << "414243";
        QTest::addRow("lower case") << "4a"
                                    << "4a";
        // C3 A9 is one letter in UTF-8, but the result has two characters, one for each byte.
        // Outside ASCII, text() therefore does not undo textToHex, which encodes as UTF-8.
        QTest::addRow("utf-8 bytes stay bytes") << "C3A9"
                                                << "C3A9";
        QTest::addRow("controls and high bytes") << "000A0D7FFF"
                                                 << "000A0D7FFF";
    }
    void hexToTextMatchesXxd() {
        QFETCH(QString, hex);
        QFETCH(QString, xxdInput);
        const HexConversion::Result result = HexConversion::hexToText(hex);
        QCOMPARE(result.error, HexConversion::Error::None);
        QCOMPARE(result.bytes, runTool("xxd", {"-r", "-p"}, xxdInput.toLatin1()));
        QCOMPARE(result.text().size(), result.bytes.size()); // one character a byte
    }

    void refusedInputs_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<HexConversion::Error>("error");
        // Signs and the 0x prefix, which number parsing often accepts, count as wrong digits here.
        QTest::addRow("minus") << "-1" << HexConversion::Error::InvalidDigit;
        QTest::addRow("plus") << "+f" << HexConversion::Error::InvalidDigit;
        QTest::addRow("prefix") << "0x1f" << HexConversion::Error::InvalidDigit;
        QTest::addRow("odd") << "abc" << HexConversion::Error::OddDigits;
        QTest::addRow("not hex") << "4g" << HexConversion::Error::InvalidDigit;
        // The colon splits this into "41" and "42 43". The space is then an ordinary character of
        // the second piece, which has five, an odd number.
        QTest::addRow("odd piece among colons") << "41:42 43" << HexConversion::Error::OddDigits;
        QTest::addRow("odd last piece") << "4142 4" << HexConversion::Error::OddDigits;
        QTest::addRow("blanks only") << "   " << HexConversion::Error::Empty;
        // Without a separator the input is taken as it stands: a tab or line end is one more character.
        QTest::addRow("tab before digits") << "\t4142" << HexConversion::Error::OddDigits;
        QTest::addRow("line end after digits") << "4142\n" << HexConversion::Error::OddDigits;
        // The length is checked before the digits. One tab and four digits make five characters,
        // hence OddDigits in the rows above; two tabs make six, so the tab itself is reported.
        QTest::addRow("tabs around digits") << "\t4142\t" << HexConversion::Error::InvalidDigit;
    }
    void refusedInputs() {
        QFETCH(QString, hex);
        QFETCH(HexConversion::Error, error);
        const HexConversion::Result result = HexConversion::hexToText(hex);
        QCOMPARE(result.error, error);
        // A refused input gives no partial bytes, even where a first pair such as 41 was valid.
        QVERIFY(result.bytes.isEmpty());
    }

    // A control code shows as the character at 0x2400 plus the code: 0x01 gives U+2401 and CR
    // gives U+240D. DEL has its picture at U+2421. Line feed and tab stay as they are.
    void controlCharactersShowAsPictures() {
        QCOMPARE(HexConversion::visible(QStringLiteral("a\x01\rb\n\tc\x7F")),
                 QStringLiteral("a\u2401\u240Db\n\tc\u2421"));
    }

    // Every byte leaves a mark in the output field: the C1 controls and the soft hyphen, which draw
    // nothing, show their codes; the printable high bytes stand as themselves.
    void everyByteIsVisible() {
        const HexConversion::Result result = HexConversion::hexToText(QStringLiteral("41809F"
                                                                                     "AD"
                                                                                     "A0E9"));
        QCOMPARE(result.error, HexConversion::Error::None);
        QCOMPARE(HexConversion::visible(result.text()),
                 QStringLiteral("A\u27E880\u27E9\u27E89F\u27E9\u27E8AD\u27E9\u00A0\u00E9"));
        // all_of is true for an empty string, so emptiness is tested first. isPrint is false for
        // controls and for format characters such as the soft hyphen, so one of these passed
        // through raw would fail, apart from line feed and tab, which visible keeps. The message
        // names the failing byte in hex.
        for (int byte = 0; byte < 256; ++byte) {
            const QString shown = HexConversion::visible(QString(QChar(byte)));
            QVERIFY2(!shown.isEmpty() && std::all_of(shown.begin(), shown.end(),
                                                     [](QChar c) { return c.isPrint() || c == u'\n' || c == u'\t'; }),
                     qPrintable(QString::number(byte, 16)));
        }
    }
};

TOLVEX_TEST_MAIN_CORE(HexConversionTest)
#include "HexConversionTest.moc"
