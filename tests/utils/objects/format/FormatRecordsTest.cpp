/*
 * Checks the records that describe user formats and their columns, together with the texts offered
 * for their choices. The first test reads defaults from freshly built records and the argument
 * order of the full constructor. The second gathers label keys from four constant tables and looks
 * each one up in the language bundle, then probes the lookup helpers with present and absent
 * values.
 */
#include "support/TestMain.h"

#include "utils/lang/LanguageBundle.h"
#include "utils/objects/constants/FormatColumnConstants.h"
#include "utils/objects/constants/UserFormatsConstants.h"
#include "utils/objects/format/CSVFIXColumnObject.h"
#include "utils/objects/format/CSVFIXFormatObject.h"
#include "utils/objects/format/FixedWidthColumnObject.h"
#include "utils/objects/format/FixedWidthFormatObject.h"

class FormatRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void newRecordsCarryTheDefaults() {
        const FixedWidthFormatObject fw;
        // An id of -1 marks a record that has not been given one; columns use the same value for
        // the format they belong to.
        QCOMPARE(fw.getId(), -1);
        QCOMPARE(fw.getRecordSeparator(), qint8(0x0A));
        QVERIFY(!fw.isRemoveFirstRow());
        const FixedWidthColumnObject field;
        QCOMPARE(field.getId(), -1);
        QCOMPARE(field.getFormatId(), -1);
        QCOMPARE(field.getType(), FormatColumnConstants::DISPLAY_TYPE_STRING);
        QCOMPARE(field.getDisplayType(), FormatColumnConstants::DISPLAY_TYPE_STRING);
        QCOMPARE(field.getEndianness(), FormatColumnConstants::LITTLE_ENDIAN_ORDER);
        // A new field starts at position 1, not 0, and has length 0 until one is set.
        QCOMPARE(field.getStartPos(), 1);
        QCOMPARE(field.getLength(), 0);
        const CSVFIXFormatObject csv;
        QCOMPARE(csv.getId(), -1);
        // The defaults are a comma between fields and a line feed between records.
        QCOMPARE(csv.getFieldDelimiter(), qint8(0x2C));
        QCOMPARE(csv.getRecordSeparator(), qint8(0x0A));
        const CSVFIXColumnObject column;
        QCOMPARE(column.getFormatId(), -1);
        QCOMPARE(column.getDisplayType(), FormatColumnConstants::DISPLAY_TYPE_STRING);

        // The full constructor takes the separator before the delimiter.
        const CSVFIXFormatObject full(4, "fix", 0x3B, 0x01, "a/#", true);
        // Both arguments are plain byte values, so swapping them would still compile; giving a
        // semicolon and 0x01 makes a swap visible.
        QCOMPARE(full.getRecordSeparator(), qint8(0x3B));
        QCOMPARE(full.getFieldDelimiter(), qint8(0x01));
        QCOMPARE(full.toString(), QStringLiteral("fix"));
    }

    void everyChoiceHasItsTextInTheBundle() {
        const LanguageBundle::Ptr labels = LanguageBundle::load(QLatin1String(LanguageBundle::UTILS));
        // Keys are collected first so that one loop can check them all, and a failure prints the
        // key that has no text.
        QStringList keys;
        for (const char* key : UserFormatsConstants::FIXED_WIDTH_RECORD_SEPARATOR_LABELS)
            keys << key;
        for (const char* key : UserFormatsConstants::FIX_FIELD_DELIMITER_LABELS)
            keys << key;
        for (const char* key : FormatColumnConstants::TYPE_CHOICE_LABELS)
            keys << key;
        for (const char* key : FormatColumnConstants::ENDIANNESS_LABELS)
            keys << key;
        for (const QString& key : keys)
            QVERIFY2(labels->containsKey(key), qPrintable(key));
        QCOMPARE(labels->getString("cb.delimier.soh"), QStringLiteral("SOH (x'01')"));
        // The table begins with 0x01, comma, tab and then the bar 0x7C, so the bar is at index 3.
        QCOMPARE(UserFormatsConstants::indexOf(UserFormatsConstants::FIX_FIELD_DELIMITERS, 0x7C), 3);
        // The CSV table has no 0x01, and -1 reports that, so callers must check the result before
        // using it as an index.
        QCOMPARE(UserFormatsConstants::indexOf(UserFormatsConstants::CSV_FIELD_DELIMITERS, 0x01), -1);
        QCOMPARE(FormatColumnConstants::typeComboBoxSelection(1), 5);
        QCOMPARE(FormatColumnConstants::typeComboBoxSelection(42), 5);
        // The width is in bytes: a short takes two.
        QCOMPARE(FormatColumnConstants::byteLengthOfType(FormatColumnConstants::DISPLAY_TYPE_SHORT), 2);
    }
};

TOLVEX_TEST_MAIN_CORE(FormatRecordsTest)
#include "FormatRecordsTest.moc"
