/*
 * Checks that a payload turned into text and back keeps its bytes, and that an edit changes only
 * the line ends it has to. Bytes become text either as UTF-8 or with one character per byte, and
 * the flag saying which must travel with the text to turn it back. The text is split into lines
 * that each remember their own end, while the edited lines arrive without any, so rejoining has to
 * find the old ends again.
 */
#include "utils/handlers/PayloadText.h"
#include "support/TestMain.h"
#include "support/TestPayloads.h"
#include "utils/handlers/PayloadLines.h"

using tolvex::test::allByteValues;

class PayloadTextTest : public QObject {
    Q_OBJECT

private slots:
    // Text made by the rule goes back to the very bytes it was made from.
    void bytesRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        // Values from 0x80 up standing in plain ascending order do not form valid UTF-8, so this
        // goes the one character per byte way, where each value must survive.
        QTest::newRow("all 256 byte values") << allByteValues() << false;
        QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << true;
        QTest::newRow("byte order mark before text") << QByteArray("\xEF\xBB\xBF<r>\xC3\xA9</r>") << true;
        QTest::newRow("two byte order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << true;
        // 0xE9 would open a three-byte sequence but a space follows, 0xFF never occurs in UTF-8,
        // and the final 0xC3 lacks its second byte.
        QTest::newRow("invalid utf-8") << QByteArray("caf\xE9 \xFF\xFE\xC3") << false;
        QTest::newRow("latin-1 xml") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>")
                                     << false;
        QTest::newRow("line end mix") << QByteArray("a\r\nb\nc\rd\r\r\n") << true;
        // Besides U+2028 and U+2029 this holds U+FDD0 and U+FDD1. Those two are noncharacters, yet
        // their bytes are well-formed UTF-8 and must not be replaced.
        QTest::newRow("separators the text area breaks at")
            << QString::fromUtf8("a\u2028b\u2029c").toUtf8() + QByteArray("\xEF\xB7\x90\xEF\xB7\x91") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void bytesRoundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QCOMPARE(PayloadText::isUtf8(bytes), utf8);
        const QString text = PayloadText::toText(bytes);
        // Passing the flag found above must give the same text as letting toText find it out.
        QCOMPARE(PayloadText::toText(bytes, utf8), text);
        QCOMPARE(PayloadText::toBytes(text, utf8), bytes);
    }

    // A decoder that drops a leading mark, as Qt's own UTF-8 conversion does, would lose three
    // bytes of the payload when it is written back.
    void byteOrderMarkIsACharacter() {
        QCOMPARE(PayloadText::toText(QByteArray("\xEF\xBB\xBF")), QString(QChar(0xFEFF)));
        QCOMPARE(PayloadText::toText(QByteArrayView("\xEF\xBB\xBFx"), true), QString(QChar(0xFEFF)) + u'x');
    }

    // The flag false is a wish, not an order. é fits one byte and stays 0xE9; with the euro sign,
    // U+20AC, beside it the whole text switches, so the same é is now written as C3 A9.
    void textThatNoLongerFitsOneByteBecomesUtf8() {
        QCOMPARE(PayloadText::toBytes(QString::fromUtf8("\xC3\xA9"), false), QByteArray("\xE9"));
        QCOMPARE(PayloadText::toBytes(QString::fromUtf8("\xC3\xA9\xE2\x82\xAC"), false),
                 QByteArray("\xC3\xA9\xE2\x82\xAC"));
        QVERIFY(PayloadText::encodesAsUtf8(QString::fromUtf8("\xE2\x82\xAC"), false));
        QVERIFY(!PayloadText::encodesAsUtf8(QString::fromUtf8("\xC3\xA9"), false));
    }

    // CR LF counts as one end, so the second line is the empty one between two such pairs. There
    // is one line more than there are ends: an empty text still has one line, and a text closing
    // with a line end has an empty last line.
    void linesKeepTheirEnds() {
        const QList<PayloadLines::Line> lines = PayloadLines::split(QStringLiteral("a\r\n\r\nb\rc\nd"));
        QCOMPARE(lines.size(), 5);
        const QStringList ends{"\r\n", "\r\n", "\r", "\n", ""};
        const QStringList texts{"a", "", "b", "c", "d"};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].text, texts[i]);
            QCOMPARE(lines[i].end, ends[i]);
        }
        QCOMPARE(PayloadLines::split(QString()).size(), 1);
        QCOMPARE(PayloadLines::split(QStringLiteral("x\n")).last().text, QString());
    }

    // The edited lines as a text area holds them (joined here by LF) and what goes back.
    void rejoinKeepsUntouchedLineEnds_data() {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("expected");
        QTest::newRow("untouched") << "a\r\nb\nc\rd"
                                   << "a\nb\nc\nd"
                                   << "a\r\nb\nc\rd";
        QTest::newRow("one line changed") << "a\r\nb\nc\rd"
                                          << "a\nbX\nc\nd"
                                          << "a\r\nbX\nc\rd";
        // CR LF ends two of the old lines and LF one, so the new line gets CR LF; c keeps its LF
        // although it has moved down.
        QTest::newRow("line inserted takes the common end") << "a\r\nb\r\nc\n"
                                                            << "a\nnew\nb\nc\n"
                                                            << "a\r\nnew\r\nb\r\nc\n";
        // The line leaves together with its own CR LF, and a keeps LF.
        QTest::newRow("line removed") << "a\nb\r\nc"
                                      << "a\nc"
                                      << "a\nc";
        // Neither half equals the old line, yet both end in CR LF, the only end the text had.
        QTest::newRow("line split in two") << "ab\r\ncd"
                                           << "a\nb\ncd"
                                           << "a\r\nb\r\ncd";
        QTest::newRow("typed after the last line end") << "a\r\n"
                                                       << "a\nx"
                                                       << "a\r\nx";
        QTest::newRow("new line at the end") << "a\r\n"
                                             << "a\n\n"
                                             << "a\r\n\r\n";
        // With no end in the original to copy, LF is used.
        QTest::newRow("no line end before") << "abc"
                                            << "abc\nx"
                                            << "abc\nx";
        // c had no end as the last line and needs one now that d follows; it takes the CR of the
        // others.
        QTest::newRow("carriage returns only") << "a\rb\rc"
                                               << "a\nb\nc\nd"
                                               << "a\rb\rc\rd";
        QTest::newRow("paragraph separator stays") << "a\u2029b"
                                                   << "a\nbX"
                                                   << "a\u2029bX";
        QTest::newRow("everything removed") << "a\r\nb"
                                            << ""
                                            << "";
    }
    void rejoinKeepsUntouchedLineEnds() {
        QFETCH(QString, original);
        QFETCH(QString, edited);
        QFETCH(QString, expected);
        const QList<PayloadLines::Line> lines = PayloadLines::split(original);
        const QStringList editedLines = edited.split(u'\n');
        QCOMPARE(PayloadLines::rejoin(lines, editedLines), expected);
        // Only the untouched row expects true here: same has to see that the lines agree although
        // the edited ones carry no ends.
        QCOMPARE(PayloadLines::same(lines, editedLines), expected == original);
    }
};

TOLVEX_TEST_MAIN_CORE(PayloadTextTest)
#include "PayloadTextTest.moc"
