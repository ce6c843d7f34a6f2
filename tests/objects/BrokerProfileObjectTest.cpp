/*
 * Checks a broker profile record as a plain value: what a new one holds, how its client id comes
 * from the environment, how records are ordered by name, and which protocols and icons can be
 * chosen. Tests with rows come in pairs, where a method ending in _data fills a table and the slot
 * of the same name runs once per row. The tests build their own records, so the process
 * environment is the one thing they change that outlives a record, and the client id test puts it
 * back.
 */
#include "support/TestMain.h"

#include "images/BrokerIcons.h"
#include "objects/BrokerProfileObject.h"

#include <algorithm>

class BrokerProfileObjectTest : public QObject {
    Q_OBJECT

    static BrokerProfileObject named(const QString& name) {
        BrokerProfileObject p;
        p.brkrProfileName = name;
        return p;
    }

private slots:
    void newRecordDefaults() {
        const BrokerProfileObject p;
        QCOMPARE(p.brkrProfileName, QString(""));
        QCOMPARE(p.brkrID, 0);
        QCOMPARE(p.hostName, QString(""));
        QCOMPARE(p.portNumber, 1883);
        QVERIFY(p.cleanSession);
        QCOMPARE(p.mqttVersion, 0);
        QVERIFY(p.appendNumToClientId);
        QCOMPARE(p.timeout, 60);
        QCOMPARE(p.keepAliveInterval, 60);
        QVERIFY(!p.promptForPassword);
        QCOMPARE(p.iconName, QString("a1_aa_brkr.png"));
        QCOMPARE(p.getIconName(), QString("a1_aa_brkr.png"));
        QVERIFY(!p.enableSSL);
        QCOMPARE(p.typeOfSSL, 0);
        QCOMPARE(p.protocol, QString("TLSv1.2"));
        // Ties the index constant to the text. The list expected in protocolList() has "TLSv1.2"
        // at position 6, so inserting an entry before it without moving the index fails here.
        QCOMPARE(p.protocol, BrokerProfileObject::PROTOCOL_SSL_TLS.at(BrokerProfileObject::DEFAULT_PROTOCOL_INDEX));
        QVERIFY(!p.pemFormatted);
        QCOMPARE(p.qosLWT, 0);
        QVERIFY(!p.retainedLWT);
        for (const QString* text : {&p.brkrVendorName, &p.userID, &p.password, &p.timeZone, &p.caCertificateFile,
                                    &p.personalCertificateFile, &p.trustedCertStore, &p.trustedCertStorePwd,
                                    &p.personalCertStore, &p.personalCertStorePwd, &p.personalKeyPairPwd}) {
            // QString() and QString("") compare equal, so a plain comparison with "" would let a
            // null string through. The separate null check requires these fields to start as real
            // empty strings.
            QVERIFY(!text->isNull());
            QVERIFY(text->isEmpty());
        }
    }

    void noLastWillUnlessSet() {
        BrokerProfileObject p;
        QVERIFY(!p.topicStringLWT.has_value());
        QVERIFY(!p.messageLWT.has_value());
        // Even a null string counts as a value once assigned. Whether a last will exists depends
        // on the optional being filled, not on its text.
        p.topicStringLWT = QString();
        QVERIFY(p.topicStringLWT.has_value());
    }

    void clientIdFromUserName_data() {
        QTest::addColumn<QByteArray>("username");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("expected");
        // A null byte array stands for a variable that is not set, so this row leaves USER as the
        // sole source: "Ann" becomes "Tolvex_ann".
        QTest::newRow("USER lower-cased") << QByteArray() << QByteArray("Ann") << "Tolvex_ann";
        // With both variables set, USERNAME wins over USER: the result is "Tolvex_bob", not
        // "Tolvex_ann".
        QTest::newRow("USERNAME first") << QByteArray("Bob") << QByteArray("ann") << "Tolvex_bob";
    }
    void clientIdFromUserName() {
        QFETCH(QByteArray, username);
        QFETCH(QByteArray, user);
        QFETCH(QString, expected);
        // Returns a null array for an unset variable, which the set lambda below turns back into
        // "unset" when restoring.
        const auto saved = [](const char* name) {
            return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
        };
        const QByteArray savedUsername = saved("USERNAME");
        const QByteArray savedUser = saved("USER");
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("USERNAME", username);
        set("USER", user);
        // The record must be built while the changed variables are in place, because its client id
        // is read from them then.
        const BrokerProfileObject p;
        set("USERNAME", savedUsername);
        set("USER", savedUser);
        // Compared after the environment is restored: a failing QCOMPARE returns from the method
        // at once and would skip any restoring placed below it.
        QCOMPARE(p.clientId, expected);
    }

    void protocolList() {
        const QStringList expected{"SSL",     "SSLv1",   "SSLv2",   "SSLv3",  "TLSv1",
                                   "TLSv1.1", "TLSv1.2", "TLSv1.3", "SSL_TLS"};
        QCOMPARE(BrokerProfileObject::PROTOCOL_SSL_TLS, expected);
    }

    void ordering_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("upper before lower") << "Zeta"
                                            << "alpha";
        QTest::newRow("prefix first") << "Broker"
                                      << "Broker2";
        QTest::newRow("empty first") << ""
                                     << "a";
        // The second name is U+00C4. By code unit 0x5A comes before 0xC4, while many locales would
        // sort that letter next to A, ahead of Z.
        QTest::newRow("code units, not locale") << "Z" << QString::fromUtf8("\xc3\x84");
    }
    void ordering() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const BrokerProfileObject a = named(first);
        const BrokerProfileObject b = named(second);
        QVERIFY(a.compareTo(b) < 0);
        QVERIFY(b.compareTo(a) > 0);
        QCOMPARE(a.compareTo(named(first)), 0);
        QCOMPARE(a.toString(), first);
    }

    void sortsByName() {
        std::vector<BrokerProfileObject> list{named("local"), named("Broker2"), named("Zeta"), named("Broker")};
        // Sorting goes through the record's less-than, which has to agree with compareTo(): upper
        // case first, so "local" ends up last.
        std::sort(list.begin(), list.end());
        QStringList names;
        for (const auto& p : list)
            names << p.toString();
        QCOMPARE(names, (QStringList{"Broker", "Broker2", "Zeta", "local"}));
    }

    void iconList() {
        QCOMPARE(BrokerIcons::icons.size(), 201);
        QCOMPARE(BrokerIcons::icons.first(), QString(BrokerIcons::DEFAULT_ICON));
        QCOMPARE(BrokerIcons::icons.first(), QString("a1_aa_brkr.png"));
        QCOMPARE(BrokerIcons::icons.last(), QString("wafer.png"));
        // A set drops duplicates, so a size equal to the list's 201 proves that no icon name
        // occurs twice.
        QCOMPARE(QSet<QString>(BrokerIcons::icons.begin(), BrokerIcons::icons.end()).size(), 201);
        QCOMPARE(BrokerIcons::imagePath("bell.png"), QString("images/brkrs16/bell.png"));
    }
};

TOLVEX_TEST_MAIN_CORE(BrokerProfileObjectTest)
#include "BrokerProfileObjectTest.moc"
