/*
 * Has mosquitto_pub send one MQTT 5 publication to a local capture port and checks how the panel
 * shows the properties found in it. The test steps over the fixed header, the topic and the packet
 * id itself, because the codec has to be told where the property block begins. The decoded set
 * then goes into the panel, whose rows are read back by label key.
 */
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "mqtt/hdrs/MqttPropertyCodec.h"
#include "support/MqttPacketCapture.h"
#include "support/TestMain.h"

#include <QProcess>

using tolvex::test::MqttPacketCapture;

// The properties mosquitto_pub sends, as the panel shows them once they are read off the wire.
class MessagePropertyPanelBrokerTest : public QObject {
    Q_OBJECT

private slots:
    void showsWhatMosquittoPubSent() {
        MqttPacketCapture capture;
        QProcess pub;
        // The capture exists before this start, since its port is one of the arguments.
        pub.start("mosquitto_pub", {"-h",
                                    "127.0.0.1",
                                    "-p",
                                    QString::number(capture.port()),
                                    "-V",
                                    "mqttv5",
                                    "-q",
                                    "1",
                                    "-t",
                                    "panel/topic",
                                    "-m",
                                    "x",
                                    "-D",
                                    "publish",
                                    "content-type",
                                    "text/csv",
                                    "-D",
                                    "publish",
                                    "correlation-data",
                                    "abc-1",
                                    "-D",
                                    "publish",
                                    "message-expiry-interval",
                                    "120",
                                    "-D",
                                    "publish",
                                    "payload-format-indicator",
                                    "1",
                                    "-D",
                                    "publish",
                                    "topic-alias",
                                    "4"});
        QVERIFY(pub.waitForStarted(5000));
        // The result is not tested: what counts is whether a packet was captured, and the
        // program's error output explains a missing one.
        pub.waitForFinished(5000);
        const QByteArray packet = capture.firstPublish();
        QVERIFY2(!packet.isEmpty(), pub.readAllStandardError().constData());
        // The remaining length starts after the one-byte packet type and takes a variable number
        // of bytes; second is how many it took.
        const auto remaining = MqttPropertyCodec::readVariableByteInteger(packet, 1);
        QVERIFY(remaining);
        int pos = 1 + remaining->second;
        // The topic has a two-byte length, high byte first, and quint8 keeps a byte above 127 from
        // turning negative. Here the length takes one byte, so pos is 2; "panel/topic" has 11
        // characters, which moves it to 15, and the packet id to 17.
        pos += 2 + ((quint8(packet[pos]) << 8) | quint8(packet[pos + 1]));
        pos += 2; // QoS 1 carries a packet id
        QString why;
        const auto decoded = MqttPropertyCodec::decode(packet, pos, &why);
        QVERIFY2(decoded, qPrintable(why));

        MessagePropertyPanel panel(LanguageBundle::load(LanguageBundle::MAIN));
        panel.setMPData(std::make_shared<MqttProperties>(decoded->properties));
        QCOMPARE(panel.shownValue("dialog.contenttype"), QStringLiteral("text/csv"));
        QCOMPARE(panel.shownValue("dialog.correlationdata"), QStringLiteral("abc-1"));
        QCOMPARE(panel.shownValue("dialog.messageexpiryinterval"), QStringLiteral("120"));
        // The indicator was sent as the number 1 and is shown as a truth value.
        QCOMPARE(panel.shownValue("dialog.payloadformat"), QStringLiteral("True"));
        QCOMPARE(panel.shownValue("dialog.topicalias"), QStringLiteral("4"));
    }
};

TOLVEX_TEST_MAIN_GUI(MessagePropertyPanelBrokerTest)
#include "MessagePropertyPanelBrokerTest.moc"
