#include "utils/handlers/SafeXmlStream.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"
#include "utils/handlers/EntitySizes.h"
#include "utils/handlers/InternalSubsetScan.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringEncoder>

// Generated documents with internal entities that refer to each other in any order, names of any
// length, references in text and attributes, parameter entities, in several encodings. Whatever the
// stream accepts or refuses, the refusal of an expansion must come from the checks made before anything
// is expanded, and quickly: the bound counted while reading is only the last line for attribute
// defaults, which these documents do not declare.
class SafeXmlStreamTest : public QObject {
    Q_OBJECT

    static constexpr int ROUNDS = 100;
    QRandomGenerator random_{20261226};

    int below(int n) { return int(random_.bounded(quint32(n))); }

    QString name(int i) {
        const int length = below(4) == 0 ? 200 + below(400) : 1 + below(6);
        return QStringLiteral("e%1_").arg(i) + QString(length, QChar(u'a' + below(26)));
    }

    QString references(const QStringList& names, int count) {
        QString out;
        for (int k = 0; k < count; ++k)
            out += below(3) == 0 ? QStringLiteral("t") : u'&' + names[below(int(names.size()))] + u';';
        return out;
    }

    // Parameter entities holding a comment or references to each other (written "&#37;p1;"), and
    // references to them between the declarations.
    QString parameterEntities() {
        const int count = 1 + below(8);
        QString text;
        for (int i = 0; i < count; ++i) {
            QString value;
            if (below(3) == 0)
                value = QStringLiteral("<!--") + QString(below(200000), u'c') + QStringLiteral("-->");
            else
                for (int k = below(12); k > 0; --k)
                    value += QStringLiteral("&#37;p%1;").arg(below(count));
            text += QStringLiteral("<!ENTITY % p%1 '%2'>").arg(i).arg(value);
        }
        for (int k = below(200); k > 0; --k)
            text += QStringLiteral("%p%1;").arg(below(count));
        return text;
    }

    QString document() {
        QStringList names;
        const int entities = 1 + below(below(8) == 0 ? 3000 : 12);
        for (int i = 0; i < entities; ++i)
            names.append(name(i));
        QString text = QStringLiteral("<!DOCTYPE r [");
        for (int i = 0; i < entities; ++i) {
            if (below(6) == 0)
                text += QStringLiteral("<!ENTITY % ") + names[i] + QStringLiteral(" 'p'>");
            const QString value = below(3) == 0 ? QString(below(5000), u'v') : references(names, below(4));
            text += QStringLiteral("<!ENTITY ") + names[i] + QStringLiteral(" '") + value + QStringLiteral("'>");
        }
        if (below(3) == 0)
            text += parameterEntities();
        text += QStringLiteral("]><r a='") + references(names, below(3)) + QStringLiteral("'>");
        const int runs = below(2) == 0 ? 3 : 20000;
        for (int k = 0; k < runs; ++k)
            text += references(names, 1);
        return text + QStringLiteral("</r>");
    }

    QByteArray encode(const QString& text) {
        switch (below(4)) {
        case 0: {
            QStringEncoder utf7("UTF-7");
            return "<?xml version='1.0' encoding='UTF-7'?>" + QByteArray(utf7.encode(text));
        }
        case 1: {
            QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
            return utf16.encode(text);
        }
        case 2:
            return "<?xml version='1.0' encoding='ISO-8859-1'?>" + text.toLatin1();
        default:
            return text.toUtf8();
        }
    }

private slots:
    void generatedDocumentsAreBoundedBeforeExpansion() {
        QVERIFY(QStringEncoder("UTF-7").isValid());
        QElapsedTimer total;
        total.start();
        int refused = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            const QByteArray data = encode(document());
            QElapsedTimer one;
            one.start();
            try {
                SafeXmlStream stream(data);
                while (!stream.atEnd())
                    stream.readNext();
            } catch (const XmlParseError& e) {
                ++refused;
                QVERIFY2(!e.getMessage().contains(QStringLiteral("beyond its own size")),
                         qPrintable(QStringLiteral("round %1: %2").arg(round).arg(e.getMessage())));
            }
            QVERIFY2(one.elapsed() < tolvex::test::timeLimitMs(1500),
                     qPrintable(QStringLiteral("round %1: %2 ms").arg(round).arg(one.elapsed())));
        }
        QVERIFY(refused > 0);
        QVERIFY(refused < ROUNDS);
        qInfo("%d of %d refused in %lld ms", refused, ROUNDS, total.elapsed());
    }

    // A name may start with U+FEFF: read from UTF-8 bytes it is the name read from the text, so the
    // bounds count each entity under its own name.
    void namesStartingWithAByteOrderMarkKeepIt() {
        const QString bom(QChar(0xFEFF));
        const QString text = "<!DOCTYPE d [<!ENTITY % " + bom + "p 'x'><!ENTITY % p 'yy'> %" + bom + "p; %p;]><d/>";
        const InternalSubsetScan fromBytes = InternalSubsetScan::of(text.toUtf8());
        const InternalSubsetScan fromText = InternalSubsetScan::of(text);
        QCOMPARE(fromBytes.parameterEntities, fromText.parameterEntities);
        QCOMPARE(fromBytes.references, fromText.references);
        QCOMPARE(fromBytes.references, QStringList({bom + "p", "p"}));
        QCOMPARE(fromBytes.parameterEntities.first().first, bom + "p");

        QStringList names;
        EntitySizes::forEachReference(("<d>&" + bom + "e;</d>").toUtf8(), '&',
                                      [&](const QString& name, qsizetype) { names << name; });
        QCOMPARE(names, QStringList{bom + "e"});
    }
};

TOLVEX_TEST_MAIN_CORE(SafeXmlStreamTest)
#include "SafeXmlStreamTest.moc"
