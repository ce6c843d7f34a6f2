/*
 * Drives the broker profile dialog and its four pages through their widgets and checks what they
 * show, hand back, refuse and send. Some tests build the whole dialog, load a profile, press a
 * page's Save or Cancel button, and then look at the listener and the recorded message boxes. The
 * others build a single page without a dialog and call its validInput() or getters directly.
 * Functions paired by name, such as offsetTexts_data() and offsetTexts(), belong together: Qt Test
 * runs the second once for each row that the first adds.
 */
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/TestMain.h"

#include "dialogs/BPButtonPanel.h"
#include "dialogs/BrokerProfileDialog.h"
#include "dialogs/GeneralBPPanel.h"
#include "dialogs/LWTBPPanel.h"
#include "dialogs/SSLBPPanel.h"
#include "dialogs/UserIDBPPanel.h"
#include "images/BrokerIcons.h"
#include "utils/gui/buttonbar/ButtonBarPanel.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/handlers/SystemUtils.h"
#include "utils/handlers/TimeZoneList.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

using tolvex::test::namedChild;
using tolvex::test::onlyChild;
using tolvex::test::RecordingBoxes;

namespace {
// Titles, warnings and item texts are compared with English literals below, so this bundle has to
// yield the English texts.
LanguageBundle::Ptr bundle() {
    return LanguageBundle::load(LanguageBundle::MAIN);
}

// Keeps the command of each event in order of arrival. An empty list therefore proves that no
// event was sent, and a list of one proves that it was sent just once.
struct Listener : ActionListener {
    QStringList commands;
    void actionPerformed(const ActionEvent& e) override { commands << e.getActionCommand(); }
};

// A profile whose values can be told from what an untouched page gives, so a field that is lost on
// the way shows up. For example, the timeout is 12 where an emptied field gives 60, and the
// protocol is TLSv1.3 where a new profile shows TLSv1.2.
BrokerProfileObject storedProfile() {
    BrokerProfileObject p;
    p.brkrProfileName = "Plant A";
    p.brkrID = 7;
    p.brkrVendorName = "vendor kept";
    p.hostName = "broker.example";
    p.portNumber = 8883;
    p.cleanSession = false;
    p.mqttVersion = 4;
    p.clientId = "plant-a";
    p.appendNumToClientId = false;
    p.timeout = 12;
    p.keepAliveInterval = 34;
    p.userID = "ann";
    // The blanks at both ends are part of the password; a getter that trimmed it would fail the
    // comparison in editKeepsEveryField().
    p.password = "  pass with blanks  ";
    p.timeZone = "Etc/GMT+3";
    p.iconName = BrokerIcons::icons.value(2);
    p.enableSSL = true;
    p.typeOfSSL = 1;
    p.protocol = "TLSv1.3";
    p.caCertificateFile = "/etc/ca.pem";
    p.qosLWT = 2;
    p.retainedLWT = true;
    p.topicStringLWT = "plant/a/will";
    p.messageLWT = "gone";
    return p;
}

// The dialog has one page selector.
ButtonBarPanel* pageSelector(const BrokerProfileDialog& d) {
    return onlyChild<ButtonBarPanel>(&d);
}
} // namespace

// Each private slot is a test of its own and builds its own dialog or page, so no widget state
// passes from one test to the next.
class BrokerProfileDialogGuiTest : public QObject {
    Q_OBJECT

private slots:
    void newProfileShowsDefaultsAndTitle() {
        BrokerProfileDialog d(bundle(), nullptr);
        // Create mode is what puts "New" in front of the title; editKeepsEveryField() passes false
        // and expects the title without it.
        d.setCreateBrokerProfile(true);
        d.setBrokerProfileName("Fresh");
        d.setBrokerProfileValues(BrokerProfileObject());
        QCOMPARE(d.windowTitle(), QString("New MQTT Broker Profile - Fresh"));
        QCOMPARE(pageSelector(d)->getCurrentComponent(), namedChild<GeneralBPPanel>(&d, "tp.tabs.general"));
        QCOMPARE(namedChild<LWTBPPanel>(&d, "lbl.lastwilltestament")->getQoSLWT(), 0);
        QCOMPARE(namedChild<SSLBPPanel>(&d, "dialog.ssltls")->getProtocol(), QString("TLSv1.2"));
        // TLS is off in a new profile, so the kind and the certificate file are locked, and only
        // the switch that turns TLS on must stay usable.
        QVERIFY(!namedChild<SSLBPPanel>(&d, "dialog.ssltls")->_typeOfSSL_CB->isEnabled());
        QVERIFY(!namedChild<SSLBPPanel>(&d, "dialog.ssltls")->_caCertificateFile->isEnabled());
        QVERIFY(namedChild<SSLBPPanel>(&d, "dialog.ssltls")->_enableSSL->isEnabled());
    }

    // Every shown field comes back as loaded; fields no page shows survive; the password is not trimmed.
    void editKeepsEveryField() {
        BrokerProfileDialog d(bundle(), nullptr);
        d.setCreateBrokerProfile(false);
        d.setBrokerProfileName("Plant A");
        // The input is kept const beside the output, so the comparisons below are made against
        // what was loaded and not against a changed copy.
        const BrokerProfileObject in = storedProfile();
        d.setBrokerProfileValues(in);
        QCOMPARE(d.windowTitle(), QString("MQTT Broker Profile - Plant A"));
        // The dialog is never shown here: loading alone must fill the pages, and reading back must
        // not depend on a page having been visible.
        const BrokerProfileObject out = d.getBrokerProfileValues();
        QCOMPARE(out.brkrVendorName, in.brkrVendorName);
        QCOMPARE(out.brkrID, in.brkrID);
        QCOMPARE(out.hostName, in.hostName);
        QCOMPARE(out.portNumber, in.portNumber);
        QCOMPARE(out.cleanSession, in.cleanSession);
        QCOMPARE(out.mqttVersion, in.mqttVersion);
        QCOMPARE(out.clientId, in.clientId);
        QCOMPARE(out.appendNumToClientId, in.appendNumToClientId);
        QCOMPARE(out.timeout, in.timeout);
        QCOMPARE(out.keepAliveInterval, in.keepAliveInterval);
        QCOMPARE(out.password, in.password);
        QCOMPARE(out.timeZone, in.timeZone);
        QCOMPARE(out.iconName, in.iconName);
        QCOMPARE(out.enableSSL, true);
        QCOMPARE(out.typeOfSSL, 1);
        QCOMPARE(out.protocol, QString("TLSv1.3"));
        QCOMPARE(out.caCertificateFile, in.caCertificateFile);
        QCOMPARE(out.qosLWT, 2);
        QCOMPARE(out.retainedLWT, true);
        QCOMPARE(out.topicStringLWT, in.topicStringLWT);
        QCOMPARE(out.messageLWT, in.messageLWT);
        // Loading must also set the enabled state, not only the texts: TLS is on and the kind is
        // 1, the one that uses the CA file.
        QVERIFY(namedChild<SSLBPPanel>(&d, "dialog.ssltls")->_caCertificateFile->isEnabled());
    }

    void timeZoneRoundTrip_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("offset");
        // Paris is expected at +01:00 all year, so the text has to show the standard offset. An
        // offset taken from the current date would give +02:00 in summer and fail the row.
        QTest::newRow("Paris") << "Europe/Paris"
                               << "(UTC+01:00) Europe/Paris";
        QTest::newRow("UTC") << "UTC"
                             << "(UTC+00:00) UTC";
        // Zones named Etc/GMT have their sign reversed by convention: Etc/GMT+3 lies three hours
        // behind UTC, so the text shows -03:00 while the id keeps its plus.
        QTest::newRow("Etc/GMT+3") << "Etc/GMT+3"
                                   << "(UTC-03:00) Etc/GMT+3";
    }
    void timeZoneRoundTrip() {
        QFETCH(QString, zone);
        QFETCH(QString, offset);
        GeneralBPPanel page(nullptr, nullptr, bundle());
        BrokerProfileObject p;
        p.timeZone = zone;
        // False loads the values as a stored profile; with true, as in
        // newProfileStoresLocalZone(), the page expects a new one and takes the local zone.
        page.setBrokerProfileValues(p, false);
        // The box shows the text with the offset, but the getter must return the bare id. Storing
        // the shown text would give a zone id that cannot be looked up again.
        QCOMPARE(page._timeZone_CB->currentText(), offset);
        QCOMPARE(page.getTimeZone(), zone);
        const int count = page._timeZone_CB->count();
        page.setBrokerProfileValues(p, false); // loading again adds nothing
        QCOMPARE(page._timeZone_CB->count(), count);
        // A set drops duplicates, so its size equals the item count only if no id is listed twice.
        // If loading had added Paris a second time, the set would be one smaller than the count.
        QSet<QString> ids;
        for (int i = 0; i < count; ++i)
            ids.insert(page._timeZone_CB->itemData(i).toString());
        QCOMPARE(ids.size(), count);
    }

    // A new profile stores the local zone by its own id.
    void newProfileStoresLocalZone() {
        GeneralBPPanel page(nullptr, nullptr, bundle());
        // The profile passed in names no zone, so the value read back can only come from the
        // page's own choice for a new profile.
        page.setBrokerProfileValues(BrokerProfileObject(), true);
        QCOMPARE(page.getTimeZone(), TimeZoneList::defaultZoneId());
    }

    // Offsets in milliseconds and their texts: -12600000 is -210 minutes, hence -03:30, and
    // 20700000 is 345 minutes, hence +05:45.
    void offsetTexts_data() {
        QTest::addColumn<qint64>("millis");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "+00:00";
        QTest::newRow("+1") << qint64(3600000) << "+01:00";
        QTest::newRow("-3:30") << qint64(-12600000) << "-03:30";
        QTest::newRow("+5:45") << qint64(20700000) << "+05:45";
        // The hour part is zero here and cannot carry a sign, so the minus has to be taken from
        // the whole offset; otherwise the result would be +00:30.
        QTest::newRow("-0:30") << qint64(-1800000) << "-00:30";
    }
    void offsetTexts() {
        QFETCH(qint64, millis);
        QFETCH(QString, text);
        QCOMPARE(TimeZoneList::calculateOffset(millis), text);
    }

    // Each invalid row breaks a single rule and leaves the other fields good, so a refusal points
    // to that rule. The port and client id rows sit on both sides of their limits.
    void generalPageChecks_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QString>("timeout");
        QTest::addColumn<bool>("valid");
        // Built by length because only the length matters: 17 and 18 characters surround the limit
        // with an appended number, 23 and 24 the limit without one. The 6 characters between 17
        // and 23 are the room left for the number.
        const QString id17(17, 'c'), id18(18, 'c'), id23(23, 'c'), id24(24, 'c');
        QTest::newRow("ok") << "h"
                            << "1883"
                            << "id" << true << "60" << true;
        QTest::newRow("blank host") << "   "
                                    << "1883"
                                    << "id" << true << "60" << false;
        QTest::newRow("empty port") << "h"
                                    << ""
                                    << "id" << true << "60" << false;
        QTest::newRow("port 0") << "h"
                                << "0"
                                << "id" << true << "60" << false;
        QTest::newRow("port 65536") << "h"
                                    << "65536"
                                    << "id" << true << "60" << false;
        QTest::newRow("port 65535") << "h"
                                    << "65535"
                                    << "id" << true << "60" << true;
        QTest::newRow("port text") << "h"
                                   << "18x3"
                                   << "id" << true << "60" << false;
        QTest::newRow("17 with number") << "h"
                                        << "1883" << id17 << true << "60" << true;
        QTest::newRow("18 with number") << "h"
                                        << "1883" << id18 << true << "60" << false;
        QTest::newRow("23 plain") << "h"
                                  << "1883" << id23 << false << "60" << true;
        QTest::newRow("24 plain") << "h"
                                  << "1883" << id24 << false << "60" << false;
        QTest::newRow("timeout text") << "h"
                                      << "1883"
                                      << "id" << true << "ten" << false;
        // An empty timeout is valid although a text such as "ten" is not, because the getter turns
        // the empty field into 60, as emptyValuesComeBackAsDefaults() checks.
        QTest::newRow("timeout empty") << "h"
                                       << "1883"
                                       << "id" << true << "" << true;
    }
    void generalPageChecks() {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, clientId);
        QFETCH(bool, append);
        QFETCH(QString, timeout);
        QFETCH(bool, valid);
        // Has to exist before validInput() runs, since the warning raised there is what the test
        // counts afterwards.
        RecordingBoxes boxes;
        GeneralBPPanel page(nullptr, nullptr, bundle());
        page._hostName->setText(host);
        page._portNumberStr->setText(port);
        page._clientId->setText(clientId);
        page._appendNumToClientId->setChecked(append);
        page._connectionTimeoutStr->setText(timeout);
        QCOMPARE(page.validInput(), valid);
        // One warning per refusal and none for good input, so that the user is neither left
        // without a reason nor shown several boxes in a row.
        QCOMPARE(boxes.messages().size(), valid ? 0 : 1);
        if (!valid)
            QCOMPARE(boxes.messages().first().title, QString("Warning"));
    }

    // An empty client id becomes a generated one that leaves room for the appended number.
    void emptyValuesComeBackAsDefaults() {
        // The fields are cleared explicitly, so the test does not depend on what a page holds
        // right after it is built.
        GeneralBPPanel page(nullptr, nullptr, bundle());
        page._clientId->clear();
        page._connectionTimeoutStr->clear();
        page._keepAliveIntervalStr->clear();
        const QString generated = page.getClientId();
        QVERIFY(generated.startsWith("Tolvex_"));
        QVERIFY(generated.size() <= GeneralBPPanel::MAX_CLIENT_ID_WITH_NUMBER);
        // The comparison is turned round because the generated id may be cut: "Tolvex_" takes 7
        // characters, and a long user name loses its end to stay within the limit. A short name is
        // kept whole and passes as well.
        QVERIFY(QString("Tolvex_" + SystemUtils::getSystemUserName()).startsWith(generated));
        QCOMPARE(page.getConnectionTimeout(), 60);
        QCOMPARE(page.getKeepAliveInterval(), 60);
    }

    void iconChoice() {
        GeneralBPPanel page(nullptr, nullptr, bundle());
        BrokerProfileObject p;
        // The stored name is in upper case while the button carries the spelling of the icon list,
        // so the match has to ignore case.
        p.iconName = BrokerIcons::icons.value(3).toUpper();
        page.setBrokerProfileValues(p, false);
        QCOMPARE(namedChild<QButtonGroup>(&page, "dialog.brkricon")->checkedButton()->property("iconName").toString(),
                 BrokerIcons::icons.value(3));
        // An icon name that is not in the list marks the first button, yet the getter still
        // returns the stored name. Opening and saving such a profile therefore does not replace
        // its icon.
        p.iconName = "unknown.png";
        page.setBrokerProfileValues(p, false);
        QCOMPARE(namedChild<QButtonGroup>(&page, "dialog.brkricon")->checkedButton()->property("iconName").toString(),
                 BrokerIcons::icons.value(0));
        QCOMPARE(page.getBrokerIcon(), QString("unknown.png"));
        // A click is a choice by the user, and from then on the button's icon takes the place of
        // the unknown name that was kept.
        namedChild<QButtonGroup>(&page, "dialog.brkricon")->buttons().at(1)->click();
        QCOMPARE(page.getBrokerIcon(), BrokerIcons::icons.value(1));
    }

    // The limit is 128 bytes, not 128 characters, so a password with accented letters reaches it
    // sooner.
    void passwordLimitInBytes_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("valid");
        QTest::newRow("128 ascii") << QString(128, 'p') << false << true;
        QTest::newRow("129 ascii") << QString(129, 'p') << false << false;
        // Prompting disables the password field but does not exempt its text: the page is still
        // refused while the field holds 129 characters.
        QTest::newRow("129 while prompting") << QString(129, 'p') << true << false;
        // The character 0xE9 takes two bytes in UTF-8, so 65 of them make 130 bytes and are
        // refused, while the 64 in the next row make exactly 128 and pass.
        QTest::newRow("65 two-byte") << QString(65, QChar(0xE9)) << false << false;
        QTest::newRow("64 two-byte") << QString(64, QChar(0xE9)) << false << true;
    }
    void passwordLimitInBytes() {
        QFETCH(QString, password);
        QFETCH(bool, prompt);
        QFETCH(bool, valid);
        RecordingBoxes boxes;
        UserIDBPPanel page(nullptr, nullptr, bundle());
        page._password->setText(password);
        page.promptForPassword->setChecked(prompt);
        QCOMPARE(page._password->isEnabled(), !prompt);
        QCOMPARE(page.validInput(), valid);
    }

    // A last will is published, and MQTT allows the wildcards + and # only in subscriptions, so
    // both are refused. An empty topic is valid and stands for a profile without a will.
    void lastWillTopicIsNoFilter_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "a/b" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("plus") << "a/+/b" << false;
        QTest::newRow("hash") << "a/#" << false;
    }
    void lastWillTopicIsNoFilter() {
        QFETCH(QString, topic);
        QFETCH(bool, valid);
        RecordingBoxes boxes;
        LWTBPPanel page(nullptr, nullptr, bundle());
        page._topicString->setText(topic);
        QCOMPARE(page.validInput(), valid);
        QCOMPARE(page._qos_CB->itemText(0), QString("At most once (0)"));
    }

    // Walks one page through its states: TLS off, on with kind 4, on with kind 0, and off again.
    // The order matters, because each block starts from what the one before left behind.
    void sslKindsSwitchFields() {
        SSLBPPanel page(nullptr, nullptr, bundle());
        page._typeOfSSL_CB->setCurrentIndex(4); // while TLS is off: nothing changes
        QVERIFY(!page._trustedStore->isEnabled());
        page._caCertificateFile->setText("/kept.pem");
        // Index 0 switches TLS on and index 1 switches it off. Switching on must apply the kind
        // picked earlier, so the store fields of kind 4 open here without a new choice of kind.
        page._enableSSL->setCurrentIndex(0);
        QVERIFY(page._typeOfSSL_CB->isEnabled());
        QVERIFY(page._protocol_CB->isEnabled());
        QVERIFY(page._pemFormat->isEnabled());
        QVERIFY(page._trustedStore->isEnabled() && page._trustedStorePasswd->isEnabled());
        QVERIFY(page._personalCertStore->isEnabled() && page._personalKeyPairPsswd->isEnabled());
        QVERIFY(!page._caCertificateFile->isEnabled() && !page._personalCertFile->isEnabled());
        // A browse button follows the field it fills; one left enabled beside a locked field could
        // still change its text.
        QVERIFY(page.tsBrowseButton->isEnabled() && !page.cacfBrowseButton->isEnabled());
        // Kind 0 uses no files of its own, so the fields opened by kind 4 must lock again while
        // TLS stays on.
        page._typeOfSSL_CB->setCurrentIndex(0);
        QVERIFY(!page._pemFormat->isEnabled() && !page._trustedStore->isEnabled());
        page._enableSSL->setCurrentIndex(1);
        QVERIFY(!page._typeOfSSL_CB->isEnabled() && !page._protocol_CB->isEnabled());
        // Locking a field does not clear it: the path typed before the switches is still returned,
        // so trying out another setting loses nothing.
        QCOMPARE(page.getCACertificateFile(), QString("/kept.pem"));
    }

    void sslFieldsOfTheKindRequired_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("ca");
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("valid");
        QTest::newRow("server only") << 0 << ""
                                     << "" << true;
        QTest::newRow("ca missing") << 1 << ""
                                    << "" << false;
        QTest::newRow("ca given") << 1 << "/ca.pem"
                                  << "" << true;
        // Only the field of the chosen kind counts. The CA file given here does not help kind 2,
        // which needs the store, and the next row passes with the store alone.
        QTest::newRow("store missing") << 2 << "/ca.pem"
                                       << "" << false;
        QTest::newRow("store given") << 2 << ""
                                     << "/t.p12" << true;
    }
    void sslFieldsOfTheKindRequired() {
        QFETCH(int, kind);
        QFETCH(QString, ca);
        QFETCH(QString, store);
        QFETCH(bool, valid);
        RecordingBoxes boxes;
        SSLBPPanel page(nullptr, nullptr, bundle());
        page._enableSSL->setCurrentIndex(0);
        page._typeOfSSL_CB->setCurrentIndex(kind);
        page._caCertificateFile->setText(ca);
        page._trustedStore->setText(store);
        QCOMPARE(page.validInput(), valid);
        // With TLS off the same contents must pass, even in the rows that were just refused;
        // otherwise a half filled page would block saving a profile that does not use it.
        page._enableSSL->setCurrentIndex(1);
        QVERIFY(page.validInput());
    }

    // Save with an empty host while another page is shown: the warning, no event, the dialog stays.
    void saveRefusedInputKeepsDialogOpen() {
        // The recorder and the listener are declared before the dialog and so are destroyed after
        // it; the dialog never holds a pointer to a listener that is gone.
        RecordingBoxes boxes;
        Listener listener;
        BrokerProfileDialog d(bundle(), nullptr);
        d.setBrokerProfileValues(BrokerProfileObject());
        d.setCallBackListener(&listener);
        d.show();
        // Save is pressed on the last will page while the fault is on the general page, which
        // shows that saving checks all the input and not just the visible page.
        pageSelector(d)->showIt(namedChild<LWTBPPanel>(&d, "lbl.lastwilltestament"));
        // The search starts at the page and not at the dialog, because the pages have their own
        // buttons under the same names.
        namedChild<QPushButton>(namedChild<LWTBPPanel>(&d, "lbl.lastwilltestament"), "SaveFile")->click();
        QVERIFY(d.isVisible());
        QVERIFY(listener.commands.isEmpty());
        QCOMPARE(boxes.texts(), QStringList{"Warning: Hostname is required."});
    }

    // A refused store write: an error box, the dialog stays open, no event; an accepted one closes it.
    void saveReportsOnlyWhatTheStoreTook() {
        RecordingBoxes boxes;
        Listener listener;
        BrokerProfileDialog d(bundle(), nullptr);
        d.setBrokerProfileValues(storedProfile());
        d.setCallBackListener(&listener);
        bool accept = false;
        int calls = 0;
        // The comma operator counts the call and then returns accept. Both variables are captured
        // by reference, so changing accept later changes the answer of the handler already
        // installed.
        d.setSaveHandler([&](BrokerProfileObject&) { return ++calls, accept; });
        d.show();
        namedChild<QPushButton>(namedChild<GeneralBPPanel>(&d, "tp.tabs.general"), "SaveFile")->click();
        QCOMPARE(calls, 1);
        QVERIFY(d.isVisible());
        QVERIFY(listener.commands.isEmpty());
        QCOMPARE(boxes.messages().size(), 1);
        // A refused write is reported as an error, unlike refused input, which gives a box titled
        // "Warning".
        QCOMPARE(boxes.messages().first().messageType, int(StandardBoxes::ERROR_MESSAGE));
        // The second try uses the same open dialog, so it also shows that a refused save leaves
        // the dialog ready for another one.
        accept = true;
        namedChild<QPushButton>(namedChild<GeneralBPPanel>(&d, "tp.tabs.general"), "SaveFile")->click();
        QVERIFY(!d.isVisible());
        // The list covers both tries, so its single entry also proves that the refused one sent
        // nothing.
        QCOMPARE(listener.commands, QStringList{"COMMPROFILESDIALOG"});
    }

    void cancelAndEscSendNothing() {
        Listener listener;
        // The three ways out are the Cancel button (0), the Escape key (1) and closing the window
        // (2). Each round builds a new dialog, since the one before is already closed.
        for (int how = 0; how < 3; ++how) {
            BrokerProfileDialog d(bundle(), nullptr);
            d.setBrokerProfileValues(storedProfile());
            d.setCallBackListener(&listener);
            d.show();
            if (how == 0)
                namedChild<QPushButton>(namedChild<SSLBPPanel>(&d, "dialog.ssltls"), "Cancel")->click();
            else if (how == 1)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
            QVERIFY(!d.isVisible());
        }
        // Checked after the loop because the listener is shared by the three dialogs: an event
        // from any of them would still be in the list.
        QVERIFY(listener.commands.isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below it, where
// the class is already defined.
TOLVEX_TEST_MAIN_GUI(BrokerProfileDialogGuiTest)
#include "BrokerProfileDialogGuiTest.moc"
