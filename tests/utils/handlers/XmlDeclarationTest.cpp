/*
 * Checks how the XML declaration at the start of a text is read and rewritten. encodingOf and
 * standaloneOf take a value out of it, naming puts a given encoding in, and agreeing picks the
 * encoding that fits the bytes about to be made. The central test runs agreeing, then
 * PayloadText::toBytes with the same sourceUtf8 flag, then SafeXmlReader::parse, so that
 * declaration, bytes and text are held to one another.
 */
#include "utils/handlers/XmlDeclaration.h"
#include "support/TestMain.h"
#include "utils/handlers/PayloadText.h"
#include "utils/handlers/SafeXmlReader.h"

class XmlDeclarationTest : public QObject {
    Q_OBJECT

private slots:
    void encodingIsRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("double quotes") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>"
                                       << "ISO-8859-1";
        QTest::newRow("single quotes, blanks") << "<?xml version='1.0' encoding = 'utf-8' ?><r/>"
                                               << "utf-8";
        // The mark must be stepped over; a plain test for the opening characters of a declaration
        // would find none here.
        QTest::newRow("after a byte order mark") << QString(QChar(0xFEFF)) + "<?xml version='1.0' encoding='x'?><r/>"
                                                 << "x";
        // The root has an attribute of the same name. The search must end with the declaration, or
        // it would return the root's value.
        QTest::newRow("none named") << "<?xml version='1.0'?><r encoding='no'/>"
                                    << "";
        QTest::newRow("no declaration") << "<r/>"
                                        << "";
        // This instruction starts with the same five characters as a declaration, so what follows
        // them has to be looked at too.
        QTest::newRow("a processing instruction") << "<?xml-stylesheet encoding='x'?><r/>"
                                                  << "";
    }
    void encodingIsRead() {
        QFETCH(QString, text);
        QFETCH(QString, encoding);
        QCOMPARE(XmlDeclaration::encodingOf(text), encoding);
    }

    void standaloneIsRead() {
        QCOMPARE(XmlDeclaration::standaloneOf(u"<?xml version='1.0' standalone='yes'?><r/>"), QStringLiteral("yes"));
        QCOMPARE(XmlDeclaration::standaloneOf(u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone = \"no\"?><r/>"),
                 QStringLiteral("no"));
        QCOMPARE(XmlDeclaration::standaloneOf(u"<?xml version='1.0'?><r standalone='yes'/>"), QString());
        // naming swaps the value alone: the single quotes, the version and the content after the
        // declaration stay as they are.
        QCOMPARE(XmlDeclaration::naming(QStringLiteral("<?xml version='1.0' encoding='UTF-8'?><r/>"),
                                        QStringLiteral("UTF-16")),
                 QStringLiteral("<?xml version='1.0' encoding='UTF-16'?><r/>"));
    }

    // The declaration set for what the bytes will be; an XML reader reading those bytes by the
    // declaration finds the text again.
    void declarationAgreesWithTheBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sourceUtf8");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("encoding");
        const QString eAcute = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\xC3\xA9</r>");
        // The accented letter is code 233 and fits one byte. With sourceUtf8 false the UTF-8 named
        // in the text would no longer be true of the bytes, so the name changes to ISO-8859-1.
        QTest::newRow("latin-1 payload") << eAcute << false << "ISO-8859-1"
                                         << "ISO-8859-1";
        QTest::newRow("latin-1 payload, nothing declared") << eAcute << false << ""
                                                           << "ISO-8859-1";
        // A name passed in declared wins when it stands for a one-byte encoding. The next row
        // passes UTF-16, which cannot describe one-byte text, and falls back to ISO-8859-1.
        QTest::newRow("one-byte encoding kept") << eAcute << false << "windows-1252"
                                                << "windows-1252";
        QTest::newRow("unicode name for one-byte bytes") << eAcute << false << "UTF-16"
                                                         << "ISO-8859-1";
        // The euro sign is code 8364, beyond one byte. The text must go out as UTF-8 although
        // sourceUtf8 is false, and the declaration has to follow.
        QTest::newRow("no longer fits one byte")
            << QString::fromUtf8("<?xml version='1.0' encoding='ISO-8859-1'?><r>\xC3\xA9\xE2\x82\xAC</r>") << false
            << ""
            << "UTF-8";
        QTest::newRow("utf-8 payload declared latin-1")
            << QString::fromUtf8("<?xml version='1.0' encoding='ISO-8859-1'?><r>\xC3\xA9</r>") << true << ""
            << "UTF-8";
        // A declaration that names no encoding gets one added. Without it a reader would take the
        // bytes for UTF-8 and stumble over the single byte of the accented letter.
        QTest::newRow("declaration without encoding")
            << QString::fromUtf8("<?xml version='1.0'?><r>\xC3\xA9</r>") << false << ""
            << "ISO-8859-1";
    }
    void declarationAgreesWithTheBytes() {
        QFETCH(QString, text);
        QFETCH(bool, sourceUtf8);
        QFETCH(QString, declared);
        QFETCH(QString, encoding);
        const QString agreed = XmlDeclaration::agreeing(text, sourceUtf8, declared);
        QCOMPARE(XmlDeclaration::encodingOf(agreed), encoding);
        // The first greater-than sign closes the declaration, so the section from field 1 on is
        // the rest of the document.
        QCOMPARE(agreed.section(u'>', 1), text.section(u'>', 1)); // only the declaration changed
        // toBytes must get the agreed text and the same flag that agreeing got; with another flag
        // the bytes could differ from what the declaration says.
        const QByteArray bytes = PayloadText::toBytes(agreed, sourceUtf8);
        if (encoding != u"windows-1252") // the one encoding here the toolkit may not decode
            QCOMPARE(SafeXmlReader::parse(bytes).documentElement().text(),
                     SafeXmlReader::parse(text).documentElement().text());
    }

    void textWithoutDeclarationIsLeftAlone() {
        const QString text = QString::fromUtf8("<r>\xC3\xA9</r>");
        // The letter would call for ISO-8859-1, yet no declaration is put in where the text had
        // none.
        QCOMPARE(XmlDeclaration::agreeing(text, false), text);
        const QString same = "<?xml version='1.0' encoding='utf-8'?><r/>";
        // The lower-case name already fits UTF-8 bytes, so it is neither respelled nor requoted.
        QCOMPARE(XmlDeclaration::agreeing(same, true), same);
    }
};

TOLVEX_TEST_MAIN_CORE(XmlDeclarationTest)
#include "XmlDeclarationTest.moc"
