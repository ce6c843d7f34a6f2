/*
 * Checks that a text file can be decoded, edited and encoded again without disturbing what was not
 * edited. Decoding gives text whose line ends are all plain line feeds, together with what is
 * needed to restore the encoding, the mark and each original line end. That decoded value goes
 * back into encode beside the new text, so it must come from the same bytes the edit started from.
 * Encoding yields no value when the text does not fit the encoding, while the functions that touch
 * the disk report failure by IOException.
 */
#include "utils/handlers/TextFileCodec.h"
#include "support/ShellTool.h"
#include "support/TestMain.h"
#include "utils/handlers/IO.h"
#include "utils/handlers/IOException.h"

#include <QFile>
#include <QTemporaryDir>

// Makes the enum known to the meta-type system, so that it can be a column of test data and be
// fetched by QFETCH.
Q_DECLARE_METATYPE(TextFileCodec::Encoding)

class TextFileCodecTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // The utf8 column says only whether the bytes must be recognised as UTF-8. Whatever the
    // answer, encoding the untouched text has to give back the same bytes.
    void unchangedTextEncodesToTheSameBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addRow("empty") << QByteArray() << true;
        QTest::addRow("lf") << QByteArray("one\ntwo\n") << true;
        QTest::addRow("crlf") << QByteArray("one\r\ntwo\r\n") << true;
        QTest::addRow("cr") << QByteArray("one\rtwo\r") << true;
        QTest::addRow("mixed") << QByteArray("a\r\nb\nc\rd\r\n\r\n\n") << true;
        QTest::addRow("no final newline") << QByteArray("one\r\ntwo") << true;
        // Four line ends in a row: CR, CRLF, LF, CR. The text shows four equal line feeds, so the
        // bytes can only come back if the kind of each end is kept.
        QTest::addRow("only ends") << QByteArray("\r\r\n\n\r") << true;
        QTest::addRow("bom") << QByteArray("\xEF\xBB\xBFgr\xC3\xBC\xC3\x9F\r\n") << true;
        QTest::addRow("bom twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << true;
        // The mark alone does not settle the encoding: FC cannot occur in UTF-8, so the file is
        // not read as such, and the three bytes of the mark must still come back.
        QTest::addRow("bom then latin1") << QByteArray("\xEF\xBB\xBFgr\xFC\xDF\n") << false;
        QTest::addRow("latin1 with nbsp") << QByteArray("caf\xE9\xA0\r\nna\xEFve") << false;
        // The length is given because the constructor would otherwise stop at the NUL and keep
        // just the first byte.
        QTest::addRow("nul byte") << QByteArray("a\0b\nc", 5) << true;
        QTest::addRow("split multibyte at end") << QByteArray("ok\xE2\x82") << false;
        // These bytes follow the three-byte pattern and would spell U+D800, but UTF-8 does not
        // allow surrogates, so a strict decoder is needed here.
        QTest::addRow("encoded surrogate") << QByteArray("\xED\xA0\x80\n") << false;
        QTest::addRow("four byte utf8") << QByteArray("\xF0\x9F\x98\x80\r\n") << true;
    }
    void unchangedTextEncodesToTheSameBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const TextFileCodec::Decoded decoded = TextFileCodec::decode(bytes);
        QCOMPARE(decoded.encoding == TextFileCodec::Encoding::Utf8, utf8);
        QVERIFY(!decoded.text.contains(u'\r'));
        const auto again = TextFileCodec::encode(decoded, decoded.text);
        QVERIFY(again.has_value());
        QCOMPARE(*again, bytes);
    }

    void editedLinesLeaveTheOthersAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QByteArray>("expected");
        // The ends are CRLF, LF, CR, CRLF and none after e, so a line that gets the wrong end
        // shows up in the expected bytes.
        const QByteArray mixed("a\r\nb\nc\rd\r\ne");
        QTest::addRow("one line changed") << mixed << "c"
                                          << "C!" << QByteArray("a\r\nb\nC!\rd\r\ne");
        // The lines around the insertion keep their own ends, LF after b and CR after c. The new
        // line has none to keep and gets CRLF, which is both the first and the most frequent end
        // of this file.
        QTest::addRow("line inserted") << mixed << "b\n"
                                       << "b\nnew\n"
                                       << QByteArray("a\r\nb\nnew\r\nc\rd\r\ne");
        QTest::addRow("line removed") << mixed << "b\n"
                                      << "" << QByteArray("a\r\nc\rd\r\ne");
        // The old last line had no end and now needs one, which is CRLF again. The new last line
        // stays without, as the text has no line feed after it.
        QTest::addRow("appended") << mixed << "e"
                                  << "e\nf" << QByteArray("a\r\nb\nc\rd\r\ne\r\nf");
        QTest::addRow("crlf file") << QByteArray("x\r\ny\r\n") << "y\n"
                                   << "y\nz\n"
                                   << QByteArray("x\r\ny\r\nz\r\n");
        QTest::addRow("latin1 kept") << QByteArray("\xE9t\xE9\nhiver\n") << "hiver" << QString::fromLatin1("\xE9t\xE9")
                                     << QByteArray("\xE9t\xE9\n\xE9t\xE9\n");
        QTest::addRow("bom kept") << QByteArray("\xEF\xBB\xBFone") << "one"
                                  << "two" << QByteArray("\xEF\xBB\xBFtwo");
    }
    void editedLinesLeaveTheOthersAlone() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QByteArray, expected);
        const TextFileCodec::Decoded decoded = TextFileCodec::decode(bytes);
        // The edit is made on a copy, because replace works in place and encode still needs the
        // decoded text as it was. Replacing by position changes only the first match.
        const QString edited = QString(decoded.text).replace(decoded.text.indexOf(from), from.size(), to);
        QCOMPARE(TextFileCodec::encode(decoded, edited).value_or("<none>"), expected);
    }

    // UTF-16 and UTF-32 behind their marks, made by iconv: read as text, written back unit for unit, an edited line in
    // the same form; bytes that do not pair up are Latin-1, so that they too come back as they were.
    void wideTextByItsMark_data() {
        QTest::addColumn<QString>("iconvName");
        QTest::addColumn<TextFileCodec::Encoding>("encoding");
        QTest::addRow("little endian") << "UTF-16LE" << TextFileCodec::Encoding::Utf16Le;
        QTest::addRow("big endian") << "UTF-16BE" << TextFileCodec::Encoding::Utf16Be;
        QTest::addRow("utf-32 little endian") << "UTF-32LE" << TextFileCodec::Encoding::Utf32Le;
        QTest::addRow("utf-32 big endian") << "UTF-32BE" << TextFileCodec::Encoding::Utf32Be;
    }
    void wideTextByItsMark() {
        QFETCH(QString, iconvName);
        QFETCH(TextFileCodec::Encoding, encoding);
        const QString text = QStringLiteral("\uFEFFgr\u00FC\u00DFe\r\n\U0001F600 \u20AC\nlast");
        const QByteArray bytes = tolvex::test::runTool("iconv", {"-f", "UTF-8", "-t", iconvName}, text.toUtf8());
        // QString counts UTF-16 units and toUcs4 counts whole characters. The text has 17 units,
        // two of them for U+1F600, so 34 bytes are due in UTF-16 and 16 times 4, or 64, in UTF-32.
        // An extra mark written by the tool would fail here.
        QCOMPARE(bytes.size(), iconvName.startsWith("UTF-16") ? 2 * text.size() : 4 * text.toUcs4().size());
        const TextFileCodec::Decoded decoded = TextFileCodec::decode(bytes);
        QCOMPARE(decoded.encoding, encoding);
        QCOMPARE(decoded.text, text.mid(1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(TextFileCodec::encode(decoded, decoded.text).value_or("<none>"), bytes);

        const QString edited = QString(decoded.text).replace(QStringLiteral("last"), QStringLiteral("l\u00E4st!"));
        const QString expected = QString(text).replace(QStringLiteral("last"), QStringLiteral("l\u00E4st!"));
        QCOMPARE(TextFileCodec::encode(decoded, edited).value_or("<none>"),
                 tolvex::test::runTool("iconv", {"-f", "UTF-8", "-t", iconvName}, expected.toUtf8()));

        // One byte more makes 35 or 65, which no longer divides into units of two or four. The
        // mark is then not enough to read the file as wide text.
        const QByteArray odd = bytes + 'x';
        const TextFileCodec::Decoded broken = TextFileCodec::decode(odd);
        QCOMPARE(broken.encoding, TextFileCodec::Encoding::Latin1);
        QCOMPARE(TextFileCodec::encode(broken, broken.text).value_or("<none>"), odd);
    }

    // A UTF-16 mark followed by U+0000 begins like a UTF-32 mark: the form the bytes fit is taken.
    void utf16StartingWithNulIsNoUtf32() {
        // The first four bytes equal the UTF-32 little-endian mark, but six bytes are no multiple
        // of four. Read as UTF-16 they are the mark, U+0000 and A.
        const QByteArray bytes("\xFF\xFE\0\0A\0", 6);
        const TextFileCodec::Decoded decoded = TextFileCodec::decode(bytes);
        QCOMPARE(decoded.encoding, TextFileCodec::Encoding::Utf16Le);
        QCOMPARE(decoded.text, QString(QChar(0)) + u'A');
        // Eight bytes would divide by four, so the form has to come from the decoded value and not
        // from the length of the result.
        QCOMPARE(TextFileCodec::encode(decoded, decoded.text + u'B').value_or("<none>"),
                 QByteArray("\xFF\xFE\0\0A\0B\0", 8));
    }

    void latin1FileRefusesCharactersItCannotHold() {
        const TextFileCodec::Decoded decoded = TextFileCodec::decode(QByteArray("caf\xE9"));
        QCOMPARE(decoded.encoding, TextFileCodec::Encoding::Latin1);
        // U+20AC lies above U+00FF, the last character of Latin-1. The caller gets no value
        // instead of a file with a substitute in it.
        QVERIFY(!TextFileCodec::encode(decoded, decoded.text + QChar(0x20AC)).has_value());
    }

    void linesComeWithoutTheirEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // A line end closes a line and does not open another: no bytes give no lines, a lone line
        // feed gives one empty line, and a last line without an end still counts.
        QTest::addRow("empty") << QByteArray() << QStringList();
        QTest::addRow("one end") << QByteArray("\n") << QStringList{""};
        QTest::addRow("mixed") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::addRow("final end") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::addRow("latin1") << QByteArray("\xE9\n") << QStringList{QString(QChar(0xE9))};
        QTest::addRow("bom") << QByteArray("\xEF\xBB\xBFx\ny") << QStringList{"x", "y"};
    }
    void linesComeWithoutTheirEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFileCodec::splitLines(bytes), lines);
        const QString path = dir_.filePath("lines.txt");
        // The rows share one path, so the check holds only if each write replaces what the row
        // before left there.
        IO::writeFile(path, bytes, false);
        QCOMPARE(TextFileCodec::readLines(path), lines);
    }

    void failedSaveLeavesTheOldFileWhole() {
        // The temporary file beside it would need a name longer than the file system allows.
        const QString path = dir_.filePath(QString(250, u'n'));
        // 250 characters fit the usual Linux limit of 255 bytes for a name, so this direct write
        // works where a name longer by six or more does not.
        IO::writeFile(path, "old\n", false);
        QVERIFY_THROWS_EXCEPTION(IOException, TextFileCodec::save(path, "new\n"));
        QCOMPARE(IO::readFile(path), QByteArray("old\n"));

        const QString other = dir_.filePath("saved.txt");
        TextFileCodec::save(other, "new\r\n");
        QCOMPARE(IO::readFile(other), QByteArray("new\r\n"));
    }

    void folderIsNotReadAsText() {
        // Linux lets a directory be opened for reading and fails only at the read, whereas a
        // missing file fails at the open. Both must end in the same exception.
        QVERIFY_THROWS_EXCEPTION(IOException, TextFileCodec::read(dir_.path()));
        QVERIFY_THROWS_EXCEPTION(IOException, TextFileCodec::read(dir_.filePath("missing.txt")));
    }
};

TOLVEX_TEST_MAIN_CORE(TextFileCodecTest)
#include "TextFileCodecTest.moc"
