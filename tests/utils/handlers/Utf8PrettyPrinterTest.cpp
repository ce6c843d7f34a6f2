// The quick road must write what the full reader's road writes, byte for byte, and leave to it every
// document it does not take. The expected texts were written by the printer before the quick road existed.
#include "utils/handlers/Utf8PrettyPrinter.h"
#include "support/TestMain.h"
#include "utils/handlers/XmlParseError.h"
#include "utils/handlers/XmlPrettyPrinter.h"

#include <QRandomGenerator>

namespace {

// The last column of a row: QUICK means Utf8PrettyPrinter::format must return a text, READER means
// it must return nothing and leave the document to the full reader.
constexpr bool QUICK = true;
constexpr bool READER = false;

// A null expected text marks a document that must be refused. It sets wellFormed to false, because
// the empty string stored in its place could not be told from a real result.
void row(const char* name, const QByteArray& input, const char* expected, bool quick) {
    QTest::newRow(name) << input << (expected ? QString::fromUtf8(expected) : QString()) << bool(expected) << quick;
}

// Folds both results of the reader into one string, so that a caller can compare or count them
// without handling exceptions. A printed document starts with a less-than sign, so the prefix
// cannot be mistaken for output.
QString outcome(const QByteArray& input) {
    try {
        return XmlPrettyPrinter::prettyPrintWithReader(input);
    } catch (const XmlParseError& e) {
        return QStringLiteral("error: ") + e.getMessage();
    }
}

// Edits that make a document malformed, or well-formed in another way.
QByteArray mutated(QByteArray doc, QRandomGenerator& rng) {
    // The pieces are inserted as bytes at any offset, so even a harmless one can split a tag, a
    // reference or a multibyte character. The lone FF and C3 bytes break UTF-8 by themselves,
    // unless C3 happens to land before a continuation byte.
    static const QList<QByteArray> pieces = {"<",
                                             ">",
                                             "&",
                                             "&amp;",
                                             "&#10;",
                                             "&#x1F600;",
                                             "&#160;",
                                             "&#13;",
                                             "'",
                                             "\"",
                                             "]]>",
                                             "--",
                                             "<!--x-->",
                                             "<?p d?>",
                                             "<?xml?>",
                                             "<![CDATA[c]]>",
                                             " ",
                                             "\n",
                                             "\t",
                                             "\r",
                                             "\xc3\xa9",
                                             "\xc2\xa0",
                                             "\xe2\x80\xa8",
                                             "\xff",
                                             "\xc3",
                                             "\x01",
                                             "\x7f",
                                             "</a>",
                                             "<a>",
                                             "<b/>",
                                             "=",
                                             ":",
                                             "x",
                                             "/",
                                             "a='1'",
                                             "<!DOCTYPE r>"};
    // The upper bound is exclusive, so a document gets one to three edits. Each works on the
    // result of the one before.
    for (int edits = rng.bounded(1, 4); edits > 0; --edits) {
        // The extra one makes the end of the document a possible place, so that pieces can also be
        // appended, and keeps the bound above zero if the document is empty.
        const int at = rng.bounded(int(doc.size()) + 1);
        switch (rng.bounded(3)) {
        case 0:
            doc.remove(at, rng.bounded(1, 4));
            break;
        case 1:
            doc.insert(at, pieces[rng.bounded(int(pieces.size()))]);
            break;
        default:
            // Copies up to 11 bytes from one place to another, which can repeat attributes, tags
            // or parts of them. Near the end mid returns fewer bytes, possibly none.
            doc.insert(at, doc.mid(rng.bounded(int(doc.size()) + 1), rng.bounded(1, 12)));
            break;
        }
    }
    return doc;
}

} // namespace

// Compares the two roads in two ways. printsAsBefore holds each of them to fixed texts and also
// fixes which road takes a document, while agreesWithTheReaderOnEditedDocuments uses the reader as
// the measure for random input and lets the quick road decline freely.
class Utf8PrettyPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void printsAsBefore_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<bool>("quick");
        // Namespace declarations come first in a tag, the default one ahead of the prefixed one,
        // and the other attributes follow in sorted order. That is why xmlns moves before xmlns:p,
        // and b before p:x.
        row("namespaces",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><p:root xmlns:p=\"urn:p\" xmlns=\"urn:d\"><p:a p:x=\"1\" "
            "b='2'/><c xmlns:q=\"urn:q\"><q:d/></c></p:root>",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<p:root xmlns=\"urn:d\" xmlns:p=\"urn:p\">\n    <p:a b=\"2\" "
            "p:x=\"1\"/>\n    <c xmlns:q=\"urn:q\">\n        <q:d/>\n    </c>\n</p:root>",
            QUICK);
        // A CDATA section counts as content even when it is empty, so the blanks around it in b
        // are kept, where blanks alone would be dropped.
        row("cdata", "<r><a><![CDATA[<raw> & ]]></a><b>  <![CDATA[]]>  </b><c><![CDATA[x]]>tail</c></r>",
            "<r>\n    <a><![CDATA[<raw> & ]]></a>\n    <b>  <![CDATA[]]>  </b>\n    <c><![CDATA[x]]>tail</c>\n</r>",
            QUICK);
        // Comments inside the root get lines of their own, while those before and after it are
        // left out of the output.
        row("comments", "<!--before--><r><!-- c1 --><a/><!--a&b<c--><!----></r><!--after-->\n",
            "<r>\n    <!-- c1 -->\n    <a/>\n    <!--a&b<c-->\n    <!---->\n</r>", QUICK);
        // The input starts with the five characters that open a declaration, so the flag passed to
        // format is true and the output gets one. The text t makes r mixed content: it stays on
        // one line, and the empty a is written with both tags.
        row("instructions",
            "<?xml-stylesheet href=\"s.css\"?><r><?go?><?go fast ?><?x-y  data\tmore?><a/>t<?in mixed?></r><?after?>",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><?go?><?go fast ?><?x-y data\tmore?><a></a>t<?in "
            "mixed?></r>",
            QUICK);
        // References are resolved and only the necessary ones written again, so &#x41; becomes A.
        // Line feed, tab and carriage return stay references in the attribute, because a parser
        // would turn the raw characters into blanks. In text a raw carriage return would be read
        // as a line feed.
        row("references",
            "<r a=\"&lt;&amp;&quot;&apos;&#10;&#9;&#x41;&#13;\">&lt;x&gt; &amp; &#233;&#x1F600;&#160;&#13;]]&gt;</r>",
            "<r a=\"&lt;&amp;&quot;'&#10;&#9;A&#13;\">&lt;x&gt; &amp; \xc3\xa9\xf0\x9f\x98\x80\xc2\xa0&#13;]]&gt;</r>",
            QUICK);
        // Text other than blanks makes an element mixed, and then all its blanks are kept: q keeps
        // its old line breaks because of the word tail. An element holding nothing but blanks,
        // even one written as a reference, collapses to an empty tag.
        row("mixed content",
            "<doc><p>Deliver <b>before</b> noon</p>\n  <q>\n    <i>x</i> tail\n  </q><e>   "
            "</e><f>&#32;</f><g>\n\t</g></doc>",
            "<doc>\n    <p>Deliver <b>before</b> noon</p>\n    <q>\n    <i>x</i> tail\n  </q>\n    <e/>\n    <f/>\n    "
            "<g/>\n</doc>",
            QUICK);
        // Raw tabs and line feeds in a value become blanks, as XML prescribes, unlike the
        // references in the row above. A greater-than sign needs no escape in a value, so both
        // spellings come out plain.
        row("attribute quotes", "<r a='say \"hi\"' b=\"it's\" c=\"tab\there\" d=\"line\nend\" z=\"&gt;>\" e=''/>",
            "<r a=\"say &quot;hi&quot;\" b=\"it's\" c=\"tab here\" d=\"line end\" e=\"\" z=\">>\"/>", QUICK);
        // Blank is meant in the Unicode sense: the no-break space in s and the ideographic space
        // in t are dropped like ordinary ones. The literals are split after \x9f because the
        // following e would be read as another hex digit.
        row("multibyte",
            "<r><name>gr\xc3\xbc\xc3\x9f"
            "e \xe2\x82\xac \xf0\x9f\x98\x80</name><v "
            "a=\"\xe6\x97\xa5\xe6\x9c\xac\"/><s>\xc2\xa0</s><t>\xe3\x80\x80<u/></t></r>",
            "<r>\n    <name>gr\xc3\xbc\xc3\x9f"
            "e \xe2\x82\xac \xf0\x9f\x98\x80</name>\n    <v a=\"\xe6\x97\xa5\xe6\x9c\xac\"/>\n    <s/>\n    <t>\n      "
            "  <u/>\n    </t>\n</r>",
            QUICK);
        row("blank between elements", "<r><a/>\xc2\xa0<b/>&#160;<c/>\xe2\x80\xa8</r>",
            "<r>\n    <a/>\n    <b/>\n    <c/>\n</r>", QUICK);
        row("deep structure", "<a>\n <b>\n  <c>\n   <d x='1'/>\n  </c>\n  <!--n--><?p q?>\n </b>\n</a>",
            "<a>\n    <b>\n        <c>\n            <d x=\"1\"/>\n        </c>\n        <!--n-->\n        <?p q?>\n    "
            "</b>\n</a>",
            QUICK);
        // The declaration is not copied but written anew in one fixed form, so standalone
        // disappears and the encoding is named.
        row("declaration standalone", "<?xml version='1.0' standalone='yes'?>\n<r>\n<a/></r>\n",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n    <a/>\n</r>", QUICK);
        row("declaration spacing", "<?xml  version = \"1.0\"  encoding = 'utf-8' ?><r/>",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r/>", QUICK);
        row("tag spacing", "<r  ><a   /><b x = \"1\"  y\n=\t'2'/></r >",
            "<r>\n    <a/>\n    <b x=\"1\" y=\"2\"/>\n</r>", QUICK);
        // Names sort by character code. After the common a the next characters are - (2D), . (2E),
        // : (3A) and l (6C), which gives a-b, a.c, a:b, alpha. Capitals and the underscore come
        // before the small letters. The prefix in a:b is not declared, and that is accepted.
        row("sorted attributes", "<r zeta='1' Alpha='2' alpha='3' a:b='4' a='5' _u='6' a-b='7' a.c='8'/>",
            "<r Alpha=\"2\" _u=\"6\" a=\"5\" a-b=\"7\" a.c=\"8\" a:b=\"4\" alpha=\"3\" zeta=\"1\"/>", QUICK);
        row("name characters", "<_r.x-y9 a:b='1'><n:m/></_r.x-y9>", "<_r.x-y9 a:b=\"1\">\n    <n:m/>\n</_r.x-y9>",
            QUICK);
        // The entity is defined in the document type, so its text can only come from the full
        // reader. A document type without such a subset, as in the next row, is left to it as
        // well.
        row("doctype", "<!DOCTYPE r [<!ENTITY e 'ent'>]><r>&e;<a/></r>", "<r>ent<a></a></r>", READER);
        row("doctype without subset", "<!DOCTYPE r SYSTEM \"r.dtd\"><r><a/></r>", "<r>\n    <a/>\n</r>", READER);
        // XML reads CRLF as a single line feed, so the text of a comes out with LF only. The quick
        // road declines this input, though it takes a carriage return written as a reference.
        row("carriage returns", "<r>\r\n<a>x\r\ny</a>\r\n<?pi\r\nb  c?></r>",
            "<r>\n    <a>x\ny</a>\n    <?pi b  c?>\n</r>", READER);
        // Letters outside ASCII are taken by the quick road in text and values, but not in names.
        row("non-ascii names",
            "<gr\xc3\xbc\xc3\x9f"
            "e \xc3\xa4='1'><a/></gr\xc3\xbc\xc3\x9f"
            "e>",
            "<gr\xc3\xbc\xc3\x9f"
            "e \xc3\xa4=\"1\">\n    <a/>\n</gr\xc3\xbc\xc3\x9f"
            "e>",
            READER);
        // The mark stands before the declaration, so the input does not start with it and none is
        // written, although the document had one.
        row("byte order mark", "\xef\xbb\xbf<?xml version='1.0'?><r><a/></r>", "<r>\n    <a/>\n</r>", READER);
        row("latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xe9</r>",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\xc3\xa9</r>", READER);
        // Both characters are allowed by XML 1.0 and printed unchanged, yet the quick road
        // declines them. A row marked READER is therefore not always a malformed one.
        row("c1 and del characters",
            "<r>a\x7f"
            "b\xc2\x85</r>",
            "<r>a\x7f"
            "b\xc2\x85</r>",
            READER);
        // From here on every document is refused. The quick road reports no error of its own for
        // them: it returns nothing, and the exception comes from the reader. U+FFFE is excluded
        // from XML although its UTF-8 form is correct.
        row("noncharacter", "<r>\xef\xbf\xbe</r>", nullptr, READER);
        row("unclosed", "<a><b></a>", nullptr, READER);
        row("truncated", "<a><b>", nullptr, READER);
        row("empty", "", nullptr, READER);
        row("blank only", "  \n", nullptr, READER);
        row("text only", "just text", nullptr, READER);
        row("second root", "<a/><b/>", nullptr, READER);
        row("text after the root", "<a/>x", nullptr, READER);
        row("attribute twice", "<a x='1' x='2'/>", nullptr, READER);
        row("attributes without a blank", "<a x=\"1\"y=\"2\"/>", nullptr, READER);
        // The sequence may not stand in text as it is. With the last character written as &gt;, as
        // in the references row, it is accepted.
        row("cdata end in text", "<a>]]></a>", nullptr, READER);
        row("double hyphen in comment", "<a><!-- a -- b --></a>", nullptr, READER);
        row("undeclared entity", "<a>&nope;</a>", nullptr, READER);
        row("null reference", "<a>&#0;</a>", nullptr, READER);
        row("surrogate reference", "<a>&#xD800;</a>", nullptr, READER);
        row("control character", "<a>\x01</a>", nullptr, READER);
        row("invalid utf-8", "<a>\xff</a>", nullptr, READER);
        // C0 AF spells the slash, 2F, in two bytes where one is enough, which UTF-8 forbids.
        row("overlong utf-8", "<a>\xc0\xaf</a>", nullptr, READER);
        row("version 1.1", "<?xml version=\"1.1\"?><a/>", nullptr, READER);
        row("declaration later", "<a/><?xml version=\"1.0\"?>", nullptr, READER);
        // The target name xml is reserved in any mix of cases, so the capitals do not help.
        row("instruction named xml", "<a><?XML x?></a>", nullptr, READER);
        row("less-than in attribute", "<a x='<'/>", nullptr, READER);
        row("unquoted attribute", "<a x=1/>", nullptr, READER);
        row("colon names", "<a:b:c/>", nullptr, READER);
        row("leading colon", "<:a/>", nullptr, READER);
        row("end tag mismatch case", "<a></A>", nullptr, READER);
        row("cdata before the root", "<![CDATA[x]]><a/>", nullptr, READER);
    }
    void printsAsBefore() {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QFETCH(bool, wellFormed);
        QFETCH(bool, quick);
        const std::optional<QByteArray> fast = Utf8PrettyPrinter::format(input, input.startsWith("<?xml"));
        // Must come before the value is used: a failed comparison leaves the function, so the
        // dereference below is reached only when there is a text.
        QCOMPARE(fast.has_value(), quick);
        if (quick)
            QCOMPARE(QString::fromUtf8(*fast), expected);
        const XmlPrettyPrinter printer;
        if (!wellFormed) {
            QVERIFY_THROWS_EXCEPTION(XmlParseError, printer.prettyPrint(input));
            return;
        }
        // The same text is expected from the public entry point and from the reader alone, so a
        // quick row holds both roads to one result.
        QCOMPARE(printer.prettyPrint(input), expected);
        QCOMPARE(XmlPrettyPrinter::prettyPrintWithReader(input), expected);
        // The string overload is tried for quick rows only. Some of the others are not valid
        // UTF-8, and fromUtf8 would change them: the E9 byte of the latin-1 row would become
        // U+FFFD.
        if (quick)
            QCOMPARE(printer.prettyPrint(QString::fromUtf8(input)), expected);
    }

    // Whatever the quick road takes, the reader takes too and prints the same; whatever the reader
    // refuses, the quick road leaves to it.
    void agreesWithTheReaderOnEditedDocuments() {
        const QList<QByteArray> seeds = {
            "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n<r a='1' b=\"x &amp; y\">\n  <a>t</a>\n"
            "  <b><c x='&#9;'/><![CDATA[ <raw> ]]></b>\n  <!-- note --><?p data ?>\n  "
            "<m>Deliver <i>before</i> noon &#233;</m>\n  <e>  </e>\xc2\xa0<n:s n:k='v'/>\n</r>\n<!--after-->",
            "<orders><order id=\"7\" state=\"open\"><customer><name>Customer 7</name></customer><line "
            "sku=\"A-7\" qty=\"3\">Widget &amp; bolt</line><note>Deliver <b>before</b> noon</note></order></orders>"};
        // The fixed seed repeats the same random sequence on each run, so a failing document can
        // be met again.
        QRandomGenerator rng(4242);
        int taken = 0;
        int refused = 0;
        for (int i = 0; i < 20000; ++i) {
            const QByteArray input = mutated(seeds[i % seeds.size()], rng);
            const QString expected = outcome(input);
            if (expected.startsWith(QStringLiteral("error: ")))
                ++refused;
            // Declining is never a failure here, even for a well-formed document, since the quick
            // road may leave anything to the reader.
            const std::optional<QByteArray> fast = Utf8PrettyPrinter::format(input, input.startsWith("<?xml"));
            if (!fast)
                continue;
            ++taken;
            // One comparison covers both rules. If the reader refused the document, expected
            // starts with the error prefix, so any text from the quick road differs from it.
            if (QString::fromUtf8(*fast) != expected)
                QFAIL(qPrintable(QStringLiteral("%1\nquick road: %2\nreader: %3")
                                     .arg(QString::fromUtf8(input), QString::fromUtf8(*fast), expected)));
        }
        // Both kinds of edit must have been met for the check to mean anything.
        QVERIFY2(taken > 1000 && refused > 1000, qPrintable(QStringLiteral("%1 %2").arg(taken).arg(refused)));
    }
};

TOLVEX_TEST_MAIN_CORE(Utf8PrettyPrinterTest)
#include "Utf8PrettyPrinterTest.moc"
