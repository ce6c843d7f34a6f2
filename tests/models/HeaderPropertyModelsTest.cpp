/*
 * Checks two table models, one for a message's header fields and one for its MQTT properties,
 * which both list fixed titles in column 0 and values in column 1, along with the column-header
 * sets that supply titles by index. The tests build a message with sample(), hand it to a model
 * through the constructor or setTableData(), then compare what data() returns through column()
 * with what the direct getters return. Expected titles are English because the bundle is loaded
 * for an explicit locale, whatever the machine uses. A QAbstractItemModelTester attached before
 * the data changes also checks the models' signals and indexes.
 */
#include "support/TestMain.h"

#include "models/MHModel.h"
#include "models/MPModel.h"
#include "mqtt/hdrs/MHColumnHeader.h"
#include "mqtt/hdrs/MPColumnHeader.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>

namespace {

LanguageBundle::Ptr english() {
    return LanguageBundle::load(LanguageBundle::MAIN, QLocale(QLocale::English));
}

// The values differ enough to be told apart in the value column: five payload bytes, QoS 1,
// retained, id 17, not a duplicate.
MyMqttMessage sample() {
    MyMqttMessage m("plant/line1", "hello", 1, true, 17, false, "UTC", QDateTime::currentDateTimeUtc());
    m.setMutable(true);
    return m;
}

QStringList column(const QAbstractItemModel& model, int col) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.data(model.index(r, col)).toString();
    return out;
}

} // namespace

class HeaderPropertyModelsTest : public QObject {
    Q_OBJECT

private slots:
    void headerDock() {
        MHModel model(english());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Kept in a variable because the received date and time come from the clock; the expected
        // cells are read back from this same object.
        const MyMqttMessage m = sample();
        model.setTableData(m);
        QCOMPARE(column(model, 0),
                 (QStringList{"Data Length", "Duplicate", "Message Id", "Mutable", "Quality of Service",
                              "Received Date", "Received Time", "Retained", "Topic String"}));
        QCOMPARE(column(model, 1), (QStringList{"5", "False", "17", "True", "1", m.getReceivedDate(),
                                                m.getReceivedTime(), "True", "plant/line1"}));
        QCOMPARE(model.getColumnName(0).toString(), QString("Field"));
        QCOMPARE(model.getColumnName(1).toString(), QString("Value"));
        QVERIFY(!model.getColumnName(2).isValid());
        // Row 8 is the last of the nine fields, so 9 is the first index past the end and gives an
        // empty optional.
        QCOMPARE(model.getRowData(8)->second.toString(), QString("plant/line1"));
        QVERIFY(!model.getRowData(9).has_value());

        // Clearing drops the values but keeps the titles, so row 0 still has its name while its
        // value turns invalid.
        model.removeAll();
        QCOMPARE(model.getFieldName(0), QString("Data Length"));
        QVERIFY(!model.getValueAt(0, 1).isValid());
        QCOMPARE(model.getFieldName(9), QString());
    }

    void propertyDockWithoutProperties() {
        MPModel model(sample(), english());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The rows stand for known properties, not for those a message carries, so a message
        // without properties still gives 20 titled rows with invalid values.
        QCOMPARE(model.rowCount(), 20);
        for (int r = 0; r < 20; ++r) {
            QVERIFY(!model.getFieldName(r).isEmpty());
            QVERIFY2(!model.getValueAt(r, 1).isValid(), qPrintable(model.getFieldName(r)));
        }
    }

    void propertyDockWithProperties() {
        auto props = std::make_shared<MqttProperties>();
        props->addBinary(MqttProperties::CorrelationData, "req-42");
        props->addString(MqttProperties::ContentType, "application/json");
        props->addNumber(MqttProperties::MessageExpiryInterval, 90);
        // The same identifier is added twice on purpose: row 14 shows the first value, 3, and row
        // 15 the whole list.
        props->addNumber(MqttProperties::SubscriptionIdentifier, 3);
        props->addNumber(MqttProperties::SubscriptionIdentifier, 9);
        MyMqttMessage m = sample();
        m.setProperties(props);
        MPModel model(english());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setTableData(m);
        const QStringList values = column(model, 1);
        // Row positions are fixed and don't follow the order of adding: correlation data went in
        // first but sits in row 2, after the content type.
        QCOMPARE(values.at(1), QString("application/json"));
        QCOMPARE(values.at(2), QString("req-42"));
        QCOMPARE(values.at(5), QString("90"));
        // Defaults such as these two appear once a property set is attached; without one, the test
        // above finds the same rows invalid.
        QCOMPARE(values.at(6), QString("False")); // no payload format indicator
        QCOMPARE(values.at(8), QString("True"));  // retain available when absent
        QCOMPARE(values.at(14), QString("3"));
        QCOMPARE(values.at(15), QString("[3, 9]"));
        QVERIFY(!model.getValueAt(3, 1).isValid()); // not carried
        QCOMPARE(model.getFieldName(13), QString("Subscription Ids Available"));
    }

    void titlesLoseOneTrailingColon() {
        QTemporaryDir dir;
        QFile f(dir.filePath("Lang.properties"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The three titles end in one colon, hold a colon inside, and end in two; only a single
        // final colon may go, so "Topic::" becomes "Topic:".
        f.write("pane.qos=QoS:\ntp.datalength=Len: bytes\ndialog.topicstring=Topic::\n");
        // Closing flushes the buffered text to disk before the bundle reads it.
        f.close();
        const auto bundle = LanguageBundle::loadFrom(dir.filePath("Lang"), QLocale(QLocale::English));
        MHColumnHeader set(*bundle);
        QCOMPARE(set.getMHColumnHeaderData(4).getColumnName(), QString("QoS"));
        QCOMPARE(set.getMHColumnHeaderData(0).getColumnName(), QString("Len: bytes"));
        QCOMPARE(set.getMHColumnHeaderData(8).getColumnName(), QString("Topic:"));
        // An index outside the set falls back to the first title: 12 is past the last field, 8,
        // and gives the text of index 0. The property set below does the same for -1.
        QCOMPARE(set.getMHColumnHeaderData(12).getColumnName(), QString("Len: bytes"));
        QCOMPARE(set.getMHColumnHeaderData(8).getAlignment(), ColumnHeaderData::LEFT);
        QCOMPARE(set.getMHColumnHeaderData(8).getWidth(), 40);
        MPColumnHeader props(*english());
        QCOMPARE(props.getMPColumnHeaderData(-1).getColumnName(), QString("Assigned Client Id"));
        QCOMPARE(props.getMPColumnHeaderData(18).getAlignment(), ColumnHeaderData::LEFT);
    }
};

// The .moc include has to come after the class, since a Q_OBJECT class defined in a .cpp file
// needs its generated code in the same unit.
TOLVEX_TEST_MAIN_CORE(HeaderPropertyModelsTest)
#include "HeaderPropertyModelsTest.moc"
