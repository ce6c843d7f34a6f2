/*
 * Checks a model that presents another model's rows in sorted order without moving them in the
 * source. The helper column() builds a source whose second column carries each row's own number,
 * and order() reads that column through the sorted model, so a result is simply a list of source
 * row numbers. The tests compare such lists after sorting, after rows are added or removed, and
 * after clicks on a table header.
 */
#include "support/TestMain.h"

#include "utils/gui/models/SortTableModel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// One column of values and a second column holding each row's model number.
std::unique_ptr<QStandardItemModel> column(const QVariantList& values) {
    // The row number is stored as text in column 1, where it travels with its row and shows where
    // the row came from.
    auto model = std::make_unique<QStandardItemModel>(int(values.size()), 2);
    for (int r = 0; r < values.size(); ++r) {
        auto* item = new QStandardItem;
        // An invalid value leaves the item without display data, which gives the mixed cases a
        // cell holding nothing.
        if (values.at(r).isValid())
            item->setData(values.at(r), Qt::DisplayRole);
        model->setItem(r, 0, item);
        model->setItem(r, 1, new QStandardItem(QString::number(r)));
    }
    return model;
}

QStringList order(const SortTableModel& model) {
    QStringList out;
    for (int r = 0; r < model.getRowCount(); ++r)
        out << model.getValueAt(r, 1).toString();
    return out;
}

} // namespace

class SortTableModelGuiTest : public QObject {
    Q_OBJECT

private slots:
    void sorting_data() {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expectedRows");
        // Texts compare by character code, capitals first: B is 66, a is 97 and b is 98, so the
        // rows come out as 1, 2, 0.
        QTest::newRow("texts by code") << QVariantList{"b", "B", "a"} << true << QStringList{"1", "2", "0"};
        QTest::newRow("integers by value") << QVariantList{10, 9, 100} << true << QStringList{"1", "0", "2"};
        QTest::newRow("integers descending") << QVariantList{10, 9, 100} << false << QStringList{"2", "0", "1"};
        // Text that looks like a number is still text: "10" comes before "9" because '1' is less
        // than '9'.
        QTest::newRow("numbers as texts") << QVariantList{"10", "9"} << true << QStringList{"0", "1"};
        // Values of different kinds do not compare, so ascending order leaves them where they were
        // and descending order turns the whole list round.
        QTest::newRow("mixed kinds keep order")
            << QVariantList{5, "x", QVariant()} << true << QStringList{"0", "1", "2"};
        QTest::newRow("mixed kinds descending reverse")
            << QVariantList{5, "x", QVariant()} << false << QStringList{"2", "1", "0"};
        // Equal values keep their source order: both "a" rows first as 1, 3, then both "k" rows as
        // 0, 2.
        QTest::newRow("equal values stable")
            << QVariantList{"k", "a", "k", "a"} << true << QStringList{"1", "3", "0", "2"};
        // Decimals are not ordered by value; 2.5 stays ahead of 1.5.
        QTest::newRow("decimals keep order") << QVariantList{2.5, 1.5} << true << QStringList{"0", "1"};
    }
    void sorting() {
        QFETCH(QVariantList, values);
        QFETCH(bool, ascending);
        QFETCH(QStringList, expectedRows);
        auto source = column(values);
        SortTableModel model(source.get(), 0);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setSortOrder(ascending);
        QCOMPARE(order(model), expectedRows);
        QVERIFY(!model.isCellEditable(0, 0));
    }

    void rowsFollowAddAndRemove() {
        auto source = column({"c", "a"});
        SortTableModel model(source.get(), 0);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        source->appendRow({new QStandardItem("b"), new QStandardItem("2")});
        // The source gets its row first; addRow() then brings the new row into the sorted view,
        // where b lands between a and c.
        model.addRow();
        QCOMPARE(order(model), (QStringList{"1", "2", "0"}));
        // Takes away the first sorted row, source row 1, from the view alone. The source still has
        // three rows, which is why the count is 3 again after updateModel().
        model.removeRow(0);
        QCOMPARE(order(model), (QStringList{"2", "0"}));
        // Row 0 of the view is now source row 2, so the write has to arrive there.
        model.setValueAt("z", 0, 0);
        QCOMPARE(source->item(2, 0)->text(), QString("z"));
        model.updateModel(source.get(), 1);
        QCOMPARE(model.getRowCount(), 3);
        QCOMPARE(model.getSortColumn(), 1);
    }

    void doubleClickSortsWithoutToggling() {
        auto source = column({"b", "c", "a"});
        SortTableModel model(source.get(), 1);
        model.setSortOrder(false);
        QTableView view;
        view.setModel(&model);
        model.addMouseListener(&view);
        view.resize(400, 200);
        view.show();
        // The header needs its real geometry before a click position can be worked out from it.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QHeaderView* header = view.horizontalHeader();
        const QPoint firstSection(header->sectionViewportPosition(0) + 5, header->height() / 2);
        // Mouse events of a header go to its viewport, so the click is sent there, five pixels
        // inside the first section.
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, firstSection);
        QCOMPARE(model.getSortColumn(), 0);
        QCOMPARE(model.getSortOrder(), false);
        // The column changes but the direction stays descending: c, b, a are source rows 1, 0, 2.
        QCOMPARE(order(model), (QStringList{"1", "0", "2"}));
        // A single click on the other section must not sort.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(model.getSortColumn(), 0);
    }
};

TOLVEX_TEST_MAIN_GUI(SortTableModelGuiTest)
#include "SortTableModelGuiTest.moc"
