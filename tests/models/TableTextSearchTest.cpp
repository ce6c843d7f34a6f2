// Finding text in a table: across a column border, never across rows, with and without case, and a
// find position that stays with its message while rows arrive above it or go.
#include "models/TableTextSearch.h"
#include "models/TableFindPosition.h"
#include "support/TestMain.h"

#include <QStandardItemModel>

namespace {

// One row per string; cells of `width` characters, the last one shorter; empty cells have no value.
void fill(QStandardItemModel& model, const QStringList& rows, int width) {
    // clear() drops the columns too, so their number is set again below.
    model.clear();
    int columns = 0;
    // The longest row decides, rounded up: 10 characters at width 4 give (10 + 3) / 4 = 3 columns.
    for (const QString& row : rows)
        columns = qMax(columns, int((row.size() + width - 1) / width));
    model.setColumnCount(columns);
    for (const QString& text : rows) {
        QList<QStandardItem*> cells;
        // With width 4, "aaaaXYbbbb" becomes "aaaa", "XYbb", "bb". A row that is shorter than the
        // longest one gets items without text for its remaining columns.
        for (int c = 0; c < columns; ++c)
            cells << (c * width < text.size() ? new QStandardItem(text.mid(c * width, width)) : new QStandardItem);
        model.appendRow(cells);
    }
}

} // namespace

// The tests build small item models with fill(), whose cell width of 4 decides where a text
// crosses a column border. The search tests pass a start cell and compare the cell where the match
// begins; the position tests change the model after set() and read cell() again.
class TableTextSearchTest : public QObject {
    Q_OBJECT

private slots:
    void find_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<int>("row"); // -1: not found
        QTest::addColumn<int>("column");
        // Cut at width 4 these are aaaa|XYbb|bb, cccc|dddd|XY and XY followed by two empty cells,
        // so XY begins in columns 1, 2 and 0.
        const QStringList two{"aaaaXYbbbb", "ccccddddXY", "XY"};
        QTest::newRow("inside a cell") << two << "aaa" << true << 0 << 0 << 0 << 0;
        // The cells are aaaX|YZbb|bb. The match starts at character 3, so column 0 is reported
        // although most of the text lies in column 1.
        QTest::newRow("across the border: first column")
            << QStringList{"aaaXYZbbbb"} << "XYZ" << true << 0 << 0 << 0 << 0;
        // The cells are aaaa|aaXY|Zb. The match starts at character 6, and 6 / 4 gives column 1.
        QTest::newRow("across the border, later column")
            << QStringList{"aaaaaaXYZb"} << "XYZ" << true << 0 << 0 << 0 << 1;
        QTest::newRow("never across rows") << QStringList{"aaaaaaaX", "YZ"} << "XYZ" << true << 0 << 0 << -1 << 0;
        QTest::newRow("not case-sensitive") << QStringList{"abcd"} << "ABC" << false << 0 << 0 << 0 << 0;
        QTest::newRow("case-sensitive") << QStringList{"abcd"} << "ABC" << true << 0 << 0 << -1 << 0;
        // The XY of row 0 begins in column 1, before the start column 2, so the next one in row 1
        // is found.
        QTest::newRow("from the start position on") << two << "XY" << true << 0 << 2 << 1 << 2;
        // Column 3 is one past the last, so the XY in column 2 of row 1 is already behind the
        // start.
        QTest::newRow("past the last column is the next row") << two << "XY" << true << 1 << 3 << 2 << 0;
        // Row 3 equals the row count. Nothing is found, which also shows that the search does not
        // wrap around to the top.
        QTest::newRow("past the last row") << two << "XY" << true << 3 << 0 << -1 << 0;
    }

    void find() {
        QFETCH(QStringList, rows);
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(int, startRow);
        QFETCH(int, startColumn);
        QFETCH(int, row);
        QFETCH(int, column);
        QStandardItemModel model;
        fill(model, rows, 4);
        const auto hit = TableTextSearch::find(model, {startRow, startColumn}, text, caseSensitive);
        // An expected row of -1 means no hit, and then the expected column is not looked at.
        QCOMPARE(hit.has_value(), row >= 0);
        if (hit)
            QCOMPARE((QPoint(hit->column, hit->row)), QPoint(column, row));
    }

    void followingCell() {
        QStandardItemModel model;
        fill(model, {"aaaabbbb", "cccc"}, 4);
        QCOMPARE(TableTextSearch::following(model, {0, 0}), (TableTextSearch::Cell{0, 1}));
        // After the last column comes the first column of the next row.
        QCOMPARE(TableTextSearch::following(model, {0, 1}), (TableTextSearch::Cell{1, 0}));
    }

    void positionStaysWithItsMessage() {
        QStandardItemModel model;
        fill(model, {"m2", "m1"}, 4);
        TableFindPosition position;
        QCOMPARE(position.cell(), (TableTextSearch::Cell{0, 0}));
        // The position gets the model here and follows its later row changes by itself; cell()
        // needs no model. Column 1 lies past this model's only column and is kept as given.
        position.set(model, {0, 1});
        model.insertRow(0, new QStandardItem("m3")); // arrives on top
        QCOMPARE(position.cell(), (TableTextSearch::Cell{1, 1}));
        // The rows are m3, m2, m1 and the position is on m2. With m2 gone, m1 moves up to row 1,
        // so the cell keeps its numbers while its message changes.
        model.removeRow(1); // its message goes: the one that took its place
        QCOMPARE(position.cell(), (TableTextSearch::Cell{1, 1}));
        position.reset();
        QCOMPARE(position.cell(), (TableTextSearch::Cell{0, 0}));
    }

    void positionAfterTheLastRowStaysAfterIt() {
        QStandardItemModel model;
        fill(model, {"a", "b"}, 4);
        TableFindPosition position;
        // Row 2 of a two-row model is a valid position: everything has been searched.
        position.set(model, {2, 0});
        QCOMPARE(position.cell(), (TableTextSearch::Cell{2, 0}));
        model.insertRow(0, new QStandardItem("top"));
        QCOMPARE(position.cell(), (TableTextSearch::Cell{3, 0}));
        // The new row gets index 3, which is where the position already stands, so a further
        // search would reach it.
        model.appendRow(new QStandardItem("bottom")); // a row added at the end is still ahead
        QCOMPARE(position.cell(), (TableTextSearch::Cell{3, 0}));
    }

    // Rows removed one after another, with no look at the position in between: it stays with its
    // message, and when that goes, with the one that takes its place.
    void positionFollowsRemovals_data() {
        QTest::addColumn<int>("setRow");
        QTest::addColumn<int>("setColumn");
        QTest::addColumn<QList<int>>("removed"); // rows, one removal each, in this order
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // Position 5 is after r4. Removing row 2 makes it 4 and puts r4 at row 3; removing that
        // makes it 3, the new row count.
        QTest::newRow("after the last row: a row above, then its message") << 5 << 0 << QList<int>{2, 3} << 3 << 0;
        QTest::newRow("after the last row: its message alone") << 5 << 0 << QList<int>{4} << 4 << 0;
        QTest::newRow("after the last row: every row") << 5 << 0 << QList<int>{0, 0, 0, 0, 0} << 0 << 0;
        // The position on r3 goes from row 3 to 2 and then to 1 as r0 and r2 leave. The last
        // removal takes r3 itself, and r4 moves into row 1 with the column kept.
        QTest::newRow("on a row: rows above, then its message") << 3 << 1 << QList<int>{0, 1, 1} << 1 << 1;
        // First r4 takes the place of r3 and the column stays 1. When r4 goes too, no row is left
        // to take its place: the position becomes the one after the last row, and its column goes
        // back to 0.
        QTest::newRow("on a row: its message, then the one after it") << 3 << 1 << QList<int>{3, 3} << 3 << 0;
        QTest::newRow("on the first row: rows above none, its message") << 0 << 1 << QList<int>{0, 0} << 0 << 1;
    }
    void positionFollowsRemovals() {
        QFETCH(int, setRow);
        QFETCH(int, setColumn);
        QFETCH(QList<int>, removed);
        QFETCH(int, row);
        QFETCH(int, column);
        QStandardItemModel model;
        // Six characters at width 4 give two columns, so the start column 1 is a real cell.
        fill(model, {"r0aaaa", "r1aaaa", "r2aaaa", "r3aaaa", "r4aaaa"}, 4);
        TableFindPosition position;
        position.set(model, {setRow, setColumn});
        for (int r : removed)
            model.removeRow(r);
        QCOMPARE(position.cell(), (TableTextSearch::Cell{row, column}));
        // The row count itself is allowed, as it stands for the place after the last row.
        QVERIFY(position.cell().row <= model.rowCount());
    }
};

TOLVEX_TEST_MAIN_CORE(TableTextSearchTest)
#include "TableTextSearchTest.moc"
