/*
 * Checks the small records that describe an opened topic or subscription, and the favorites menu
 * entry built from a topic record. The records are tested as plain holders: defaults, argument
 * order, and setters that store what they get. The menu entry is then built from a topic record
 * plus a profile name, and has to give both back unchanged.
 */
#include "support/TestMain.h"

#include "objects/FavoriteMenuItem.h"
#include "objects/OpenSubscriptionAttributes.h"
#include "objects/OpenTopicAttributes.h"

class OpenTopicAttributesTest : public QObject {
    Q_OBJECT

private slots:
    void defaults() {
        const OpenTopicAttributes ota;
        // The two records differ in their default: a topic starts with QoS 1, a subscription below
        // with QoS 0.
        QCOMPARE(ota.getQoS(), 1);
        QVERIFY(!ota.isRetained());
        QCOMPARE(ota.getBrkrId(), 0);
        // Unset texts are null here, not merely empty, so callers can tell "never set" from "set
        // to an empty text".
        QVERIFY(ota.getTopicString().isNull());
        QVERIFY(ota.getBrkrProfileName().isNull());

        const OpenSubscriptionAttributes osa;
        QCOMPARE(osa.getQoS(), 0);
        QVERIFY(!osa.isRetained());
        QVERIFY(osa.getSubscriptionName().isNull());
        QVERIFY(osa.getBrkrProfileName().isNull());
    }

    void constructorArgumentOrder() {
        const OpenTopicAttributes ota("a/#", "Local", 7, 2, true);
        QCOMPARE(ota.getTopicString(), QString("a/#"));
        QCOMPARE(ota.getBrkrProfileName(), QString("Local"));
        QCOMPARE(ota.getBrkrId(), 7);
        QCOMPARE(ota.getQoS(), 2);
        QVERIFY(ota.isRetained());
        QCOMPARE(ota.toString(), QString("a/#"));
    }

    void settersReplaceWithoutChecks() {
        OpenTopicAttributes ota;
        ota.setTopicString("x/y");
        ota.setBrkrProfileName("P");
        // MQTT knows QoS 0 to 2, yet -3 as an id and 9 as a QoS are stored as given. Range checks
        // are therefore up to the code that fills the record.
        ota.setBrkrId(-3);
        ota.setQoS(9);
        ota.setRetained(true);
        QCOMPARE(ota.toString(), QString("x/y"));
        QCOMPARE(ota.getBrkrProfileName(), QString("P"));
        QCOMPARE(ota.getBrkrId(), -3);
        QCOMPARE(ota.getQoS(), 9);
        QVERIFY(ota.isRetained());

        OpenSubscriptionAttributes osa;
        osa.setSubscriptionName("sub/+");
        osa.setBrkrProfileName("P");
        osa.setQoS(2);
        osa.setRetained(true);
        QCOMPARE(osa.toString(), QString("sub/+"));
        QCOMPARE(osa.getBrkrProfileName(), QString("P"));
        QCOMPARE(osa.getQoS(), 2);
        QVERIFY(osa.isRetained());
    }

    void favoriteMenuItem_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "a/b"
                               << "Local"
                               << "a/b @ Local";
        // toString() has to keep single ampersands, as it is the readable form; doubling belongs
        // to the action text alone.
        QTest::newRow("ampersand kept") << "r&d/#"
                                        << "A&B"
                                        << "r&d/# @ A&B";
    }
    void favoriteMenuItem() {
        QFETCH(QString, topic);
        QFETCH(QString, profile);
        QFETCH(QString, expected);
        const OpenTopicAttributes ota(topic, profile, 4, 0, false);
        const FavoriteMenuItem item(ota, profile);
        QCOMPARE(item.toString(), expected);
        // The action text doubles "&" so that the menu shows it instead of taking it as a mnemonic.
        QCOMPARE(QString(item.text()).replace("&&", "&"), expected);
        QCOMPARE(item.getBrkrProfileName(), profile);
        QCOMPARE(item.getOTA().getTopicString(), topic);
        QCOMPARE(item.getOTA().getBrkrId(), 4);
        QVERIFY(!item.icon().isNull());
        // An icon made from a file name is not null even when the file cannot be loaded. Asking
        // for a 16 by 16 pixmap proves that there is a picture behind it.
        QVERIFY(!item.icon().pixmap(16, 16).isNull());
    }
};

TOLVEX_TEST_MAIN_GUI(OpenTopicAttributesTest)
#include "OpenTopicAttributesTest.moc"
