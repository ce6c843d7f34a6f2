/*
 * Checks a reader for relaxed JSON together with the writer that prints its tree as indented
 * strict JSON. The main test uses Python as referee: json5 reads the original input, the strict
 * json module reads the rewritten text, and both values are printed in the same form and compared.
 * The other tests cover what that comparison cannot see, such as the layout, the spelling of
 * numbers, error positions, empty text, lone surrogates and nesting depth. A reader is asked for
 * its error only after its read() has failed.
 */
#include "utils/handlers/LenientJsonReader.h"
#include "support/TestMain.h"
#include "utils/handlers/JsonIndentWriter.h"

#include <QFile>
#include <QProcess>

namespace {
// Debian's interpreter holds python3-json5; a user-installed python3 on PATH may not.
QString python() {
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

// The value python reads from the text with the given module, as canonical JSON.
QString pythonReads(const char* module, const QString& text) {
    QProcess p;
    // One arg() call fills both %1 places. Input is decoded explicitly and output is pure ASCII,
    // so the locale of the machine does not matter. Comparing printed text also lets NaN equal
    // NaN, which the values themselves would not.
    const QString script = QStringLiteral("import sys, json, %1\n"
                                          "v = %1.loads(sys.stdin.buffer.read().decode('utf-8'))\n"
                                          "sys.stdout.write(json.dumps(v, ensure_ascii=True))\n")
                               .arg(QLatin1String(module));
    p.start(python(), {QStringLiteral("-c"), script});
    p.write(text.toUtf8());
    // The script reads up to the end of its input; with the channel left open it would wait until
    // the timeout.
    p.closeWriteChannel();
    // A failure is returned as text starting with '<', which no JSON value starts with, so the
    // caller can tell it from a result.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QStringLiteral("<python failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

class LenientJsonReaderTest : public QObject {
    Q_OBJECT

private slots:
    void reemittedTextReadsAsJson5ReadsTheInput_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("unquoted names") << "{a: 1, b_2: true, $c: false}";
        QTest::newRow("single quotes") << "{'name': 'it\\'s \"quoted\"', \"x\": 'a<b>&c=d'}";
        QTest::newRow("comments") << "// head\n{ /* inline */ a: [1, 2, /* x */ 3] // tail\n}";
        QTest::newRow("nulls kept") << "{a: null, b: [null, 1], c: {d: null}}";
        QTest::newRow("trailing commas") << "{a: [1, 2,], b: 3,}";
        // The last number is beyond the signed 64-bit range and has more digits than a double
        // holds: passed through a double it would come out as 12345678901234567168.
        QTest::newRow("numbers") << "[0, -1, 1.50, 2e10, 1E-3, 12345678901234567890]";
        QTest::newRow("escapes") << "['tab\\tline\\nq\\u00e9\\\\', \"\\u20ac\\/\"]";
        QTest::newRow("unicode text") << "{'grüße': 'Ωmega 中文'}";
        // Python prints members in the order it read them, so a tree that sorted its names would
        // show up here.
        QTest::newRow("member order") << "{z: 1, a: 2, m: 3}";
        QTest::newRow("nested empty") << "{a: {}, b: [], c: [[], {}]}";
        QTest::newRow("bare scalar") << "'just a string'";
        QTest::newRow("non-finite numbers") << "[NaN, Infinity, -Infinity]";
    }
    void reemittedTextReadsAsJson5ReadsTheInput() {
        QFETCH(QString, input);
        LenientJsonReader reader(input);
        const auto node = reader.read();
        QVERIFY2(node, qPrintable(reader.errorMessage()));
        const QString written = JsonIndentWriter::write(*node);
        const QString expected = pythonReads("json5", input);
        QVERIFY2(!expected.startsWith(u'<'), qPrintable(expected));
        // The strict module refuses comments, bare names and trailing commas, so this also proves
        // that none of them is left in the output.
        QCOMPARE(pythonReads("json", written), expected);
    }

    void writesIndentedKeepingNumbersAsWritten() {
        const auto node = LenientJsonReader(QStringLiteral("{a:1.50,b:[null,'<'],c:{}, d: null}")).read();
        QVERIFY(node);
        // To Python 1.50 and 1.5 are the same value, so only a comparison of the text shows that
        // the digits are kept. It also fixes that '<' is escaped and that an empty object stays on
        // one line.
        QCOMPARE(JsonIndentWriter::write(*node),
                 QStringLiteral("{\n  \"a\": 1.50,\n  \"b\": [\n    null,\n    \"\\u003c\"\n  ],\n"
                                "  \"c\": {},\n  \"d\": null\n}"));
    }

    void refusesTextAfterTheValueAndBrokenInput_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("offset");
        // Offsets count from 0: in "{a:1} {b:2}" the first value ends at 4, the blank is 5 and the
        // unexpected brace is 6.
        QTest::newRow("two values") << "{a:1} {b:2}" << 6;
        QTest::newRow("value then word") << "[1] x" << 4;
        QTest::newRow("open object") << "{a:1" << 4;
        // Text that ends too early is reported at its end, here the length 5. An open comment is
        // reported where it begins, at 3 in the row below.
        QTest::newRow("open string") << "['abc" << 5;
        QTest::newRow("open comment") << "[1 /* x" << 3;
        QTest::newRow("missing colon") << "{a 1}" << 3;
        QTest::newRow("bad escape") << "['\\u12']" << 4;
    }
    void refusesTextAfterTheValueAndBrokenInput() {
        QFETCH(QString, input);
        QFETCH(int, offset);
        LenientJsonReader reader(input);
        QVERIFY(!reader.read());
        QCOMPARE(reader.errorOffset(), offset);
        QVERIFY(!reader.errorMessage().startsWith(QStringLiteral("json.error")));
        QString error;
        // reformat gives an empty optional on failure and passes on the same message as the
        // reader.
        QVERIFY(!JsonIndentWriter::reformat(input, &error));
        QCOMPARE(error, reader.errorMessage());
    }

    void emptyTextStaysEmptyAndReadsAsNull() {
        QCOMPARE(JsonIndentWriter::reformat(QString()), std::optional<QString>(QString()));
        // Blank text is a success with an empty string, which differs from the empty optional of a
        // failure.
        QCOMPARE(JsonIndentWriter::reformat(QStringLiteral("  \n")), std::optional<QString>(QString()));
        const auto node = LenientJsonReader(QStringLiteral(" // only a comment\n")).read();
        QVERIFY(node);
        QCOMPARE(node->kind, JsonNode::Kind::Null);
    }

    // A surrogate without its partner is written as its escape, so the text survives being stored as
    // UTF-8; a pair is one character and stays as it is.
    void unpairedSurrogatesAreEscaped_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");
        // The raw string hands the reader the six characters of the escape, so the lone surrogate
        // only comes into being while reading.
        QTest::newRow("high alone") << R"(["\ud800"])"
                                    << "[\n  \"\\ud800\"\n]";
        QTest::newRow("low alone, then text") << R"(["\udc00x"])"
                                              << "[\n  \"\\udc00x\"\n]";
        QTest::newRow("two highs") << R"(["\ud800\ud800"])"
                                   << "[\n  \"\\ud800\\ud800\"\n]";
        QTest::newRow("a pair") << R"(["\ud83d\ude00"])" << QString::fromUtf8("[\n  \"\xF0\x9F\x98\x80\"\n]");
    }
    void unpairedSurrogatesAreEscaped() {
        QFETCH(QString, input);
        QFETCH(QString, written);
        const std::optional<QString> text = JsonIndentWriter::reformat(input);
        QVERIFY(text);
        QCOMPARE(*text, written);
        const auto before = LenientJsonReader(input).read();
        // The way through UTF-8 is the point: a lone surrogate written raw would be replaced there
        // and the two strings would differ.
        const auto after = LenientJsonReader(QString::fromUtf8(text->toUtf8())).read();
        QVERIFY(before && after);
        QCOMPARE(after->elements.first().text, before->elements.first().text);
    }

    void deepNestingIsRefusedNotACrash() {
        // The brackets balance, so depth is the only ground for refusal; the offset shows that
        // reading began and stopped somewhere inside.
        const QString deep = QString(100000, u'[') + QString(100000, u']');
        LenientJsonReader reader(deep);
        QVERIFY(!reader.read());
        QVERIFY(reader.errorOffset() > 0);
    }
};

TOLVEX_TEST_MAIN_CORE(LenientJsonReaderTest)
#include "LenientJsonReaderTest.moc"
