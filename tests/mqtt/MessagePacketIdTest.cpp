#include "mqtt/MessagePacketId.h"
#include "support/TestMain.h"

// The packet identifier comes out of the C message the library's message was made from, also after
// the message was copied.
class MessagePacketIdTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheIdentifierTheMessageArrivedWith_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("none (QoS 0)") << 0;
        QTest::newRow("first") << 1;
        QTest::newRow("largest") << 65535;
    }
    void readsTheIdentifierTheMessageArrivedWith() {
        QFETCH(int, id);
        MQTTAsync_message arrived = MQTTAsync_message_initializer;
        char payload[] = "hello";
        arrived.payload = payload;
        arrived.payloadlen = 5;
        arrived.qos = 1;
        arrived.msgid = id;
        const mqtt::message message("t/1", arrived);
        QCOMPARE(MessagePacketId::of(message), id);
        const mqtt::message copy = message;
        QCOMPARE(MessagePacketId::of(copy), id);
        QCOMPARE(copy.get_payload_str(), std::string("hello"));
    }
};

TOLVEX_TEST_MAIN_CORE(MessagePacketIdTest)
#include "MessagePacketIdTest.moc"
