/*
 * Checks the property codec without a broker, on bytes written by hand and on generated ones.
 * Table rows are encoded and decoded against the same wire text, so an error made alike in both
 * directions still shows. Other tests cover the limits: fields too long to write, blocks followed
 * by other data, malformed blocks, and a large block under a time limit. The last ones check what
 * the property set returns for absent values and how it prints them.
 */
#include "support/TestMain.h"
#include "support/TimeLimit.h"

#include "mqtt/hdrs/MqttPropertyCodec.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

class MqttPropertyCodecTest : public QObject {
    Q_OBJECT

    static MqttProperties single(const MqttProperties::Property& p) {
        MqttProperties props;
        props.add(p);
        return props;
    }

private slots:
    // Wire bytes written out by hand from the MQTT 5 property encoding rules.
    void encodeAndDecode_data() {
        QTest::addColumn<MqttProperties>("properties");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("empty") << MqttProperties() << QByteArray::fromHex("00");
        // The fields are identifier, number, value and second value. The wire reads: length 2,
        // identifier 01, value 01.
        QTest::newRow("byte") << single({0x01, 1, {}, {}}) << QByteArray::fromHex("020101");
        QTest::newRow("two-byte") << single({0x23, 0x1234, {}, {}}) << QByteArray::fromHex("03231234");
        QTest::newRow("four-byte") << single({0x02, 3600, {}, {}}) << QByteArray::fromHex("050200000e10");
        QTest::newRow("variable 1") << single({0x0B, 127, {}, {}}) << QByteArray::fromHex("020b7f");
        // Seven bits go in each byte, lowest first, with the high bit meaning that more follow:
        // 128 becomes 80 01, where 127 still fits in 7f.
        QTest::newRow("variable 2") << single({0x0B, 128, {}, {}}) << QByteArray::fromHex("030b8001");
        // The largest value four bytes can hold, 2^28 - 1.
        QTest::newRow("variable 4") << single({0x0B, 268435455, {}, {}}) << QByteArray::fromHex("050bffffff7f");
        // The block length 0d is 13: one identifier byte, two length bytes and ten characters.
        QTest::newRow("string") << single({0x03, 0, "text/plain", {}})
                                << QByteArray::fromHex("0d03000a") + "text/plain";
        QTest::newRow("empty string") << single({0x08, 0, "", {}}) << QByteArray::fromHex("03080000");
        QTest::newRow("binary") << single({0x09, 0, QByteArray::fromHex("00ff"), {}})
                                << QByteArray::fromHex("0509000200ff");
        QTest::newRow("user property") << single({0x26, 0, "k", "v"}) << QByteArray::fromHex("072600016b000176");
        MqttProperties several;
        several.addUserProperty("a", "1");
        several.addUserProperty("a", "2");
        several.addNumber(MqttProperties::SubscriptionIdentifier, 5);
        several.addNumber(MqttProperties::SubscriptionIdentifier, 6);
        // The length 12 is hexadecimal for 18: two user properties of 7 bytes and two identifiers
        // of 2. Equal names and repeated identifiers must neither merge nor change places.
        QTest::newRow("repeated, in order") << several
                                            << QByteArray::fromHex("12"
                                                                   "26000161000131"
                                                                   "26000161000132"
                                                                   "0b05"
                                                                   "0b06");
        MqttProperties big;
        big.addBinary(MqttProperties::CorrelationData, QByteArray(200, 'z'));
        // The block holds 1 + 2 + 200 = 203 bytes. 203 is 128 + 75, so its length is written as cb
        // 01; the value's own length is the plain two-byte 00c8.
        QTest::newRow("long block: two-byte length") << big
                                                     << QByteArray::fromHex("cb0109"
                                                                            "00c8") +
                                                            QByteArray(200, 'z');
    }

    void encodeAndDecode() {
        QFETCH(MqttProperties, properties);
        QFETCH(QByteArray, wire);
        QCOMPARE(MqttPropertyCodec::encode(properties).toHex(), wire.toHex());
        QString error;
        const auto decoded = MqttPropertyCodec::decode(wire, 0, &error);
        QVERIFY2(decoded, qPrintable(error));
        QCOMPARE(decoded->bytesUsed, wire.size());
        QVERIFY(decoded->properties == properties);
    }

    // Strings and binary values carry a two-byte length, so 65535 bytes is the most that fits. The
    // 70000-byte value and the 65536-character one are dropped as whole entries, name included,
    // while their neighbours stay readable.
    void oversizedFieldsAreLeftOut() {
        MqttProperties properties;
        properties.addString(MqttProperties::ContentType, "text/plain");
        properties.addBinary(MqttProperties::CorrelationData, QByteArray(70000, 'c'));
        properties.addUserProperty("name", QString(65536, 'v'));
        properties.addUserProperty("kept", QString(65535, 'w'));
        const QByteArray wire = MqttPropertyCodec::encode(properties);
        QString error;
        const auto decoded = MqttPropertyCodec::decode(wire, 0, &error);
        QVERIFY2(decoded.has_value(), qPrintable(error));
        QCOMPARE(decoded->bytesUsed, int(wire.size()));
        QCOMPARE(decoded->properties.getContentType().value(), QString("text/plain"));
        QVERIFY(!decoded->properties.getCorrelationData().has_value());
        const auto users = decoded->properties.getUserProperties();
        QCOMPARE(users.size(), 1);
        QCOMPARE(users.first().first, QString("kept"));
        QCOMPARE(users.first().second.size(), 65535);
    }

    void decodeStopsAtTheBlockEnd() {
        const QByteArray data = QByteArray("xx") + QByteArray::fromHex("020101") + "payload";
        const auto decoded = MqttPropertyCodec::decode(data, 2);
        QVERIFY(decoded);
        // Counted from the start offset, not from the start of the data: one length byte and two
        // bytes of property.
        QCOMPARE(decoded->bytesUsed, 3);
        QVERIFY(decoded->properties.getPayloadFormat());
    }

    // Many variable-length integers in a large block that a payload follows: each is read in place,
    // the data is never copied for it.
    void manyVariableIntegersBeforeAPayload() {
        QByteArray body;
        for (int i = 0; i < 300000; ++i)
            body += QByteArray::fromHex("0b7f");
        QByteArray data;
        MqttPropertyCodec::appendVariableByteInteger(data, quint32(body.size()));
        data += body + "payload";
        QElapsedTimer timer;
        // Started after the data is built, so building it does not count. The block is 600,000
        // bytes long; copying the rest of it for each of the 300,000 integers would move some 90
        // GB and break the limit.
        timer.start();
        const auto decoded = MqttPropertyCodec::decode(data);
        QVERIFY(decoded);
        // The 7 bytes left over are the text "payload".
        QCOMPARE(decoded->bytesUsed, int(data.size()) - 7);
        QCOMPARE(decoded->properties.getSubscriptionIdentifiers().size(), 300000);
        QVERIFY2(timer.elapsed() < tolvex::test::timeLimitMs(1000), qPrintable(QString::number(timer.elapsed())));
    }

    // Blocks of random entries, cut anywhere, behind a length that is right or not: a block is read
    // within its bounds or refused with a reason, and what is read is written and read back alike.
    void randomBlocksAreReadOrRefused() {
        // The fixed seed gives the same blocks on each run, so a failing round can be repeated.
        QRandomGenerator random(4711);
        const QByteArray ids = QByteArray::fromHex("01020308090b111213151617181a1c1f2122232425262728292a");
        int accepted = 0;
        for (int round = 0; round < 3000; ++round) {
            QByteArray body;
            for (int n = int(random.bounded(6)); n > 0; --n) {
                body += ids[int(random.bounded(quint32(ids.size())))];
                // Zeros are made more frequent so that a two-byte length read from these bytes has
                // a fair chance of being small enough to fit.
                for (int k = int(random.bounded(8)); k > 0; --k)
                    body += char(random.bounded(4) == 0 ? 0 : random.bounded(256));
            }
            QByteArray data;
            // One round in four gets a length from 0 to 299, while a body has at most 5 * 8 = 40
            // bytes; many of these lengths therefore point past the data.
            const quint32 length = random.bounded(4) == 0 ? random.bounded(300u) : quint32(body.size());
            MqttPropertyCodec::appendVariableByteInteger(data, length);
            const int prefix = int(data.size());
            data += body + QByteArray(int(random.bounded(4)), 'p');
            QString error;
            const auto decoded = MqttPropertyCodec::decode(data, 0, &error);
            if (!decoded) {
                QVERIFY(!error.isEmpty());
                continue;
            }
            ++accepted;
            // The stated length decides where the block ends, even when it differs from the size
            // of the generated body.
            QCOMPARE(decoded->bytesUsed, prefix + int(length));
            const QByteArray again = MqttPropertyCodec::encode(decoded->properties);
            const auto back = MqttPropertyCodec::decode(again);
            QVERIFY(back);
            QCOMPARE(back->bytesUsed, int(again.size()));
            QVERIFY(back->properties == decoded->properties);
        }
        // Without this a decoder that refused everything would pass. Empty bodies with a right
        // length alone come up in about one round in eight, some 375 of 3000.
        QVERIFY(accepted > 100);
    }

    void malformedBlocksAreRefused_data() {
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("length beyond data") << QByteArray::fromHex("05010102");
        // The fourth byte still has its continuation bit set, but a length may take four bytes at
        // most.
        QTest::newRow("length of five bytes") << QByteArray::fromHex("ffffffff7f");
        QTest::newRow("unknown identifier") << QByteArray::fromHex("020501");
        QTest::newRow("four-byte cut short") << QByteArray::fromHex("03020000");
        // The string claims 5 bytes and the block ends after 2.
        QTest::newRow("string cut short") << QByteArray::fromHex("040300056162");
        QTest::newRow("pair without value") << QByteArray::fromHex("0426000161");
        QTest::newRow("variable cut short") << QByteArray::fromHex("020b80");
        // The byte that would finish the integer is in the data, but the block's length of 2 ends
        // before it. Reading must stop at the block's end, not at the end of the data.
        QTest::newRow("variable continued past the block") << QByteArray::fromHex("020b8001");
    }

    void malformedBlocksAreRefused() {
        QFETCH(QByteArray, wire);
        QString error;
        QVERIFY(!MqttPropertyCodec::decode(wire, 0, &error));
        QVERIFY(!error.isEmpty());
    }

    void gettersAndDefaults() {
        MqttProperties none;
        // An availability property that is absent counts as available; only an explicit 0, as set
        // further down, turns it off.
        QVERIFY(none.isRetainAvailable());
        QVERIFY(none.isSharedSubscriptionAvailable());
        QVERIFY(none.isSubscriptionIdentifiersAvailable());
        QVERIFY(none.isWildcardSubscriptionsAvailable());
        QVERIFY(!none.getPayloadFormat());
        QVERIFY(none.getSubscriptionIdentifiers().isEmpty());
        QVERIFY(!none.getContentType());

        MqttProperties some;
        some.addNumber(MqttProperties::RetainAvailable, 0);
        some.addNumber(MqttProperties::PayloadFormatIndicator, 0);
        some.addBinary(MqttProperties::CorrelationData, "req-42");
        some.addString(MqttProperties::ContentType, QString::fromUtf8("t\xc3\xa9xt"));
        QVERIFY(!some.isRetainAvailable());
        QVERIFY(!some.getPayloadFormat());
        QCOMPARE(*some.getCorrelationData(), QByteArray("req-42"));
        QCOMPARE(*some.getContentType(), QString::fromUtf8("t\xc3\xa9xt"));
        // Binary values are printed as hexadecimal: 72 65 71 2d 34 32 is "req-42".
        QVERIFY(some.toString().contains("CorrelationData=7265712d3432"));
    }

    void logTextStaysOneLine() {
        MqttProperties props;
        props.addUserProperty("line", "one\ntwo\r\x01");
        const QString text = props.toString();
        QVERIFY(!text.contains('\n'));
        QVERIFY(!text.contains('\r'));
        // The doubled backslashes stand for single ones in the text: control characters appear as
        // visible escapes, so a received value cannot start a new log line.
        QVERIFY(text.contains("one\\ntwo\\r\\u0001"));
    }
};

TOLVEX_TEST_MAIN_CORE(MqttPropertyCodecTest)
#include "MqttPropertyCodecTest.moc"
