/*
 * Checks the name test, the node writer and the document writer of XMLRoutines against literal
 * XML. Input text goes through SafeXmlReader::parse into a DOM tree, and what is written from that
 * tree is compared with the expected string character by character. The written form held here has
 * a separate end tag for an empty element, double-quoted attributes sorted by name, and escapes
 * chosen so that the text reads back to the same values. Slots build their own documents and share
 * no state, so they can run in any order.
 */
#include "utils/handlers/XMLRoutines.h"
#include "support/TestMain.h"
#include "utils/handlers/SafeXmlReader.h"
#include "utils/handlers/XmlDeclaration.h"

#include <QBuffer>
#include <QTextStream>

class XMLRoutinesTest : public QObject {
    Q_OBJECT

private slots:
    void nameCheck_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("legal");
        // The name serves as its own row label here; the rows further down need a spoken label
        // because their names are empty or not plain ASCII.
        for (const char* ok : {"a", "_x", ":x", "a1", "a.b", "a-b", "ns:el"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        QTest::newRow("non-latin letters") << QString::fromUtf8("größe") << true;
        // This letter takes two UTF-16 units in a QString. A check that looked at one QChar at a
        // time would meet two surrogates instead of a letter and refuse the name.
        QTest::newRow("letter outside the basic plane") << QString::fromUcs4(U"\U00010400x") << true;
        QTest::newRow("empty") << QString() << false;
        for (const char* bad : {"1a", ".a", "-a", "a/b", "a b", "a=b", "a\"", "a>"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << false;
        // The XML grammar admits the middle dot and combining marks after the first character.
        // isLegalXmlName is held to a narrower rule, so loosening it to the full grammar fails
        // this row and the next.
        QTest::newRow("middle dot") << QString::fromUtf8("a\u00b7b") << false;
        QTest::newRow("combining mark") << QString::fromUtf8("a\u0301") << false;
    }
    void nameCheck() {
        QFETCH(QString, name);
        QFETCH(bool, legal);
        QCOMPARE(XMLRoutines::isLegalXmlName(name), legal);
    }

    void writeNode_data() {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty element keeps its end tag") << "<x/>"
                                                         << "<x></x>";
        QTest::newRow("text escaped") << "<a>1 &lt; 2 &amp;&amp; 3 &gt; 2</a>"
                                      << "<a>1 &lt; 2 &amp;&amp; 3 &gt; 2</a>";
        // In an attribute value the greater-than sign is written raw, while the row above shows it
        // escaped in text. The single quotes of the input become double quotes, which is why the
        // inner ones must be escaped.
        QTest::newRow("attribute quote escaped") << "<a t='say \"hi\" &amp; &lt;go&gt;'/>"
                                                 << "<a t=\"say &quot;hi&quot; &amp; &lt;go>\"></a>";
        QTest::newRow("attributes ordered by name") << "<a z='1' b='2' m='3'/>"
                                                    << "<a b=\"2\" m=\"3\" z=\"1\"></a>";
        // A raw line feed in an attribute value is turned into a space by an XML reader, so the
        // writer has to give it as a reference for the value to survive.
        QTest::newRow("line break in attribute survives") << "<a t='x&#10;y'/>"
                                                          << "<a t=\"x&#10;y\"></a>";
        // A raw carriage return in text would be read back as a line feed, hence the reference.
        QTest::newRow("carriage return in text survives") << "<a>x&#13;y</a>"
                                                          << "<a>x&#13;y</a>";
        QTest::newRow("cdata unchanged") << "<a><![CDATA[<&>]]></a>"
                                         << "<a><![CDATA[<&>]]></a>";
        QTest::newRow("comment kept") << "<a><!--note--></a>"
                                      << "<a><!--note--></a>";
        QTest::newRow("processing instruction") << "<a><?go now?><?stop?></a>"
                                                << "<a><?go now?><?stop?></a>";
        QTest::newRow("white space as it stands") << "<a>\n  <b>hi</b>\n</a>"
                                                  << "<a>\n  <b>hi</b>\n</a>";
        // write() on a document leaves out what stands beside the root; documentToText, tested
        // below, keeps it.
        QTest::newRow("document writes its root only") << "<?pi x?><!--before--><r>t</r><!--after-->"
                                                       << "<r>t</r>";
    }
    void writeNode() {
        QFETCH(QString, xml);
        QFETCH(QString, written);
        const QDomDocument doc = SafeXmlReader::parse(xml);
        // The buffer starts with text in it, so a writer that replaced the content instead of
        // appending to it would fail.
        QString buffer = "prefix:";
        XMLRoutines::write(doc, &buffer);
        QCOMPARE(buffer, "prefix:" + written);
        QString viaElement;
        // The root passed as a plain QDomNode must give the same text as its document did.
        XMLRoutines::write(QDomNode(doc.documentElement()), &viaElement);
        QCOMPARE(viaElement, written);
    }

    void writesToStream() {
        const QDomDocument doc = SafeXmlReader::parse(QStringLiteral("<a x='1'><b>t</b></a>"));
        QByteArray bytes;
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::WriteOnly));
        QTextStream stream(&device);
        // The child alone is written, so neither the parent's tags nor its attribute may show up
        // in the bytes.
        XMLRoutines::write(doc.documentElement().firstChild(), &stream);
        // The stream form flushes by itself: the bytes are there without a flush of ours.
        QCOMPARE(bytes, QByteArray("<b>t</b>"));
    }

    void nullArgumentsWriteNothing() {
        QString buffer = "kept";
        XMLRoutines::write(QDomNode(), &buffer);
        XMLRoutines::write(QDomDocument(), &buffer);
        QCOMPARE(buffer, QStringLiteral("kept"));
        // The casts choose between the string and the stream form, since a bare nullptr would fit
        // both. Nothing is compared after these two calls; they pass by returning.
        XMLRoutines::write(SafeXmlReader::parse(QStringLiteral("<a/>")), static_cast<QString*>(nullptr));
        XMLRoutines::write(QDomNode(), static_cast<QTextStream*>(nullptr));
    }

    // Read with its prolog, a document in the writer's own form is written back as it was: its
    // standalone flag, and the type declaration where it stood.
    void documentToTextKeepsDeclarationAndType_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("type first") << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                       "<!DOCTYPE r [\n<!ENTITY e \"x\">\n]>\n<!--c-->\n<r>x</r>";
        // Here the type declaration is the third node of the prolog. It has to come back in that
        // place, not at the front, so its position must travel in the XmlProlog.
        QTest::addRow("type after a comment and an instruction")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--c-->\n<?pi d?>\n<!DOCTYPE r SYSTEM \"r.dtd\">\n<r></r>";
        QTest::addRow("no type") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"1\"></r>\n<!--after-->";
    }
    void documentToTextKeepsDeclarationAndType() {
        QFETCH(QString, text);
        XmlProlog prolog;
        const QDomDocument doc = SafeXmlReader::parse(text, false, &prolog);
        // Two of the three rows name no standalone flag. This assigns them an empty string, and
        // the written declaration must then leave the flag out.
        prolog.standalone = XmlDeclaration::standaloneOf(text); // the reader tells "yes" only
        QCOMPARE(XMLRoutines::documentToText(doc, prolog), text);
    }

    // A type declaration never lands after the root, whatever stood before it.
    void typeDeclarationStaysBeforeTheRoot() {
        XmlProlog prolog;
        prolog.doctype = QStringLiteral("<!DOCTYPE r>");
        // The document has three top-level nodes, so 5 lies past its end. The declaration still
        // has to come out after the first comment and before the root.
        prolog.doctypeAt = 5;
        const QDomDocument doc = SafeXmlReader::parse(QStringLiteral("<!--c--><r/><!--after-->"));
        QCOMPARE(XMLRoutines::documentToText(doc, prolog),
                 QStringLiteral(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--c-->\n<!DOCTYPE r>\n<r></r>\n<!--after-->"));
    }

    void documentToTextKeepsProlog() {
        const QDomDocument doc = SafeXmlReader::parse(QStringLiteral("<?pi x?><!--c--><r a='1'>\n <b/>\n</r>"));
        // With false no declaration is written. Top-level nodes get a line feed between them that
        // the input did not have, while the white space inside the root stays as it was.
        QCOMPARE(XMLRoutines::documentToText(doc, false),
                 QStringLiteral("<?pi x?>\n<!--c-->\n<r a=\"1\">\n <b></b>\n</r>"));
        QVERIFY(XMLRoutines::documentToText(doc, true).startsWith(QStringLiteral("<?xml version=\"1.0\"")));
        // What is written reads back to the same text.
        const QString again =
            XMLRoutines::documentToText(SafeXmlReader::parse(XMLRoutines::documentToText(doc, true)), false);
        // The line feeds put between top-level nodes must not pile up: one pass through writer and
        // reader gives the same text as writing the tree directly.
        QCOMPARE(again, XMLRoutines::documentToText(doc, false));
    }
};

TOLVEX_TEST_MAIN_CORE(XMLRoutinesTest)
#include "XMLRoutinesTest.moc"
