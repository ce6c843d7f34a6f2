// The size a record says it holds against what the allocator handed out for it: the count must be the
// row's own memory, neither guessed nor missing a buffer.
#include "support/TestMain.h"

#include "mqtt/hdrs/MyMqttMessage.h"

#include <malloc.h>
#include <memory>
#include <utility>

class MyMqttMessageSizeTest : public QObject {
    Q_OBJECT

    // What the allocator hands out, in use, on this thread's heap.
    static qint64 inUse() { return qint64(mallinfo2().uordblks); }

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

    // Every block a record holds, measured at the allocator as what making it left in use: the record,
    // its topic, payload, kept texts and properties. The formatter's per-thread caches are made before.
    static std::pair<std::unique_ptr<MyMqttMessage>, qint64> measured(int payload, bool properties, bool ownTexts) {
        delete make(payload, properties, ownTexts);
        const qint64 before = inUse();
        std::unique_ptr<MyMqttMessage> message(make(payload, properties, ownTexts));
        return {std::move(message), inUse() - before};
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
        const auto [message, allocated] = measured(payload, properties, ownTexts);
        const qint64 counted = message->sizeInBytes();
        // The allocator rounds each block up and keeps a word before it: less than 24 bytes more a block.
        QVERIFY2(counted <= allocated && allocated - counted < 24 * allocations,
                 qPrintable(QStringLiteral("counted %1, allocated %2").arg(counted).arg(allocated)));
        QVERIFY(counted >= payload);
    }

    // A row of 100 bytes of payload costs its payload and a few words more.
    void aPlainRowIsLean() {
        const auto [message, allocated] = measured(100, false, false);
        QVERIFY2(allocated <= 100 + 160, qPrintable(QString::number(allocated)));
        // The texts are written from the stamp when asked for, in the formatter's form.
        QCOMPARE(message->getReceivedTime().size(), 12);
        QCOMPARE(message->getReceivedDate().size(), 10);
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
