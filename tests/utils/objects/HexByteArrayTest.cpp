/*
 * Checks four holders of bytes that are shown in rows of 16: two over a byte array and two over a
 * string, each in a plain and an EBCDIC variant. Most tests fill them with bytes equal to their
 * own offset, so a wrong row or column shows up as a wrong value. Geometry, bounds, display text,
 * edits and file names are covered in turn. The EBCDIC tables are compared with the C library's
 * converter, which makes that test depend on iconv knowing IBM1047.
 */
#include "utils/objects/HexByteArray.h"
#include "support/TestMain.h"
#include "utils/objects/HexByteArrayEBCDIC.h"
#include "utils/objects/HexStringBuffer.h"
#include "utils/objects/HexStringBufferEBCDIC.h"

#include <iconv.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

QByteArray counting(qint64 size) {
    QByteArray data(size, '\0');
    for (qint64 i = 0; i < size; ++i) {
        // The cast keeps the low eight bits, so values repeat after 256 bytes; at the sizes used
        // here each byte equals its offset.
        data[i] = char(i);
    }
    return data;
}

// The EBCDIC byte of one ASCII character in code page 1047, from the C library's converter.
int ebcdic1047Of(char ascii) {
    const iconv_t cd = iconv_open("IBM1047", "ASCII");
    // iconv_open reports failure with the value -1 cast to its handle type, not with a null
    // handle, and such a handle must not be passed to iconv_close.
    if (cd == iconv_t(-1)) {
        return -1;
    }
    char in[1] = {ascii};
    char out[4] = {};
    char* inPtr = in;
    char* outPtr = out;
    // iconv advances both pointers and lowers both counters as it converts, which is why it gets
    // copies of the array addresses.
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // Success means exactly one byte was written, so outLeft went from 4 to 3. The unsigned cast
    // keeps bytes from 0x80 up from turning negative and being confused with the -1 for failure.
    return done == size_t(-1) || outLeft != sizeof out - 1 ? -1 : static_cast<unsigned char>(out[0]);
}

} // namespace

class HexByteArrayTest : public QObject {
    Q_OBJECT

private slots:
    void rowGeometry_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<int>("lastRowSize");
        // With no data there are zero rows, yet the last row size is still 16, the same answer as
        // for whole multiples of 16. Callers have to look at the row count before using it.
        QTest::newRow("no data") << qint64(0) << qint64(0) << 16;
        QTest::newRow("one byte") << qint64(1) << qint64(1) << 1;
        QTest::newRow("one full row") << qint64(16) << qint64(1) << 16;
        QTest::newRow("17") << qint64(17) << qint64(2) << 1;
        QTest::newRow("32") << qint64(32) << qint64(2) << 16;
        QTest::newRow("33") << qint64(33) << qint64(3) << 1;
        QTest::newRow("47") << qint64(47) << qint64(3) << 15;
    }
    void rowGeometry() {
        QFETCH(qint64, size);
        QFETCH(qint64, rows);
        QFETCH(int, lastRowSize);
        const QByteArray data = counting(size);
        // Latin-1 maps each byte to one character of the same value, so the string holders get the
        // same length and contents as the byte holders.
        const QString text = QString::fromLatin1(data);
        const std::unique_ptr<HexByteArrayAbstract> models[] = {std::make_unique<HexByteArray>(data),
                                                                std::make_unique<HexByteArrayEBCDIC>(data)};
        for (const auto& model : models) {
            QCOMPARE(model->getRowCount(), rows);
            QCOMPARE(model->getLastRowSize(), lastRowSize);
            QCOMPARE(model->getColumnCount(), 16);
            // Without data, rows - 1 would be -1, a row that getRow rejects with an exception.
            if (rows > 0) {
                QCOMPARE(model->getRow(rows - 1).size(), lastRowSize);
                QCOMPARE(model->getRowWithOutLowValues(rows - 1).size(), lastRowSize);
                // A single row is also the last one and may be short; with 17 bytes, row 0 is full
                // and row 1 has one byte.
                QCOMPARE(model->getRow(0).size(), rows == 1 ? lastRowSize : 16);
            }
        }
        const std::unique_ptr<HexStringBuffer> buffers[] = {std::make_unique<HexStringBuffer>(text),
                                                            std::make_unique<HexStringBufferEBCDIC>(text)};
        for (const auto& buffer : buffers) {
            QCOMPARE(buffer->getRowCount(), rows);
            QCOMPARE(buffer->getLastRowSize(), lastRowSize);
            if (rows > 0) {
                QCOMPARE(buffer->getRow(rows - 1).size(), lastRowSize);
            }
        }
    }

    void rowContent() {
        const HexByteArray model(counting(33));
        QCOMPARE(model.getRow(0), counting(16));
        QCOMPARE(model.getRow(1), counting(32).mid(16));
        QCOMPARE(model.getRow(2), QByteArray(1, char(32)));
        // Row 1, column 15 is offset 1 * 16 + 15 = 31, the last byte before the short third row.
        QCOMPARE(model.getByte(1, 15), char(31));
        QCOMPARE(model.getByte(2, 0), char(32));
    }

    void outsideTheData_data() {
        QTest::addColumn<qint64>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("negative row") << qint64(-1) << 0;
        QTest::newRow("row after the last") << qint64(3) << 0;
        QTest::newRow("past the last byte") << qint64(2) << 1;
        // The column must be checked by itself: offset 0 * 16 + 16 lies within the 33 bytes but
        // belongs to row 1. Likewise row 1 with column -1 would land on offset 15.
        QTest::newRow("column 16") << qint64(0) << 16;
        QTest::newRow("negative column") << qint64(1) << -1;
        QTest::newRow("huge row") << std::numeric_limits<qint64>::max() << 0;
        // Multiplying this row by 16 in 64 bits would wrap to 0, and column 15 would then look
        // like a valid offset. The row has to be rejected before any such product is trusted.
        QTest::newRow("huge negative row") << std::numeric_limits<qint64>::min() << 15;
    }
    void outsideTheData() {
        QFETCH(qint64, row);
        QFETCH(int, column);
        HexByteArray model(counting(33));
        HexByteArrayEBCDIC ebcdic(counting(33));
        HexStringBuffer buffer(QString(33, u'x'));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.getByte(row, column));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.setByte(row, column, 'x'));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ebcdic.getByte(row, column));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, buffer.getByte(row, column));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, buffer.setByte(row, column, 'x'));
        // getRow takes no column, and the case of row 2 with column 1 names a row that exists, so
        // row access is expected to throw only in the cases with column 0.
        if (column == 0) {
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.getRow(row));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, ebcdic.getRowWithOutLowValues(row));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, buffer.getRow(row));
        }
        // A rejected setByte must leave no trace, neither in the dirty flag nor in the bytes.
        QVERIFY(!model.isDirty());
        QCOMPARE(model.getHexByteArray(), counting(33));
    }

    void noDataHasNoRows() {
        const HexByteArray model;
        QCOMPARE(model.getRowCount(), 0);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, model.getRow(0));
        QVERIFY(!model.isDirty());
        QVERIFY(!model.isSaveAble());
    }

    void lowValues_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("tab, A, C1") << QByteArray("\x09\x41\xC1") << QByteArray(" A ");
        // The explicit length keeps the final zero byte, where a C string would end. Bytes from
        // 0x20 to 0x7F stay as they are, including 0x7F itself, and those below or above become
        // spaces.
        QTest::newRow("bounds") << QByteArray("\x1F\x20\x7E\x7F\x80\xFF\x00", 7) << QByteArray("  ~\x7F   ");
    }
    void lowValues() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, shown);
        const HexByteArray model(bytes);
        QCOMPARE(model.getRowWithOutLowValues(0), shown);
        // In the byte holder getRow returns raw bytes and blanking is a separate call, whereas the
        // string holder's getRow blanks at once.
        QCOMPARE(model.getRow(0), bytes);
        QCOMPARE(HexStringBuffer(QString::fromLatin1(bytes)).getRow(0), shown);
    }

    void ebcdicRows() {
        const QByteArray hello("\xC8\x85\x93\x93\x96");
        const HexByteArrayEBCDIC model(hello);
        QCOMPARE(model.getRow(0), QByteArray("Hello"));
        QCOMPARE(model.getRowWithOutLowValues(0), QByteArray("Hello"));
        // Translation applies to rows only; getByte still returns the stored EBCDIC byte, so a
        // single byte reads the same as in the data.
        QCOMPARE(static_cast<unsigned char>(model.getByte(0, 0)), 0xC8);
        QCOMPARE(HexStringBufferEBCDIC(QString::fromLatin1(hello)).getRow(0), QByteArray("Hello"));
        // A line feed, a byte 0x00 and the dot of everything without a printable counterpart.
        QCOMPARE(HexByteArrayEBCDIC(QByteArray("\x15\xE1\x4B\x00\xFF\x40", 6)).getRow(0), QByteArray("\x0A\x00..."
                                                                                                     " ",
                                                                                                     6));
        // Both 0x6A and 0x4F show as a vertical bar, so the shown text cannot be mapped back to
        // the original bytes.
        QCOMPARE(HexByteArrayEBCDIC(QByteArray("\x4A\x6A\x4F", 3)).getRow(0), QByteArray("c||"));
    }

    // Every printable ASCII character shows at its code page 1047 position.
    void ebcdicTableFollowsCodePage1047() {
        for (char c = 0x20; c < 0x7F; ++c) {
            const int e = ebcdic1047Of(c);
            // This check must come before the lookups, since -1 would index in front of the
            // tables.
            QVERIFY2(e >= 0, qPrintable(QStringLiteral("no 1047 byte for %1").arg(QChar(c))));
            // The tables are indexed by EBCDIC byte and yield ASCII, the reverse of the
            // converter's direction, so each character has to survive the round trip.
            QCOMPARE(char(HexByteArrayEBCDIC::EBCDIC_ASCII_ARRAY[e]), c);
            QCOMPARE(char(HexStringBufferEBCDIC::EBCDIC_ASCII_ARRAY[e]), c);
        }
    }

    void editsAndFileName() {
        HexByteArray model(counting(20));
        QVERIFY(!model.isDirty());
        QVERIFY(!model.isSaveAble());
        // Row 1, column 3 is offset 19, the last of the 20 bytes; the edit replaces it without
        // changing the length.
        model.setByte(1, 3, char(0xAB));
        QVERIFY(model.isDirty());
        QCOMPARE(static_cast<unsigned char>(model.getByte(1, 3)), 0xAB);
        QCOMPARE(static_cast<unsigned char>(model.getHexByteArray().at(19)), 0xAB);
        QCOMPARE(model.getHexByteArray().size(), 20);

        model.setCompleteFileName(QStringLiteral("/tmp/payloads/data.bin"));
        // Saving depends on a file name being set, not on whether there are edits.
        QVERIFY(model.isSaveAble());
        // The short name is what follows the last slash, or the whole text when there is none.
        QCOMPARE(model.getName(), "data.bin");
        QCOMPARE(model.getCompleteFileName(), "/tmp/payloads/data.bin");
        model.setCompleteFileName(QStringLiteral("plain.bin"));
        QCOMPARE(model.getName(), "plain.bin");

        // Bytes that arrive together with their file names can be saved at once but do not count
        // as edited.
        const HexByteArrayEBCDIC fromFile(counting(3), QStringLiteral("/x/y.dat"), QStringLiteral("y.dat"));
        QVERIFY(fromFile.isSaveAble());
        QVERIFY(!fromFile.isDirty());
        QCOMPARE(fromFile.getName(), "y.dat");
    }

    void stringBufferBytes() {
        HexStringBuffer buffer(QStringLiteral("A\u0141") + QString(18, u'z'));
        // Only the low eight bits of a character count as its byte, so U+0141 reads as 0x41.
        QCOMPARE(buffer.getByte(0, 1), char(0x41));
        buffer.setByte(1, 3, char(0xC1));
        QCOMPARE(static_cast<unsigned char>(buffer.getByte(1, 3)), 0xC1);
        // The byte must be stored as character 0xC1; sign extension of a negative char would give
        // 0xFFC1 instead.
        QCOMPARE(buffer.getStringBuffer().at(19), QChar(0xC1));
        QCOMPARE(buffer.getRow(1), QByteArray("zzz "));
        HexStringBufferEBCDIC ebcdic(QString(2, QChar(0xC1)));
        QCOMPARE(ebcdic.getRow(0), QByteArray("AA"));
    }

    // Payloads of tens of MB: the model shares the caller's bytes and reaches any row directly.
    void largeDataIsShared() {
        // The five extra bytes leave a short last row: 41943045 bytes make 2621440 full rows and
        // one of five.
        const qint64 size = 40 * 1024 * 1024 + 5;
        const QByteArray data(size, 'q');
        const HexByteArray model(data);
        QCOMPARE(model.getHexByteArray().constData(), data.constData());
        QCOMPARE(model.getRowCount(), (size + 15) / 16);
        QCOMPARE(model.getLastRowSize(), 5);
        QCOMPARE(model.getRow(model.getRowCount() - 1), QByteArray(5, 'q'));
        QCOMPARE(model.getByte(model.getRowCount() - 1, 4), 'q');
    }
};

TOLVEX_TEST_MAIN_CORE(HexByteArrayTest)
#include "HexByteArrayTest.moc"
