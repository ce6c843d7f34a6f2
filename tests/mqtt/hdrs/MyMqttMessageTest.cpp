/*
 * Pins how a message and its payload-free header keep the moment of reception, the flags and the
 * properties. The data-driven tests build a message from a zone and a UTC instant and compare the
 * date and time texts it gives back, then replace those texts and expect them unchanged. The
 * constructor tests fix the starting values, which differ between the message and the header. The
 * last test moves values between the two kinds with copyTo() and copyFrom() and shows which ones
 * stay behind.
 */
#include "support/TestMain.h"

#include "mqtt/hdrs/MessageHeaderAndPropertyOnly.h"
#include "mqtt/hdrs/MyMqttMessage.h"

#include <QTimeZone>

class MyMqttMessageTest : public QObject {
    Q_OBJECT

    static QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms) {
        // The instant is given in UTC, so the expected texts do not depend on the zone of the
        // machine that runs the test.
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    }

private slots:
    void receptionTexts_data() {
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        const QDateTime morning = utc(2024, 1, 5, 9, 5, 3, 7);
        QTest::newRow("utc, padded") << morning << "UTC"
                                     << "2024-01-05"
                                     << "09:05:03.007";
        // Toronto is five hours behind UTC in January: 09:05 becomes 04:05 and the date stays.
        QTest::newRow("toronto, same instant") << morning << "America/Toronto"
                                               << "2024-01-05"
                                               << "04:05:03.007";
        // Two hours after midnight UTC is 21:00 of the day before in Toronto, so the date has to
        // be taken after the shift to the zone, not before it.
        const QDateTime lateUtc = utc(2024, 1, 5, 2, 0, 0, 999);
        QTest::newRow("toronto, day before") << lateUtc << "America/Toronto"
                                             << "2024-01-04"
                                             << "21:00:00.999";
        QTest::newRow("utc, that day") << lateUtc << "UTC"
                                       << "2024-01-05"
                                       << "02:00:00.999";
        // In July the offset is four hours, 12:00 to 08:00. A fixed offset per zone would pass the
        // January rows and fail here.
        QTest::newRow("toronto, summer time") << utc(2024, 7, 1, 12, 0, 0, 0) << "America/Toronto"
                                              << "2024-07-01"
                                              << "08:00:00.000";
        // Kolkata is 5:30 ahead: 18:45:59 becomes 00:15:59 of the next day, which here also
        // changes the month and the year.
        QTest::newRow("kolkata, half hour") << utc(2023, 12, 31, 18, 45, 59, 120) << "Asia/Kolkata"
                                            << "2024-01-01"
                                            << "00:15:59.120";
    }

    void receptionTexts() {
        QFETCH(QDateTime, instant);
        QFETCH(QString, zone);
        QFETCH(QString, date);
        QFETCH(QString, time);
        // The arguments are topic, payload, QoS, retained, id, duplicate, zone and instant. The
        // zone has to be a valid IANA name known to the system.
        const MyMqttMessage m("t", "abc", 0, false, 0, false, zone, instant);
        QCOMPARE(m.getReceivedDate(), date);
        QCOMPARE(m.getReceivedTime(), time);
    }

    // Whatever date and time texts are set come back as they were set, in the formatter's form or not.
    void setTextsComeBackAsSet_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("formatter's form") << "2001-02-03"
                                          << "04:05:06.789";
        QTest::newRow("end of a leap day") << "2024-02-29"
                                           << "23:59:59.999";
        QTest::newRow("typed by a user") << "24 Dec 2026"
                                         << "noon";
        // Neither text names a real date or time, so a message that kept a parsed value instead of
        // the text would lose them.
        QTest::newRow("no such day, no such hour") << "2001-02-30"
                                                   << "24:00:00.000";
        // The year is written in Arabic-Indic digits, which Unicode counts as digits too, and the
        // hour has one digit. Reading these as numbers and formatting them again would give other
        // characters.
        QTest::newRow("digits of other scripts")
            << QString::fromUtf8("\u0662\u0660\u0660\u0661-02-03") << "4:05:06.789";
        QTest::newRow("empty") << ""
                               << "";
        // The shape is the formatter's, but QDate has no year 0, so a check of the shape alone
        // does not show that the text can be stored as a date.
        QTest::newRow("year zero") << "0000-01-01"
                                   << "00:00:00.000";
    }

    void setTextsComeBackAsSet() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        // This instant reads 2020-01-01 17:30 in Kolkata, which no row uses, so a setter without
        // effect would show.
        MyMqttMessage m("t", "x", 0, false, 0, false, "Asia/Kolkata", utc(2020, 1, 1, 12, 0, 0, 0));
        // The time is set before the date here and after it further down: neither setter may
        // disturb what the other one stored.
        m.setReceivedTime(time);
        m.setReceivedDate(date);
        QCOMPARE(m.getReceivedDate(), date);
        QCOMPARE(m.getReceivedTime(), time);
        // Copied while the row's texts are set, so that the copy has to carry them as well.
        const MyMqttMessage copy = m;
        QCOMPARE(copy.getReceivedDate(), date);
        QCOMPARE(copy.getReceivedTime(), time);
        // Texts in the formatter's form again: nothing of the earlier ones stays.
        m.setReceivedDate("1999-12-31");
        m.setReceivedTime("13:14:15.016");
        QCOMPARE(m.getReceivedDate(), QString("1999-12-31"));
        QCOMPARE(m.getReceivedTime(), QString("13:14:15.016"));
        // The original has changed since, and the copy must still hold its own texts.
        QCOMPARE(copy.getReceivedTime(), time);
    }

    void noZoneMeansTheDefaultZone() {
        // Less than a second before midnight UTC: in a zone ahead of UTC the local date is already
        // the 11th.
        const QDateTime instant = utc(2024, 3, 10, 23, 59, 59, 1);
        const QDateTime local = instant.toLocalTime();
        // Qt tells a null string from an empty one, and both have to mean the default zone.
        for (const QString& zone : {QString(), QString("")}) {
            const MyMqttMessage m("t", "x", 0, false, 0, false, zone, instant);
            QCOMPARE(m.getReceivedDate(), local.toString("yyyy-MM-dd"));
            QCOMPARE(m.getReceivedTime(), local.toString("HH:mm:ss.zzz"));
        }
    }

    void fullConstructorTakesEveryValue() {
        // QoS, retained, id and duplicate all differ from what the zone-only constructor sets, so
        // a dropped argument cannot pass unseen.
        const MyMqttMessage m("a/b", QByteArray(), 2, true, 17, true, "UTC", QDateTime::currentDateTimeUtc());
        QCOMPARE(m.getTopicString(), QString("a/b"));
        QCOMPARE(m.getQoS(), 2);
        QVERIFY(m.isRetained());
        QCOMPARE(m.getId(), 17);
        QVERIFY(m.isDuplicate());
        QVERIFY(m.isMutable());
        QCOMPARE(m.getDataLength(), 0);
        QVERIFY(!m.getProperties());
    }

    void zoneOnlyConstructorHasDefaultsAndNoPayload() {
        MyMqttMessage m("UTC");
        QVERIFY(m.getTopicString().isNull());
        QVERIFY(m.getPayload().isNull());
        // The message starts at QoS 1 and id 0, while a fresh header starts at QoS 2 and id 1.
        QCOMPARE(m.getQoS(), 1);
        QVERIFY(!m.isRetained());
        QCOMPARE(m.getId(), 0);
        QVERIFY(!m.isDuplicate());
        QVERIFY(m.isMutable());
        QCOMPARE(m.getDataLength(), 0);
        QCOMPARE(m.getReceivedDate(), QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd"));
        // Two payloads of different size: the length must follow the latest one, 10, and be
        // neither the first, 3, nor the sum, 13.
        m.setPayload(QByteArray(3, 'x'));
        m.setPayload(QByteArray(10, 'y'));
        QCOMPARE(m.getDataLength(), 10);
    }

    void headerFromMessageSharesProperties() {
        MyMqttMessage m("s/1", "12345", 1, true, 17, false, "UTC", QDateTime::currentDateTimeUtc());
        auto props = std::make_shared<MqttProperties>();
        props->addString(MqttProperties::ContentType, "application/json");
        m.setProperties(props);
        const MessageHeaderAndPropertyOnly h(m);
        QCOMPARE(h.getTopicString(), QString("s/1"));
        QCOMPARE(h.getQoS(), 1);
        QVERIFY(h.isRetained());
        QCOMPARE(h.getId(), 17);
        // The header takes over the length of "12345" although it has no payload to measure.
        QCOMPARE(h.getDataLength(), 5);
        QCOMPARE(h.getReceivedDate(), m.getReceivedDate());
        QCOMPARE(h.getReceivedTime(), m.getReceivedTime());
        // Compares the pointers: both refer to one property object, so an equal copy would fail.
        QCOMPARE(h.getProperties().get(), props.get());
    }

    void freshHeaderForANewMessage() {
        const MessageHeaderAndPropertyOnly h(QString("UTC"));
        QCOMPARE(h.getTopicString(), QString(""));
        // A null QString compares equal to an empty one, so the line above cannot tell them apart
        // and this check is needed.
        QVERIFY(!h.getTopicString().isNull());
        QCOMPARE(h.getQoS(), 2);
        QCOMPARE(h.getId(), 1);
        QVERIFY(!h.isRetained());
        QVERIFY(!h.isDuplicate());
        QVERIFY(h.isMutable());
        QCOMPARE(h.getDataLength(), 0);
        QVERIFY(!h.getProperties());
        // The value is not known beforehand, but HH:mm:ss.zzz is twelve characters long.
        QCOMPARE(h.getReceivedTime().size(), 12);
    }

    void copyToAndFromKeepTopicAndPayload() {
        // Each value differs from what the header below holds, so it shows which ones copyTo()
        // replaces: QoS 0 and id 3 become 2 and 1.
        MyMqttMessage target("where/to", "payload", 0, false, 3, true, "UTC", QDateTime::currentDateTimeUtc());
        MessageHeaderAndPropertyOnly h(QString("UTC"));
        h.setTopicString("elsewhere");
        h.setReceivedDate("2001-02-03");
        h.setReceivedTime("04:05:06.789");
        h.copyTo(target);
        QCOMPARE(target.getTopicString(), QString("where/to"));
        QCOMPARE(target.getPayload(), QByteArray("payload"));
        QCOMPARE(target.getQoS(), 2);
        QCOMPARE(target.getId(), 1);
        QVERIFY(target.isDuplicate()); // not written by copyTo
        QCOMPARE(target.getReceivedDate(), QString("2001-02-03"));
        QCOMPARE(target.getReceivedTime(), QString("04:05:06.789"));

        MyMqttMessage source("src", "1234567", 1, true, 9, true, "UTC", utc(2020, 5, 6, 7, 8, 9, 10));
        // Set against the source, which is mutable, to show that copyFrom() leaves this flag alone
        // just as it leaves the topic.
        h.setMutable(false);
        h.copyFrom(source);
        QCOMPARE(h.getTopicString(), QString("elsewhere"));
        QVERIFY(!h.isMutable());
        QCOMPARE(h.getQoS(), 1);
        QCOMPARE(h.getId(), 9);
        QVERIFY(h.isDuplicate());
        QVERIFY(h.isRetained());
        QCOMPARE(h.getDataLength(), 7);
        // The 10 milliseconds of the source are padded to three digits.
        QCOMPARE(h.getReceivedTime(), QString("07:08:09.010"));
    }
};

TOLVEX_TEST_MAIN_CORE(MyMqttMessageTest)
#include "MyMqttMessageTest.moc"
