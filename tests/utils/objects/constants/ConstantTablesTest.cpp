/*
 * Pins the contents and order of constant tables: font sizes, delimiter bytes and the mapping from
 * a column type code to a position in a selection list. Tables are compared whole, so adding,
 * dropping or reordering an entry fails here.
 */
#include "support/TestMain.h"
#include "utils/objects/constants/FormatColumnConstants.h"
#include "utils/objects/constants/LnFConstants.h"
#include "utils/objects/constants/UserFormatsConstants.h"

#include <algorithm>

class ConstantTablesTest : public QObject {
    Q_OBJECT

    template <size_t N> static QByteArray bytesOf(const std::array<char, N>& table) {
        // The length comes from the array size because the tables are not C strings; one of them
        // even ends in a zero byte that has to be kept.
        return QByteArray(table.data(), qsizetype(N));
    }

private slots:
    void fontSizes() {
        QStringList sizes;
        for (const char* s : LnFConstants::FONT_SIZES)
            sizes << QString::fromLatin1(s);
        QCOMPARE(sizes, (QStringList{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
                                     "48", "72"}));
        for (const char* missing : {"13", "15", "17"})
            QVERIFY(!sizes.contains(QString::fromLatin1(missing)));
    }

    void delimiterTables() {
        // The length of 7 includes the closing zero byte, which stands for having no record
        // separator, as the check on the last entry confirms.
        QCOMPARE(bytesOf(UserFormatsConstants::FIXED_WIDTH_RECORD_SEPARATORS), QByteArray("\n,\t|;^\0", 7));
        QCOMPARE(bytesOf(UserFormatsConstants::CSV_FIELD_DELIMITERS), QByteArray(",\t|;^"));
        QCOMPARE(bytesOf(UserFormatsConstants::FIX_FIELD_DELIMITERS), QByteArray("\x01,\t|;^"));
        QCOMPARE(bytesOf(UserFormatsConstants::CSV_RECORD_SEPARATORS), QByteArray("\n,\t|;^"));
        QCOMPARE(bytesOf(UserFormatsConstants::FIX_RECORD_SEPARATORS), QByteArray("\n,\t|;^"));
        QCOMPARE(UserFormatsConstants::FIXED_WIDTH_RECORD_SEPARATORS.back(),
                 UserFormatsConstants::FIXED_WIDTH_RECORD_SEPARATOR_NONE);
    }

    void typeSelection_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("position");
        // Codes 0, 1 and 2 are still accepted but select position 5, the same as the string type,
        // instead of the positions for integer, long and short.
        QTest::newRow("old integer code") << 0 << 5;
        QTest::newRow("old long code") << 1 << 5;
        QTest::newRow("old short code") << 2 << 5;
        QTest::newRow("double") << FormatColumnConstants::DISPLAY_TYPE_DOUBLE << 0;
        QTest::newRow("float") << FormatColumnConstants::DISPLAY_TYPE_FLOAT << 1;
        QTest::newRow("integer") << FormatColumnConstants::DISPLAY_TYPE_INTEGER << 2;
        QTest::newRow("long") << FormatColumnConstants::DISPLAY_TYPE_LONG << 3;
        QTest::newRow("short") << FormatColumnConstants::DISPLAY_TYPE_SHORT << 4;
        QTest::newRow("string") << FormatColumnConstants::DISPLAY_TYPE_STRING << 5;
        // Codes outside the table, such as 42 or -1, also fall back to position 5.
        QTest::newRow("hand-edited code") << 42 << 5;
        QTest::newRow("negative code") << -1 << 5;
    }
    void typeSelection() {
        QFETCH(int, code);
        QFETCH(int, position);
        QCOMPARE(FormatColumnConstants::typeComboBoxSelection(code), position);
        // Only codes 0 to 8 may index the table directly; the function has to handle the others
        // without reading past either end.
        if (code >= 0 && code <= 8)
            QCOMPARE(FormatColumnConstants::TYPE_COMBOBOX_SELECTION[code], position);
    }
};

TOLVEX_TEST_MAIN_CORE(ConstantTablesTest)
#include "ConstantTablesTest.moc"
