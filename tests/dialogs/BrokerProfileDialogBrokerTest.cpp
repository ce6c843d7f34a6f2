/*
 * Clicks Test in the broker profile dialog and waits until isTestRunning() is false again, against
 * a Mosquitto broker started once for all tests, a port where nothing listens, and a peer that
 * stays silent. profile() turns the kind named in a data row into settings for the matching broker
 * port. Where only the texts matter, RecordingBoxes collects the answers; the test of the refused
 * connection installs the real boxes, because it also checks focus and the Enter key.
 */
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/OpenBoxes.h"
#include "support/RecordingBoxes.h"
#include "support/SilentPeer.h"
#include "support/TestMain.h"
#include "support/TestProfiles.h"

#include "dialogs/BPButtonPanel.h"
#include "dialogs/BrokerProfileDialog.h"
#include "dialogs/GeneralBPPanel.h"
#include "utils/gui/dialogs/GuiStandardBoxes.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

using namespace tolvex::test;

// The Test button against real listeners: the answer box says how it went, the dialog stays open and
// keeps running its event loop while the worker waits.
class BrokerProfileDialogBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // Success must match this text in full; failure is compared by its start only, since the
    // reason follows it.
    const QString connected_ = QStringLiteral("Successfully connected to the MQTT Broker.");
    const QString failed_ = QStringLiteral("Error: Cannot connect to the MQTT Broker.");

    // Starts from a profile for the plain port and changes only what the kind needs, so "plain"
    // passes through unchanged.
    BrokerProfileObject profile(const QString& kind, int version) {
        // replace() works in place and kind is const, hence the copy. "client certificate" becomes
        // "dlg-client-certificate".
        BrokerProfileObject p = *testProfile(broker.plainPort(), version, "dlg-" + QString(kind).replace(' ', '-'));
        if (kind.startsWith("password")) {
            p.portNumber = broker.passwordPort();
            p.userID = broker.userName();
            // Both password kinds reach this line with the right user name; only the password
            // differs, so a refusal is due to it alone.
            p.password = kind == "password right" ? broker.userPassword() : QStringLiteral("wrong");
        } else if (kind == "tls") {
            p.portNumber = broker.tlsPort();
            p.enableSSL = true;
            // Type 1 is used with just the CA file, type 3 below with the client's own certificate
            // and key as well.
            p.typeOfSSL = 1;
            p.caCertificateFile = broker.caCert();
        } else if (kind == "client certificate") {
            p.portNumber = broker.clientCertPort();
            p.enableSSL = true;
            p.typeOfSSL = 3;
            p.caCertificateFile = broker.caCert();
            p.personalCertificateFile = broker.clientCert();
            // Takes the path of the key file; the certificate goes into the field above and the
            // key's password into the one below.
            p.personalCertStore = broker.clientKey();
            p.personalCertStorePwd = "keypass";
            p.pemFormatted = true;
        }
        return p;
    }

private slots:
    // If the broker cannot start, Qt Test skips the test functions, so the cause is reported once
    // and not by every row.
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void testButton_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain 3.1.1") << "plain" << 4 << true;
        QTest::newRow("plain 5.0") << "plain" << 5 << true;
        QTest::newRow("plain default") << "plain" << 0 << true;
        QTest::newRow("password right") << "password right" << 5 << true;
        QTest::newRow("password wrong") << "password wrong" << 4 << false;
        QTest::newRow("tls") << "tls" << 4 << true;
        QTest::newRow("client certificate") << "client certificate" << 5 << true;
    }
    void testButton() {
        QFETCH(QString, kind);
        QFETCH(int, version);
        QFETCH(bool, ok);
        // Declared before the dialog and so destroyed after it: the recorder is there for as long
        // as the dialog can show a box.
        RecordingBoxes boxes;
        BrokerProfileDialog d(LanguageBundle::load(LanguageBundle::MAIN), nullptr);
        d.setBrokerProfileValues(profile(kind, version));
        d.show();
        QPushButton* test = namedChild<QPushButton>(namedChild<GeneralBPPanel>(&d, "tp.tabs.general"), "Test");
        test->click();
        // True right after the click, because the connection is tried by a worker. The button
        // stays disabled meanwhile, so a second test cannot be started over the first.
        QVERIFY(d.isTestRunning());
        QVERIFY(!test->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!d.isTestRunning(), 15000);
        QVERIFY(test->isEnabled());
        QVERIFY(d.isVisible());
        const QStringList texts = boxes.texts();
        QCOMPARE(texts.size(), 1);
        if (ok) {
            QCOMPARE(texts.first(), connected_);
        } else {
            // The general text and the reason, in one box.
            QVERIFY2(texts.first().startsWith(failed_ + "\n\n"), qPrintable(texts.first()));
            // More than 10 extra characters, two of them line breaks, leaves at least nine for the
            // reason; an empty reason fails.
            QVERIFY2(texts.first().size() > failed_.size() + 10, qPrintable(texts.first()));
        }
    }

    // Nothing listens: one real box with both texts, and Enter closes it.
    void failedTestGivesOneBoxThatEnterCloses() {
        GuiStandardBoxes::install();
        BrokerProfileDialog d(LanguageBundle::load(LanguageBundle::MAIN), nullptr);
        // With no listener on the port the connection is refused, so the test need not wait for a
        // timeout.
        const quint16 port = freeLocalPort();
        d.setBrokerProfileValues(*testProfile(port, 4, "dlg-refused"));
        d.show();
        namedChild<QPushButton>(namedChild<GeneralBPPanel>(&d, "tp.tabs.general"), "Test")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!d.isTestRunning(), 15000);
        OptionPaneDialog* box = OpenBoxes::waitFor();
        QVERIFY(box);
        QTest::qWait(200); // a second box would have come by now
        QCOMPARE(OpenBoxes::all().size(), 1);
        const QString text = OpenBoxes::text(box);
        QVERIFY2(text.startsWith(failed_), qPrintable(text));
        QVERIFY2(text.contains(QString("127.0.0.1:%1").arg(port)) && text.contains("connection refused"),
                 qPrintable(text));
        // The box may delete itself when it closes, so the check after the key press accepts a
        // null pointer or a hidden box.
        QPointer<OptionPaneDialog> guard(box);
        box->activateWindow();
        // The key goes to the widget that has the focus, so wait until that widget belongs to the
        // box.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        QVERIFY(OpenBoxes::all().isEmpty());
        GuiStandardBoxes::uninstall();
    }

    // A peer that never answers: the 10 ms timer keeps firing until the profile's timeout has passed.
    void silentPeerDoesNotFreezeTheDialog() {
        SilentPeer silent;
        QVERIFY(silent.isListening());
        RecordingBoxes boxes;
        BrokerProfileDialog d(LanguageBundle::load(LanguageBundle::MAIN), nullptr);
        BrokerProfileObject p = *testProfile(silent.port(), 4, "dlg-silent");
        p.timeout = 1;
        d.setBrokerProfileValues(p);
        d.show();
        int ticks = 0;
        QTimer pulse;
        // Ticks are counted only while the dialog's thread runs its event loop; a blocking connect
        // there would stop them.
        connect(&pulse, &QTimer::timeout, this, [&ticks] { ++ticks; });
        pulse.start(10);
        QElapsedTimer clock;
        clock.start();
        namedChild<QPushButton>(namedChild<GeneralBPPanel>(&d, "tp.tabs.general"), "Test")->click();
        QVERIFY(d.isTestRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!d.isTestRunning(), 10000);
        const qint64 waited = clock.elapsed();
        // The timeout of 1 means about a second. At least 900 ms shows that the test waited for it
        // and did not fail early for another reason.
        QVERIFY2(waited >= 900, qPrintable(QString::number(waited)));
        // Asks for a third of the possible ticks to allow for a busy machine: 1000 ms would give
        // 100, and 33 are enough.
        QVERIFY2(ticks >= waited / 10 / 3, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(waited)));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.texts().last().startsWith(failed_ + "\n\n"), qPrintable(boxes.texts().last()));
    }
};

TOLVEX_TEST_MAIN_GUI(BrokerProfileDialogBrokerTest)
#include "BrokerProfileDialogBrokerTest.moc"
