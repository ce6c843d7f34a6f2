/*
 * Runs mosquitto_pub against a local capture port and checks the codec on the bytes it wrote. A
 * helper walks the captured PUBLISH packet up to its property block, decodes the block and splits
 * off the payload; the tests then compare the decoded values and encode them again. Byte equality
 * after encoding shows that the order of the entries and the form of the lengths match another
 * implementation's.
 */
#include "support/TestMain.h"

#include "mqtt/hdrs/MqttPropertyCodec.h"
#include "support/MqttPacketCapture.h"

#include <QProcess>

using tolvex::test::MqttPacketCapture;

// The codec against what mosquitto_pub writes: its PUBLISH packets are taken off the wire, their
// property block decoded, compared with the -D options, and encoded back to the same bytes.
class MqttPropertyCodecBrokerTest : public QObject {
    Q_OBJECT

    struct Publish {
        // The raw block with its own length prefix, because the encoder writes that prefix too and
        // the two are compared whole.
        QByteArray block;
        QByteArray payload;
        MqttProperties properties;
    };

    // Fills out only on success; on failure why holds the reason, either set here or by the
    // decoder.
    static bool publish(const QStringList& properties, Publish& out, QString& why) {
        MqttPacketCapture capture;
        const QStringList args =
            QStringList{"-h",          "127.0.0.1", "-p",     QString::number(capture.port()), "-V", "mqttv5", "-t",
                        "codec/topic", "-m",        "payload"} +
            properties;
        QProcess pub;
        pub.start("mosquitto_pub", args);
        if (!pub.waitForStarted(5000)) {
            why = "mosquitto_pub cannot be started";
            return false;
        }
        // The outcome is judged by the captured packet, not by the exit status; the program's
        // error output is used only when no packet came.
        pub.waitForFinished(5000);
        const QByteArray packet = capture.firstPublish();
        if (packet.isEmpty()) {
            why = "no PUBLISH seen: " + QString::fromLocal8Bit(pub.readAllStandardError());
            return false;
        }
        // The remaining length starts at byte 1, after the type and flags, and second is the
        // number of bytes it took. With a one-byte length the topic length is at offset 2, and
        // "codec/topic" (11 bytes) moves pos to 2 + 2 + 11 = 15.
        const auto remaining = MqttPropertyCodec::readVariableByteInteger(packet, 1);
        int pos = 1 + remaining->second;
        const int topicLength = (quint8(packet[pos]) << 8) | quint8(packet[pos + 1]);
        pos += 2 + topicLength;
        // Bits 1 and 2 of the first byte are the QoS; above 0, a two-byte packet identifier sits
        // between the topic and the properties.
        if (((quint8(packet[0]) >> 1) & 3) > 0)
            pos += 2;
        const auto decoded = MqttPropertyCodec::decode(packet, pos, &why);
        if (!decoded)
            return false;
        out.block = packet.mid(pos, decoded->bytesUsed);
        out.payload = packet.mid(pos + decoded->bytesUsed);
        out.properties = decoded->properties;
        return true;
    }

private slots:
    void propertiesAsMosquittoPubSendsThem() {
        Publish p;
        QString why;
        QVERIFY2(publish({"-D",
                          "publish",
                          "content-type",
                          "application/json", //
                          "-D",
                          "publish",
                          "correlation-data",
                          "req-42", //
                          "-D",
                          "publish",
                          "message-expiry-interval",
                          "3600", //
                          "-D",
                          "publish",
                          "payload-format-indicator",
                          "1", //
                          "-D",
                          "publish",
                          "response-topic",
                          "reply/here", //
                          "-D",
                          "publish",
                          "user-property",
                          "colour",
                          "blue", //
                          "-D",
                          "publish",
                          "user-property",
                          "colour",
                          "green"},
                         p, why),
                 qPrintable(why));
        QCOMPARE(p.payload, QByteArray("payload"));
        const MqttProperties& props = p.properties;
        QCOMPARE(props.getContentType().value_or(""), QString("application/json"));
        QCOMPARE(props.getCorrelationData().value_or(""), QByteArray("req-42"));
        QCOMPARE(props.getMessageExpiryInterval().value_or(0), 3600u);
        QVERIFY(props.getPayloadFormat());
        QCOMPARE(props.getResponseTopic().value_or(""), QString("reply/here"));
        const QList<QPair<QString, QString>> users{{"colour", "blue"}, {"colour", "green"}};
        QCOMPARE(props.getUserProperties(), users);
        // Five single properties and two user properties: the repeated name "colour" must stay as
        // two entries.
        QCOMPARE(props.entries().size(), 7);
        QCOMPARE(MqttPropertyCodec::encode(props).toHex(), p.block.toHex());
    }

    void noPropertiesIsAZeroLengthBlock() {
        Publish p;
        QString why;
        QVERIFY2(publish({}, p, why), qPrintable(why));
        // MQTT 5 writes the length even when there are no properties, so the block is one zero
        // byte, not absent.
        QCOMPARE(p.block.toHex(), QByteArray("00"));
        QVERIFY(p.properties.isEmpty());
        QCOMPARE(p.payload, QByteArray("payload"));
    }

    void topicAliasAndLongValues() {
        Publish p;
        QString why;
        const QString longType(300, 'x');
        QVERIFY2(publish({"-D", "publish", "topic-alias", "3", "-D", "publish", "content-type", longType}, p, why),
                 qPrintable(why));
        QCOMPARE(p.properties.getTopicAlias().value_or(0), 3u);
        QCOMPARE(p.properties.getContentType().value_or(""), longType);
        // The alias takes 1 + 2 bytes and the content type 1 + 2 + 300, together 306. That is 2 *
        // 128 + 50, written as b2 02, so the first byte has its continuation bit set.
        QVERIFY(quint8(p.block[0]) & 0x80); // the length took two bytes
        QCOMPARE(MqttPropertyCodec::encode(p.properties), p.block);
    }
};

TOLVEX_TEST_MAIN_CORE(MqttPropertyCodecBrokerTest)
#include "MqttPropertyCodecBrokerTest.moc"
