/*
 * Exercises a table model that is filled in batches, the sort model laid over it, and the loader's
 * helpers for naming columns and converting fields. The sorting tests build both models, reset the
 * source with names and types, append rows, and then read the result through the sorter. Later
 * tests call the static helpers directly, and where a function ending in _data exists, Qt Test
 * runs it first and repeats the test of the same name for each row it adds.
 */
#include "support/TestMain.h"

#include "utils/models/payloadtables/DelimitedTableLoader.h"
#include "utils/models/payloadtables/UserFormatSortModel.h"
#include "utils/models/payloadtables/UserFormatTableModel.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QAbstractItemModelTester>

using FC = FormatColumnConstants;

namespace {

QStringList column(const QAbstractItemModel& model, int c) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, c).data().toString();
    return out;
}

} // namespace

class UserFormatTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAndColumnsGrowUnderTheTester() {
        UserFormatTableModel model;
        UserFormatSortModel sorter(&model);
        // Both testers are attached before the first reset, so the signals for the later resets,
        // row batches and column growth are checked as they happen, in the source and in the
        // sorter.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester sortedTester(&sorter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reset({"a"}, {FC::DISPLAY_TYPE_INTEGER}, &DelimitedTableLoader::madeUpName);
        sorter.sort(0);
        model.appendRowList({{3, "x"}, {1}});
        // Four cells widen a table that was reset with one name. Column 3 then takes its header
        // from the name function by its own index, giving D, while column 0 keeps the given name
        // a.
        model.appendRowList({{QVariant(), 2, "wide", 4}});
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("a"));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("D"));
        // Row 1 was appended with a single cell, so a position the table has since grown over must
        // read as empty text.
        QCOMPARE(model.index(1, 1).data().toString(), QString());
        // Sorting puts the value 1, from source row 1, on top; its header still says 1, because
        // numbers count view rows.
        QCOMPARE(sorter.headerData(0, Qt::Vertical).toInt(), 1);
        model.reset({}, {}, nullptr);
        QCOMPARE(sorter.rowCount(), 0);
    }

    void numbersSortByValueWithTextAfterThemBothWays() {
        UserFormatTableModel model;
        UserFormatSortModel sorter(&model);
        model.reset({"n", "t"}, {FC::DISPLAY_TYPE_DOUBLE}, nullptr);
        model.appendRowList(
            {{10.0, "b"}, {"n/a", "B"}, {-2.5, "a"}, {std::nan(""), "c"}, {2.0, "A"}, {QVariant(), ""}});
        sorter.sort(0, Qt::AscendingOrder);
        // Numbers come first by value, NaN ranks above the other numbers, and the missing value
        // and n/a follow as text.
        QCOMPARE(column(sorter, 0), QStringList({"-2.5", "2", "10", "nan", "", "n/a"}));
        sorter.sort(0, Qt::DescendingOrder);
        QCOMPARE(column(sorter, 0).mid(0, 4), QStringList({"nan", "10", "2", "-2.5"}));
        // Descending order reverses the numbers but keeps both text cells last. Their order
        // between themselves is left open, so only the count and the absence of a number are
        // checked.
        QCOMPARE(column(sorter, 0).mid(4).size(), 2);
        QVERIFY(!column(sorter, 0).mid(4).contains("10"));
        // Row numbers and shading stay with the view's rows.
        QCOMPARE(sorter.headerData(0, Qt::Vertical).toInt(), 1);
        // View row 0 now holds source row 3 and view row 1 holds source row 0, so alternate
        // shading taken from source rows would come out swapped here.
        QVERIFY(sorter.index(0, 0).data(Qt::BackgroundRole).isValid());
        QVERIFY(!sorter.index(1, 0).data(Qt::BackgroundRole).isValid());
    }

    void wholeNumbersCompareExactly() {
        UserFormatTableModel model;
        UserFormatSortModel sorter(&model);
        model.reset({"l"}, {FC::DISPLAY_TYPE_LONG}, nullptr);
        // Beyond 2^53 doubles cannot tell these apart.
        model.appendRowList({{qlonglong(9007199254740993LL)}, {qlonglong(9007199254740992LL)}});
        // The larger value was appended first, so a comparison that rounded both to
        // 9007199254740992 would see a tie and could leave them in the wrong order.
        sorter.sort(0);
        QCOMPARE(column(sorter, 0), QStringList({"9007199254740992", "9007199254740993"}));
    }

    void cellsShowInTheirShortestForm() {
        // A float has to be formatted at float precision: widened to double first, 0.1f would show
        // digits of 0.10000000149011612.
        QCOMPARE(UserFormatTableModel::textOf(0.1f), QStringLiteral("0.1"));
        QCOMPARE(UserFormatTableModel::textOf(0.1), QStringLiteral("0.1"));
        QCOMPARE(UserFormatTableModel::textOf(1e300), QStringLiteral("1e+300"));
        // fromValue keeps the short type inside the variant; a plain short argument would be
        // promoted to int.
        QCOMPARE(UserFormatTableModel::textOf(QVariant::fromValue(short(-2))), QStringLiteral("-2"));
    }

    void madeUpNamesFollowTheSpreadsheetScheme_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // The index is written in base 26. The last letter counts A as 0, but the leading letter
        // of a longer name counts A as 1: 26 is 1,0 and gives AA, 675 is 25,25 and gives YZ, and
        // 676 is 1,0,0 and gives AAA.
        QTest::newRow("0") << 0 << "A";
        QTest::newRow("25") << 25 << "Z";
        QTest::newRow("26") << 26 << "AA";
        QTest::newRow("27") << 27 << "AB";
        QTest::newRow("51") << 51 << "AZ";
        QTest::newRow("52") << 52 << "BA";
        QTest::newRow("675") << 675 << "YZ";
        QTest::newRow("676") << 676 << "AAA";
        QTest::newRow("17575") << 17575 << "YZZ";
        QTest::newRow("17576") << 17576 << "AAAA";
    }
    void madeUpNamesFollowTheSpreadsheetScheme() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(DelimitedTableLoader::madeUpName(index), name);
    }

    void typedFieldsBecomeNumbersWhereTheyAreNumbers_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("integer with blanks") << " 12 " << int(FC::DISPLAY_TYPE_INTEGER) << QVariant(12);
        QTest::newRow("fraction in an integer column") << "1.5" << int(FC::DISPLAY_TYPE_INTEGER) << QVariant("1.5");
        // A short ends at 32767, so 40000 stays text instead of wrapping to a negative number.
        QTest::newRow("short out of range") << "40000" << int(FC::DISPLAY_TYPE_SHORT) << QVariant("40000");
        QTest::newRow("long") << "-9223372036854775808" << int(FC::DISPLAY_TYPE_LONG)
                              << QVariant(qlonglong(std::numeric_limits<qint64>::min()));
        QTest::newRow("double exponent") << "2.5E3" << int(FC::DISPLAY_TYPE_DOUBLE) << QVariant(2500.0);
        QTest::newRow("float") << "0.5" << int(FC::DISPLAY_TYPE_FLOAT) << QVariant(0.5f);
        QTest::newRow("text kept as read") << " 12 " << int(FC::DISPLAY_TYPE_STRING) << QVariant(" 12 ");
        QTest::newRow("unknown code") << "7" << 42 << QVariant("7");
    }
    void typedFieldsBecomeNumbersWhereTheyAreNumbers() {
        QFETCH(QString, field);
        QFETCH(int, type);
        QFETCH(QVariant, expected);
        const QVariant cell = DelimitedTableLoader::convertField(field, type);
        // Variants holding different numeric types can compare equal, so the type is checked
        // separately to tell an int 12 from a long 12.
        QCOMPARE(cell.typeId(), expected.typeId());
        QCOMPARE(cell, expected);
    }
};

TOLVEX_TEST_MAIN_CORE(UserFormatTableModelTest)
#include "UserFormatTableModelTest.moc"
