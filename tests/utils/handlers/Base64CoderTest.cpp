/*
 * Tests a Base64 encoder and decoder for bytes and for text. Tables of known pairs are run in both
 * directions, lenient and refused inputs pin down what the decoder accepts, and random data is
 * compared with Qt's own encoder. Refused input is reported by std::invalid_argument with one of
 * two messages, while a bad prefix length gives std::out_of_range.
 */
#include "utils/handlers/Base64Coder.h"
#include "support/TestMain.h"

#include <QRandomGenerator>

#include <functional>
#include <stdexcept>

namespace {
// Runs the action and returns its message. The placeholder returned when nothing is thrown matches
// neither expected message, so a missing error fails the comparison; exceptions of another type
// pass through.
QString invalidArgumentOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::invalid_argument& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no error>");
}

const QString lengthMessage = QStringLiteral("Length of Base64 encoded input string is not a multiple of 4.");
const QString characterMessage = QStringLiteral("Illegal character in Base64 encoded data.");
} // namespace

class Base64CoderTest : public QObject {
    Q_OBJECT

private slots:
    void encodeAndDecode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QByteArray() << "";
        // One byte fills two characters: 0x61 is 011000 01, padded with zero bits to 011000
        // 010000, which is 24 and 16, or Y and Q. Two = complete the group of four.
        QTest::newRow("a") << QByteArray("a") << "YQ==";
        QTest::newRow("ab") << QByteArray("ab") << "YWI=";
        QTest::newRow("abc") << QByteArray("abc") << "YWJj";
        QTest::newRow("foobar") << QByteArray("foobar") << "Zm9vYmFy";
        QTest::newRow("fooba") << QByteArray("fooba") << "Zm9vYmE=";
        // The first three bytes split into 62, 62, 63, 63, which gives ++//. The explicit length 4
        // keeps the final zero byte, which would otherwise end the literal.
        QTest::newRow("high bytes use + and /") << QByteArray("\xFB\xEF\xFF\x00", 4) << "++//AA==";
        // A stands for the value 0 and is real data, unlike the = used as padding.
        QTest::newRow("zeros") << QByteArray(3, '\0') << "AAAA";
    }
    void encodeAndDecode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Base64Coder::encode(bytes), text);
        QCOMPARE(Base64Coder::decode(text), bytes);
    }

    void encodePrefix() {
        // The second argument is the number of leading bytes to encode, from 0 up to the size; 3
        // of 2 bytes is refused, not cut down.
        QCOMPARE(Base64Coder::encode(QByteArray("abcdef"), 2), "YWI=");
        QCOMPARE(Base64Coder::encode(QByteArray("abcdef"), 0), "");
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Base64Coder::encode(QByteArray("ab"), 3));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Base64Coder::encode(QByteArray("ab"), -1));
    }

    // Lenient forms that still decode: padding is optional in count, and four "=" are no bytes.
    void decodeLenient_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("four =") << "====" << QByteArray();
        QTest::newRow("padding after a full group") << "YWJj====" << QByteArray("abc");
        // R is 17, or 010001. Its top two bits complete the byte 0x61 and the lower four are
        // dropped, so this decodes like YQ== although encoding would not produce it.
        QTest::newRow("unused low bits") << "YR==" << QByteArray("a");
    }
    void decodeLenient() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Base64Coder::decode(text), bytes);
    }

    void decodeRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The length is checked before the characters: the line break in the next row makes five
        // characters and gives the length message.
        QTest::newRow("two characters") << "YQ" << lengthMessage;
        QTest::newRow("trailing line break") << "YWJj\n" << lengthMessage;
        // A single character carries 6 bits, too few for one byte.
        QTest::newRow("padding as second character") << "Y===" << characterMessage;
        QTest::newRow("padding inside") << "YW=j" << characterMessage;
        // Four characters, a line break and three more make eight, so the length check passes and
        // the line break itself is refused.
        QTest::newRow("line break inside eight") << "YWJj\nYWI" << characterMessage;
        QTest::newRow("blank") << "YW J" << characterMessage;
        QTest::newRow("url-safe alphabet") << "-_-_" << characterMessage;
        QTest::newRow("non-ASCII") << QStringLiteral("YW\u00E9j") << characterMessage;
        // 0x141 cut to one byte is 0x41, the letter A, so a decoder that narrowed the code first
        // would accept this text.
        QTest::newRow("code above 127 whose low bits are a letter")
            << QString(QChar(0x141)) + "WJj" << characterMessage;
    }
    void decodeRefused() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(invalidArgumentOf([&] { Base64Coder::decode(text); }), message);
        QCOMPARE(invalidArgumentOf([&] { Base64Coder::decodeString(text); }), message);
    }

    // Random lengths around the group size agree with Qt's own encoder both ways.
    void agreesWithQt() {
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int length = 0; length < 200; ++length) {
            QByteArray bytes(length, '\0');
            for (char& b : bytes) {
                // The bound is exclusive, so the values run from 0 to 255.
                b = char(random.bounded(256));
            }
            const QString text = Base64Coder::encode(bytes);
            QCOMPARE(text, QString::fromLatin1(bytes.toBase64()));
            QCOMPARE(Base64Coder::decode(text), bytes);
        }
    }

    // The credential cache keeps a typed password this way.
    void textRoundTrip() {
        const QString password = QStringLiteral("pa;ss w\u00F6rd");
        const QString encoded = Base64Coder::encodeString(password);
        // The password contains a semicolon, but the Base64 alphabet has none, so the encoded form
        // cannot contain one.
        QVERIFY(!encoded.contains(u';'));
        QCOMPARE(Base64Coder::decodeString(encoded), password);
        QCOMPARE(Base64Coder::encodeString(QStringLiteral("abc")), "YWJj");
    }
};

TOLVEX_TEST_MAIN_CORE(Base64CoderTest)
#include "Base64CoderTest.moc"
