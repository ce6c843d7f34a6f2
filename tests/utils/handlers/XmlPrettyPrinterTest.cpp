/*
 * Pins the text XmlPrettyPrinter gives for literal inputs and checks that malformed input ends in
 * an XmlParseError. The layout rows run as a string and again as UTF-8 bytes, with one expected
 * text for both. Further tests feed printed text back in and expect it unchanged, and the last one
 * covers bytes in another declared encoding. Several slots call one const printer more than once,
 * so a call must not depend on what an earlier one left behind.
 */
#include "utils/handlers/XmlPrettyPrinter.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/handlers/XmlParseError.h"

#include <QElapsedTimer>

class XmlPrettyPrinterTest : public QObject {
    Q_OBJECT

    static QString decl() { return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"); }

private slots:
    void prettyPrint_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The input names no encoding and uses single quotes; what comes out is the fixed
        // declaration, not the input's wording.
        QTest::newRow("declaration kept") << "<?xml version='1.0'?><a><b/></a>" << decl() + "<a>\n    <b/>\n</a>";
        // The mark stands where the declaration would have to begin, so the result has neither of
        // them.
        QTest::newRow("declaration after a byte-order mark dropped")
            << QChar(0xFEFF) + QStringLiteral("<?xml version='1.0'?><a/>") << "<a/>";
        QTest::newRow("no declaration") << "<a><b>x</b></a>"
                                        << "<a>\n    <b>x</b>\n</a>";
        // The blank text of the input is dropped and the indentation built anew at four spaces a
        // level, so c at depth 2 stands behind eight.
        QTest::newRow("nesting indented") << "<a>\n<b>\n<c>1</c>\n</b>\n   <d/></a>"
                                          << "<a>\n    <b>\n        <c>1</c>\n    </b>\n    <d/>\n</a>";
        QTest::newRow("attributes ordered and escaped") << "<a z='1' b='x&quot;y&amp;&lt;'/>"
                                                        << "<a b=\"x&quot;y&amp;&lt;\" z=\"1\"/>";
        QTest::newRow("mixed content left as it stands") << "<p>Hello <b>bold</b> and <i>it</i>.</p>"
                                                         << "<p>Hello <b>bold</b> and <i>it</i>.</p>";
        // Both layouts in one document: doc has no text of its own and is indented, p has some and
        // stays on its line. In p the empty b gets an end tag, which it would not get in
        // structure.
        QTest::newRow("mixed content inside structure") << "<doc><p>a <b/> b</p></doc>"
                                                        << "<doc>\n    <p>a <b></b> b</p>\n</doc>";
        // CDATA is content, so the element stays on one line and the blanks at the section's edges
        // are kept.
        QTest::newRow("cdata kept verbatim") << "<a><![CDATA[ <x> & ]]></a>"
                                             << "<a><![CDATA[ <x> & ]]></a>";
        QTest::newRow("comment inside kept") << "<a><!-- note --><b/></a>"
                                             << "<a>\n    <!-- note -->\n    <b/>\n</a>";
        QTest::newRow("processing instruction inside kept") << "<a><?go fast?><b/></a>"
                                                            << "<a>\n    <?go fast?>\n    <b/>\n</a>";
        // The type declaration goes too, which is harmless for the result because entities are
        // already expanded in the text.
        QTest::newRow("outside the root dropped")
            << "<?xml version='1.0'?><!--c--><?pi x?><!DOCTYPE a><a/><!--after-->" << decl() + "<a/>";
        QTest::newRow("text escaped") << "<a>1 &lt; 2 &amp; 3 &gt; 2</a>"
                                      << "<a>1 &lt; 2 &amp; 3 &gt; 2</a>";
        QTest::newRow("character references resolved") << "<a>&#65;&#x42;</a>"
                                                       << "<a>AB</a>";
        // A raw carriage return with its line feed is read as one line feed. The two given as
        // references are real characters of the text and must go out as references, the
        // hexadecimal one in decimal form.
        QTest::newRow("carriage return kept as a reference") << "<a>x&#13;\r\ny&#xD;</a>"
                                                             << "<a>x&#13;\ny&#13;</a>";
        QTest::newRow("internal entity expanded") << "<!DOCTYPE a [<!ENTITY n 'name'>]><a>&n;</a>"
                                                  << "<a>name</a>";
        QTest::newRow("non-ascii text") << QString::fromUtf8("<a>grüße €</a>") << QString::fromUtf8("<a>grüße €</a>");
    }
    void prettyPrint() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const XmlPrettyPrinter printer;
        QCOMPARE(printer.prettyPrint(input), expected);
        // The expected text does not change with the kind of input. For the byte order mark row
        // the bytes start with the mark in its UTF-8 form.
        QCOMPARE(printer.prettyPrint(input.toUtf8()), expected);
    }

    void blankBeforeDeclarationIsRefused() {
        // Nothing may stand before a declaration, so this is not a document at all.
        QVERIFY_THROWS_EXCEPTION(XmlParseError,
                                 XmlPrettyPrinter().prettyPrint(QStringLiteral(" <?xml version='1.0'?><a/>")));
    }

    void formattedTextIsStable() {
        const XmlPrettyPrinter printer;
        const QString once =
            printer.prettyPrint(QStringLiteral("<?xml version='1.0'?><r><a x='1'><b>t</b><c/></a></r>"));
        // The line feeds and spaces added by the first pass are blank text to the second, which
        // has to drop and rebuild them rather than add to them.
        QCOMPARE(printer.prettyPrint(once), once);
    }

    // Printing the printed text again changes nothing, also where the reader hands over a processing
    // instruction from an entity's text with a line end that the written text reads as a separator.
    void printingTwiceChangesNothing_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The character reference is resolved when the entity is declared, so the entity's text
        // holds a real line end or tab straight after the instruction's target.
        const QString type = QStringLiteral("<!DOCTYPE a [<!ENTITY e \"%1\">]>");
        // Written out raw, the carriage return would be read as a separator next time and the text
        // would change. One blank after the target is the form that stays stable.
        QTest::newRow("carriage return after the target") << type.arg("<?pi&#13;b?>") + "<a>&e;</a>"
                                                          << "<a>\n    <?pi b?>\n</a>";
        QTest::newRow("line feed after the target") << type.arg("<?pi&#10;b?>") + "<a>&e;&e;</a>"
                                                    << "<a>\n    <?pi b?>\n    <?pi b?>\n</a>";
        // With nothing but line ends after the target there is no data, so no blank may be left
        // before the closing mark.
        QTest::newRow("both, no data") << type.arg("<?pi&#13;&#10;?>") + "<a><b/>&e;</a>"
                                       << "<a>\n    <b/>\n    <?pi?>\n</a>";
        QTest::newRow("inside mixed content") << type.arg("<?pi&#13;b?>") + "<a>t&e;</a>"
                                              << "<a>t<?pi b?></a>";
        QTest::newRow("tab after the target") << type.arg("<?pi&#9;b?>") + "<a>&e;</a>"
                                              << "<a>\n    <?pi b?>\n</a>";
        // The separator shrinks to one blank, while the two blanks inside the data stay.
        QTest::newRow("plain instruction") << "<a><?pi\r\nb  c?></a>"
                                           << "<a>\n    <?pi b  c?>\n</a>";
    }
    void printingTwiceChangesNothing() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const XmlPrettyPrinter printer;
        const QString once = printer.prettyPrint(input);
        // The exact text is checked first, because a printer that lost the instruction would also
        // be stable on its second pass.
        QCOMPARE(once, expected);
        QCOMPARE(printer.prettyPrint(once), once);
    }

    void failuresReachTheCaller_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << QString();
        QTest::newRow("unclosed") << "<a><b></a>";
        QTest::newRow("text only") << "just text";
        QTest::newRow("undeclared entity") << "<a>&nope;</a>";
    }
    void failuresReachTheCaller() {
        QFETCH(QString, input);
        const XmlPrettyPrinter printer;
        // The printer has to throw instead of handing back what it had formatted before the error.
        QVERIFY_THROWS_EXCEPTION(XmlParseError, printer.prettyPrint(input));
    }

    // Bytes in a declared encoding are decoded before the entity bound is checked.
    void bytesInOtherEncodingsKeepTheBound() {
        const XmlPrettyPrinter printer;
        // In UTF-7 the ampersand is spelled with a plus sequence, so the escape exists only after
        // decoding. The result is a string whose declaration names UTF-8, not the encoding of the
        // input.
        QCOMPARE(printer.prettyPrint(QByteArray("<?xml version='1.0' encoding='UTF-7'?><a><b>+ACY-amp;</b></a>")),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n    <b>&amp;</b>\n</a>"));
        // The raw bytes hold no ampersand at all, so a count of references made before decoding
        // would find none. Decoded, 50000 references of 4000 characters come to 200 million.
        const QByteArray bomb = "<?xml version='1.0' encoding='UTF-7'?><!DOCTYPE r [<!ENTITY a '" +
                                QByteArray(4000, 'x') + "'>]><r>" + QByteArray("+ACY-a;").repeated(50000) + "</r>";
        QElapsedTimer timer;
        timer.start();
        QVERIFY_THROWS_EXCEPTION(XmlParseError, printer.prettyPrint(bomb));
        // As well as being refused, the input must be refused quickly, which rules out expanding
        // it first.
        QVERIFY2(timer.elapsed() < tolvex::test::timeLimitMs(2000), qPrintable(QString::number(timer.elapsed())));
    }
};

TOLVEX_TEST_MAIN_CORE(XmlPrettyPrinterTest)
#include "XmlPrettyPrinterTest.moc"
