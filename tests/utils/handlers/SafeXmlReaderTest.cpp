/*
 * Feeds the XML reader documents that try to pull in outside files or to grow enormously, and
 * checks that nothing is fetched and that growth is refused quickly with an XmlParseError. The
 * static helpers build such documents from small parts, since written out they would be far too
 * long. The other half guards against refusing too much: other encodings, long but small entity
 * chains, modest entity use and nesting up to the bound must still be read. The temporary folder
 * and the file in it are shared by the tests and made once at the start.
 */
#include "utils/handlers/SafeXmlReader.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/handlers/XMLRoutines.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

class SafeXmlReaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Set in initTestCase, which QTest runs before the data functions that build addresses from
    // it.
    QString secretPath_;

    // Each level holds ten references to the one below, and lol1 refers to the unnumbered lol. So
    // lol9 stands for 10^9 times three characters, about 3 GB from a document of under a kilobyte.
    static QByteArray billionLaughs() {
        QByteArray b = "<?xml version='1.0'?><!DOCTYPE lolz [<!ENTITY lol 'lol'>";
        for (int i = 1; i <= 9; ++i) {
            b += "<!ENTITY lol" + QByteArray::number(i) + " '";
            for (int k = 0; k < 10; ++k)
                b += (i == 1 ? QByteArray("&lol;") : "&lol" + QByteArray::number(i - 1) + ";");
            b += "'>";
        }
        return b + "]><lolz>&lol9;</lolz>";
    }

    // Each entity stays small, but the many references add up to hundreds of megabytes. `before` goes
    // in front of the document, `declarations` in front of the entity's.
    static QByteArray blowUp(const QByteArray& name, const QByteArray& reference, const QByteArray& before = {},
                             const QByteArray& declarations = {}) {
        // 50000 references to 4000 characters make 200 million characters. With the name a and the
        // reference &a; the document itself is only about 154 KB.
        return before + "<!DOCTYPE r [" + declarations + "<!ENTITY " + name + " '" + QByteArray(4000, 'x') + "'>]><r>" +
               reference.repeated(50000) + "</r>";
    }
    // In the attribute form each value grows to just 8000 characters, so a bound on single values
    // would miss the 400 million they add up to.
    static QByteArray quadraticBlowUp(bool inAttribute) { return blowUp("a", inAttribute ? "<e v='&a;&a;'/>" : "&a;"); }

    // No entity at all: every short element gets a long attribute the type definition gives it.
    static QByteArray attributeDefaults() {
        // The elements take 200000 bytes and gain 200 million characters. There is no reference to
        // count, so the default values have to be counted as well.
        QByteArray b = "<!DOCTYPE r [<!ATTLIST e v CDATA '" + QByteArray(4000, 'x') + "'>]><r>";
        return b + QByteArray("<e/>").repeated(50000) + "</r>";
    }

    // The blow-up in text with its references written the way UTF-7 writes '&' ("+ACY-"): a scan of
    // the bytes sees no reference at all.
    static QByteArray utf7() { return blowUp("a", "+ACY-a;", "<?xml version='1.0' encoding='UTF-7'?>"); }

    // Entities whose names are longer than any fixed scan window.
    static QByteArray longNames(int length) {
        // At 4096 characters the references alone take about 205 MB, more than the 200 million
        // characters they expand to. Comparing the expanded size with the document's size would
        // not catch this one.
        const QByteArray name(length, 'n');
        return blowUp(name, "&" + name + ";");
    }

    // Each entity twice the one declared after it, so that the size of the first needs the whole chain.
    static QByteArray reverseChain(int length, bool doubling) {
        // For length 3 with doubling: e2 is '&e1;&e1;', e1 is '&e0;&e0;', e0 is 'x', so &e2; gives
        // xxxx. In general that is 2^(length - 1) characters, or a single x without doubling.
        // Declaring the highest first means no size is known yet when a value is met.
        QByteArray b = "<!DOCTYPE r [";
        for (int i = length - 1; i >= 1; --i) {
            const QByteArray ref = "&e" + QByteArray::number(i - 1) + ";";
            b += "<!ENTITY e" + QByteArray::number(i) + " '" + (doubling ? ref + ref : ref) + "'>";
        }
        return b + "<!ENTITY e0 'x'>]><r>&e" + QByteArray::number(length - 1) + ";</r>";
    }

    // A parameter entity of the same name as a general one: the reader lists both as declarations.
    static QByteArray parameterDecoy() { return blowUp("a", "&a;", {}, "<!ENTITY % a 'x'>"); }

    // Parameter entities are expanded while the type definition is read: a long comment referenced
    // many times, or references nested through "&#37;", which makes a '%' of the value.
    static QByteArray parameterRepeats() {
        // 2000 references to a comment of 100000 characters make the parser read 200 million
        // characters, though the finished document is a single empty element.
        QByteArray b = "<!DOCTYPE r [<!ENTITY % p '<!--" + QByteArray(100000, 'x') + "-->'>";
        return b + QByteArray("%p;").repeated(2000) + "]><r/>";
    }
    static QByteArray parameterNesting() {
        // Seven levels of ten references repeat the comment of about 1000 characters 10^7 times,
        // some 10 GB. The percent sign has to be written as a character reference, since XML
        // forbids a parameter reference inside a declaration of the internal subset; it comes
        // alive only when the value is expanded.
        QByteArray b = "<!DOCTYPE r [<!ENTITY % p0 '<!--" + QByteArray(1000, 'x') + "-->'>";
        for (int i = 1; i <= 7; ++i)
            b += "<!ENTITY % p" + QByteArray::number(i) + " '" +
                 ("&#37;p" + QByteArray::number(i - 1) + ";").repeated(10) + "'>";
        return b + "%p7;]><r/>";
    }

    // The same document in UTF-16 with a byte-order mark: the reader decodes it, a byte scan sees no "&a;".
    static QByteArray utf16(const QByteArray& utf8) {
        const QString text = QString::fromUtf8(utf8);
        // The mark FF FE announces little-endian units, while utf16() hands out the host's own
        // order, so the helper relies on a little-endian machine.
        QByteArray b("\xFF\xFE", 2);
        b.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return b;
    }

private slots:
    void initTestCase() {
        // A failure in initTestCase makes QTest skip the other tests, which could prove nothing
        // without the folder and the file.
        QVERIFY(dir_.isValid());
        secretPath_ = dir_.filePath("secret.txt");
        QFile f(secretPath_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TOP-SECRET-CONTENT");
    }

    void externalEntitiesAreNeverFetched_data() {
        QTest::addColumn<QByteArray>("xml");
        const QByteArray url = QUrl::fromLocalFile(secretPath_).toEncoded();
        // The reference sits between a and b, so the expected text ab shows that it was replaced
        // by nothing and that the document was still accepted.
        QTest::newRow("external general entity")
            << "<?xml version='1.0'?><!DOCTYPE r [<!ENTITY xxe SYSTEM '" + url + "'>]><r>a&xxe;b</r>";
        QTest::newRow("external entity in attribute is refused or empty")
            << "<!DOCTYPE r [<!ENTITY xxe SYSTEM '" + url + "'>]><r>a<x/>b</r>";
        // The reference %p; stands in the type definition itself, so a reader that follows it
        // would load the file before reaching the root element.
        QTest::newRow("external parameter entity")
            << "<!DOCTYPE r [<!ENTITY % p SYSTEM '" + url + "'> %p;]><r>a<x/>b</r>";
        QTest::newRow("external type definition") << "<!DOCTYPE r SYSTEM '" + url + "'><r>a<x/>b</r>";
        // The address is on the local machine, so the row depends on no outside network.
        QTest::newRow("public type definition over the network")
            << QByteArray("<!DOCTYPE r PUBLIC '-//X//DTD X//EN' 'http://127.0.0.1:9/x.dtd'><r>a<x/>b</r>");
    }
    void externalEntitiesAreNeverFetched() {
        QFETCH(QByteArray, xml);
        const QDomDocument doc = SafeXmlReader::parse(xml);
        const QString text = XMLRoutines::documentToText(doc, false);
        // The whole document is searched, type definition included. The file's path may well
        // appear there, but its name is in lower case and the search is case-sensitive, so only
        // the content can be found.
        QVERIFY2(!text.contains("TOP-SECRET"), qPrintable(text));
        QCOMPARE(doc.documentElement().text(), QStringLiteral("ab"));
    }

    void externalEntityFromFile() {
        const QString path = dir_.filePath("xxe.xml");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<!DOCTYPE r [<!ENTITY xxe SYSTEM '" + QUrl::fromLocalFile(secretPath_).toEncoded() +
                "'>]><r>&xxe;</r>");
        // Closing writes out what QFile still buffers; parseFile opens the path anew and could
        // otherwise find the file empty.
        f.close();
        const QDomDocument doc = SafeXmlReader::parseFile(path);
        QCOMPARE(doc.documentElement().text(), QString());
    }

    void bombsAreRefusedQuickly_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("reason"); // "entities expand": refused before anything was expanded
        // The refusal has to name an entity of the chain, and each of their names begins with lol.
        QTest::newRow("billion laughs") << billionLaughs() << "lol";
        QTest::newRow("quadratic blow-up in text") << quadraticBlowUp(false) << "expand";
        QTest::newRow("quadratic blow-up in attributes") << quadraticBlowUp(true) << "expand";
        QTest::newRow("quadratic blow-up in UTF-16") << utf16(quadraticBlowUp(false)) << "expand";
        QTest::newRow("quadratic blow-up in UTF-16 attributes") << utf16(quadraticBlowUp(true)) << "expand";
        QTest::newRow("declared attribute defaults") << attributeDefaults() << "expand";
        QTest::newRow("references hidden by UTF-7") << utf7() << "entities expand";
        QTest::newRow("entity names of 256 characters") << longNames(256) << "entities expand";
        QTest::newRow("entity names of 4096 characters, the longest read") << longNames(4096) << "entities expand";
        // 49999 doublings exceed any integer counter, so adding up the size has to stop at a bound
        // and must not wrap round.
        QTest::newRow("long reverse chain") << reverseChain(50000, true) << "Entity 'e";
        // The parameter entity a has one character, the general one 4000. Confusing the two would
        // count 50000 characters where 200 million come out.
        QTest::newRow("parameter entity of the same name") << parameterDecoy() << "entities expand";
        QTest::newRow("parameter entity referenced often") << parameterRepeats() << "parameter entities expand";
        QTest::newRow("parameter entities nested") << parameterNesting() << "parameter entities expand";
        // The message has to name the encoding, so the user learns what could not be decoded.
        QTest::newRow("encoding the reader cannot decode")
            << QByteArray("<?xml version='1.0' encoding='NO-SUCH-9'?><r/>") << "NO-SUCH-9";
        // a needs b and b needs a, so following the values without noting the open ones would
        // never end.
        QTest::newRow("self reference") << QByteArray("<!DOCTYPE r [<!ENTITY a '&b;'><!ENTITY b '&a;'>]><r>&a;</r>")
                                        << "";
    }
    void bombsAreRefusedQuickly() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, reason);
        QElapsedTimer timer;
        // The documents were built in the data function, so only the reading is timed.
        timer.start();
        try {
            SafeXmlReader::parse(xml);
            // QFAIL returns from the test and throws nothing, so the catch below cannot swallow
            // it.
            QFAIL("the document was accepted");
        } catch (const XmlParseError& e) {
            QVERIFY2(e.getMessage().contains(reason), qPrintable(e.getMessage()));
        }
        QVERIFY2(timer.elapsed() < tolvex::test::timeLimitMs(2000), qPrintable(QString::number(timer.elapsed())));
        // A refusal must leave nothing behind that would spoil the next document.
        QVERIFY(SafeXmlReader::parse(QByteArray("<ok/>")).documentElement().tagName() == "ok");
    }

    void utf16DocumentsAreRead_data() {
        QTest::addColumn<QByteArray>("xml");
        const QByteArray doc = "<!DOCTYPE r [<!ENTITY u '\xc3\xbc'>]><r a='\xc3\xa9'>&u;</r>";
        QTest::newRow("with a byte-order mark") << utf16(doc);
        QTest::newRow("with a declaration") << utf16("<?xml version='1.0' encoding='UTF-16'?>" + doc);
        // Cutting the first two bytes removes the mark. The encoding then has to be recognised
        // from the content, where each ASCII character is followed by a zero byte.
        QTest::newRow("without a byte-order mark") << utf16(doc).mid(2);
    }
    void utf16DocumentsAreRead() {
        QFETCH(QByteArray, xml);
        const QDomElement root = SafeXmlReader::parse(xml).documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("r"));
        QCOMPARE(root.attribute("a"), QString::fromUtf8("\xc3\xa9"));
        QCOMPARE(root.text(), QString::fromUtf8("\xc3\xbc"));
    }

    // Declared encodings other than UTF-8 are read, with their entities, after decoding.
    void declaredEncodingsAreRead_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("text");
        // Decoded, the content reads &a;&amp; and gives xy followed by a plain ampersand. Entities
        // must therefore be looked up after decoding.
        QTest::newRow("UTF-7") << QByteArray("<?xml version='1.0' encoding='UTF-7'?><!DOCTYPE r [<!ENTITY a 'xy'>]>"
                                             "<r>+ACY-a;+ACY-amp;</r>")
                               << "xy&";
        QTest::newRow("ISO-8859-1") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><r>\xe9</r>")
                                    << QString::fromUtf8("\xc3\xa9");
        // The name lacks the usual hyphen and must still be taken as UTF-8; read as Latin-1 the
        // two bytes would give two characters.
        QTest::newRow("utf-8 spelled differently")
            << QByteArray("<?xml version='1.0' encoding='utf8'?><r>\xc3\xa9</r>") << QString::fromUtf8("\xc3\xa9");
    }
    void declaredEncodingsAreRead() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, text);
        QCOMPARE(SafeXmlReader::parse(xml).documentElement().text(), text);
    }

    // A chain that expands to little is no bomb, however long: it is read without deep recursion.
    void longChainThatStaysSmallIsRead() {
        // The same builder as in the refused row, with one reference per value instead of two:
        // neither the 50000 declarations nor the depth may be the ground for a refusal.
        QCOMPARE(SafeXmlReader::parse(reverseChain(50000, false)).documentElement().text(), QStringLiteral("x"));
    }

    void parameterEntitiesWithinTheBoundAreRead() {
        // The comment holds an unpaired quote and something like a reference, and neither may
        // count. %twice; expands to two uses of decl, which declares co twice; XML allows that and
        // keeps the first. So co exists only once the parameter entities have been expanded.
        const QByteArray xml = "<!DOCTYPE r [<!-- '%x; --><!ENTITY % decl '<!ENTITY co \"Tolvex\">'>"
                               "<!ENTITY % twice '&#37;decl;&#37;decl;'>%twice;]><r a='&co;'>&co;</r>";
        const QDomElement root = SafeXmlReader::parse(xml).documentElement();
        QCOMPARE(root.text(), QStringLiteral("Tolvex"));
        QCOMPARE(root.attribute("a"), QStringLiteral("Tolvex"));
    }

    void modestEntityUseIsAccepted() {
        QByteArray b = "<!DOCTYPE r [<!ENTITY co 'Tolvex Widgets Ltd.'>]><r>";
        // 4000 references of 19 characters make 76000 characters, more than the source but far
        // from the refused sizes.
        for (int i = 0; i < 2000; ++i)
            b += "<e n='&co;'>&co;</e>";
        const QDomDocument doc = SafeXmlReader::parse(b + "</r>");
        QCOMPARE(doc.documentElement().childNodes().count(), 2000);
        QCOMPARE(doc.documentElement().lastChild().toElement().attribute("n"), QStringLiteral("Tolvex Widgets Ltd."));
    }

    void deepNestingIsRefused() {
        // The bound itself is allowed and one level more is not, with the root element counting as
        // the first level.
        const int depth = SafeXmlReader::MAX_DEPTH + 1;
        const QByteArray deep = QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
        QVERIFY_THROWS_EXCEPTION(XmlParseError, SafeXmlReader::parse(deep));
        const int allowed = SafeXmlReader::MAX_DEPTH;
        const QByteArray ok = QByteArray("<a>").repeated(allowed) + QByteArray("</a>").repeated(allowed);
        QCOMPARE(SafeXmlReader::parse(ok).documentElement().tagName(), QStringLiteral("a"));
    }

    void keepsWhatTheDocumentHolds() {
        const QDomDocument doc =
            SafeXmlReader::parse(QStringLiteral("<!--c--><a>\n  <b x='1'>hi</b>\n  <![CDATA[ ]]><!--n--><?pi d?></a>"));
        const QDomElement a = doc.documentElement();
        QCOMPARE(doc.firstChild().nodeType(), QDomNode::CommentNode);
        const QDomNodeList kids = a.childNodes();
        // The six are: white space, b, white space, the CDATA section, the comment and the
        // processing instruction. Dropping text that is only white space would shift the indexes
        // below.
        QCOMPARE(kids.count(), 6);
        QCOMPARE(kids.at(0).nodeValue(), QStringLiteral("\n  "));
        QVERIFY(kids.at(3).isCDATASection());
        QVERIFY(kids.at(4).isComment());
        QVERIFY(kids.at(5).isProcessingInstruction());
    }

    void errorsCarryPosition() {
        try {
            SafeXmlReader::parse(QStringLiteral("<a>\n<b></a>"));
            QFAIL("accepted");
        } catch (const XmlParseError& e) {
            // Lines count from 1, and the closing tag that does not fit b stands on the second.
            QCOMPARE(e.getLine(), 2);
            QVERIFY(!e.getMessage().isEmpty());
        }
        // A file that cannot be opened is reported with the same exception type, so one catch
        // covers both cases.
        QVERIFY_THROWS_EXCEPTION(XmlParseError, SafeXmlReader::parseFile(dir_.filePath("missing.xml")));
    }
};

TOLVEX_TEST_MAIN_CORE(SafeXmlReaderTest)
#include "SafeXmlReaderTest.moc"
