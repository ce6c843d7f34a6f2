/*
 * Checks how parsed copybook items become fixed-width columns: how names are prefixed and which
 * display type, byte order and length a COBOL usage leads to. Both tests send a short free-form
 * copybook through one helper that parses it and converts the tree with a fixed format id. They
 * then look at the resulting fields alone, so a failure can come from the parser or from the
 * conversion.
 */
#include "utils/handlers/copybook/CopybookColumns.h"
#include "support/TestMain.h"
#include "utils/handlers/copybook/CobolCopybookReader.h"

#include <QSysInfo>

using FC = FormatColumnConstants;

namespace {
// The text must be free form, as the reader is switched to it before parsing. The parsed tree is a
// temporary that ends with the return statement, so the fields have to stand on their own. The
// format id 7 is an arbitrary mark that a later check looks for in the fields.
QList<FixedWidthColumnObject> fieldsOf(const QString& freeFormText, const QString& joiner) {
    auto reader = CobolCopybookReader::newBuilder(QString());
    reader.setCobolLineFormat(CobolCopybookReader::FREE_FORMAT);
    return CopybookColumns::fromItems(reader.parseText(freeFormText), 7, joiner);
}

QStringList names(const QList<FixedWidthColumnObject>& fields) {
    QStringList out;
    for (const auto& f : fields)
        out << f.getColumnName();
    return out;
}
} // namespace

class CopybookColumnsTest : public QObject {
    Q_OBJECT

private slots:
    // Only the immediate parent's name is the prefix; a top-level item's name starts with the joiner.
    void prefixesTheParentName() {
        const QString text =
            QStringLiteral("01 TOP PIC X.\n01 REC.\n 05 GRP.\n  10 LEAF PIC X(2).\n 05 PLAIN PIC 9.\n");
        // REC and GRP are groups and give no fields themselves. An empty joiner turns prefixing
        // off altogether: the result is LEAF and not GRPLEAF.
        QCOMPARE(names(fieldsOf(text, QString())), (QStringList{"TOP", "LEAF", "PLAIN"}));
        QCOMPARE(names(fieldsOf(text, QStringLiteral("-"))), (QStringList{"-TOP", "GRP-LEAF", "REC-PLAIN"}));
        QCOMPARE(names(fieldsOf(text, QStringLiteral("-->"))), (QStringList{"-->TOP", "GRP-->LEAF", "REC-->PLAIN"}));
    }

    void typesDecodeTheUsage_data() {
        QTest::addColumn<QString>("clause");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("endianness");
        QTest::addColumn<int>("length");
        // COMP-5 and the floating-point usages follow the byte order of the machine, so their
        // expected value is worked out here instead of being written down. The COMP, BINARY and
        // COMP-4 rows expect big-endian on every host.
        const int native =
            QSysInfo::ByteOrder == QSysInfo::LittleEndian ? FC::LITTLE_ENDIAN_ORDER : FC::BIG_ENDIAN_ORDER;
        QTest::newRow("comp 4 digits") << "PIC S9(4) COMP" << FC::DISPLAY_TYPE_SHORT << FC::BIG_ENDIAN_ORDER << 2;
        QTest::newRow("binary 9 digits") << "PIC 9(9) BINARY" << FC::DISPLAY_TYPE_INTEGER << FC::BIG_ENDIAN_ORDER << 4;
        QTest::newRow("comp-4 18 digits") << "PIC S9(18) COMP-4" << FC::DISPLAY_TYPE_LONG << FC::BIG_ENDIAN_ORDER << 8;
        QTest::newRow("comp-5") << "PIC S9(9) COMP-5" << FC::DISPLAY_TYPE_INTEGER << native << 4;
        QTest::newRow("comp-1") << "COMP-1" << FC::DISPLAY_TYPE_FLOAT << native << 4;
        QTest::newRow("comp-2") << "COMP-2" << FC::DISPLAY_TYPE_DOUBLE << native << 8;
        // Packed data has no display type of its own and is handed on as text with its stored
        // length: 5 digits and a sign are 6 half bytes, so 3 bytes. The text rows state a byte
        // order too, and for BINARY-CHAR it is the native one.
        QTest::newRow("packed is text") << "PIC S9(5) COMP-3" << FC::DISPLAY_TYPE_STRING << FC::BIG_ENDIAN_ORDER << 3;
        QTest::newRow("zoned is text") << "PIC S9(5)" << FC::DISPLAY_TYPE_STRING << FC::BIG_ENDIAN_ORDER << 5;
        QTest::newRow("edited is text") << "PIC ZZ9.99" << FC::DISPLAY_TYPE_STRING << FC::BIG_ENDIAN_ORDER << 6;
        QTest::newRow("one-byte binary is text") << "BINARY-CHAR" << FC::DISPLAY_TYPE_STRING << native << 1;
    }

    void typesDecodeTheUsage() {
        QFETCH(QString, clause);
        QFETCH(int, type);
        QFETCH(int, endianness);
        QFETCH(int, length);
        const auto fields = fieldsOf(QStringLiteral("01 R.\n 05 F ") + clause + QStringLiteral(".\n"), QString());
        // The group R adds no field, so one is expected. The size is checked first because front()
        // on an empty list is undefined.
        QCOMPARE(fields.size(), 1);
        const FixedWidthColumnObject& f = fields.front();
        QCOMPARE(f.getDisplayType(), type);
        QCOMPARE(f.getType(), type);
        QCOMPARE(f.getEndianness(), endianness);
        QCOMPARE(f.getLength(), length);
        // Start positions count from 1. The 7 is the format id given by the helper, and the
        // column's own id is expected to be -1 straight after conversion.
        QCOMPARE(f.getStartPos(), 1);
        QCOMPARE(f.getFormatId(), 7);
        QCOMPARE(f.getId(), -1);
    }
};

TOLVEX_TEST_MAIN_CORE(CopybookColumnsTest)
#include "CopybookColumnsTest.moc"
