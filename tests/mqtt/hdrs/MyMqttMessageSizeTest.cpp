// The size a record says it holds against what the allocator handed out for it: the count must be the
// row's own memory, neither guessed nor missing a buffer.
#include "support/TestMain.h"

#include "mqtt/hdrs/MyMqttMessage.h"

#include <malloc.h>

class MyMqttMessageSizeTest : public QObject {
    Q_OBJECT

    static qint64 heapInUse() {
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks) + qint64(info.hblkhd);
    }

    static MyMqttMessage* make(int payloadBytes, bool properties) {
        auto* message = new MyMqttMessage(QString::fromLatin1("sensors/room1/temperature"),
                                          QByteArray(payloadBytes, 'p'), 1, false, 7, false, QStringLiteral("UTC"),
                                          QDateTime::currentDateTimeUtc());
        if (properties) {
            auto set = std::make_shared<MqttProperties>();
            set->addString(MqttProperties::ContentType, QStringLiteral("application/json"));
            set->addUserProperty(QStringLiteral("origin"), QStringLiteral("line-4"));
            set->addNumber(MqttProperties::MessageExpiryInterval, 60);
            set->addBinary(MqttProperties::CorrelationData, QByteArray(40, '\x01'));
            message->setProperties(std::move(set));
        }
        return message;
    }

private slots:
    void countIsWhatTheRowHolds_data() {
        QTest::addColumn<int>("payload");
        QTest::addColumn<bool>("properties");
        // Allocations: the record, topic, time text, payload when not empty; properties add their
        // shared block, entry list and each text.
        QTest::addColumn<int>("allocations");
        QTest::newRow("empty payload") << 0 << false << 3;
        QTest::newRow("100 bytes") << 100 << false << 4;
        QTest::newRow("100,000 bytes") << 100000 << false << 4;
        QTest::newRow("100 bytes, MQTT 5 properties") << 100 << true << 4 + 2 + 4;
        QTest::newRow("empty payload, MQTT 5 properties") << 0 << true << 3 + 2 + 4;
    }

    void countIsWhatTheRowHolds() {
        QFETCH(int, payload);
        QFETCH(bool, properties);
        QFETCH(int, allocations);
        delete make(payload, properties); // the day's date text and any first-use caches
        const qint64 before = heapInUse();
        MyMqttMessage* message = make(payload, properties);
        const qint64 measured = heapInUse() - before;
        const qint64 counted = message->sizeInBytes();
        delete message;
        // The allocator adds its own header and rounds each block up to 16 bytes: at most 32 bytes a block.
        QVERIFY2(counted <= measured && measured - counted <= 32 * allocations,
                 qPrintable(QStringLiteral("counted %1, allocated %2").arg(counted).arg(measured)));
        QVERIFY(counted >= payload);
    }

    // A moved-from record holds nothing but itself; what moved counts where it went.
    void moveCarriesTheCount() {
        MyMqttMessage source = *std::unique_ptr<MyMqttMessage>(make(100, true));
        const qint64 whole = source.sizeInBytes();
        MyMqttMessage target = std::move(source);
        QCOMPARE(target.sizeInBytes(), whole);
        QCOMPARE(source.sizeInBytes(), qint64(sizeof(MyMqttMessage)));
    }
};

TOLVEX_TEST_MAIN_CORE(MyMqttMessageSizeTest)
#include "MyMqttMessageSizeTest.moc"
