/*
 * Checks the row count and the top row that SelectedRows reads from a Qt selection model, first
 * for correct answers and then for speed. Selections are built as ranges over a model that has
 * dimensions but no data, so a million rows take no memory for cells.
 */
#include "app/SelectedRows.h"
#include "support/TestMain.h"
#include "support/TimeLimit.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QItemSelectionModel>

namespace {
// Rows without data: as many as a long session leaves in a topic table.
class CountingModel : public QAbstractTableModel {
public:
    explicit CountingModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int rows_;
};
} // namespace

class SelectedRowsGuiTest : public QObject {
    Q_OBJECT

    static void selectRows(QItemSelectionModel& selection, int top, int bottom) {
        const QAbstractItemModel* model = selection.model();
        // The range spans the first to the last column, so its rows are selected in full. Select
        // without Clear adds to what is already selected, which lets calls overlap.
        selection.select(QItemSelection(model->index(top, 0), model->index(bottom, model->columnCount() - 1)),
                         QItemSelectionModel::Select);
    }

private slots:
    void countsEachRowOnceAndFindsTheTop() {
        CountingModel model(100);
        QItemSelectionModel selection(&model);
        QCOMPARE(SelectedRows::count(selection), 0);
        QVERIFY(!SelectedRows::first(selection));
        selectRows(selection, 40, 49);
        selectRows(selection, 45, 59); // overlaps the first
        selectRows(selection, 7, 7);
        // Rows 40 to 59 are 20 distinct rows and row 7 makes 21; adding up the range sizes would
        // give 10 + 15 + 1 = 26.
        QCOMPARE(SelectedRows::count(selection), 21);
        QCOMPARE(SelectedRows::first(selection), 7);
        // Single cells (the find dialog's selection) are no selected rows.
        selection.select(model.index(2, 1), QItemSelectionModel::Select);
        QCOMPARE(SelectedRows::count(selection), 21);
        QCOMPARE(SelectedRows::first(selection), 7);
        // The Rows flag widens the single index to its full row, so row 7 leaves the selection and
        // the top moves to 40.
        selection.select(model.index(7, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        QCOMPARE(SelectedRows::count(selection), 20);
        QCOMPARE(SelectedRows::first(selection), 40);
    }

    // Select All of a million rows costs what one row does: nothing lists every selected row.
    void aMillionSelectedRowsCostLittle() {
        CountingModel model(1000000);
        QItemSelectionModel selection(&model);
        selectRows(selection, 0, 999999);
        QElapsedTimer timer;
        timer.start();
        // Repeated so that a cost per selected row would add up: 100 rounds of both calls share
        // one time limit.
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(SelectedRows::count(selection), 1000000);
            QCOMPARE(SelectedRows::first(selection), 0);
        }
        QVERIFY2(timer.elapsed() < tolvex::test::timeLimitMs(100), qPrintable(QString::number(timer.elapsed())));
    }
};

TOLVEX_TEST_MAIN_GUI(SelectedRowsGuiTest)
#include "SelectedRowsGuiTest.moc"
