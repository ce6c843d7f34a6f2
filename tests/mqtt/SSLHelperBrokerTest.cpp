#include "support/TestMain.h"

#include "mqtt/SSLHelper.h"
#include "mqtt/SSLHelperError.h"
#include "mqttv5/MQTTv5TestBrkr.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingBoxes.h"
#include "support/TestProfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace tolvex::test;

// Every kind of TLS material against the real broker: the chain and the host name are checked.
class SSLHelperBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // The TLS folders of this process only: other tests running at the same time make theirs too.
    QTemporaryDir ownTemp_;
    LanguageBundle::Ptr labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);

    std::shared_ptr<BrokerProfileObject> tlsProfile(const QString& kind) {
        auto p = testProfile(broker.tlsPort(), 5, "tls-" + kind);
        p->enableSSL = true;
        p->protocol = "TLSv1.2";
        const QString pw = broker.storePassword();
        if (kind == "ca pem") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.caCert();
        } else if (kind == "ca der") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.caCertDer();
        } else if (kind == "other ca") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.otherCaCert();
        } else if (kind == "wrong host") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.caCert();
            p->portNumber = broker.wrongHostPort();
        } else if (kind == "wrong host name") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.caCert();
            p->portNumber = broker.wrongHostPort();
            p->hostName = "localhost";
        } else if (kind == "by name") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.caCert();
            p->hostName = "localhost";
        } else if (kind == "missing ca") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.path("none.pem");
        } else if (kind == "trust store") {
            p->typeOfSSL = 2;
            p->trustedCertStore = broker.trustStore();
            p->trustedCertStorePwd = pw;
        } else if (kind == "trust store, wrong password") {
            p->typeOfSSL = 2;
            p->trustedCertStore = broker.trustStore();
            p->trustedCertStorePwd = "wrong";
        } else if (kind == "trust store missing") {
            p->typeOfSSL = 2;
            p->trustedCertStore = broker.path("none.p12");
            p->trustedCertStorePwd = pw;
        } else if (kind.startsWith("client")) {
            p->portNumber = broker.clientCertPort();
            p->typeOfSSL = 3;
            p->caCertificateFile = broker.caCert();
            p->personalCertificateFile = broker.clientCert();
            p->personalCertStore = broker.clientKey();
            p->personalCertStorePwd = "keypass";
            p->pemFormatted = true;
            if (kind == "client der") {
                p->pemFormatted = false;
                p->caCertificateFile = broker.caCertDer();
                p->personalCertificateFile = broker.clientCertDer();
                p->personalCertStore = broker.clientKeyDer();
            } else if (kind == "client pkcs1 key") {
                p->personalCertStore = broker.clientKeyPkcs1();
            } else if (kind == "client, no certificate") {
                p->typeOfSSL = 1;
            }
        } else if (kind.startsWith("stores")) {
            p->portNumber = broker.clientCertPort();
            p->typeOfSSL = 4;
            p->trustedCertStore = broker.trustStore();
            p->trustedCertStorePwd = pw;
            p->personalCertStore = broker.keyStore();
            p->personalCertStorePwd = kind == "stores, wrong key store password" ? QString("wrong") : pw;
            p->pemFormatted = true; // changes nothing for stores
        } else if (kind.startsWith("platform trust") || kind.startsWith("library default")) {
            p->typeOfSSL = kind.startsWith("platform trust") ? 0 : 5;
            if (kind.endsWith("wrong host"))
                p->portNumber = broker.wrongHostPort();
        } else if (kind == "sslv3") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.caCert();
            p->protocol = "SSLv3";
        } else if (kind == "tls 1.3") {
            p->typeOfSSL = 1;
            p->caCertificateFile = broker.caCert();
            p->protocol = "TLSv1.3";
        }
        return p;
    }

    static QStringList tlsFolders() { return QDir(QDir::tempPath()).entryList({"tolvex-tls-*"}, QDir::Dirs); }

private slots:
    void initTestCase() {
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QVERIFY(ownTemp_.isValid());
        qputenv("TMPDIR", ownTemp_.path().toLocal8Bit());
        QCOMPARE(QDir::tempPath(), ownTemp_.path());
    }

    void kinds_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error"); // empty: connects
        QTest::newRow("CA file, PEM") << "ca pem"
                                      << "";
        QTest::newRow("CA file, DER") << "ca der"
                                      << "";
        QTest::newRow("host by name") << "by name"
                                      << "";
        QTest::newRow("TLSv1.3: the highest") << "tls 1.3"
                                              << "";
        QTest::newRow("wrong CA") << "other ca"
                                  << "certificate in certificate chain";
        QTest::newRow("wrong host") << "wrong host"
                                    << "IP address mismatch";
        QTest::newRow("wrong host, by name") << "wrong host name"
                                             << "hostname mismatch";
        QTest::newRow("missing CA file") << "missing ca"
                                         << "Cannot open the certificate file";
        QTest::newRow("trust store") << "trust store"
                                     << "";
        QTest::newRow("trust store, wrong password") << "trust store, wrong password"
                                                     << "Wrong password";
        QTest::newRow("trust store missing") << "trust store missing"
                                             << "Cannot open the key store file";
        QTest::newRow("client certificate, PEM") << "client pem"
                                                 << "";
        QTest::newRow("client certificate, DER") << "client der"
                                                 << "";
        QTest::newRow("client key in PKCS#1") << "client pkcs1 key"
                                              << "no unencrypted PKCS #8 RSA private key";
        QTest::newRow("client certificate required") << "client, no certificate"
                                                     << "requires a client certificate";
        QTest::newRow("trust and key stores") << "stores"
                                              << "";
        QTest::newRow("key store, wrong password") << "stores, wrong key store password"
                                                   << "Wrong password";
        QTest::newRow("SSLv3 refused") << "sslv3"
                                       << "SSLv3 is not offered";
        // The platform's trust anchors are the test CA here (see kinds()).
        QTest::newRow("platform trust") << "platform trust"
                                        << "";
        QTest::newRow("platform trust, wrong host") << "platform trust, wrong host"
                                                    << "IP address mismatch";
        QTest::newRow("library default") << "library default"
                                         << "";
        QTest::newRow("library default, wrong host") << "library default, wrong host"
                                                     << "IP address mismatch";
    }

    void kinds() {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        const QStringList foldersBefore = tlsFolders();
        // OpenSSL's default trust anchors come from this file when it is set.
        qputenv("SSL_CERT_FILE", broker.caCert().toLocal8Bit());
        const auto unset = qScopeGuard([] { qunsetenv("SSL_CERT_FILE"); });
        RecordingBoxes boxes;
        MQTTv5TestBrkr(tlsProfile(kind), labels, nullptr).testBroker();
        const QStringList texts = boxes.texts();
        if (error.isEmpty()) {
            QCOMPARE(texts, QStringList{"Successfully connected to the MQTT Broker."});
        } else {
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts.first().startsWith("Error: Cannot connect to the MQTT Broker.\n\n") &&
                         texts.first().contains(error),
                     qPrintable(texts.first()));
        }
        QCOMPARE(tlsFolders(), foldersBefore); // the PEM material is gone, whatever the outcome
    }

    void materialIsPrivate() {
        auto factory = SSLHelper::createSSLSocketFactory(broker.caCert(), broker.clientCert(), broker.clientKey(), "",
                                                         "TLSv1.2", true);
        QFileInfo folder(factory->folder());
        const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QCOMPARE(folder.permissions() & ~userBits,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QString& file : {factory->trustFile(), factory->certificateFile(), factory->keyFile()}) {
            const QFileInfo info(file);
            QVERIFY(info.exists());
            QCOMPARE(info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        const QString path = factory->folder();
        factory.reset();
        QVERIFY(!QFileInfo::exists(path));
    }

    void protocolNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version"); // -1: refused
        QTest::newRow("empty: TLSv1.2") << "" << 3;
        QTest::newRow("SSL") << "SSL" << 0;
        QTest::newRow("SSL_TLS") << "SSL_TLS" << 0;
        QTest::newRow("TLSv1.3") << "TLSv1.3" << 0;
        QTest::newRow("TLSv1.2") << "TLSv1.2" << 3;
        QTest::newRow("TLSv1.1") << "TLSv1.1" << 2;
        QTest::newRow("TLSv1") << "TLSv1" << 1;
        QTest::newRow("SSLv1") << "SSLv1" << -1;
        QTest::newRow("SSLv2") << "SSLv2" << -1;
        QTest::newRow("unknown") << "TLSv9" << -1;
    }

    void protocolNames() {
        QFETCH(QString, name);
        QFETCH(int, version);
        if (version < 0)
            QVERIFY_THROWS_EXCEPTION(SSLHelperError, SSLHelper::sslVersionFor(name));
        else
            QCOMPARE(SSLHelper::sslVersionFor(name), version);
    }

    void pemReaderTakesTheFirstBlock() {
        QFile two(broker.path("two-blocks.pem"));
        QVERIFY(two.open(QIODevice::WriteOnly));
        QFile key(broker.clientKey()), cert(broker.clientCert());
        QVERIFY(key.open(QIODevice::ReadOnly) && cert.open(QIODevice::ReadOnly));
        two.write(key.readAll() + cert.readAll());
        two.close();
        QVERIFY(SSLHelper::loadPrivateKeyPem(two.fileName(), "RSA"));
        QVERIFY_THROWS_EXCEPTION(SSLHelperError, SSLHelper::loadPem(broker.caCertDer()));
        QVERIFY(!SSLHelper::loadX509CertificatePem(broker.caCertDer()));
        QVERIFY(SSLHelper::loadX509Certificate(broker.caCertDer()));
    }
};

TOLVEX_TEST_MAIN_CORE(SSLHelperBrokerTest)
#include "SSLHelperBrokerTest.moc"
