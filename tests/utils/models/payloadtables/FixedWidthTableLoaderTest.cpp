/*
 * Cuts byte payloads into records and fields with FixedWidthTableLoader and checks the cells that
 * end up in the table model. Records end either at a separator byte or, when the separator is 0,
 * after the length that the fields imply. The loader is driven through loadSome, which is called
 * until it returns true, and decodeField is also tested directly on single fields. Two tests take
 * their input from programs run through ExternalPeer, one in Python and one in COBOL, so the
 * decoding is measured against data written by other implementations.
 */
#include "support/TestMain.h"

#include "support/ExternalPeer.h"
#include "utils/models/payloadtables/FixedWidthTableLoader.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using tolvex::test::ExternalPeer;
using FC = FormatColumnConstants;

namespace {

// Starts count from 1, so a field with start 5 and length 2 covers the fifth and sixth byte. An
// endianness of 1 means big endian, and the default of 0 little endian. displayType fills two
// arguments of the constructor.
FixedWidthColumnObject field(const QString& name, int start, int length, int displayType, int endianness = 0) {
    return FixedWidthColumnObject(-1, 1, name, displayType, endianness, start, length, displayType);
}

// The whole table the loader makes, one text per row with the cells joined by "|".
QStringList load(const QByteArray& payload, qint8 separator, bool removeFirstRow,
                 const QList<FixedWidthColumnObject>& fields, UserFormatTableModel* keep = nullptr) {
    // The rows go into the caller's model if one is given, otherwise into a local one that is gone
    // after the call.
    UserFormatTableModel own;
    UserFormatTableModel& model = keep ? *keep : own;
    FixedWidthTableLoader loader(payload, separator, removeFirstRow, fields);
    // loadSome does part of the work and returns true when the payload is used up, so the loop
    // needs no body.
    while (!loader.loadSome(model, 1000, 7)) {
    }
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        // A cell without a value becomes an empty text here, which makes it look the same as an
        // empty string; a test that has to tell them apart must ask the model itself.
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

class FixedWidthTableLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void cutsRecordsAsTheLayoutSays_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("separator");
        QTest::addColumn<bool>("removeFirst");
        QTest::addColumn<QStringList>("rows");
        // A separator at the very end opens one more record, which is empty: two separators make
        // three rows.
        QTest::newRow("separator, trailing one")
            << QByteArray("AB\nCD\n") << 0x0A << false << QStringList{"AB", "CD", ""};
        QTest::newRow("first row dropped") << QByteArray("AB\nCD\n") << 0x0A << true << QStringList{"CD", ""};
        QTest::newRow("no trailing separator") << QByteArray("AB\nCD") << 0x0A << false << QStringList{"AB", "CD"};
        // With a separator, even an empty payload is one empty record. Dropping the first row then
        // leaves no rows at all, as the next case shows.
        QTest::newRow("empty payload, separator") << QByteArray() << 0x0A << false << QStringList{""};
        QTest::newRow("empty payload, dropped") << QByteArray() << 0x0A << true << QStringList{};
        QTest::newRow("other separator byte") << QByteArray("AB|CD") << 0x7C << false << QStringList{"AB", "CD"};
        // A separator of 0 means cutting by length, and an empty payload has no bytes to fill a
        // record, so there is no row.
        QTest::newRow("no separator") << QByteArray() << 0x00 << false << QStringList{};
    }
    void cutsRecordsAsTheLayoutSays() {
        QFETCH(QByteArray, payload);
        QFETCH(int, separator);
        QFETCH(bool, removeFirst);
        QFETCH(QStringList, rows);
        QCOMPARE(load(payload, qint8(separator), removeFirst, {field("f", 1, 2, FC::DISPLAY_TYPE_STRING)}), rows);
    }

    void recordLengthIsTheEndOfTheFurthestField() {
        // Fields out of order, with a gap and an overlay: the records are 6 bytes long.
        const QList<FixedWidthColumnObject> fields = {field("b", 5, 2, FC::DISPLAY_TYPE_STRING),
                                                      field("a", 1, 2, FC::DISPLAY_TYPE_STRING),
                                                      field("ab", 1, 3, FC::DISPLAY_TYPE_STRING)};
        // Field "b" reaches furthest: it starts at 5 with length 2 and so ends at byte 6. The
        // order of the list has no say in the length, but it does set the order of the columns.
        QCOMPARE(FixedWidthTableLoader::recordLengthOf(fields), 6);
        // The 14 bytes are cut into "12..56", "ab..ef" and the rest, "XY". In that last record "b"
        // lies past the end and "ab" needs three bytes, so both cells are empty and just "a" has
        // its text.
        QCOMPARE(load("12..56ab..efXY", 0x00, false, fields), QStringList({"56|12|12.", "ef|ab|ab.", "|XY|"}));
    }

    void shortRecordsKeepTheFieldsTheyHoldAndSaySo() {
        UserFormatTableModel model;
        FixedWidthTableLoader loader(
            "ABCD\nAB\nABCD", 0x0A, false,
            {field("x", 1, 2, FC::DISPLAY_TYPE_STRING), field("y", 3, 2, FC::DISPLAY_TYPE_STRING)});
        // One call has to finish the three records, so true is expected at once.
        QVERIFY(loader.loadSome(model, 1000, 100));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("AB"));
        // Asks for the value itself, since the display text would be empty for an empty string
        // too. The second record ends after "AB", and "y" would start at byte 3.
        QVERIFY(!model.valueAt(1, 1).isValid());
        // The note gives the expected record length, 4, followed by the number of records that
        // fall short of it, 1.
        QVERIFY2(loader.getNote().contains(QLatin1String("4 bytes: 1.")), qPrintable(loader.getNote()));
        // A short record is worth a note but doesn't make the load fail.
        QVERIFY(loader.getFailure().isEmpty());
    }

    void decodesByDisplayTypeAndByteOrder_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("displayType");
        QTest::addColumn<int>("endianness");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("int big") << QByteArray::fromHex("00000100") << int(FC::DISPLAY_TYPE_INTEGER) << 1
                                 << QVariant(256);
        // The same four bytes as in the row above, read from the other end: 0x00010000 is 65536,
        // while big endian gives 0x00000100, or 256.
        QTest::newRow("int little") << QByteArray::fromHex("00000100") << int(FC::DISPLAY_TYPE_INTEGER) << 0
                                    << QVariant(65536);
        QTest::newRow("short big") << QByteArray::fromHex("fffe") << int(FC::DISPLAY_TYPE_SHORT) << 1
                                   << QVariant::fromValue(short(-2));
        // Any code but 1 is expected to read as little endian: 01 00 gives 1 with code 7, where
        // big endian would give 256.
        QTest::newRow("other order code is little")
            << QByteArray::fromHex("0100") << int(FC::DISPLAY_TYPE_SHORT) << 7 << QVariant::fromValue(short(1));
        // The high byte comes last, so this is 0x7fffffffffffffff, the largest signed 64-bit
        // value.
        QTest::newRow("long") << QByteArray::fromHex("ffffffffffffff7f") << int(FC::DISPLAY_TYPE_LONG) << 0
                              << QVariant(qlonglong(9223372036854775807LL));
        QTest::newRow("double big") << QByteArray::fromHex("3ff8000000000000") << int(FC::DISPLAY_TYPE_DOUBLE) << 1
                                    << QVariant(1.5);
        QTest::newRow("float little") << QByteArray::fromHex("0000c03f") << int(FC::DISPLAY_TYPE_FLOAT) << 0
                                      << QVariant(1.5f);
        // Both the blanks and the control byte 0x01 at the end are cut off. QString::trimmed alone
        // would stop at that byte, as it isn't white space.
        QTest::newRow("integer bytes shown as text")
            << QByteArray(" 4a \x01") << int(FC::DISPLAY_TYPE_STRING) << 0 << QVariant(QStringLiteral("4a"));
        // Six bytes don't fit a 4-byte integer. The cell stays without a value instead of taking
        // part of the bytes; the two bytes of the next row are refused in the same way.
        QTest::newRow("numeric field too long")
            << QByteArray::fromHex("000000000001") << int(FC::DISPLAY_TYPE_INTEGER) << 0 << QVariant();
        QTest::newRow("numeric field too short")
            << QByteArray::fromHex("0001") << int(FC::DISPLAY_TYPE_INTEGER) << 0 << QVariant();
    }
    void decodesByDisplayTypeAndByteOrder() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, displayType);
        QFETCH(int, endianness);
        QFETCH(QVariant, expected);
        // The field spans exactly the bytes given, so the length of the test data is also the
        // declared field length.
        FixedWidthColumnObject f = field("f", 1, int(bytes.size()), displayType, endianness);
        f.setType(FC::DISPLAY_TYPE_INTEGER); // the stored type plays no part
        const QVariant cell = FixedWidthTableLoader::decodeField(bytes, f);
        // QVariant compares numbers of different types by value, so a short 1 would equal an int
        // 1. The type has to be checked on its own.
        QCOMPARE(cell.typeId(), expected.typeId());
        QCOMPARE(cell, expected);
    }

    void decodesWhatPythonStructPacked() {
        QTemporaryDir dir;
        const QString path = dir.filePath("records.bin");
        // The script writes the packed records to the path it is given and prints the same values
        // as JSON, which is read from packed.out below.
        const ExternalPeer::Result packed = ExternalPeer::python("fixed_width_records.py", {path});
        QVERIFY2(packed.ok, qPrintable(packed.error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const int D = FC::DISPLAY_TYPE_DOUBLE, F = FC::DISPLAY_TYPE_FLOAT, I = FC::DISPLAY_TYPE_INTEGER,
                  L = FC::DISPLAY_TYPE_LONG, S = FC::DISPLAY_TYPE_SHORT;
        // The fields follow each other without gaps, each start being the previous start plus its
        // length. The last one begins at 53 with 10 bytes, so a record has 62 bytes.
        const QList<FixedWidthColumnObject> fields = {field("i32le", 1, 4, I, 0),
                                                      field("i32be", 5, 4, I, 1),
                                                      field("i64le", 9, 8, L, 0),
                                                      field("i64be", 17, 8, L, 1),
                                                      field("i16le", 25, 2, S, 0),
                                                      field("i16be", 27, 2, S, 1),
                                                      field("f64le", 29, 8, D, 0),
                                                      field("f64be", 37, 8, D, 1),
                                                      field("f32le", 45, 4, F, 0),
                                                      field("f32be", 49, 4, F, 1),
                                                      field("text", 53, 10, FC::DISPLAY_TYPE_STRING)};
        UserFormatTableModel model;
        // Packed numbers can contain any byte value, so a separator could turn up inside a field;
        // with 0 the records are cut by length.
        FixedWidthTableLoader loader(file.readAll(), 0x00, false, fields);
        QVERIFY(loader.loadSome(model, 10000, 100000));
        const QJsonArray expected = QJsonDocument::fromJson(packed.out).array();
        QCOMPARE(model.rowCount(), expected.size());
        for (int r = 0; r < model.rowCount(); ++r) {
            const QJsonArray v = expected[r].toArray();
            for (int c = 0; c < 6; ++c) {
                // Integers up to 64 bits: JSON holds them as text-exact numbers only through their decimal form.
                const QString want = QString::number(v[c].toVariant().toLongLong());
                QCOMPARE(QString::number(model.valueAt(r, c).toLongLong()), want);
            }
            // Columns 8 and 9 hold 32-bit floats, which widen to double without change. The JSON
            // therefore has to carry the value as rounded to 32 bits, not the decimal number it
            // was made from.
            for (int c = 6; c < 10; ++c)
                QCOMPARE(model.valueAt(r, c).toDouble(), v[c].toDouble());
            QCOMPARE(model.valueAt(r, 10).toString(), v[10].toString());
        }
        // Checks one extreme against a constant, apart from the JSON that both sides of the loop
        // depend on.
        QCOMPARE(model.valueAt(0, 2).toLongLong(), std::numeric_limits<qint64>::min());
    }

    void decodesWhatACobolProgramWrote() {
        QTemporaryDir dir;
        // Compiles the COBOL source to an executable in the temporary directory, so cobc has to be
        // installed on the machine that runs this test.
        const ExternalPeer::Result compiled = ExternalPeer::run(
            "cobc", {"-x", "-o", dir.filePath("fwrecs"), ExternalPeer::testsPath("peers/fixed_width_records.cob")});
        QVERIFY2(compiled.ok, qPrintable(compiled.error));
        // The program takes no arguments; its records.dat is looked for in the directory passed
        // here.
        const ExternalPeer::Result ran = ExternalPeer::run(dir.filePath("fwrecs"), {}, {}, dir.path());
        QVERIFY2(ran.ok, qPrintable(ran.error));
        QFile file(dir.filePath("records.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const int D = FC::DISPLAY_TYPE_DOUBLE, F = FC::DISPLAY_TYPE_FLOAT, I = FC::DISPLAY_TYPE_INTEGER,
                  L = FC::DISPLAY_TYPE_LONG, S = FC::DISPLAY_TYPE_SHORT;
        // COMP is big endian, COMP-5 the machine's order; the zoned decimal shows its digits.
        const QList<FixedWidthColumnObject> fields = {field("binShort", 1, 2, S, 1),
                                                      field("binInt", 3, 4, I, 1),
                                                      field("binLong", 7, 8, L, 1),
                                                      field("natShort", 15, 2, S, 0),
                                                      field("natInt", 17, 4, I, 0),
                                                      field("natLong", 21, 8, L, 0),
                                                      field("float", 29, 4, F, 0),
                                                      field("double", 33, 8, D, 0),
                                                      field("zoned", 41, 5, FC::DISPLAY_TYPE_STRING),
                                                      field("text", 46, 10, FC::DISPLAY_TYPE_STRING)};
        UserFormatTableModel model;
        FixedWidthTableLoader loader(file.readAll(), 0x00, false, fields);
        QVERIFY(loader.loadSome(model, 10000, 1000));
        QCOMPARE(model.rowCount(), 3);
        // Record i holds multiples of i, so that rows swapped or read at a wrong offset show up.
        // For i = 2 the first column is -2468 and the second -246913578.
        for (int i = 1; i <= 3; ++i) {
            const int r = i - 1;
            QCOMPARE(model.valueAt(r, 0).toInt(), i * -1234);
            QCOMPARE(model.valueAt(r, 1).toInt(), i * -123456789);
            QCOMPARE(model.valueAt(r, 2).toLongLong(), i * -123456789012345LL);
            QCOMPARE(model.valueAt(r, 3).toInt(), i * 4321);
            QCOMPARE(model.valueAt(r, 4).toInt(), i * 87654321);
            QCOMPARE(model.valueAt(r, 5).toLongLong(), i * 987654321012345LL);
            QCOMPARE(model.valueAt(r, 6).toFloat(), i * 1.5f);
            // The fractions are quarters and exact in binary, so nothing is lost before the
            // comparison: the first record holds 9999999999.75.
            QCOMPARE(model.valueAt(r, 7).toDouble(), i * -0.25 + 1e10);
            // Zero-padded to the five digits of the field: 246 in the second record reads "00246".
            QCOMPARE(model.valueAt(r, 8).toString(), QStringLiteral("%1").arg(i * 123, 5, 10, QLatin1Char('0')));
            // "ITEM-002" has 8 characters in a field of 10; the blanks that fill it up must be
            // gone.
            QCOMPARE(model.valueAt(r, 9).toString(), QStringLiteral("ITEM-%1").arg(i, 3, 10, QLatin1Char('0')));
        }
        // valueAt gives the number itself, while data() gives what the table shows, which must be
        // the short form "1.5".
        QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("1.5"));
    }
};

TOLVEX_TEST_MAIN_CORE(FixedWidthTableLoaderTest)
#include "FixedWidthTableLoaderTest.moc"
