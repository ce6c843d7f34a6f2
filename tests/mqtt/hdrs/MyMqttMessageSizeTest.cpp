// The size a record says it holds against what the allocator handed out for it: the count must be the
// row's own memory, neither guessed nor missing a buffer.
#include "support/TestMain.h"

#include "mqtt/hdrs/MyMqttMessage.h"

#include <malloc.h>

class MyMqttMessageSizeTest : public QObject {
    Q_OBJECT

    // What the allocator handed out for one block; none for no block.
    static qint64 usable(const void* block) { return block ? qint64(malloc_usable_size(const_cast<void*>(block))) : 0; }
    static qint64 usable(QByteArray bytes) { return usable(bytes.data_ptr().d_ptr()); }
    static qint64 usable(QString text) { return usable(text.data_ptr().d_ptr()); }

    // Every block the record holds, measured at the allocator: the record, its texts and payload, and
    // the properties' shared block (the object follows the two counts and the vtable pointer), entry
    // list (its header precedes the entries) and texts.
    static qint64 allocated(const MyMqttMessage& message) {
        qint64 bytes = usable(&message) + usable(message.getTopicString()) + usable(message.getPayload()) +
                       usable(message.getReceivedTime());
        if (const auto& set = message.getProperties()) {
            bytes += usable(reinterpret_cast<const char*>(set.get()) - 16);
            bytes += usable(reinterpret_cast<const char*>(set->entries().constData()) - sizeof(QArrayData));
            for (const auto& entry : set->entries())
                bytes += usable(entry.value) + usable(entry.value2);
        }
        return bytes;
    }

    static MyMqttMessage* make(int payloadBytes, bool properties) {
        auto* message =
            new MyMqttMessage(QString::fromLatin1("sensors/room1/temperature"), QByteArray(payloadBytes, 'p'), 1, false,
                              7, false, QStringLiteral("UTC"), QDateTime::currentDateTimeUtc());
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
        std::unique_ptr<MyMqttMessage> message(make(payload, properties));
        const qint64 measured = allocated(*message);
        const qint64 counted = message->sizeInBytes();
        // The allocator rounds each block up: less than 24 bytes more a block.
        QVERIFY2(counted <= measured && measured - counted < 24 * allocations,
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
