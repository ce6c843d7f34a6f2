#include "support/TestMain.h"

#include "support/MosquittoFixture.h"

using tolvex::test::MosquittoFixture;

// The fixture the broker tests stand on: every listener answers as its configuration says.
class MosquittoFixtureBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;

    QStringList tlsArgs(quint16 port, const QString& host = QStringLiteral("127.0.0.1")) {
        return {"-h", host, "-p", QString::number(port), "--cafile", broker.caCert()};
    }

    bool roundTrip(const QStringList& connection, const QString& topic) {
        QByteArray out;
        return broker.run("mosquitto_pub", connection + QStringList{"-t", topic, "-m", "hello", "-r"}) &&
               broker.run("mosquitto_sub", connection + QStringList{"-t", topic, "-C", "1", "-W", "5"}, &out) &&
               out.trimmed() == "hello";
    }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void listeners_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("anonymous") << "plain" << true;
        QTest::newRow("password, right") << "password" << true;
        QTest::newRow("password, none") << "password-none" << false;
        QTest::newRow("tls") << "tls" << true;
        QTest::newRow("tls by name") << "tls-localhost" << true;
        QTest::newRow("tls, other CA") << "tls-other-ca" << false;
        QTest::newRow("client certificate") << "client-cert" << true;
        QTest::newRow("client certificate missing") << "client-cert-none" << false;
        QTest::newRow("wrong host name") << "wrong-host" << false;
    }

    void listeners() {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        const QString plain = QString::number(broker.plainPort());
        const QString pwd = QString::number(broker.passwordPort());
        QStringList args;
        if (kind == "plain")
            args = {"-h", "127.0.0.1", "-p", plain};
        else if (kind == "password")
            args = {"-h", "127.0.0.1", "-p", pwd, "-u", broker.userName(), "-P", broker.userPassword()};
        else if (kind == "password-none")
            args = {"-h", "127.0.0.1", "-p", pwd};
        else if (kind == "tls")
            args = tlsArgs(broker.tlsPort());
        else if (kind == "tls-localhost")
            args = tlsArgs(broker.tlsPort(), "localhost");
        else if (kind == "tls-other-ca")
            args = {"-h", "127.0.0.1", "-p", QString::number(broker.tlsPort()), "--cafile", broker.otherCaCert()};
        else if (kind == "client-cert")
            args = tlsArgs(broker.clientCertPort()) +
                   QStringList{"--cert", broker.clientCert(), "--key", broker.clientKey()};
        else if (kind == "client-cert-none")
            args = tlsArgs(broker.clientCertPort());
        else if (kind == "wrong-host")
            args = tlsArgs(broker.wrongHostPort());
        QCOMPARE(roundTrip(args, "fixture/" + kind), accepted);
    }

    void storesOpenWithTheirPassword() {
        QByteArray out;
        const QString pass = "pass:" + broker.storePassword();
        QVERIFY2(broker.run("openssl", {"pkcs12", "-in", broker.keyStore(), "-passin", pass, "-nodes"}, &out),
                 qPrintable(broker.error()));
        QVERIFY(out.contains("BEGIN PRIVATE KEY"));
        QVERIFY(out.contains("BEGIN CERTIFICATE"));
        QVERIFY(!broker.run("openssl", {"pkcs12", "-in", broker.trustStore(), "-passin", "pass:wrong", "-nokeys"}));
        QFile pkcs1(broker.clientKeyPkcs1());
        QVERIFY(pkcs1.open(QIODevice::ReadOnly));
        QVERIFY(pkcs1.readAll().startsWith("-----BEGIN RSA PRIVATE KEY-----"));
    }

    void protocolLevelIsLogged() {
        QVERIFY(broker.publish({"-V", "mqttv31", "-i", "level-31", "-t", "fixture/level", "-m", "x"}));
        QVERIFY(broker.publish({"-V", "mqttv5", "-i", "level-5", "-t", "fixture/level", "-m", "x"}));
        QVERIFY(broker.waitForLog("as level-31 (p1"));
        QVERIFY(broker.waitForLog("as level-5 (p5"));
    }

    void restartKeepsThePorts() {
        const quint16 port = broker.plainPort();
        QVERIFY2(broker.restart(), qPrintable(broker.error()));
        QCOMPARE(broker.plainPort(), port);
        QVERIFY(roundTrip({"-h", "127.0.0.1", "-p", QString::number(port)}, "fixture/after-restart"));
    }
};

TOLVEX_TEST_MAIN_CORE(MosquittoFixtureBrokerTest)
#include "MosquittoFixtureBrokerTest.moc"
