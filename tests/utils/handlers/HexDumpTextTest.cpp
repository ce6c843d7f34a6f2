/*
 * Checks the hex text made from a byte array: rows line up even when the last one is short, the
 * output is plain ASCII for all 256 byte values, and no bytes give no text.
 */
#include "utils/handlers/HexDumpText.h"
#include "support/TestMain.h"

class HexDumpTextTest : public QObject {
    Q_OBJECT

private slots:
    void rowsLineUp() {
        QByteArray bytes;
        // Twenty bytes give one full row of 16 and one of 4, so the padding of a short row is
        // compared too; 0x00, 0x80 and 0xFF come out as blanks between the quotes.
        for (int i = 0; i < 20; ++i)
            bytes.append(char(0x41 + i));
        bytes[1] = char(0x00);
        bytes[2] = char(0x80);
        bytes[3] = char(0xFF);
        const QStringList lines = HexDumpText::of(bytes).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("  00000000  410080FF 45464748 494A4B4C 4D4E4F50  'A   EFGHIJKLMNOP'"));
        QCOMPARE(lines[1], QStringLiteral("  00000010  51525354                             'QRST            '"));
        QCOMPARE(lines[0].size(), lines[1].size());
    }

    void highBytesPrintAsRealCharacters() {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        for (const QChar c : HexDumpText::of(all))
            QVERIFY2(!c.isNonCharacter() && c.unicode() < 0x80, qPrintable(QString::number(c.unicode(), 16)));
    }

    void emptyGivesNothing() { QVERIFY(HexDumpText::of(QByteArray()).isEmpty()); }
};

TOLVEX_TEST_MAIN_CORE(HexDumpTextTest)
#include "HexDumpTextTest.moc"
