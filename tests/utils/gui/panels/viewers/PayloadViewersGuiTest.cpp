/*
 * Drives the CSV, FIX and fixed-width viewers through parse() and their menu commands, and
 * compares the table they show with a list of strings. A test builds a viewer from a payload,
 * hands parse() either raw delimiter codes or a format object with its columns, and reads the
 * result back with shown(), whose first entry is the header and whose later entries are the rows.
 * Commands such as UseFirstRow work on what was parsed before, so parse() has to come first. Where
 * no table can be built, the tests look at the notice text instead. One test takes its formats
 * from a database in a temporary directory, to cover the way from storage to table.
 */
#include "support/TestMain.h"

#include "support/NamedChild.h"
#include "support/ShownTable.h"

#include "utils/db/UserFormatsDB.h"
#include "utils/gui/panels/viewers/CSVViewerPanel.h"
#include "utils/gui/panels/viewers/FIXViewerPanel.h"
#include "utils/gui/panels/viewers/FixedWidthViewerPanel.h"
#include "utils/handlers/DelimitedTextReader.h"
#include "utils/models/payloadtables/UserFormatTableModel.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

using FC = FormatColumnConstants;

namespace {

// The viewer holds at most one table at a time.
QTableView* tableOf(const PayloadTableViewerPanel& viewer) {
    return tolvex::test::onlyChild<QTableView>(&viewer);
}

// A refused or missing format leaves no table, so this looks with findChild, which gives null when
// nothing matches, and does not go through tableOf().
bool showsATable(const PayloadTableViewerPanel& viewer) {
    return viewer.findChild<QTableView*>() != nullptr;
}

// The table as shown: the header names, then each row's cells joined by "|".
QStringList shown(const PayloadTableViewerPanel& viewer) {
    // Reads the model attached to the view, not getTableModel(), so the comparison is with what
    // the view was given to show.
    return tolvex::test::shownTable(tableOf(viewer)->model());
}

ActionEvent command(const char* text) {
    return ActionEvent(nullptr, QLatin1String(text));
}

// A column is text unless a type is given. The two leading numbers are the same for each column,
// so columns in a list differ by name, type and place only.
CSVFIXColumnObject col(const QString& name, int type = FC::DISPLAY_TYPE_STRING) {
    return CSVFIXColumnObject(-1, 1, name, type);
}

} // namespace

class PayloadViewersGuiTest : public QObject {
    Q_OBJECT

private slots:
    void csvWithoutFormatMakesUpNamesOrTakesTheFirstRow() {
        CSVViewerPanel viewer("a,b\n1,2\n3\n", nullptr, nullptr);
        // 0x2C is the comma and 0x0A the line feed. Without columns the headings are made up as A,
        // B and so on, and the short record "3" is filled up to two cells, giving "3|".
        viewer.parse(false, 0x2C, 0x0A);
        QVERIFY(viewer.isLoaded());
        QCOMPARE(shown(viewer), QStringList({"A|B", "a|b", "1|2", "3|"}));
        // The command is a toggle: the first call lifts "a|b" out of the rows into the header, the
        // second brings back the made-up names and the row.
        viewer.actionPerformed(command("UseFirstRow"));
        QCOMPARE(shown(viewer), QStringList({"a|b", "1|2", "3|"}));
        viewer.actionPerformed(command("UseFirstRow"));
        QCOMPARE(shown(viewer), QStringList({"A|B", "a|b", "1|2", "3|"}));
    }

    // QTest finds this by its _data suffix and runs csvSeparatorsAndQuotes() once for each row
    // added here.
    void csvSeparatorsAndQuotes_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("separator");
        QTest::addColumn<QStringList>("table");
        QTest::newRow("other record separator") << "a,b;c,d" << 0x3B << QStringList{"A|B", "a|b", "c|d"};
        // The separator is the line feed alone, so the carriage return before it must not stay
        // behind in cell "b".
        QTest::newRow("CR LF") << "a,b\r\nc,d" << 0x0A << QStringList{"A|B", "a|b", "c|d"};
        // Quotes let a field hold the delimiter, a doubled quote stands for one, and the blank
        // line between the two records yields no row.
        QTest::newRow("quoted delimiter")
            << "\"x,y\",z\n\n\"q\"\"q\",w" << 0x0A << QStringList{"A|B", "x,y|z", "q\"q|w"};
        // An empty payload still builds a table: the single empty string is a header without
        // columns, and no rows follow.
        QTest::newRow("empty payload") << "" << 0x0A << QStringList{""};
        QTest::newRow("no record end") << "1,2,3" << 0x0A << QStringList{"A|B|C", "1|2|3"};
    }
    void csvSeparatorsAndQuotes() {
        QFETCH(QString, payload);
        QFETCH(int, separator);
        QFETCH(QStringList, table);
        CSVViewerPanel viewer(payload, nullptr, nullptr);
        // The separators used, 0x0A and 0x3B, fit in a signed byte, so the cast keeps their value.
        viewer.parse(false, 0x2C, qint8(separator));
        QCOMPARE(shown(viewer), table);
    }

    void csvFormatNamesAndTypesColumns() {
        CSVViewerPanel narrow("x,y\n", nullptr, nullptr);
        // The data decides the width: three columns are defined but the record has two fields, so
        // "three" is not shown.
        narrow.parse(false, CSVFIXFormatObject(1, "f", 0x0A, 0x2C, "", false), {col("one"), col("two"), col("three")});
        QCOMPARE(shown(narrow), QStringList({"one|two", "x|y"}));

        // Here the data is wider than the format: four fields against two columns leave the last
        // two headings blank. The head row is dropped, " 12 " is read as the integer 12, and "1.5"
        // and "x" stay as text because they are no integers.
        CSVViewerPanel wide("head,er,s,!\n 12 ,1.5,c,d\n7,x,e,f\n", nullptr, nullptr);
        wide.parse(true, CSVFIXFormatObject(1, "f", 0x0A, 0x2C, "", true),
                   {col("n", FC::DISPLAY_TYPE_INTEGER), col("m", FC::DISPLAY_TYPE_INTEGER)});
        QCOMPARE(shown(wide), QStringList({"n|m||", "12|1.5|c|d", "7|x|e|f"}));
        UserFormatTableModel* model = wide.getTableModel();
        // valueAt() gives the typed value behind the cell text, which shows whether the conversion
        // took place: an int for 12, a string for 1.5.
        QCOMPARE(model->valueAt(0, 0).typeId(), int(QMetaType::Int));
        QCOMPARE(model->valueAt(0, 1).typeId(), int(QMetaType::QString));
        // Column 1 is declared an integer but holds text, so sorting has to cope with it and put
        // "1.5" before "x".
        tableOf(wide)->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(shown(wide).at(1), QStringLiteral("12|1.5|c|d"));
        // With the first row kept it is data again, under the same names.
        wide.actionPerformed(command("RemoveFirstRow"));
        QCOMPARE(shown(wide).size(), 4);
        QCOMPARE(shown(wide).at(0), QStringLiteral("n|m||"));
    }

    void delimiterEqualToSeparatorIsRefused() {
        CSVViewerPanel viewer("a;b;c", nullptr, nullptr);
        // With 0x3B ending both fields and records, "a;b;c" has no single way to be split, so a
        // notice is shown in place of a table.
        viewer.parse(false, CSVFIXFormatObject(1, "bad", 0x3B, 0x3B, "", false), {});
        QVERIFY(!showsATable(viewer));
        QVERIFY(viewer.getNoticeText().contains(QLatin1String("same character")));
    }

    void readFailureKeepsTheRowsAndSaysWhy() {
        // The third record is ten characters over the field limit. Reading stops there, so "e,f"
        // behind it does not appear, while the two records before it stay.
        const QString payload =
            QStringLiteral("a,b\nc,d\n") + QString(DelimitedTextReader::MAX_FIELD_LENGTH + 10, u'x') + "\ne,f\n";
        CSVViewerPanel viewer(payload, nullptr, nullptr);
        viewer.parse(false, 0x2C, 0x0A);
        // The failure shows only once reading has got as far as record 3, so everything is loaded
        // before the checks.
        viewer.loadAll();
        QCOMPARE(shown(viewer), QStringList({"A|B", "a|b", "c|d"}));
        QVERIFY2(viewer.getStatusText().contains(QLatin1String("Record 3")), qPrintable(viewer.getStatusText()));
    }

    void fixMessageKeepsTagsWholeAndRepeated() {
        // The literal is broken after each \x01 because a hex escape takes in all hex digits that
        // follow: "\x019" would be one character, not SOH and a 9.
        const QString fix = QStringLiteral("8=FIX.4.4\x01"
                                           "9=65\x01"
                                           "35=D\x01"
                                           "55=IBM\x01"
                                           "55=MSFT\x01"
                                           "10=123\x01\n"
                                           "8=FIX.4.4\x01"
                                           "35=F\x01\n");
        FIXViewerPanel viewer(fix, nullptr, nullptr);
        // Tag 55 occurs twice and gets a cell for each occurrence. The second message has two
        // fields, so four empty cells fill its row up to six.
        viewer.parse(false, 0x01, 0x0A);
        // SOH ends each field, the last one too: no empty field after it.
        QCOMPARE(shown(viewer),
                 QStringList({"A|B|C|D|E|F", "8=FIX.4.4|9=65|35=D|55=IBM|55=MSFT|10=123", "8=FIX.4.4|35=F||||"}));
    }

    void largePayloadShowsFirstRowsThenTheRest() {
        QString payload;
        // arg(i) fills both %1 places and the next arg() fills %2, so the last row reads 59999,row
        // 59999,29999.5.
        for (int i = 0; i < 60000; ++i)
            payload += QStringLiteral("%1,row %1,%2\n").arg(i).arg(i * 0.5);
        CSVViewerPanel viewer(payload, nullptr, nullptr);
        // The spy is attached before parse(), so a signal sent during that call would be counted
        // too.
        QSignalSpy loaded(&viewer, &PayloadTableViewerPanel::tableLoaded);
        viewer.parse(false, CSVFIXFormatObject(1, "f", 0x0A, 0x2C, "", false),
                     {col("id", FC::DISPLAY_TYPE_LONG), col("name"), col("half", FC::DISPLAY_TYPE_DOUBLE)});
        // parse() must return with some rows but not all of them. The rest arrives while
        // QTRY_VERIFY runs the event loop.
        QVERIFY(tableOf(viewer)->model()->rowCount() > 0);
        QVERIFY(tableOf(viewer)->model()->rowCount() < 60000);
        QVERIFY(!viewer.isLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(viewer.isLoaded(), 20000);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(viewer.getTableModel()->rowCount(), 60000);
        QCOMPARE(viewer.getTableModel()->valueAt(59999, 2).toDouble(), 29999.5);
    }

    void fixedWidthShowsANoticeWithoutFormatAndFlipsTheFirstRow() {
        FixedWidthViewerPanel viewer("AB\nCD\n", nullptr, nullptr);
        viewer.parse(false, std::nullopt, {});
        QCOMPARE(viewer.getNoticeText(), QStringLiteral("A user defined format has not been selected."));
        // With no format there is nothing to flip, so the command must not bring up a table.
        viewer.actionPerformed(command("RemoveFirstRow"));
        QVERIFY(!showsATable(viewer));

        const QList<FixedWidthColumnObject> fields = {
            FixedWidthColumnObject(-1, 1, "code", FC::DISPLAY_TYPE_STRING, 0, 1, 2, FC::DISPLAY_TYPE_STRING)};
        viewer.parse(false, FixedWidthFormatObject(1, "f", 0x0A, "", false), fields);
        // Unlike in the CSV viewer, what follows the last line feed counts as a record, which
        // gives the empty third row.
        QCOMPARE(shown(viewer), QStringList({"code", "AB", "CD", ""}));
        viewer.actionPerformed(command("RemoveFirstRow"));
        QCOMPARE(shown(viewer), QStringList({"code", "CD", ""}));
        viewer.actionPerformed(command("RemoveFirstRow"));
        QCOMPARE(shown(viewer), QStringList({"code", "AB", "CD", ""}));
        // An unknown command leaves the table alone: the header and three rows still make four
        // lines.
        viewer.actionPerformed(command("SomethingElse"));
        QCOMPARE(shown(viewer).size(), 4);
    }

    // A number shows as the shortest text that reads back as the same value of its own type; text fields
    // follow the payload text rule (a payload that is not UTF-8 is one character per byte).
    void fixedWidthShowsValuesAsTheirTypeReadsThem() {
        // After name and type come the byte order (0 little-endian, 1 big-endian), the start
        // counted from 1 and the length. The fields start at 1, 5, 9 and 17 and cover the 20 bytes
        // of the record.
        const int F = FC::DISPLAY_TYPE_FLOAT, D = FC::DISPLAY_TYPE_DOUBLE;
        const QList<FixedWidthColumnObject> fields = {
            FixedWidthColumnObject(-1, 1, "f32le", F, 0, 1, 4, F),
            FixedWidthColumnObject(-1, 1, "f32be", F, 1, 5, 4, F),
            FixedWidthColumnObject(-1, 1, "f64be", D, 1, 9, 8, D),
            FixedWidthColumnObject(-1, 1, "text", FC::DISPLAY_TYPE_STRING, 0, 17, 4, FC::DISPLAY_TYPE_STRING)};
        // The same 1.05 is stored three ways. Shown as a double, the float would read 1.04999995
        // and more digits. The lone E9 byte makes the record invalid UTF-8, so it is read as the
        // one character é.
        const QByteArray record = QByteArray::fromHex("6666863f"
                                                      "3f866666"
                                                      "3ff0cccccccccccd") +
                                  QByteArray("caf\xE9");
        FixedWidthViewerPanel viewer(record, nullptr, nullptr);
        viewer.parse(false, FixedWidthFormatObject(1, "f", 0x00, "", false), fields);
        QCOMPARE(shown(viewer),
                 QStringList({"f32le|f32be|f64be|text", QString::fromUtf8("1.05|1.05|1.05|caf\xC3\xA9")}));
    }

    void formatsReadFromTheStoreDriveTheViewers() {
        // As the message edit dialog does: formats and their columns from the store, straight into a viewer.
        QTemporaryDir dir;
        UserFormatsDB db(dir.path());
        QVERIFY(db.createNewDB());
        db.openDB();
        CSVFIXFormatObject prices(-1, "prices", 0x3B, 0x7C, "shop/#", true);
        QVERIFY(db.addCSVFormat(prices));
        // Columns are tied to their format by id, so the format is added before getId() is asked.
        QVERIFY(db.saveCSVColumnsForAFormat(prices.getId(), {col("item"), col("price", FC::DISPLAY_TYPE_DOUBLE)}));
        FixedWidthFormatObject records(-1, "records", 0x00, "", false);
        QVERIFY(db.addFixedWidthFormat(records));
        // "n" is saved first but starts at byte 3, and "tag" at byte 1. They come out by position,
        // as tag|n.
        QVERIFY(db.saveFixedWidthColumnsForAFormat(
            records.getId(), {FixedWidthColumnObject(-1, -1, "n", 7, 1, 3, 2, FC::DISPLAY_TYPE_SHORT),
                              FixedWidthColumnObject(-1, -1, "tag", 8, 0, 1, 2, FC::DISPLAY_TYPE_STRING)}));

        const CSVFIXFormatObject stored = db.getCSVFormats().first();
        CSVViewerPanel csv("item|price;nut|0.25;bolt|x", nullptr, nullptr);
        // The first row equals the column names, so its removal shows only in the count: three
        // lines, not four.
        csv.parse(stored.isRemoveFirstRow(), stored, db.getCSVColumns(stored.getId()));
        QCOMPARE(shown(csv), QStringList({"item|price", "nut|0.25", "bolt|x"}));
        QCOMPARE(csv.getTableModel()->valueAt(0, 1).typeId(), int(QMetaType::Double));

        const FixedWidthFormatObject fw = db.getFixedWidthFormats().first();
        FixedWidthViewerPanel fixedWidth(QByteArray::fromHex("41420007"
                                                             "4344fffe"),
                                         nullptr, nullptr); // AB 7, CD -2
        // A record end of 0x00 means there is none: records follow each other every four bytes,
        // and the 00 inside the number 0007 does not end one.
        fixedWidth.parse(fw.isRemoveFirstRow(), fw, db.getFixedWidthColumns(fw.getId()));
        QCOMPARE(shown(fixedWidth), QStringList({"tag|n", "AB|7", "CD|-2"}));
    }

    void tableLooksAsTheViewersShare() {
        CSVViewerPanel viewer("a,b\n", nullptr, nullptr);
        viewer.parse(false, CSVFIXFormatObject(1, "f", 0x0A, 0x2C, "", false),
                     {col("x"), col("a rather long column heading")});
        QTableView* table = tableOf(viewer);
        // A short heading gets 80 pixels, and a longer one must widen its column.
        QCOMPARE(table->columnWidth(0), 80);
        QVERIFY(table->columnWidth(1) > 80);
        QCOMPARE(table->verticalHeader()->width(), PayloadTableViewerPanel::ROW_NUMBER_WIDTH);
        QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!table->horizontalHeader()->sectionsMovable());
        QVERIFY(table->isSortingEnabled());
        QCOMPARE(table->model()->headerData(0, Qt::Vertical).toInt(), 1);
        // Made-up names go on like spreadsheet columns: index 25 is Z, 26 is AA and 27 is AB.
        QCOMPARE(CSVViewerPanel::createColumnHeader(28).mid(24), QStringList({"Y", "Z", "AA", "AB"}));
    }
};

TOLVEX_TEST_MAIN_GUI(PayloadViewersGuiTest)
#include "PayloadViewersGuiTest.moc"
