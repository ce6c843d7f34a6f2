/*
 * Checks how one number is read from a payload that is plain text, XML or JSON, where a named
 * field picks the value in the last two. The table sends each row through
 * PayloadNumber::extract(), which gives either a value and an empty problem or no value and a
 * problem text. The range test calls parseDecimal() directly and takes Python's answers as the
 * expected ones, so it needs python3 on the machine.
 */
#include "mqtttools/core/PayloadNumber.h"
#include "support/ShellTool.h"
#include "support/TestMain.h"

#include <cmath>

using Kind = PayloadNumber::Kind;
using namespace tolvex::test;
// Lets the enum travel through a QTest data column and come back out with QFETCH.
Q_DECLARE_METATYPE(PayloadNumber::Kind)

class PayloadNumberTest : public QObject {
    Q_OBJECT

private slots:
    // expected NaN stands for "no value".
    void extract_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("problem");
        const double none = qQNaN();
        QTest::newRow("raw") << Kind::Raw << QByteArray("21.5") << "" << 21.5 << "";
        QTest::newRow("raw with blanks and line end") << Kind::Raw << QByteArray("  21.5\r\n") << "" << 21.5 << "";
        QTest::newRow("raw exponent and sign") << Kind::Raw << QByteArray("-2.5e3") << "" << -2500.0 << "";
        QTest::newRow("raw plus sign") << Kind::Raw << QByteArray("+7") << "" << 7.0 << "";
        // The literal is in two pieces because a hex escape takes in every hex digit that follows:
        // "\xBF21" would be read as one escape. The JSON and XML rows below need no split, since
        // '{' and '<' are not hex digits.
        QTest::newRow("raw after a byte order mark") << Kind::Raw
                                                     << QByteArray("\xEF\xBB\xBF"
                                                                   "21.5\r\n")
                                                     << "" << 21.5 << "";
        QTest::newRow("json after a byte order mark")
            << Kind::Json << QByteArray("\xEF\xBB\xBF{\"temp\": 2e2}") << "temp" << 200.0 << "";
        QTest::newRow("xml after a byte order mark")
            << Kind::Xml << QByteArray("\xEF\xBB\xBF<r><temp>3</temp></r>") << "temp" << 3.0 << "";
        // The decimal point is fixed and does not follow a locale, so "21,5" is refused whole and
        // not cut to 21.
        QTest::newRow("raw decimal comma") << Kind::Raw << QByteArray("21,5") << "" << none << "not a number";
        QTest::newRow("raw empty") << Kind::Raw << QByteArray() << "" << none << "not a number";
        // These words and the overflowing 1e999 must not get through as doubles, although common
        // number parsers accept some of them; a value is a finite number.
        QTest::newRow("raw NaN") << Kind::Raw << QByteArray("NaN") << "" << none << "not a number";
        QTest::newRow("raw nan") << Kind::Raw << QByteArray("nan") << "" << none << "not a number";
        QTest::newRow("raw Infinity") << Kind::Raw << QByteArray("-Infinity") << "" << none << "not a number";
        QTest::newRow("raw inf") << Kind::Raw << QByteArray("inf") << "" << none << "not a number";
        QTest::newRow("raw overflow") << Kind::Raw << QByteArray("1e999") << "" << none << "not a number";
        QTest::newRow("raw hex") << Kind::Raw << QByteArray("0x10") << "" << none << "not a number";
        QTest::newRow("raw text") << Kind::Raw << QByteArray("warm") << "" << none << "not a number";
        QTest::newRow("raw trailing text") << Kind::Raw << QByteArray("12abc") << "" << none << "not a number";
        QTest::newRow("raw double sign") << Kind::Raw << QByteArray("+-1") << "" << none << "not a number";
        // The length is passed because the text starts with a zero byte, at which a plain C string
        // would end. The digit '1' after it must not be picked out.
        QTest::newRow("raw binary") << Kind::Raw << QByteArray("\x00\x31", 2) << "" << none << "not a number";

        QTest::newRow("xml with attribute")
            << Kind::Xml << QByteArray("<r><temp unit=\"C\">21.5</temp></r>") << "temp" << 21.5 << "";
        // The tag name must match in full: "temp" is only the beginning of "temperature".
        QTest::newRow("xml longer tag only")
            << Kind::Xml << QByteArray("<r><temperature>3</temperature></r>") << "temp" << none << "not found";
        // The element exists, so the answer is "not a number" and not "not found".
        QTest::newRow("xml empty element")
            << Kind::Xml << QByteArray("<r><temp></temp></r>") << "temp" << none << "not a number";
        QTest::newRow("xml hex") << Kind::Xml << QByteArray("<temp>0x10</temp>") << "temp" << none << "not a number";
        QTest::newRow("xml blank field") << Kind::Xml << QByteArray("<temp>1</temp>") << "" << none << "blank field";
        QTest::newRow("xml not well formed") << Kind::Xml << QByteArray("<temp>1</tmp>") << "temp" << none << "not XML";
        // The entity names a local file, whose text must not turn into a value. The problem
        // wording is left open.
        QTest::newRow("xml external entity refused")
            << Kind::Xml
            << QByteArray("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r><temp>&x;</temp></r>") << "temp"
            << none << "";

        QTest::newRow("json number") << Kind::Json << QByteArray("{\"temp\": 21.5}") << "temp" << 21.5 << "";
        // Keys without quotes and // comments are accepted in JSON.
        QTest::newRow("json lenient") << Kind::Json << QByteArray("{temp: -4, // note\n other: 1}") << "temp" << -4.0
                                      << "";
        // A string is not converted even when its text is a number: JSON needs the number type
        // here, while XML has only text to read.
        QTest::newRow("json quoted") << Kind::Json << QByteArray("{\"temp\": \"21.5\"}") << "temp" << none
                                     << "not a number";
        QTest::newRow("json missing") << Kind::Json << QByteArray("{\"t\": 1}") << "temp" << none << "not found";
        // The field is looked up among the members of the outermost object only, so the same name
        // one level down does not count.
        QTest::newRow("json nested only")
            << Kind::Json << QByteArray("{\"a\": {\"temp\": 1}}") << "temp" << none << "not found";
        QTest::newRow("json top-level array")
            << Kind::Json << QByteArray("[{\"temp\": 1}]") << "temp" << none << "not a JSON object";
        // The wording is left open for NaN and hex, which may fail while the JSON is parsed or
        // when the value is read.
        QTest::newRow("json NaN") << Kind::Json << QByteArray("{\"temp\": NaN}") << "temp" << none << "";
        QTest::newRow("json hex") << Kind::Json << QByteArray("{\"temp\": 0x10}") << "temp" << none << "";
        QTest::newRow("json blank field") << Kind::Json << QByteArray("{\"temp\": 1}") << " " << none << "blank field";
        QTest::newRow("json not JSON") << Kind::Json << QByteArray("temp=1 and more") << "temp" << none
                                       << "not a JSON object";
    }
    void extract() {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, payload);
        QFETCH(QString, field);
        QFETCH(double, expected);
        QFETCH(QString, problem);
        const PayloadNumber::Result r = PayloadNumber::extract(kind, payload, field);
        if (qIsNaN(expected)) {
            // The message shows the number that came back where none was expected.
            QVERIFY2(!r.value, qPrintable(QString::number(r.value.value_or(0))));
            QVERIFY(!r.problem.isEmpty());
            if (!problem.isEmpty())
                QCOMPARE(r.problem, problem);
        } else {
            QVERIFY2(r.value, qPrintable(r.problem));
            QCOMPARE(*r.value, expected);
            QVERIFY(r.problem.isEmpty());
        }
    }

    // At the ends of double's range the reader agrees with Python's float(): a decimal too small for a
    // double is zero (its sign kept), one too large is no number.
    void rangeEndsAsPythonReadsThem() {
        // The list sits around both limits: 1000e-330 is 1e-327 and becomes zero, 4.9e-324 is the
        // smallest double above zero, and 123456e305 is about 1.2e310 and too large. 0e999999
        // stays zero despite its huge exponent, so the exponent alone must not decide.
        const QList<QByteArray> texts{"1e-400",
                                      "-1e-400",
                                      "1000e-330",
                                      "0.0000001e-320",
                                      "4.9e-324",
                                      "1e-320",
                                      "2.5e-308",
                                      "1e308",
                                      "1.7976931348623157e308",
                                      "1e309",
                                      "-1e999",
                                      "0.0001e400",
                                      "1e-99999999999999999999",
                                      "1e+400",
                                      "123456e305",
                                      "0e999999"};
        QByteArray script("import sys\nfor t in sys.stdin.read().split():\n    print(repr(float(t)))\n");
        // The texts go in through standard input, one per line, and Python prints one repr() per
        // line in the same order, so index i belongs to the same text in both lists.
        const QList<QByteArray> python =
            runTool(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)}, texts.join('\n'))
                .split('\n');
        // The output ends with a line break, so split() adds an empty last piece; more pieces than
        // texts are therefore fine, fewer are not.
        QVERIFY2(python.size() > texts.size() - 1, "python3 did not answer");
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const std::optional<double> value = PayloadNumber::parseDecimal(texts[i]);
            const QByteArray expected = python[i].trimmed();
            // Matches both "inf" and "-inf", for which parseDecimal() must give no value.
            if (expected.endsWith("inf")) {
                QVERIFY2(!value, texts[i].constData());
                continue;
            }
            QVERIFY2(value, texts[i].constData());
            QCOMPARE(*value, expected.toDouble());
            // -0.0 and 0.0 compare as equal, so the sign needs its own check: "-1e-400" must give
            // -0.0.
            QCOMPARE(std::signbit(*value), expected.startsWith('-'));
        }
    }
};

TOLVEX_TEST_MAIN_CORE(PayloadNumberTest)
#include "PayloadNumberTest.moc"
