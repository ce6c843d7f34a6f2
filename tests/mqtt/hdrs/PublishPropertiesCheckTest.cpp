/*
 * Feeds sets of MQTT 5 properties to PublishPropertiesCheck::firstBadProperty() and compares the
 * id it returns with the expected one. A row lists its entries in order, the test adds them to a
 * property object in that order, and an empty result is turned into -1. The rows cover values,
 * repeats and properties that do not belong in a PUBLISH.
 */
#include "support/TestMain.h"

#include "mqtt/hdrs/PublishPropertiesCheck.h"

using P = MqttProperties;

// Which property sets a PUBLISH may carry as they stand: a broker closes the connection over the others.
class PublishPropertiesCheckTest : public QObject {
    Q_OBJECT

private slots:
    void firstBadProperty_data() {
        QTest::addColumn<QList<P::Property>>("entries");
        QTest::addColumn<int>("bad"); // -1: none
        // The fields are id, number, then two byte strings. Text properties use the first string;
        // a user property has its name there and its value in the second.
        const auto text = [](quint8 id, const QByteArray& value) { return P::Property{id, 0, value, {}}; };
        const auto number = [](quint8 id, quint32 value) { return P::Property{id, value, {}, {}}; };
        QTest::newRow("none") << QList<P::Property>{} << -1;
        // Correlation data is binary, so NUL and 0xFF are allowed in it, and a user property may
        // repeat even under the same name.
        QTest::newRow("what a message carries")
            << QList<P::Property>{number(P::PayloadFormatIndicator, 1),
                                  number(P::MessageExpiryInterval, 60),
                                  text(P::ContentType, "text/plain"),
                                  text(P::ResponseTopic, "reply/to"),
                                  text(P::CorrelationData, QByteArray("\x00\xff", 2)),
                                  {P::UserProperty, 0, "k", "v"},
                                  {P::UserProperty, 0, "k", "w"}}
            << -1;
        // These bring no complaint, even with the subscription identifier given twice.
        QTest::newRow("connection-bound ones are left out")
            << QList<P::Property>{number(P::TopicAlias, 3), number(P::SubscriptionIdentifier, 1),
                                  number(P::SubscriptionIdentifier, 2)}
            << -1;
        // MQTT 5 defines 0 and 1 for this property.
        QTest::newRow("payload format 2")
            << QList<P::Property>{number(P::PayloadFormatIndicator, 2)} << int(P::PayloadFormatIndicator);
        QTest::newRow("content type twice")
            << QList<P::Property>{text(P::ContentType, "a"), text(P::ContentType, "b")} << int(P::ContentType);
        // The explicit length keeps the NUL and the b; without it the array would end after the a.
        QTest::newRow("content type with NUL")
            << QList<P::Property>{text(P::ContentType, QByteArray("a\0b", 3))} << int(P::ContentType);
        QTest::newRow("empty response topic")
            << QList<P::Property>{text(P::ResponseTopic, "")} << int(P::ResponseTopic);
        QTest::newRow("response topic a filter")
            << QList<P::Property>{text(P::ResponseTopic, "a/+/b")} << int(P::ResponseTopic);
        // 0xC3 opens a two-byte character, but 0x28 is no continuation byte. The name is good, so
        // the value has to be looked at too.
        QTest::newRow("user property no UTF-8")
            << QList<P::Property>{{P::UserProperty, 0, "k", QByteArray("\xc3\x28", 2)}} << int(P::UserProperty);
        // The good entry comes first, so returning simply the first id would fail.
        QTest::newRow("a CONNECT property after good ones")
            << QList<P::Property>{text(P::ContentType, "a"), number(P::SessionExpiryInterval, 60)}
            << int(P::SessionExpiryInterval);
    }

    void firstBadProperty() {
        QFETCH(QList<P::Property>, entries);
        QFETCH(int, bad);
        P properties;
        for (const P::Property& p : entries)
            properties.add(p);
        const auto found = PublishPropertiesCheck::firstBadProperty(properties);
        // Ids are unsigned bytes, so -1 cannot be mistaken for one.
        QCOMPARE(found ? int(*found) : -1, bad);
    }
};

TOLVEX_TEST_MAIN_CORE(PublishPropertiesCheckTest)
#include "PublishPropertiesCheckTest.moc"
