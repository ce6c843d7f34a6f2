/*
 * Feeds the moving-average table model whole snapshots through setTableData and checks what a view
 * would see of them. A snapshot that still has the old topics is merged by inserting rows, while
 * one that lacks an old topic resets the model. In each case a QAbstractItemModelTester watches
 * the model's signals and indexes during the changes and reports a breach as a test failure.
 */
#include "mqtttools/core/MessageMovingAvgModel.h"
#include "support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>

namespace {
// Each column gets its own multiple of n, so swapped columns show up: n = 2 gives 2, 10, 20, 30,
// 60, 90 and 120.
MovingAverageObject row(const char* topic, int n) {
    return MovingAverageObject(QString::fromUtf8(topic), n, n * 5, n * 10, n * 15, n * 30, n * 45, n * 60);
}
} // namespace

class MessageMovingAvgModelTest : public QObject {
    Q_OBJECT

private slots:
    void columnsAndValues() {
        MessageMovingAvgModel model(LanguageBundle::load(LanguageBundle::MAIN, QLocale(QLocale::English)));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTableData({row("a", 1), row("b", 2)});
        QStringList headers;
        for (int c = 0; c < model.columnCount(); ++c)
            headers << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Topic Name", "1 Minute", "5 Minutes", "10 Minutes", "15 Minutes", "30 Minutes",
                                       "45 Minutes", "60 Minutes"}));
        QCOMPARE(model.data(model.index(1, 0)).toString(), QString("b"));
        QCOMPARE(model.data(model.index(1, 7)).toInt(), 120);
        QCOMPARE(model.data(model.index(1, 3)).toInt(), 20);
        // Row 2 and column 8 are the first ones past the end; they must give an invalid value or a
        // null row.
        QVERIFY(!model.getValueAt(2, 0).isValid());
        QVERIFY(!model.getValueAt(0, 8).isValid());
        QVERIFY(!model.getRowData(2));
        QCOMPARE(model.getRowData(0)->getTopicName(), QString("a"));
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    }

    // New topics are inserted around the old ones, so the selected topic stays selected.
    void newTopicsKeepTheSelectedTopic() {
        MessageMovingAvgModel model(nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QItemSelectionModel selection(&model);
        model.setTableData({row("b", 1), row("d", 1)});
        selection.setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        model.setTableData({row("a", 2), row("b", 2), row("c", 2), row("d", 2), row("e", 2)});
        // "a" and "c" went in before "d", which moves it from row 1 to row 3. Inserted rows carry
        // the selection along, whereas a reset would have cleared it.
        QCOMPARE(selection.currentIndex().row(), 3);
        QCOMPARE(selection.currentIndex().data().toString(), QString("d"));
        QCOMPARE(model.data(model.index(3, 1)).toInt(), 2);
        QCOMPARE(model.rowCount(), 5);
    }

    // A snapshot that drops a topic is a new run: the table starts again.
    void droppedTopicResets() {
        MessageMovingAvgModel model(nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTableData({row("a", 1), row("b", 1)});
        int resets = 0;
        // Connected after the first snapshot, so only the later changes are counted.
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { ++resets; });
        model.setTableData({row("b", 3), row("c", 3)});
        QCOMPARE(resets, 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("b"));
        model.setTableData({});
        QCOMPARE(model.rowCount(), 0);
    }
};

TOLVEX_TEST_MAIN_CORE(MessageMovingAvgModelTest)
#include "MessageMovingAvgModelTest.moc"
