/*
 * Checks a two-column table model that shows seven titled facts of a record and, below them, up to
 * two notes. Each test builds its own model from the English labels shared by the class, changes
 * it through its setters and reads it back through the small column helper. Three tests also
 * attach Qt's model tester, so that wrong change signals fail the test as well as wrong cell
 * texts.
 */
#include "support/TestMain.h"

#include "models/StatusModel.h"

#include <QAbstractItemModelTester>

class StatusModelTest : public QObject {
    Q_OBJECT

    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    // An invalid value turns into an empty string here, so a missing value and an empty text look
    // alike; a test that must tell them apart asks isValid() itself.
    static QStringList column(const StatusModel& model, int col) {
        QStringList out;
        for (int row = 0; row < model.getRowCount(); ++row)
            out << model.getValueAt(row, col).toString();
        return out;
    }

private slots:
    void newModelHasTitlesAndNoValues() {
        StatusModel model(labels);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(column(model, 0),
                 QStringList({"Clean Session", "Client Id", "MQTT Version", "QoS", "Timeout", "Topic String", "URL"}));
        for (int row = 0; row < 7; ++row)
            QVERIFY(!model.getValueAt(row, 1).isValid());
        QCOMPARE(model.getColumnName(0).toString(), QString("Field"));
        QCOMPARE(model.getColumnName(1).toString(), QString("Value"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Value"));
        // Columns 0 and 1 exist, so 2 is the first one outside.
        QVERIFY(!model.getColumnName(2).isValid());
    }

    void outsideTheTableIsNoValue_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("row -1") << -1 << 0;
        QTest::newRow("row 7") << 7 << 1;
        QTest::newRow("col 2") << 0 << 2;
    }

    void outsideTheTableIsNoValue() {
        QFETCH(int, row);
        QFETCH(int, col);
        StatusModel model(labels);
        QVERIFY(!model.getValueAt(row, col).isValid());
        // getRowData takes a row only. In the "col 2" case row 0 exists, so an empty result can be
        // expected just for the two cases with a bad row.
        if (col < 2)
            QVERIFY(!model.getRowData(row));
    }

    // The connection note and the stop note each have a row below the facts while they have a text, in
    // that order whichever came first.
    void notesComeAndGoInTheirOrder() {
        StatusModel model(labels);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Set in the reverse of the display order, so that the order checked below cannot come
        // from the order of the calls. mid(7) skips the seven facts.
        model.setStopNote("stopped");
        model.setConnectionNote("lost");
        QCOMPARE(column(model, 0).mid(7), QStringList({"Connection", "Receiving"}));
        QCOMPARE(column(model, 1).mid(7), QStringList({"lost", "stopped"}));
        model.setConnectionNote("back");
        QCOMPARE(column(model, 1).mid(7), QStringList({"back", "stopped"}));
        // A null text takes the row away instead of leaving an empty one.
        model.setStopNote(QString());
        QCOMPARE(column(model, 0).mid(7), QStringList({"Connection"}));
        model.setStopNote("stopped again");
        model.removeAll();
        QCOMPARE(model.getRowCount(), 7);
    }

    void showsARecordAndEmptiesAgain() {
        StatusModel model(labels);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        InquireTopicAtrributes ita;
        // A new record already holds QoS 2 and timeout 60. The values set below differ from both,
        // so a default showing through would be noticed.
        QCOMPARE(ita.getQoS(), QString("2"));
        QCOMPARE(ita.getTimeout(), QString("60"));
        ita.setCleanSession("Yes");
        ita.setClientId("Tolvex_user1_00007");
        ita.setMqttVersion("3.1.1");
        ita.setQoS("0");
        ita.setTimeout("30");
        ita.setTopicString("sensors/#");
        ita.setURL("tcp://broker:1883");
        int changes = 0;
        connect(&model, &QAbstractItemModel::dataChanged, this, [&] { ++changes; });
        model.setTableData(ita);
        // Seven values change, yet they are announced by one signal.
        QCOMPARE(changes, 1);
        QCOMPARE(column(model, 1),
                 QStringList({"Yes", "Tolvex_user1_00007", "3.1.1", "0", "30", "sensors/#", "tcp://broker:1883"}));
        QCOMPARE(model.data(model.index(1, 1)).toString(), QString("Tolvex_user1_00007"));
        // Rows count from 0, so 5 is the sixth title.
        const auto pair = model.getRowData(5);
        QVERIFY(pair);
        QCOMPARE(pair->first, QString("Topic String"));
        QCOMPARE(pair->second.toString(), QString("sensors/#"));

        model.removeAll();
        // Exactly seven empty strings: the values go, the seven titled rows stay.
        QCOMPARE(column(model, 1), QStringList(7, QString()));
        QCOMPARE(column(model, 0).first(), QString("Clean Session"));
    }

    void unfilledRecordShowsItsDefaults() {
        StatusModel model(labels);
        model.setTableData(InquireTopicAtrributes());
        // Just the QoS and timeout rows have a text; the other five show as empty.
        QCOMPARE(column(model, 1), QStringList({"", "", "", "2", "60", "", ""}));
    }
};

TOLVEX_TEST_MAIN_CORE(StatusModelTest)
#include "StatusModelTest.moc"
