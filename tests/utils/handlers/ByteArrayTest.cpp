/*
 * Tests a byte array wrapper: searching, replacing, splitting, slicing, converting and comparing.
 * Most operations are exercised through tables whose rows name the case, with short inputs so that
 * the expected index or bytes can be checked by hand. Several cases fix the difference between an
 * out-of-range argument that throws, one that yields -1 or false, and one that is adjusted. They
 * also fix which operations change the object: replaceAndResize works in place, while replace and
 * resize return their result.
 */
#include "utils/handlers/ByteArray.h"
#include "support/TestMain.h"

#include <stdexcept>

namespace {
// Gives the message of a std::out_of_range, or a placeholder when nothing was thrown. Other
// exception types pass through and fail the test.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::out_of_range& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no error>");
}
} // namespace

class ByteArrayTest : public QObject {
    Q_OBJECT

private slots:
    // kind: b byte, c character, s text, a byte array; start -99 means the form without start.
    void searches_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        // The letters sit at a 0 and 3, b 1 and 4, c 2 and 5; most expected values below are read
        // off these positions.
        const QByteArray abc("abcabc");
        QTest::newRow("text bc") << abc << "indexOf"
                                 << "s"
                                 << "bc" << -99 << 1;
        // The result is counted from the start of the array and not from the start position, hence
        // 4 and not 2.
        QTest::newRow("text bc from 2") << abc << "indexOf"
                                        << "s"
                                        << "bc" << 2 << 4;
        // A start equal to the length, 6, leaves nothing to search and gives -1 without an error.
        QTest::newRow("text from end") << abc << "indexOf"
                                       << "s"
                                       << "bc" << 6 << -1;
        // A text search answers a negative start with -1, whereas the byte form of indexOf throws
        // for it, as platformIndexErrors checks.
        QTest::newRow("text negative start") << abc << "indexOf"
                                             << "s"
                                             << "bc" << -1 << -1;
        QTest::newRow("text longer than bytes") << QByteArray("ab") << "indexOf"
                                                << "s"
                                                << "abc" << -99 << -1;
        // An empty pattern matches right where the search starts.
        QTest::newRow("empty pattern at start") << abc << "indexOf"
                                                << "a"
                                                << "" << 3 << 3;
        QTest::newRow("array none") << abc << "indexOf"
                                    << "a"
                                    << "cb" << -99 << -1;
        QTest::newRow("byte c") << abc << "indexOf"
                                << "b"
                                << "c" << -99 << 2;
        QTest::newRow("byte from past end") << abc << "indexOf"
                                            << "b"
                                            << "c" << 9 << -1;
        QTest::newRow("char c from 3") << abc << "indexOf"
                                       << "c"
                                       << "c" << 3 << 5;
        // Searching by character does not match the byte E9 with the character E9, although the
        // byte form in the next row finds it. Keep the two forms apart when changing either.
        QTest::newRow("char e9 never found") << QByteArray("\xE9") << "indexOf"
                                             << "c" << QString(QChar(0xE9)) << -99 << -1;
        QTest::newRow("byte e9 found") << QByteArray("x\xE9") << "indexOf"
                                       << "b" << QString(QChar(0xE9)) << -99 << 1;
        QTest::newRow("last array bc") << abc << "lastIndexOf"
                                       << "a"
                                       << "bc" << -99 << 4;
        QTest::newRow("last byte a") << abc << "lastIndexOf"
                                     << "b"
                                     << "a" << -99 << 3;
        // The start is the highest position considered and the search runs backwards: from 2 it
        // passes c and b and stops at 0.
        QTest::newRow("last byte a from 2") << abc << "lastIndexOf"
                                            << "b"
                                            << "a" << 2 << 0;
        // A start equal to the length is not moved back to the last byte; the answer is -1.
        QTest::newRow("last byte start past end") << abc << "lastIndexOf"
                                                  << "b"
                                                  << "a" << 6 << -1;
        QTest::newRow("last byte negative") << abc << "lastIndexOf"
                                            << "b"
                                            << "a" << -1 << -1;
        QTest::newRow("last char none") << abc << "lastIndexOf"
                                        << "c"
                                        << "z" << -99 << -1;
        QTest::newRow("last text ca") << abc << "lastIndexOf"
                                      << "s"
                                      << "ca" << -99 << 2;
        // The match touches the end of the array: two bytes in three can begin at 1 at the latest,
        // and that position has to be tried.
        QTest::newRow("last at very end") << QByteArray("abc") << "lastIndexOf"
                                          << "a"
                                          << "bc" << -99 << 1;
        // The last two bytes are the pattern reversed, so searching backwards must still compare
        // the pattern itself forwards.
        QTest::newRow("last text ab on xxba") << QByteArray("xxba") << "lastIndexOf"
                                              << "s"
                                              << "ab" << -99 << -1;
        // Two bytes cannot begin at 5 in an array of six, so the start is lowered to 4, where bc
        // is found.
        QTest::newRow("last start lowered") << abc << "lastIndexOf"
                                            << "a"
                                            << "bc" << 5 << 4;
        // From 3 backwards the match at 4 is out of reach, so the earlier one at 1 is the answer.
        QTest::newRow("last start 3") << abc << "lastIndexOf"
                                      << "a"
                                      << "bc" << 3 << 1;
        // Lowering applies only to a start inside the array; 6 is already past the last byte and
        // gives -1.
        QTest::newRow("last start past end") << abc << "lastIndexOf"
                                             << "a"
                                             << "bc" << 6 << -1;
        QTest::newRow("last longer than bytes") << QByteArray("ab") << "lastIndexOf"
                                                << "a"
                                                << "abc" << -99 << -1;
    }
    void searches() {
        QFETCH(QByteArray, data);
        QFETCH(QString, op);
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(int, start);
        QFETCH(int, expected);
        const ByteArray ba(data);
        const bool last = op == u"lastIndexOf";
        // A real negative start is tested with -1, so -99 is free to select the overload without a
        // start.
        const bool noStart = start == -99;
        // Neither a valid index nor the -1 for "not found", so it cannot pass for a real result.
        int got = -2;
        if (kind == u"b") {
            // The byte and character kinds read the first character, so their rows need a value
            // that is not empty. The byte form keeps just the low eight bits of its code.
            const char b = char(value[0].unicode());
            got = last ? (noStart ? ba.lastIndexOf(b) : ba.lastIndexOf(b, start))
                       : (noStart ? ba.indexOf(b) : ba.indexOf(b, start));
        } else if (kind == u"c") {
            const QChar c = value[0];
            got = last ? (noStart ? ba.lastIndexOf(c) : ba.lastIndexOf(c, start))
                       : (noStart ? ba.indexOf(c) : ba.indexOf(c, start));
        } else if (kind == u"s") {
            got = last ? (noStart ? ba.lastIndexOf(value) : ba.lastIndexOf(value, start))
                       : (noStart ? ba.indexOf(value) : ba.indexOf(value, start));
        } else {
            // Latin-1 gives one byte per character, so the lengths of the text and of the pattern
            // agree.
            const QByteArray a = value.toLatin1();
            got = last ? (noStart ? ba.lastIndexOf(a) : ba.lastIndexOf(a, start))
                       : (noStart ? ba.indexOf(a) : ba.indexOf(a, start));
        }
        QCOMPARE(got, expected);
    }

    void errors_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<std::function<void()>>("action");
        // The lambdas capture by value, so each action keeps its own copy of this array after the
        // data function has returned.
        const ByteArray three(QByteArray("abc"));
        QTest::newRow("byteAt past end") << "Index is larger than length of byte array."
                                         << std::function<void()>([=] { three.byteAt(3); });
        QTest::newRow("charAt past end") << "Index is larger than length of byte array."
                                         << std::function<void()>([=] { three.charAt(7); });
        // A begin index equal to the length is already an error; it does not give an empty result.
        QTest::newRow("getBytes begin past end")
            << "beginIndex is larger than length of byte array." << std::function<void()>([=] { three.getBytes(3); });
        QTest::newRow("getBytes equal bounds") << "beginIndex is greater than or equal to endIndex."
                                               << std::function<void()>([=] { three.getBytes(2, 2); });
        // Index 9 is also past the end, but the order of the two bounds is checked first, and its
        // message is the one expected.
        QTest::newRow("getBytes begin checked before end") << "beginIndex is greater than or equal to endIndex."
                                                           << std::function<void()>([=] { three.getBytes(9, 5); });
        // Begin is below end here, so the order check passes. Both bounds then fail against the
        // length, 3, and begin is reported before end.
        QTest::newRow("getBytes begin beyond") << "beginIndex is larger than length of byte array."
                                               << std::function<void()>([=] { three.getBytes(3, 9); });
        QTest::newRow("getBytes end beyond")
            << "endIndex is larger than length of byte array." << std::function<void()>([=] { three.getBytes(1, 99); });
        // The old bytes are also longer than the array, so this row fixes that the size comparison
        // comes first.
        QTest::newRow("replace sizes differ")
            << "oldByteArray is a different size than newByteArray."
            << std::function<void()>([=] { three.replace(QByteArray("abcd"), QByteArray("x")); });
        // Both patterns have four bytes, so the size comparison passes and the check against the
        // three-byte array is reached.
        QTest::newRow("replace old too long")
            << "oldByteArray is larger than the byte array."
            << std::function<void()>([=] { three.replace(QByteArray("abcd"), QByteArray("wxyz")); });
        QTest::newRow("resize replace old too long")
            << "oldByteArray is larger than the byte array." << std::function<void()>([=] {
                   // replaceAndResize changes its object, while the captured array is const, so
                   // the action works on a local copy.
                   ByteArray copy = three;
                   copy.replaceAndResize(QByteArray("abcd"), QByteArray());
               });
        // The end index is exclusive and may equal the length. This row also shows that the
        // placeholder appears when nothing is thrown.
        QTest::newRow("in range is no error") << "<no error>" << std::function<void()>([=] { three.getBytes(0, 3); });
    }
    void errors() {
        QFETCH(QString, expected);
        QFETCH(std::function<void()>, action);
        QCOMPARE(errorOf(action), expected);
    }

    // Here only the exception type is checked and the message is left open, unlike in errors().
    void platformIndexErrors() {
        const ByteArray three(QByteArray("abc"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, three.byteAt(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, three.getBytes(-1, 2));
        // Four bytes are needed for an int, so three are refused and not padded.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, three.convertToInt_BE());
        // The char argument selects the byte form, which throws on a negative start where the text
        // form returns -1.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, three.indexOf('a', -1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, three.resize(-1));
    }

    void failedResizeLeavesBytes() {
        ByteArray ba(QByteArray("ab"));
        // The length check has to come before any change, so that a failed call leaves the old
        // contents in place.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ba.replaceAndResize(QByteArray("abc"), QByteArray("x")));
        QCOMPARE(ba.getBytes(), QByteArray("ab"));
    }

    void replaceAndResize_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("oldBytes");
        QTest::addColumn<QByteArray>("newBytes");
        QTest::addColumn<QByteArray>("expected");
        // Each a becomes ab, and the inserted a is not searched again; a scan over its own output
        // would not end here.
        QTest::newRow("grows and ends") << QByteArray("aa") << QByteArray("a") << QByteArray("ab")
                                        << QByteArray("abab");
        // The match at 0 turns into a, and the remaining b follows it. The result contains ab
        // again, but it is not replaced a second time.
        QTest::newRow("shrinks") << QByteArray("abb") << QByteArray("ab") << QByteArray("a") << QByteArray("ab");
        // An empty pattern matches nowhere and leaves the bytes as they are.
        QTest::newRow("empty old") << QByteArray("abc") << QByteArray() << QByteArray("x") << QByteArray("abc");
        QTest::newRow("to nothing") << QByteArray("${T}x${T}") << QByteArray("${T}") << QByteArray() << QByteArray("x");
        // The new value contains the token itself and must be inserted once, without being
        // expanded again.
        QTest::newRow("value holds token")
            << QByteArray("${T}") << QByteArray("${T}") << QByteArray("a${T}") << QByteArray("a${T}");
        // Explicit lengths keep the leading zero byte. The expected literal is split so that the
        // digit 7 is not read as part of the hex escape before it.
        QTest::newRow("binary around") << QByteArray("\x00${T}\xFF", 6) << QByteArray("${T}") << QByteArray("7")
                                       << QByteArray("\x00"
                                                     "7\xFF",
                                                     3);
    }
    void replaceAndResize() {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, oldBytes);
        QFETCH(QByteArray, newBytes);
        QFETCH(QByteArray, expected);
        ByteArray ba(data);
        ba.replaceAndResize(oldBytes, newBytes);
        QCOMPARE(ba.getBytes(), expected);
    }

    void replaceKeepsOriginal() {
        const QByteArray original("aaa");
        const ByteArray ba(original);
        // Matches are looked for in the original bytes and may overlap: aa is found at 0 and at 1,
        // and writing bb at both places gives bbb. Continuing after the first match would give
        // bba.
        QCOMPARE(ba.replace(QByteArray("aa"), QByteArray("bb")), QByteArray("bbb"));
        QCOMPARE(ba.replace(QByteArray("ab"), QByteArray("xy")), QByteArray("aaa"));
        QCOMPARE(ba.getBytes(), original);
        // The character form reaches the byte E9 here, although indexOf does not find it by that
        // character.
        QCOMPARE(ByteArray(QByteArray("x\xE9y")).replace(QChar(0xE9), QChar(u'e')), QByteArray("xey"));
        QCOMPARE(ByteArray(QByteArray("a.b.")).replace('.', '/'), QByteArray("a/b/"));
    }

    void split_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<QByteArray>>("pieces");
        // Empty pieces are kept, so n delimiters give n + 1 pieces: three commas give four, the
        // last one empty.
        QTest::newRow("empty pieces") << QByteArray("a,,b,") << QList<QByteArray>{"a", "", "b", ""};
        QTest::newRow("leading delimiter") << QByteArray(",a") << QList<QByteArray>{"", "a"};
        QTest::newRow("no delimiter") << QByteArray("ab") << QList<QByteArray>{"ab"};
        QTest::newRow("only delimiter") << QByteArray(",") << QList<QByteArray>{"", ""};
    }
    void split() {
        QFETCH(QByteArray, data);
        QFETCH(QList<QByteArray>, pieces);
        QCOMPARE(ByteArray(data).split(','), pieces);
        // The character form has to split in the same places as the byte form.
        QCOMPARE(ByteArray(data).split(QChar(u',')), pieces);
    }

    void splitWithoutDelimiterSharesTheBytes() {
        const QByteArray data("ab");
        const QList<QByteArray> pieces = ByteArray(data).split(',');
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces.first().constData(), data.constData());
    }

    void conversionsAndCompare() {
        // The four bytes form a signed 32-bit value with the highest byte first, so FFFFFFFE is
        // -2.
        QCOMPARE(ByteArray(QByteArray("\xFF\xFF\xFF\xFE")).convertToInt_BE(), -2);
        // Only the first four bytes count; the fifth is ignored.
        QCOMPARE(ByteArray(QByteArray("\x01\x02\x03\x04\x05")).convertToInt_BE(), 0x01020304);
        // Each byte gives two upper-case digits, so the leading zero of 0A is kept.
        QCOMPARE(ByteArray(QByteArray("\x0A\xFF")).toHexArray(), u"0AFF");
        // toCharArray maps each byte to one character, while toString decodes UTF-8: the five
        // bytes in the next check become three characters.
        QCOMPARE(ByteArray(QByteArray("a\xE9")).toCharArray(), QString::fromLatin1("a\xE9"));
        QCOMPARE(ByteArray(QByteArray("\xC3\xA9t\xC3\xA9")).toString(), QString::fromUtf8("été"));
        QCOMPARE(ByteArray(QByteArray("a\xE9")).charAt(1), QChar(0xE9));
        QCOMPARE(ByteArray(QByteArray("ab")).byteAt(1), 'b');
        QCOMPARE(ByteArray(QByteArray("ab")).concat("cd"), QByteArray("abcd"));
        QCOMPARE(ByteArray(QByteArray("abc")).resize(2), QByteArray("ab"));
        // Growing fills the new places with zero bytes. The expected value needs its length
        // spelled out, since a literal alone would stop at the first zero.
        QCOMPARE(ByteArray(QByteArray("abc")).resize(5), QByteArray("abc\0\0", 5));
        QCOMPARE(ByteArray(QByteArray("abcdef")).getBytes(4), QByteArray("ef"));
        // The end is exclusive: 1 to 3 takes the bytes at 1 and 2.
        QCOMPARE(ByteArray(QByteArray("abcdef")).getBytes(1, 3), QByteArray("bc"));

        const ByteArray ab(QByteArray("ab"));
        QVERIFY(ab.equals(ByteArray(QByteArray("ab"))));
        QVERIFY(ab == ByteArray(QByteArray("ab")));
        QVERIFY(!ab.equals(ByteArray(QByteArray("abc"))));
        // The number is an offset into the other array, and everything from there on has to match:
        // xab from 1 is ab, but xabc from 1 is abc and differs in length.
        QVERIFY(ab.equals(ByteArray(QByteArray("xab")), 1));
        QVERIFY(!ab.equals(ByteArray(QByteArray("xabc")), 1));
        // An offset past the end of the other array gives false, not an exception.
        QVERIFY(!ab.equals(ByteArray(QByteArray("ab")), 5));
        QVERIFY(ab.startsWith(QByteArray()));
        QVERIFY(ab.startsWith("a"));
        QVERIFY(!ab.startsWith("abc"));
        QVERIFY(ab.startsWith("b", 1));
        // At 2, the length, no byte is left to match b. Like the negative offset in the next
        // check, this gives false and does not throw.
        QVERIFY(!ab.startsWith("b", 2));
        QVERIFY(!ab.startsWith("b", -1));
        QVERIFY(ab.endsWith("b"));
        QVERIFY(ab.endsWith(QByteArray()));
        // A suffix longer than the array is no match, even though its last two bytes are the whole
        // array.
        QVERIFY(!ab.endsWith("xab"));
        QVERIFY(ByteArray(QByteArray()).isEmpty());
        QCOMPARE(ab.length(), 2);
        QCOMPARE(ab.getLength(), 2);
    }
};

TOLVEX_TEST_MAIN_CORE(ByteArrayTest)
#include "ByteArrayTest.moc"
