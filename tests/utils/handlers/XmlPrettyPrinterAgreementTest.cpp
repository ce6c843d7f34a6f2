// The printer writes while it reads; these tests hold it to the form built from the whole tree (read with
// SafeXmlReader, then indented), on hand-made documents and on generated ones, for output and for errors.
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/handlers/SafeXmlReader.h"
#include "utils/handlers/XMLRoutines.h"
#include "utils/handlers/XmlParseError.h"
#include "utils/handlers/XmlPrettyPrinter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// The tree-built form, kept here as the reference the streaming printer must match.
namespace tree {

// Empty text counts as blank. QChar::isSpace also accepts the no-break space, which XML itself
// does not treat as white space, and the printer has to follow this wider rule.
bool isBlank(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// Decides between the two layouts of a non-empty element. Direct children alone count, so text
// deeper down does not make this element mixed. A CDATA section counts even when it is empty or
// blank, and so does an entity reference left in the tree.
bool hasContentText(const QDomNode& element) {
    for (QDomNode c = element.firstChild(); !c.isNull(); c = c.nextSibling())
        if (c.isCDATASection() || c.isEntityReference() || (c.isText() && !isBlank(c.nodeValue())))
            return true;
    return false;
}

void indent(int depth, QString& out) {
    out.append(QString(depth * XmlPrettyPrinter::INDENT, u' '));
}

// Declared ahead because writeNode and writeElement call each other.
void writeElement(const QDomElement& element, int depth, QString& out);

// Called just for children of elements without content text. CDATA, entity references and
// non-blank text therefore do not arrive here; blank text does and is dropped, because the
// indentation replaces it.
void writeNode(const QDomNode& node, int depth, QString& out) {
    if (node.isElement()) {
        writeElement(node.toElement(), depth, out);
    } else if (!node.isText() || !isBlank(node.nodeValue())) {
        indent(depth, out);
        XMLRoutines::write(node, &out);
        out += u'\n';
    }
}

// Writes one of three layouts: a self-closed tag, the content as it stands on one line with the
// tags, or children on lines of their own. Each way ends with a line feed, on which the caller's
// next indentation relies.
void writeElement(const QDomElement& element, int depth, QString& out) {
    indent(depth, out);
    out += u'<' + element.tagName();
    // A DOM attribute map has no order to rely on; sorting makes the text repeatable and
    // comparable with the printer's.
    for (const QDomAttr& a : XMLRoutines::sortedAttributes(element))
        out += u' ' + a.name() + QStringLiteral("=\"") + XMLRoutines::escapeAttribute(a.value()) + u'"';
    // Stays true while the children seen are blank text, and the loop stops at the first other
    // one. An element holding spaces and line feeds thus becomes self-closed, but one holding an
    // empty CDATA section does not.
    bool empty = true;
    for (QDomNode c = element.firstChild(); !c.isNull() && empty; c = c.nextSibling())
        empty = c.isText() && !c.isCDATASection() && isBlank(c.nodeValue());
    if (empty) {
        out += QStringLiteral("/>\n");
        return;
    }
    out += u'>';
    // In mixed content added white space would change the text, so the children go through
    // XMLRoutines::write unindented. That writer gives an empty child a start and an end tag,
    // where the structured layout would close it in one.
    if (hasContentText(element)) {
        for (QDomNode c = element.firstChild(); !c.isNull(); c = c.nextSibling())
            XMLRoutines::write(c, &out);
    } else {
        out += u'\n';
        for (QDomNode c = element.firstChild(); !c.isNull(); c = c.nextSibling())
            writeNode(c, depth + 1, out);
        indent(depth, out);
    }
    out += QStringLiteral("</") + element.tagName() + QStringLiteral(">\n");
}

// Takes a QString or a QByteArray. The parse comes first, so malformed input throws before any
// text is built, with the reader's own position and message.
template <typename Input> QString format(const Input& input) {
    const QDomDocument document = SafeXmlReader::parse(input);
    QString out;
    // The declaration is written in a fixed form, whatever version or encoding the input named.
    // Text that opens with a byte order mark does not match and gets none.
    if (input.startsWith("<?xml"))
        out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    writeElement(document.documentElement(), 0, out);
    // Removes the line feed that writeElement left after the root.
    out.chop(1);
    return out;
}

} // namespace tree

// The output, or the error with its position, so that failures are compared as well.
template <typename F> QString outcome(F&& f) {
    try {
        return f();
    } catch (const XmlParseError& e) {
        // Line, column and message all enter the string, so two failures match only if they agree
        // in all three. Other exception types are not caught and reach the test runner.
        return QStringLiteral("error at %1:%2: %3").arg(e.getLine()).arg(e.getColumn()).arg(e.getMessage());
    }
}

// Runs the input as a string and again as UTF-8 bytes. The bytes get an expected outcome of their
// own, so an error need not look the same for both kinds of input. A failed QCOMPARE returns from
// this helper alone; a caller that goes on working has to ask for the failure itself.
void compareWithTree(const QString& input) {
    const XmlPrettyPrinter printer;
    const QString expected = outcome([&] { return tree::format(input); });
    QCOMPARE(outcome([&] { return printer.prettyPrint(input); }), expected);
    const QByteArray bytes = input.toUtf8();
    const QString expectedFromBytes = outcome([&] { return tree::format(bytes); });
    QCOMPARE(outcome([&] { return printer.prettyPrint(bytes); }), expectedFromBytes);
}

// Small random documents over the constructs that decide the layout: blank and content text between
// elements, CDATA, comments, processing instructions, entities, escapes and attributes in any order.
class DocumentGenerator {
public:
    // The same seed gives the same document, so a reported seed is enough to repeat a failure.
    explicit DocumentGenerator(quint32 seed) : rng_(seed) {}

    QString document() {
        QString doc;
        if (chance(2))
            doc += "<?xml version='1.0'?>";
        // Must be set before the root is built: blank(), text() and attributeValue() read it to
        // keep references to undeclared entities out. About three documents in four declare them.
        // The default attribute's name is not among those element() draws, so the two cannot
        // clash.
        entities_ = !chance(4);
        if (entities_)
            doc += "<!DOCTYPE r [<!ENTITY e 'ent &amp; co'><!ENTITY blank '  '><!ENTITY ext SYSTEM "
                   "'file:///nonexistent/ext.txt'><!ATTLIST a dflt CDATA 'dv'>]>";
        doc += pick({"", "\n", "<!--before-->", "<?before x?>\n"});
        doc += element(0);
        return doc + pick({"", "\n", "<!--after-->", "<?after?>"});
    }

private:
    bool chance(int oneIn) { return rng_.bounded(oneIn) == 0; }
    // Goes through UTF-8 because some choices hold letters beyond ASCII.
    QString pick(std::initializer_list<const char*> choices) {
        return QString::fromUtf8(choices.begin()[rng_.bounded(int(choices.size()))]);
    }

    QString element(int depth) {
        const QString name = pick({"a", "b", "x:y", "_n", "d-e"});
        QString tag = u'<' + name;
        // The names differ and are taken off the shuffled list one by one, so no attribute occurs
        // twice in a tag, which would make the document malformed.
        QStringList names = {"b", "a", "z:q", "xmlns:p", "m"};
        for (int i = 0; i < names.size(); ++i)
            names.swapItemsAt(i, rng_.bounded(int(names.size())));
        // Gives zero to three attributes, so the list of five cannot run out.
        for (int i = rng_.bounded(4); i > 0; --i)
            tag += u' ' + names.takeFirst() + "=\"" + attributeValue() + u'"';
        // Bounds the recursion: the root has depth 0 and an element at depth 5 gets no children,
        // so at most six elements nest.
        const int children = depth >= 5 ? 0 : rng_.bounded(5);
        // Half of the childless elements are self-closed, the others fall through to a start and
        // an end tag; both spellings must print alike.
        if (children == 0 && chance(2))
            return tag + "/>";
        tag += u'>';
        for (int i = 0; i < children; ++i)
            tag += node(depth + 1);
        return tag + "</" + name + u'>';
    }

    QString node(int depth) {
        // Three draws in nine give an element with optional blanks around it and two give text.
        // Text or CDATA turns the parent mixed, also when it comes after children that looked like
        // structure.
        switch (rng_.bounded(9)) {
        case 0:
        case 1:
        case 2:
            return blank() + element(depth) + blank();
        case 3:
        case 4:
            return text();
        case 5:
            return blank();
        case 6:
            return pick({"<![CDATA[]]>", "<![CDATA[ <raw> & ]]>", "<![CDATA[  ]]>"});
        case 7:
            return pick({"<!---->", "<!-- note -->", "<!--a&b<c-->"});
        default:
            return pick({"<?go?>", "<?go fast ?>", "<?x-y  data?>"});
        }
    }

    QString blank() {
        const QString b = pick({"", " ", "\n", "\n    ", "\t", "&#160;", "&#x20;", "&blank;"});
        // The blank entity is the one choice that starts with these two characters. Where it is
        // not declared, nothing is put in its place.
        return entities_ || !b.startsWith("&b") ? b : QString();
    }

    QString text() {
        QString t;
        // Joins one to three pieces, so a blank piece can stand beside an escape or an entity and
        // the run has to be judged as a whole. The closing bracket pair carries an escaped sign
        // because the raw sequence is not allowed in text.
        for (int i = rng_.bounded(1, 4); i > 0; --i)
            t += pick({"t", "two words", "&amp;", "&lt;", ">", "&e;", "&ext;", "]]&gt;", "grüße", "&#10;", " ", "\n"});
        return entities_ ? t : t.replace("&e;", "e").replace("&ext;", "x");
    }

    QString attributeValue() {
        QString v;
        // Zero to two pieces, so the value may be empty. The external entity is left out here,
        // since a reference to one in an attribute is an error.
        for (int i = rng_.bounded(3); i > 0; --i)
            v += pick({"v", "&amp;", "&lt;", "&quot;", "&#10;", "&#9;", " ", "'", ">", "&e;", "é"});
        return entities_ ? v : v.replace("&e;", "e");
    }

    QRandomGenerator rng_;
    bool entities_ = false; // declared in the type declaration
};

} // namespace

class XmlPrettyPrinterAgreementTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void matchesTheTreeForm_data() {
        QTest::addColumn<QString>("input");
        // The printer meets the text after it has read the child as structure, and must then give
        // the whole content as it stands.
        QTest::newRow("text after child elements") << "<r><a/> tail</r>";
        QTest::newRow("text after a deep structure") << "<r>\n  <a><b>\n<c x='1'/></b></a>\n  <!--c--><?p d?>  x\n</r>";
        QTest::newRow("cdata after blank text") << "<r>  \n  <![CDATA[]]></r>";
        QTest::newRow("empty cdata alone") << "<r><![CDATA[]]></r>";
        QTest::newRow("blank only") << "<r>  \n\t </r>";
        QTest::newRow("start and end tag") << "<r></r>";
        QTest::newRow("structure inside mixed") << "<r>t<a>\n  <b/>\n</a></r>";
        // Alone, the blank element q would be self-closed. Once z makes the root mixed, q has to
        // come out with both tags and its line feed.
        QTest::newRow("mixed child, then its parent turns mixed") << "<r><p>a<b/> </p>\n<q>\n</q>z</r>";
        QTest::newRow("mixed siblings in structure") << "<r>\n <p>a</p>\n <p> <i>b</i> </p>\n <p/>\n</r>";
        // The reference expands to blanks and leaves the root structured; the same document in the
        // next row expands to a letter and turns it mixed.
        QTest::newRow("entity standing for blanks") << "<!DOCTYPE r [<!ENTITY s '  '>]><r><a/>&s;<b/></r>";
        QTest::newRow("entity standing for text") << "<!DOCTYPE r [<!ENTITY s 'x'>]><r><a/>&s;<b/></r>";
        QTest::newRow("no-break space counts as blank") << "<r><a/>&#160;<b/></r>";
        QTest::newRow("external entity between elements")
            << "<!DOCTYPE r [<!ENTITY x SYSTEM 'file:///nonexistent/x'>]><r><a/>&x;<b/></r>";
        // If the text arrives in pieces around the escape, the blank pieces belong to content text
        // and must not be dropped.
        QTest::newRow("escaped markup as text") << "<r><a/>  &amp;  </r>";
        QTest::newRow("attributes sorted, escaped, prefixed")
            << "<r z='1' xmlns='u' xmlns:p='v' p:a='&lt;&amp;&quot;&#10;&#9;&#13;' b=\"'\" a=''/>";
        // The first e gets its attribute from the declaration, the second keeps its own value.
        QTest::newRow("default attribute from the declaration")
            << "<!DOCTYPE r [<!ATTLIST e d CDATA 'dv'>]><r><e/><e d='own'/></r>";
        QTest::newRow("comments and instructions outside and inside")
            << "<?xml version='1.0'?><!--a--><?b c?><r><?p?><?q  r s ?><!-- - --></r><!--z--><?y?>";
        QTest::newRow("processing instruction in mixed content") << "<r>a<?p d?><!--c-->b</r>";
        QTest::newRow("deep nesting") << QString("<e>").repeated(60) + "x" + QString("</e>").repeated(60);
        QTest::newRow("deep structure") << QString("<e>\n").repeated(60) + QString("</e>\n").repeated(60);
        QTest::newRow("non-ascii names and text") << QString::fromUtf8("<grüße ä='ö'><ß>€ 😀</ß></grüße>");
        QTest::newRow("line ends in text") << "<r>\r\n<a>x\r\ny</a>\r\n</r>";
    }
    void matchesTheTreeForm() {
        QFETCH(QString, input);
        compareWithTree(input);
    }

    void failsLikeTheTree_data() {
        QTest::addColumn<QString>("input");
        // Each of the nine entities holds ten references to the one before, so the last stands for
        // 10 to the power of 9 copies of a three-letter word, about three billion characters.
        QString laughs = "<!DOCTYPE l [<!ENTITY l0 'lol'>";
        for (int i = 1; i <= 9; ++i)
            laughs += QString("<!ENTITY l%1 '%2'>").arg(i).arg(QString("&l%1;").arg(i - 1).repeated(10));
        // One level past the limit, the smallest depth that has to be refused.
        const int tooDeep = SafeXmlReader::MAX_DEPTH + 1;
        QTest::newRow("empty") << QString();
        QTest::newRow("blank only") << "  \n";
        QTest::newRow("unclosed") << "<a><b></a>";
        QTest::newRow("text only") << "just text";
        QTest::newRow("undeclared entity") << "<a>&nope;</a>";
        QTest::newRow("second root") << "<a/><b/>";
        QTest::newRow("text after the root") << "<a/>x";
        QTest::newRow("attribute twice") << "<a x='1' x='2'/>";
        QTest::newRow("bad character reference") << "<a>&#0;</a>";
        QTest::newRow("external entity in an attribute")
            << "<!DOCTYPE r [<!ENTITY x SYSTEM 'file:///nonexistent/x'>]><r a='&x;'/>";
        QTest::newRow("entity bomb") << laughs + "]><l>&l9;</l>";
        QTest::newRow("nested too deep") << QString("<a>").repeated(tooDeep) + QString("</a>").repeated(tooDeep);
        // The error comes at the end, when several elements have already been read; the exception
        // must win over the text formatted so far.
        QTest::newRow("unclosed after deep structure") << "<r>\n  <a>\n    <b/>\n  </a>\n";
    }
    void failsLikeTheTree() {
        QFETCH(QString, input);
        // Makes sure that the input fails at all. The comparison below would also pass if both
        // forms accepted it.
        QVERIFY_THROWS_EXCEPTION(XmlParseError, XmlPrettyPrinter().prettyPrint(input));
        compareWithTree(input);
    }

    void matchesTheTreeFormOnGeneratedDocuments() {
        // Fixed seeds keep the run the same from one time to the next.
        for (quint32 seed = 1; seed <= 400; ++seed) {
            const QString input = DocumentGenerator(seed).document();
            compareWithTree(input);
            // Without this check the loop would run on after a mismatch, and the log would not
            // name the seed or the document.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(input)));
        }
    }

    // The layout of an element is known only once its last child is read; these pin it without the tree.
    void layoutDecidedByTheWholeContent_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The two-space indentation of the input survives and the empty b gets both tags: signs
        // that nothing was laid out anew.
        QTest::newRow("late text makes the children stand as they are") << "<r>\n  <a> </a>\n  <b/>\n  tail</r>"
                                                                        << "<r>\n  <a> </a>\n  <b></b>\n  tail</r>";
        QTest::newRow("late cdata too") << "<r><a/><![CDATA[x]]></r>"
                                        << "<r><a></a><![CDATA[x]]></r>";
        // The root holds blank text alone, so its children move to four spaces, while p is mixed
        // and keeps its inside.
        QTest::newRow("blank text only in the mixed child's parent") << "<r>\n  <p>x <b/></p>\n  <q/>\n</r>"
                                                                     << "<r>\n    <p>x <b></b></p>\n    <q/>\n</r>";
    }
    void layoutDecidedByTheWholeContent() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(XmlPrettyPrinter().prettyPrint(input), expected);
    }

    void externalEntityIsNotFetched() {
        QVERIFY(dir_.isValid());
        // The file really exists and can be read, so a reader that followed the address would show
        // its content in the result.
        const QString secret = dir_.filePath("secret.txt");
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TOP-SECRET-CONTENT");
        f.close();
        const QByteArray url = QUrl::fromLocalFile(secret).toEncoded();
        const XmlPrettyPrinter printer;
        // The reference vanishes and the letters around it join. In the second call the same file
        // stands as the external type definition and must likewise leave no trace or error.
        QCOMPARE(printer.prettyPrint("<!DOCTYPE r [<!ENTITY x SYSTEM '" + url + "'>]><r>a&x;b</r>"),
                 QStringLiteral("<r>ab</r>"));
        QCOMPARE(printer.prettyPrint("<!DOCTYPE r SYSTEM '" + url + "'><r><a/></r>"),
                 QStringLiteral("<r>\n    <a/>\n</r>"));
    }

    void bombIsRefusedBeforeAnyExpansion() {
        // Each entity stays small; the many references would add hundreds of megabytes.
        QByteArray doc = "<!DOCTYPE r [<!ENTITY a '" + QByteArray(4000, 'x') + "'>]><r>";
        // The input is about half a megabyte, but 50000 references of 4000 characters each would
        // expand to 200 million.
        for (int i = 0; i < 50000; ++i)
            doc += "<e>&a;</e>";
        QElapsedTimer timer;
        timer.start();
        try {
            XmlPrettyPrinter().prettyPrint(doc + "</r>");
            QFAIL("the document was accepted");
        } catch (const XmlParseError& e) {
            // The message has to speak of expansion, so a refusal for some other reason does not
            // pass.
            QVERIFY2(e.getMessage().contains("expand"), qPrintable(e.getMessage()));
        }
        // The time is the evidence that the bound acts before the expansion is carried out.
        QVERIFY2(timer.elapsed() < tolvex::test::timeLimitMs(2000), qPrintable(QString::number(timer.elapsed())));
    }
};

TOLVEX_TEST_MAIN_CORE(XmlPrettyPrinterAgreementTest)
#include "XmlPrettyPrinterAgreementTest.moc"
