/*
 * Pins down the exact results of the StringUtils helpers for hexadecimal, numbers, padding,
 * replacement, file names, line splitting and attribute lookup, and the ordering of the name and
 * number pairs. Most checks are tables: a function ending in _data fills the rows and Qt Test runs
 * the function of the same name once per row. The tests share no state, so they can run in any
 * order. Many rows fix behaviour at the edges, such as empty, missing, negative or overflowing
 * input, which callers may rely on.
 */
#include "utils/handlers/StringUtils.h"
#include "support/TestMain.h"
#include "utils/objects/StringDoubleObject.h"
#include "utils/objects/StringIntObject.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
// Takes int values so that bytes above 0x7F can be listed in braces without a narrowing error; the
// cast to char then keeps the bit pattern.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
} // namespace

class StringUtilsTest : public QObject {
    Q_OBJECT

private slots:
    // byteToHex looks at the low eight bits only, whatever the argument's type: 0x1AB gives AB,
    // 0x7F05 gives 05, and -1 gives FF as signed char or short. intToHex32 always fills eight
    // digits and shows a negative number as its two's complement bits, without a sign.
    void hexOfNumbers() {
        QCOMPARE(StringUtils::byteToHex(static_cast<signed char>(-1)), u"FF");
        QCOMPARE(StringUtils::byteToHex(static_cast<short>(-1)), u"FF");
        QCOMPARE(StringUtils::byteToHex(255), u"FF");
        QCOMPARE(StringUtils::byteToHex(0x1AB), u"AB");
        QCOMPARE(StringUtils::byteToHex(static_cast<short>(0x7F05)), u"05");
        QCOMPARE(StringUtils::byteToHex(0), u"00");
        QCOMPARE(StringUtils::intToHex32(-1), u"FFFFFFFF");
        QCOMPARE(StringUtils::intToHex32(0x12AB), u"000012AB");
        QCOMPARE(StringUtils::intToHex32(int(0x80000000u)), u"80000000");
        QCOMPARE(StringUtils::bytesToHex(bytes({0x00, 0x7F})), u"007F");
        QCOMPARE(StringUtils::bytesToHex(bytes({0xFF, 0x0A, 0xC3})), u"FF0AC3");
        QCOMPARE(StringUtils::bytesToHex(QByteArray()), u"");
        QCOMPARE(StringUtils::toHexChar(0), QChar(u'0'));
        QCOMPARE(StringUtils::toHexChar(9), QChar(u'9'));
        QCOMPARE(StringUtils::toHexChar(10), QChar(u'A'));
        QCOMPARE(StringUtils::toHexChar(15), QChar(u'F'));
    }

    // A line is the offset in at least six hex digits, a colon and a blank, then nine characters
    // for every four bytes (eight digits and a blank), one more blank, and the text padded to the
    // width. For width 16 that is 8 + 4 * 9 + 1 + 16 = 61 characters.
    void formatHex_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // Five bytes take 11 characters in the hexadecimal part, "48656C6C 6F", so 25 blanks fill
        // it up to 36. The five letters are followed by 11 blanks to make 16.
        QTest::newRow("short row keeps full width")
            << QByteArray("Hello") << 5 << 16 << 16
            << QString("000010: 48656C6C 6F" + QString(25, ' ') + " Hello" + QString(11, ' '));
        QTest::newRow("full row of 16") << QByteArray("0123456789abcdef") << 16 << 0 << 16
                                        << "000000: 30313233 34353637 38396162 63646566  0123456789abcdef";
        // 0x20 and 0x7E are printed as themselves, a blank and a tilde, while 0x00, 0x1F and 0x7F
        // become dots.
        QTest::newRow("controls as dots")
            << bytes({0x00, 0x1F, 0x20, 0x7E, 0x7F}) << 5 << 0 << 16
            << QString("000000: 001F207E 7F" + QString(25, ' ') + " .. ~." + QString(11, ' '));
        // Seven offset digits are not cut to six, so this line is 62 characters long instead of 61
        // and its columns move right by one.
        QTest::newRow("long offset written whole")
            << QByteArray("A") << 1 << 0x1234567 << 16
            << QString("1234567: 41" + QString(34, ' ') + " A" + QString(15, ' '));
        QTest::newRow("only the first length bytes")
            << QByteArray("ABCDE") << 4 << 0 << 16
            << QString("000000: 41424344 " + QString(27, ' ') + " ABCD" + QString(12, ' '));
        // From here on the arguments are refused, which shows as an empty string and not as an
        // exception.
        QTest::newRow("width 20 refused") << QByteArray("A") << 1 << 0 << 20 << "";
        QTest::newRow("width 8 refused") << QByteArray("A") << 1 << 0 << 8 << "";
        // All 17 bytes exist, so it is the width that refuses this length; in the last row the
        // length fits the width but the array holds only two bytes.
        QTest::newRow("length above width") << QByteArray(17, 'x') << 17 << 0 << 16 << "";
        QTest::newRow("length 0") << QByteArray("A") << 0 << 0 << 16 << "";
        QTest::newRow("negative offset") << QByteArray("A") << 1 << -1 << 16 << "";
        QTest::newRow("length beyond the array") << QByteArray("AB") << 3 << 0 << 16 << "";
    }
    void formatHex() {
        QFETCH(QByteArray, data);
        QFETCH(int, length);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::formatHex(data, length, offset, width), expected);
    }

    void formatHexLinesOfOneWidthAreEqualLong() {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        const qsizetype full16 = StringUtils::formatHex(all, 16, 0, 16).size();
        QCOMPARE(full16, 61);
        // Bytes 0 to 15 are all controls and print as dots, so the two blanks can only come from
        // the gap between the hexadecimal part and the text.
        QVERIFY(StringUtils::formatHex(all, 16, 0, 16).contains("  "));
        // Steps of 32 with a length of 32 carry every byte value through the text column. The
        // largest offset is 224, or 0xE0, which fits in six digits, so the line length stays
        // constant.
        for (int start = 0; start < 256; start += 32) {
            for (int len : {1, 7, 31, 32}) {
                const QString line = StringUtils::formatHex(all.mid(start, len), len, start, 32);
                // The 72 is eight groups of nine characters, so a line of width 32 has 113
                // characters even when it holds a single byte.
                QCOMPARE(line.size(), 8 + 72 + 1 + 32);
                // Neither the controls below 0x20 nor those from 0x7F to 0x9F may come through;
                // they could break the line or upset its columns.
                for (QChar c : line)
                    QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() >= 0xA0),
                             qPrintable(QString::number(c.unicode(), 16)));
            }
        }
    }

    // Widths that are no multiple of four: every line made has the length of the layout's full row,
    // and a length the hexadecimal part has no room for makes no line.
    void formatHexWidthsBetweenMultiplesOfFour() {
        const QByteArray all(64, 'x');
        for (int width : {16, 17, 18, 19, 32, 35}) {
            // The integer division drops the odd bytes: width 17 still has four groups, which
            // gives 8 + 36 + 1 + 17 = 62, the plain number checked at the end. Only the text
            // column grows with the extra width.
            const int due = 8 + (width / 4) * 9 + 1 + width;
            for (int length = 1; length <= width; ++length) {
                const QString line = StringUtils::formatHex(all, length, 0, width);
                // Width 19 has four whole groups and so room for 16 bytes; lengths 17 to 19 are
                // within the width but give an empty string.
                if (length > (width / 4) * 4)
                    QCOMPARE(line, QString());
                else
                    QCOMPARE(line.size(), due);
            }
        }
        QCOMPARE(StringUtils::formatHex(all, 16, 0, 17).size(), 62);
    }

    // The length counts hexadecimal digits, not bytes: 4 cuts the text to two bytes, and 6 with
    // the text "01" gives three bytes, the last two zero. A length of -1 in a row is only a mark
    // of this table for the call without a length.
    void hexStringToByteArray_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("unpaired last ignored") << "0aFF1" << -1 << bytes({0x0A, 0xFF});
        QTest::newRow("empty") << "" << -1 << QByteArray();
        // Pairs are cut by position before blanks matter: " a" reads as 0A and "0b" as 0B.
        QTest::newRow("blank in a pair") << " a0b" << -1 << bytes({0x0A, 0x0B});
        // A pair may be a signed number, so "-1" is one byte of value -1, stored as FF.
        QTest::newRow("negative pair") << "-1" << -1 << bytes({0xFF});
        QTest::newRow("cut to length") << "0102030405" << 4 << bytes({0x01, 0x02});
        QTest::newRow("short text leaves zeros") << "01" << 6 << bytes({0x01, 0x00, 0x00});
    }
    void hexStringToByteArray() {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QByteArray, expected);
        const QByteArray got =
            length < 0 ? StringUtils::hexStringToByteArray(text) : StringUtils::hexStringToByteArray(text, length);
        QCOMPARE(got, expected);
    }

    void hexStringToByteArrayRefusesNonHex() {
        // A pair without a digit, such as two blanks or a lone sign, is refused although a blank
        // or sign beside a digit is accepted. In "01x2" the first pair is good, but the whole call
        // still throws and no partial array comes back.
        for (const char* text : {"zz", "0g", "  ", "+ ", "01x2"}) {
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StringUtils::hexStringToByteArray(QString(text)));
        }
    }

    // stringToInt returns the given default for anything that is not a whole int: trailing
    // letters, a leading blank, a lone sign, empty or null text. The range ends exactly at int, so
    // 2147483648 gives the default 5 while -2147483648 is read.
    void numbersAndBytes() {
        QCOMPARE(StringUtils::stringToInt("12x", 5), 5);
        QCOMPARE(StringUtils::stringToInt("12", 5), 12);
        QCOMPARE(StringUtils::stringToInt("-42", 5), -42);
        QCOMPARE(StringUtils::stringToInt("+7", 5), 7);
        QCOMPARE(StringUtils::stringToInt(" 7", 5), 5);
        QCOMPARE(StringUtils::stringToInt("", 5), 5);
        QCOMPARE(StringUtils::stringToInt(QString(), 5), 5);
        QCOMPARE(StringUtils::stringToInt("-", 5), 5);
        QCOMPARE(StringUtils::stringToInt("2147483648", 5), 5);
        QCOMPARE(StringUtils::stringToInt("-2147483648", 5), int(-2147483648LL));
        // The expected array needs its size spelled out, because without it the constructor would
        // stop at the first zero byte.
        QCOMPARE(StringUtils::stringToByteArray("abc", 5), QByteArray("abc\0\0", 5));
        QCOMPARE(StringUtils::stringToByteArray("abcdef", 3), QByteArray("abc"));
        // The length counts UTF-8 bytes: the single letter takes two of the three and one zero
        // fills the rest.
        QCOMPARE(StringUtils::stringToByteArray(QString::fromUtf8("é"), 3), QByteArray("\xC3\xA9\0", 3));
        // The size is rounded up to the next multiple of the unit, so 1000 becomes 2 * 512 = 1024,
        // and a size that is already a multiple stays.
        QCOMPARE(StringUtils::formatMemorySize(1000, 512), 1024);
        QCOMPARE(StringUtils::formatMemorySize(1024, 512), 1024);
        QCOMPARE(StringUtils::formatMemorySize(0, 512), 0);
        QVERIFY_THROWS_EXCEPTION(std::domain_error, StringUtils::formatMemorySize(10, 0));
        // At the ends of the range: a result that fits comes back, one that does not is an error.
        constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
        // The maximum is 2^63 - 1, so max - 511 is 2^63 - 512, the last multiple of 512 that fits.
        // Any size above it would round up to 2^63, which is why max itself overflows further
        // down.
        QCOMPARE(StringUtils::formatMemorySize(max - 600, 512), max - 511);
        QCOMPARE(StringUtils::formatMemorySize(max, 1), max);
        QCOMPARE(StringUtils::formatMemorySize(min, 512), min);
        // A negative unit rounds downwards: the next multiple of 512 below min + 1 is min itself,
        // which still fits.
        QCOMPARE(StringUtils::formatMemorySize(min + 1, -512), min);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, StringUtils::formatMemorySize(max, 512));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, StringUtils::formatMemorySize(max - 1, max - 2));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, StringUtils::formatMemorySize(min + 1, min + 2));
        // The quotient of min and -1 is 2^63, which does not fit in 64 bits, so a plain division
        // is undefined here; the expected result is min unchanged.
        QCOMPARE(StringUtils::formatMemorySize(min, -1), min);
        QCOMPARE(StringUtils::formatMemorySize(min, 1), min);
        QCOMPARE(StringUtils::formatMemorySize(min, min), min);
        QCOMPARE(StringUtils::formatMemorySize(max, -1), max);
    }

    // Each row gives the result of padLeft and padRight for the same input. Text is never cut: a
    // width that is equal, smaller or negative returns it as it is, and so does an empty or null
    // fill, which has no character to repeat.
    void padding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("zero fill") << "7"
                                   << "0" << 3 << "007"
                                   << "700";
        QTest::newRow("width not greater") << "ab"
                                           << " " << 1 << "ab"
                                           << "ab";
        QTest::newRow("width equal") << "ab"
                                     << " " << 2 << "ab"
                                     << "ab";
        // Only the first character of the fill is used, so "xyz" adds "xx" to reach width 4 and
        // not "xy".
        QTest::newRow("first fill char only") << "ab"
                                              << "xyz" << 4 << "xxab"
                                              << "abxx";
        QTest::newRow("empty fill") << "ab"
                                    << "" << 4 << "ab"
                                    << "ab";
        QTest::newRow("missing fill") << "ab" << QString() << 4 << "ab"
                                      << "ab";
        QTest::newRow("negative width") << "ab"
                                        << "x" << -3 << "ab"
                                        << "ab";
        QTest::newRow("empty text") << ""
                                    << "-" << 2 << "--"
                                    << "--";
    }
    void padding() {
        QFETCH(QString, text);
        QFETCH(QString, fill);
        QFETCH(int, width);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QCOMPARE(StringUtils::padLeft(text, fill, width), left);
        QCOMPARE(StringUtils::padRight(text, fill, width), right);
    }

    // The fill is the null character, not a blank, and it counts in the length: "ab" at width 4 is
    // a string of four characters. Unlike the padding functions, this one cuts longer text.
    void fixedWidthBuffer() {
        QCOMPARE(StringUtils::getFixedSB("ab", 4), QString("ab") + QChar(0) + QChar(0));
        QCOMPARE(StringUtils::getFixedSB("abcdef", 3), u"abc");
        QCOMPARE(StringUtils::getFixedSB("abc", 0), u"");
    }

    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        // The replaced text is not searched again: three letters become two each, six in all.
        // Searching the result again would find a new match every time and not end.
        QTest::newRow("replacement holds find") << "aaa"
                                                << "a"
                                                << "aa"
                                                << "aaaaaa";
        QTest::newRow("dots to slashes") << "a.b.c"
                                         << "."
                                         << "/"
                                         << "a/b/c";
        QTest::newRow("no regex meaning") << "a.*b"
                                          << ".*"
                                          << "-"
                                          << "a-b";
        // An empty search text matches nothing, so the text comes back unchanged and nothing is
        // inserted between its characters.
        QTest::newRow("empty find") << "abc"
                                    << ""
                                    << "x"
                                    << "abc";
        QTest::newRow("removal") << "a--b--"
                                 << "--"
                                 << ""
                                 << "ab";
        QTest::newRow("no hit") << "abc"
                                << "z"
                                << "y"
                                << "abc";
        // The search goes on behind each match, so "aaaa" holds two matches, at 0 and 2, and not
        // three overlapping ones.
        QTest::newRow("overlap taken left to right") << "aaaa"
                                                     << "aa"
                                                     << "b"
                                                     << "bb";
    }
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::replaceAll(text, find, replacement), expected);
        // Rows with a replacement of one character also run through the overload taking a single
        // character, which must agree. The size check also keeps the index valid for the removal
        // row, whose replacement is empty.
        if (replacement.size() == 1)
            QCOMPARE(StringUtils::replaceAll(text, find, replacement[0]), expected);
    }

    // Each refused character becomes one underscore, so "/%/" turns into three. Letters beyond
    // ASCII and characters such as + and # stay.
    void qNameToFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("slash and percent") << "home/%/temp"
                                           << "home___temp";
        QTest::newRow("plain name unchanged") << "sensor-01.temp_room"
                                              << "sensor-01.temp_room";
        QTest::newRow("wildcards stay") << "a+b#"
                                        << "a+b#";
        QTest::newRow("backslash") << "a\\b"
                                   << "a_b";
        // Five controls give five underscores: tab, line feed, null, 0x7F and 0x85, so the range
        // above 0x7F is covered too.
        QTest::newRow("controls") << QString("a\tb\nc") + QChar(0) + QChar(0x7F) + QChar(0x85) << "a_b_c___";
        // An empty name has no character to replace, yet it must still give a usable file name.
        QTest::newRow("empty") << ""
                               << "_";
        // The names "." and ".." mean the current and the parent directory, so their dots are
        // replaced. This holds only for the whole name: "..." keeps its dots, and "../etc" is
        // already harmless once its slash is gone.
        QTest::newRow("dot") << "."
                             << "_";
        QTest::newRow("dot dot") << ".."
                                 << "__";
        QTest::newRow("up the tree") << "../etc"
                                     << ".._etc";
        QTest::newRow("three dots stay") << "..."
                                         << "...";
        QTest::newRow("unicode kept") << QString::fromUtf8("température") << QString::fromUtf8("température");
    }
    void qNameToFileName() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::qNameToFileName(name), expected);
    }

    // CR LF together, a lone CR and a lone LF each end one line. A line end at the very end opens
    // no further empty line, but empty lines before it are kept.
    void toArrayOfString_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three line ends") << QByteArray("a\r\nb\rc\n") << QStringList{"a", "b", "c"};
        QTest::newRow("last line kept") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("empty lines inside") << QByteArray("\n\nx\n") << QStringList{"", "", "x"};
        // Only the order CR LF counts as one end; LF CR is two, with an empty line between them.
        QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        // Each byte becomes the character of the same value, so a two-byte UTF-8 letter gives two
        // characters here.
        QTest::newRow("byte per character") << QByteArray("\xC3\xA9") << QStringList{QString::fromLatin1("\xC3\xA9")};
    }
    void toArrayOfString() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, lines);
        QCOMPARE(StringUtils::toArrayOfString(input), lines);
        // The text overload has to give the same lines. Where the local encoding is UTF-8, the two
        // bytes of the last row are decoded to one character here, yet the result must again have
        // one character per byte.
        QCOMPARE(StringUtils::toArrayOfString(QString::fromLocal8Bit(input)), lines);
    }

    // The value is what stands between the name with its opening bracket and the next closing
    // bracket, trimmed. A missing attribute, a missing closing bracket and an empty value all give
    // an empty string, so a caller can't tell them apart.
    void getAttributeValue_data() {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trimmed value") << "QoS"
                                       << "PUB QoS( 1 ) R(N)"
                                       << "1";
        QTest::newRow("second attribute") << "R"
                                          << "PUB QoS( 1 ) R(N)"
                                          << "N";
        QTest::newRow("no closing") << "QoS"
                                    << "QoS(1"
                                    << "";
        QTest::newRow("empty value") << "QoS"
                                     << "QoS()"
                                     << "";
        QTest::newRow("missing") << "Topic"
                                 << "PUB QoS(1)"
                                 << "";
        QTest::newRow("case matters") << "qos"
                                      << "QoS(1)"
                                      << "";
        // The name need not start a word: "S" is found at the end of "QoS" because the bracket
        // follows it directly.
        QTest::newRow("inside a word") << "S"
                                       << "QoS(2)"
                                       << "2";
        QTest::newRow("attribute trimmed") << " QoS "
                                           << "QoS(2)"
                                           << "2";
        QTest::newRow("blank attribute") << "  "
                                         << "QoS(2)"
                                         << "";
        QTest::newRow("blank message") << "QoS"
                                       << "   "
                                       << "";
    }
    void getAttributeValue() {
        QFETCH(QString, attribute);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::getAttributeValue(attribute, message), expected);
    }

    void smallConversions() {
        // Digits are picked out of the text, but text without any digit comes back trimmed instead
        // of empty: " ab " gives "ab". A null string stays null.
        QCOMPARE(StringUtils::toDigitsOnly(" a1b2 "), u"12");
        QCOMPARE(StringUtils::toDigitsOnly(" ab "), u"ab");
        QCOMPARE(StringUtils::toDigitsOnly(""), u"");
        QVERIFY(StringUtils::toDigitsOnly(QString()).isNull());
        QVERIFY(!StringUtils::hasDigits("1abc"));
        QVERIFY(StringUtils::hasDigits("a1"));
        QVERIFY(!StringUtils::hasDigits(""));
        QCOMPARE(StringUtils::titleCase("hello world"), u"Hello world");
        QCOMPARE(StringUtils::titleCase(""), u"");
        QCOMPARE(StringUtils::splitStringWrapHtml("short", 10), u"short");
        QCOMPARE(StringUtils::splitStringWrapHtml("one two three", 5), u"<html>one two three</html>");
        QCOMPARE(StringUtils::splitStringWrapHtml("one two three", 7), u"<html>one two three</html>");
        QCOMPARE(StringUtils::splitStringWrapHtml("one two three", 8), u"one two three");
        // The parentheses around the expected list are needed because the macro would otherwise
        // take the comma inside the braces as the start of another argument.
        QCOMPARE(StringUtils::removeEmptyStrings({"a", "", QString(), "b"}), (QStringList{"a", "b"}));
        QCOMPARE(StringUtils::removeEmptyStrings({}), QStringList());
    }

    void wordSeparators() {
        // 22 is also the number of characters in the string of the loop below, so a separator
        // added to the table must be added there as well.
        QCOMPARE(std::size(StringUtils::WORD_SEPARATORS), size_t(22));
        for (QChar c : QString(" \t\n\r\f.,:-()[]{}<>/|\\'\""))
            QVERIFY2(StringUtils::isSeparator(c), qPrintable(QString(c)));
        // The underscore and digits belong to a word, and so do + and #, which the file name test
        // also keeps.
        for (QChar c : QString("aZ0_+#;!?"))
            QVERIFY2(!StringUtils::isSeparator(c), qPrintable(QString(c)));
    }

    void nameNumberPairsSortByName() {
        // A pair can be built with the name first or the number first; {2, "B"} checks that both
        // end up in the same fields.
        QList<StringIntObject> list{{"a", 1}, {2, "B"}, {"C", 3}, {"b", 4}};
        std::sort(list.begin(), list.end());
        QStringList names;
        for (const auto& o : list)
            names << o.getName();
        // Names are compared by character code, not alphabetically: capitals come before small
        // letters, so "C" sorts before "a".
        QCOMPARE(names, (QStringList{"B", "C", "a", "b"}));
        QCOMPARE(list.first().getIntValue(), 2);
        QCOMPARE(list.first().getValue(), 2);
        // The number takes no part in the comparison, so pairs with the same name are equal.
        // std::sort does not keep the order of equal elements.
        QCOMPARE(StringIntObject("x", 1).compareTo(StringIntObject("x", 9)), 0);
        QCOMPARE(StringIntObject(7, "seven").toString(), u"seven");

        // 0.25 and 1.5 are exact in binary, so the value can be compared without a tolerance.
        QList<StringDoubleObject> d{{"b", 1.5}, {0.25, "A"}};
        std::sort(d.begin(), d.end());
        QCOMPARE(d.first().getStringName(), u"A");
        QCOMPARE(d.first().getDoubleValue(), 0.25);
        // The first pair has the larger number but the smaller name, so a negative result shows
        // that the name decides.
        QVERIFY(StringDoubleObject("a", 1).compareTo(StringDoubleObject("b", 0)) < 0);
    }
};

TOLVEX_TEST_MAIN_CORE(StringUtilsTest)
#include "StringUtilsTest.moc"
