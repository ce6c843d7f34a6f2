// The size a record says it holds against what the allocator handed out for it: the count must be the
// row's own memory, neither guessed nor missing a buffer.
#include "support/TestMain.h"

#include "mqtt/hdrs/MyMqttMessage.h"

#include <cstdlib>
#include <malloc.h>
#include <memory>

class MyMqttMessageSizeTest : public QObject {
    Q_OBJECT

    // What the allocator handed out for one block; none for no block.
    static qint64 usable(const void* block) { return block ? qint64(malloc_usable_size(const_cast<void*>(block))) : 0; }
    static qint64 usable(QByteArray bytes) { return usable(bytes.data_ptr().d_ptr()); }
    static qint64 usable(QString text) { return usable(text.data_ptr().d_ptr()); }
    // What the allocator hands out for a block of that size.
    static qint64 usableFor(size_t bytes) {
        void* probe = malloc(bytes);
        const qint64 size = usable(probe);
        free(probe);
        return size;
    }

    // Every block the record holds, measured at the allocator: the record, its topic and payload, the
    // kept texts' block and texts (the getters hand those out shared), and the properties' shared block
    // (the object follows the two counts and the vtable pointer), entry list (its header precedes the
    // entries) and texts.
    static qint64 allocated(const MyMqttMessage& message, bool ownTexts) {
        qint64 bytes = usable(&message) + usable(message.getTopicString()) + usable(message.getPayload());
        if (ownTexts)
            bytes += usableFor(sizeof(MyMqttMessage::ReceivedTexts)) + usable(message.getReceivedDate()) +
                     usable(message.getReceivedTime());
        if (const auto& set = message.getProperties(); set && set != MyMqttMessage::emptyProperties()) {
            bytes += usable(reinterpret_cast<const char*>(set.get()) - 16);
            bytes += usable(reinterpret_cast<const char*>(set->entries().constData()) - sizeof(QArrayData));
            for (const auto& entry : set->entries())
                bytes += usable(entry.value) + usable(entry.value2);
        }
        return bytes;
    }

    static MyMqttMessage* make(int payloadBytes, bool properties, bool ownTexts = false) {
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
        if (ownTexts) { // typed by a user, not in the formatter's form
            message->setReceivedDate(QString::fromLatin1("24 Dec 2026"));
            message->setReceivedTime(QString::fromLatin1("noon"));
        }
        return message;
    }

private slots:
    void countIsWhatTheRowHolds_data() {
        QTest::addColumn<int>("payload");
        QTest::addColumn<bool>("properties");
        QTest::addColumn<bool>("ownTexts");
        // Allocations: the record and topic, the payload when not empty; properties add their shared
        // block, entry list and each text; texts of their own a block and each text.
        QTest::addColumn<int>("allocations");
        QTest::newRow("empty payload") << 0 << false << false << 2;
        QTest::newRow("100 bytes") << 100 << false << false << 3;
        QTest::newRow("100,000 bytes") << 100000 << false << false << 3;
        QTest::newRow("100 bytes, MQTT 5 properties") << 100 << true << false << 3 + 2 + 4;
        QTest::newRow("empty payload, MQTT 5 properties") << 0 << true << false << 2 + 2 + 4;
        QTest::newRow("100 bytes, date and time texts of their own") << 100 << false << true << 3 + 3;
    }

    void countIsWhatTheRowHolds() {
        QFETCH(int, payload);
        QFETCH(bool, properties);
        QFETCH(bool, ownTexts);
        QFETCH(int, allocations);
        std::unique_ptr<MyMqttMessage> message(make(payload, properties, ownTexts));
        const qint64 measured = allocated(*message, ownTexts);
        const qint64 counted = message->sizeInBytes();
        // The allocator rounds each block up and keeps a word before it: less than 24 bytes more a block.
        QVERIFY2(counted <= measured && measured - counted < 24 * allocations,
                 qPrintable(QStringLiteral("counted %1, allocated %2").arg(counted).arg(measured)));
        QVERIFY(counted >= payload);
    }

    // A row of 100 bytes of payload costs its payload and a few words more; its topic text is the
    // table's (MessageModel shares it).
    void aPlainRowIsLean() {
        std::unique_ptr<MyMqttMessage> message(make(100, false));
        const qint64 measured = allocated(*message, false) - usable(message->getTopicString());
        QVERIFY2(measured <= 100 + 112, qPrintable(QString::number(measured)));
        // The texts are written from the stamp when asked for, in the formatter's form.
        QCOMPARE(message->getReceivedTime().size(), 12);
        QCOMPARE(message->getReceivedDate().size(), 10);
    }

    // MQTT 5 messages that carried no properties share one empty set: it costs a row nothing.
    void emptyPropertiesAreShared() {
        std::unique_ptr<MyMqttMessage> plain(make(100, false));
        std::unique_ptr<MyMqttMessage> none(make(100, false));
        none->setProperties(MyMqttMessage::emptyProperties());
        QVERIFY(none->getProperties() && none->getProperties()->entries().isEmpty());
        QCOMPARE(none->sizeInBytes(), plain->sizeInBytes());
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
