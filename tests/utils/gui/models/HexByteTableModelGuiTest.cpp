/*
 * Checks the table model that lays bytes out in rows of sixteen: column 0 holds the address,
 * columns 1 to 16 one byte each, and column 17 the row as text. Two helpers build a known payload
 * and wrap it in a model, plain or EBCDIC. The tests read cells back, write through setData() and
 * compare the bytes behind the model, while signal spies tell an accepted edit from a refused one.
 * The last tests cover the same layout over a text buffer and the HexTable view that takes such
 * models.
 */
#include "support/TestMain.h"
#include "utils/gui/components/HexTable.h"
#include "utils/gui/models/HexByteTableModel.h"
#include "utils/gui/models/HexTableModel.h"
#include "utils/objects/HexByteArray.h"
#include "utils/objects/HexByteArrayEBCDIC.h"
#include "utils/objects/HexStringBuffer.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

// The byte in cell (row, column) sits at offset 16 * row + column - 1, and the expected values
// below rest on that. Cell (1, 5), for example, is offset 20.
class HexByteTableModelGuiTest : public QObject {
    Q_OBJECT

    QWidget parent_;

    // Fills the array with the digits '0' to '9' over and over, so each byte is printable and its
    // value follows from its offset: byte 16 is '6', byte 31 is '1'.
    static QByteArray counting(int size) {
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char(0x30 + i % 10);
        return data;
    }

    // The caller owns the model, which goes away at the end of the test while parent_, a member of
    // the test object, still lives. Only the row object differs between the two modes; the model
    // class is the same.
    std::unique_ptr<HexByteTableModel> modelOver(const QByteArray& data, bool ebcdic = false) {
        std::shared_ptr<HexByteArrayAbstract> rows;
        if (ebcdic)
            rows = std::make_shared<HexByteArrayEBCDIC>(data);
        else
            rows = std::make_shared<HexByteArray>(data);
        return std::make_unique<HexByteTableModel>(rows, &parent_);
    }

private slots:
    // QTest calls this once before the first test, so the parent window is up for the whole run.
    void initTestCase() { parent_.show(); }

    void shape_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lastEditable"); // highest editable byte column of the last row
        QTest::newRow("empty") << 0 << 0 << 0;
        QTest::newRow("one full row") << 16 << 1 << 16;
        // 20 bytes fill row 0 and leave four for row 1, so columns 1 to 4 are editable there and
        // columns 5 to 16 are blank.
        QTest::newRow("20 bytes") << 20 << 2 << 4;
        QTest::newRow("33 bytes") << 33 << 3 << 1;
    }
    void shape() {
        QFETCH(int, size);
        QFETCH(int, rows);
        QFETCH(int, lastEditable);
        auto model = modelOver(counting(size));
        // The tester watches the model for as long as it lives and turns a breach of Qt's model
        // rules into a failure of this test.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), rows);
        QCOMPARE(model->columnCount(), 18);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Address"));
        // Byte headers are the low hex digit of the address, one less than the column number:
        // column 10 is "9" and column 16 is "F".
        QCOMPARE(model->headerData(10, Qt::Horizontal).toString(), QStringLiteral("9"));
        QCOMPARE(model->headerData(16, Qt::Horizontal).toString(), QStringLiteral("F"));
        QCOMPARE(model->headerData(17, Qt::Horizontal).toString(), QStringLiteral("Text"));
        // An empty payload has no last row to look at, so only the counts and headers apply.
        if (rows == 0)
            return;
        // Only the last row can be partly filled, which makes it the row where the editable range
        // may end early.
        const int last = rows - 1;
        for (int c = 0; c < 18; ++c) {
            const bool editable = c >= 1 && c <= lastEditable;
            QCOMPARE(model->isCellEditable(last, c), editable);
            // isCellEditable() and the Qt flags must agree, because a view goes by the flags when
            // it decides whether to open an editor.
            QCOMPARE(bool(model->flags(model->index(last, c)) & Qt::ItemIsEditable), editable);
            if (c >= 1 && c <= 16)
                QCOMPARE(model->getValueAt(last, c).isEmpty(), c > lastEditable);
        }
        // The text cell is not padded: it has one character per byte present, so four for the
        // 20-byte payload.
        QCOMPARE(model->getValueAt(last, 17).size(), lastEditable);
    }

    void cells() {
        QByteArray data = counting(40);
        data[0] = 'A';
        // The four bytes cover a letter, a control code, a value above 0x7F and 0x7F itself. In
        // the text cell the second and third become blanks, while 0x7F is shown as it is.
        data[1] = '\x0A';
        data[2] = char(0xC1);
        data[3] = char(0x7F);
        auto model = modelOver(data);
        QCOMPARE(model->getValueAt(0, 0), QStringLiteral("00000000"));
        // The address is the offset of the row's first byte in hex: row 2 starts at 32, which is
        // 20.
        QCOMPARE(model->getValueAt(2, 0), QStringLiteral("00000020"));
        QCOMPARE(model->getValueAt(0, 1), QStringLiteral("41"));
        QCOMPARE(model->getValueAt(0, 2), QStringLiteral("0A"));
        QCOMPARE(model->getValueAt(0, 3), QStringLiteral("C1"));
        QCOMPARE(model->getValueAt(0, 17).left(4), QStringLiteral("A  \x7f"));
        QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("41"));
    }

    void ebcdicDisplay() {
        // The length is given explicitly because the data ends in a zero byte, at which a plain C
        // string would stop.
        const QByteArray hello("\xC8\x85\x93\x93\x96\x40\xF1\x15\x00", 9);
        auto model = modelOver(hello, true);
        // Only the text column is decoded: 0x15 becomes a line feed and 0x00 a full stop, while
        // the byte cells go on showing the raw values.
        QCOMPARE(model->getValueAt(0, 17), QStringLiteral("Hello 1\n."));
        QCOMPARE(model->getValueAt(0, 1), QStringLiteral("C8"));
        // The typed number is the raw EBCDIC byte. C1 is stored unchanged and reads as "A" in the
        // text cell.
        QVERIFY(model->setData(model->index(0, 1), "C1"));
        QCOMPARE(model->getValueAt(0, 17).left(1), QStringLiteral("A"));
        QCOMPARE(model->getHexByteArray()->getHexByteArray().at(0), char(0xC1));
    }

    void edits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("stored");
        QTest::newRow("lower-case hex") << "7f" << 1 << true << 0x7F;
        QTest::newRow("upper-case hex") << "FF" << 1 << true << 0xFF;
        // Input is read as a signed 32-bit hex number and cut to its low eight bits, so -1 gives
        // FF and 1FF gives FF too.
        QTest::newRow("minus one") << "-1" << 1 << true << 0xFF;
        QTest::newRow("low eight bits of 1FF") << "1FF" << 1 << true << 0xFF;
        QTest::newRow("100 keeps 00") << "100" << 1 << true << 0x00;
        QTest::newRow("plus sign") << "+a" << 16 << true << 0x0A;
        // 7FFFFFFF is the last number that fits a signed 32-bit int; 80000000 below is one more
        // and is refused.
        QTest::newRow("largest int") << "7FFFFFFF" << 1 << true << 0xFF;
        // In the refused cases the stored value is 0x30, the '0' that the test puts in the cell
        // beforehand.
        QTest::newRow("not hex") << "G1" << 1 << false << 0x30;
        QTest::newRow("empty") << "" << 1 << false << 0x30;
        QTest::newRow("blank") << " 7f" << 1 << false << 0x30;
        QTest::newRow("0x prefix") << "0x7f" << 1 << false << 0x30;
        QTest::newRow("sign alone") << "-" << 1 << false << 0x30;
        QTest::newRow("beyond 32 bits") << "80000000" << 1 << false << 0x30;
        QTest::newRow("non-ascii digit") << QString::fromUtf8("\u0661") << 1 << false << 0x30;
    }
    void edits() {
        QFETCH(QString, typed);
        QFETCH(int, column);
        QFETCH(bool, accepted);
        QFETCH(int, stored);
        QByteArray data = counting(32);
        // Bytes 16 and 31 are the ones behind columns 1 and 16 of row 1. counting() would leave
        // '6' and '1' there, so both are set to the same known start value.
        data[16] = '0';
        data[31] = '0';
        auto model = modelOver(data);
        // Both spies have to exist before setData(), since a spy records only what is emitted
        // after it was made.
        QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy refusals(model.get(), &HexByteTableModel::editRefused);
        QCOMPARE(model->setData(model->index(1, column), typed), accepted);
        const QByteArray after = model->getHexByteArray()->getHexByteArray();
        QCOMPARE(int(uchar(after.at(16 + column - 1))), stored);
        QCOMPARE(model->getHexByteArray()->isDirty(), accepted);
        if (accepted) {
            // The edited cell, then the row's text cell, which follows the new byte.
            QCOMPARE(changes.size(), 2);
            QCOMPARE(changes[0][0].toModelIndex(), model->index(1, column));
            QCOMPARE(changes[1][0].toModelIndex(), model->index(1, 17));
            QCOMPARE(model->getValueAt(1, column), HexByteTableModel::byteToHex(stored));
            const QChar shown = model->getValueAt(1, 17).at(column - 1);
            // Only 0x20 to 0x7F shows as a character. The accepted 0x0A and 0xFF therefore appear
            // as a blank, though the byte itself has changed.
            QCOMPARE(shown, stored >= 0x20 && stored <= 0x7F ? QChar(stored) : QChar(u' '));
            QCOMPARE(refusals.size(), 0);
        } else {
            QCOMPARE(changes.size(), 0);
            // The view shows these as the error box.
            QCOMPARE(refusals.size(), 1);
            QCOMPARE(refusals[0][0].toString(), QStringLiteral("Invalid hexidecimal number.\n"
                                                               "Valid numbers are: 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F"));
            QCOMPARE(refusals[0][1].toString(), QStringLiteral("Error"));
        }
    }

    void cellsWithoutBytesRefuseEdits_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("address") << 0 << 0;
        QTest::newRow("text") << 0 << 17;
        // Offset 16 + 5 - 1 is 20, the first one after the payload's last byte at 19.
        QTest::newRow("past the last byte") << 1 << 5;
        QTest::newRow("past the last row") << 2 << 1;
    }
    void cellsWithoutBytesRefuseEdits() {
        QFETCH(int, row);
        QFETCH(int, column);
        auto model = modelOver(counting(20));
        const QByteArray before = model->getHexByteArray()->getHexByteArray();
        QSignalSpy refusals(model.get(), &HexByteTableModel::editRefused);
        // "41" is a valid number, so the refusal can only come from the cell. That is why no error
        // is signalled, unlike for bad input in edits().
        QVERIFY(!model->setData(model->index(row, column), "41"));
        QCOMPARE(refusals.size(), 0); // no number was typed wrongly
        QCOMPARE(model->getHexByteArray()->getHexByteArray(), before);
        QVERIFY(!model->getHexByteArray()->isDirty());
    }

    void hexDigits_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("byte");
        QTest::addColumn<QString>("four");
        QTest::addColumn<QString>("address");
        QTest::newRow("zero") << qint64(0) << "00"
                              << "0000"
                              << "00000000";
        QTest::newRow("mixed") << qint64(0x1A2B3C4D) << "4D"
                               << "3C4D"
                               << "1A2B3C4D";
        // The cast to int keeps the low 32 bits, 0x34567890, hence 90 and 7890. intToHex32() gets
        // the full value and widens from eight digits to sixteen.
        QTest::newRow("past 4 GB keeps every digit") << qint64(0x1234567890) << "90"
                                                     << "7890"
                                                     << "0000001234567890";
    }
    void hexDigits() {
        QFETCH(qint64, value);
        QFETCH(QString, byte);
        QFETCH(QString, four);
        QFETCH(QString, address);
        QCOMPARE(HexByteTableModel::byteToHex(int(value)), byte);
        QCOMPARE(HexByteTableModel::intToHex(int(value)), four);
        QCOMPARE(HexByteTableModel::intToHex32(value), address);
    }

    void textBufferTwin() {
        // The text has 25 characters: sixteen in row 0 and nine in row 1. Column 10 of row 1 is
        // thus the first cell without a character behind it.
        auto buffer = std::make_shared<HexStringBuffer>(QStringLiteral("Hello\tworld, this is text"));
        HexTableModel model(buffer, &parent_);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.getValueAt(0, 17), QStringLiteral("Hello world, thi"));
        // The tab at offset 5 is a blank in the text cell, but its byte cell still tells it from a
        // real space.
        QCOMPARE(model.getValueAt(0, 6), QStringLiteral("09"));
        QVERIFY(model.setData(model.index(0, 1), "4A"));
        QCOMPARE(buffer->getStringBuffer().left(5), QStringLiteral("Jello"));
        QVERIFY(!model.isCellEditable(1, 10));
        HexTable table(&model);
        QCOMPARE(table.model(), &model);
    }

    void tableAcceptsOnlyHexModels() {
        auto model = modelOver(counting(20));
        HexTable table(model.get());
        // Columns follow the font: whatever its size, eight address digits, two byte digits, sixteen characters.
        const auto fits = [&table] {
            // The metrics are taken anew on each call, so the second check measures against the
            // enlarged font.
            const QFontMetrics metrics(table.font());
            const QHeaderView* header = table.horizontalHeader();
            return header->sectionSize(0) > metrics.horizontalAdvance(QStringLiteral("00000000")) &&
                   header->sectionSize(5) > metrics.horizontalAdvance(QStringLiteral("FF")) &&
                   header->sectionSize(17) > metrics.horizontalAdvance(QString(16, u'W'));
        };
        QVERIFY(fits());
        const int address = table.horizontalHeader()->sectionSize(0);
        QFont larger = table.font();
        larger.setPointSize(larger.pointSize() * 2);
        table.setFont(larger);
        QVERIFY(table.horizontalHeader()->sectionSize(0) > address);
        QVERIFY(fits());
        QCOMPARE(table.horizontalHeader()->sectionResizeMode(3), QHeaderView::Fixed);
        QStandardItemModel other;
        // The handler takes only std::invalid_argument, so the wrong model must be refused with
        // that type and with this exact message.
        try {
            table.setModel(&other);
            QFAIL("another model was accepted");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("HexTable expects to use a HexTableModel"));
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, table.setModel(nullptr));
        // A refused model, foreign or null, leaves the table on the one it had.
        QCOMPARE(table.model(), model.get());
    }
};

TOLVEX_TEST_MAIN_GUI(HexByteTableModelGuiTest)
#include "HexByteTableModelGuiTest.moc"
