/*
 * Runs the message edit dialog against a real mosquitto broker, started once and shared by both
 * tests. One test sends 256 raw bytes in through the broker, changes the header in the dialog,
 * takes bytes and header from its getters during the SAVEIT callback and publishes them, then
 * reads the result back as hex. The other checks that MQTT 5 properties set by the sender show up
 * in the dialog's property dock. Both wait for the dialog to delete itself at the end.
 */
#include "support/TestMain.h"

#include "dialogs/msgedit/MessageEditDialog.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "dialogs/msgedit/MessagePropertyPanel.h"
#include "mqttv5/MQTTv5NewTopicMessage.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/PahoReceiver.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/TestProfiles.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/dockingframes/MyCButton.h"

#include <QPointer>
#include <QTemporaryDir>

using namespace tolvex::test;

// A payload of every byte value makes the whole trip: mosquitto_pub, a received record, the edit dialog
// with only its header changed, the single-message publisher, mosquitto_sub.
class MessageEditDialogBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;

private slots:
    // When this check fails Qt Test runs none of the test functions, so they can rely on a running
    // broker.
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void binaryPayloadSurvivesAHeaderOnlyEdit() {
        QByteArray payload(256, '\0');
        // Each byte equals its index, 0x00 to 0xFF, so zero bytes and sequences that are not UTF-8
        // are both in the payload.
        for (int i = 0; i < 256; ++i)
            payload[i] = char(i);
        QTemporaryDir dir;
        QFile file(dir.filePath("all.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(payload);
        file.close();

        PahoReceiver receiver(broker.plainPort(), "edit-receiver");
        // The subscription has to stand before the publish: the message is not retained, so a
        // later subscriber would not get it.
        QVERIFY(receiver.subscribe("edit/in"));
        QVERIFY2(broker.publish({"-t", "edit/in", "-q", "1", "-f", file.fileName()}), qPrintable(broker.error()));
        QVERIFY(receiver.waitFor(1));
        const MyMqttMessage received = receiver.messages().first();
        QCOMPARE(received.getPayload(), payload);

        auto profile = testProfile(broker.plainPort(), 5, "edit-publisher");
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = new MessageEditDialog(LanguageBundle::load(LanguageBundle::MAIN), nullptr);
        dialog->setMyMqttMessage(received);
        dialog->setBrokerProfileParameters(profile);
        dialog->setOTA(OpenTopicAttributes("edit/#", profile->brkrProfileName, 1, 0, false));
        dialog->setCallBackListener(&recorder);
        dialog->showFrame();
        dialog->addDocksToCWArea();
        onlyChild<MessageHeaderPanel>(dialog)->retainedBox()->setCurrentIndex(0); // "true" is listed first
        QByteArray handed;
        MessageHeaderAndPropertyOnly header{QString()};
        // The getters are read while the event is being delivered, because the dialog closes and
        // deletes itself after publishing.
        recorder.onEvent = [&](const ActionEvent&) {
            handed = dialog->getByteData();
            header = dialog->getMPData();
        };
        dialog->getToolbarButton("SaveQ")->click();
        QCOMPARE(recorder.commands, QStringList{"SAVEIT"});
        QCOMPARE(handed, payload);
        QVERIFY(header.isRetained());

        RecordingBoxes boxes;
        MQTTv5NewTopicMessage publisher(profile, LanguageBundle::load(LanguageBundle::MAIN), nullptr);
        QVERIFY(publisher.insertMessage(OpenTopicAttributes("edit/out", profile->brkrProfileName, 1, 0, false), header,
                                        handed));
        QByteArray out;
        // This subscription starts after the publish, so the broker can deliver the message only
        // because the header edit made it retained. -C 1 ends the wait at the first message and -W
        // 2 after two seconds; %x prints the payload as hex, which keeps zero bytes intact on the
        // way through the text output.
        QVERIFY(broker.subscribe({"-t", "edit/out", "--retained-only", "-W", "2", "-C", "1", "-F", "%x"}, &out, 5000));
        QCOMPARE(out.trimmed(), payload.toHex());
        QTRY_VERIFY(!dialog);
    }

    void propertiesThatArrivedShowInThePropertyDock() {
        PahoReceiver receiver(broker.plainPort(), "props-receiver");
        QVERIFY(receiver.subscribe("edit/props"));
        QVERIFY2(broker.publish({"-t", "edit/props", "-q", "1", "-V", "mqttv5", "-D", "publish", "content-type",
                                 "application/json", "-D", "publish", "message-expiry-interval", "3600", "-m", "{}"}),
                 qPrintable(broker.error()));
        QVERIFY(receiver.waitFor(1));
        RecordingListener recorder;
        QPointer<MessageEditDialog> dialog = new MessageEditDialog(LanguageBundle::load(LanguageBundle::MAIN), nullptr);
        dialog->setMyMqttMessage(receiver.messages().first());
        dialog->setBrokerProfileParameters(testProfile(broker.plainPort(), 5, "unused"));
        dialog->setCallBackListener(&recorder);
        dialog->showFrame();
        dialog->addDocksToCWArea();
        const MessagePropertyPanel* properties = onlyChild<MessagePropertyPanel>(dialog);
        QCOMPARE(properties->shownValue("dialog.contenttype"), QString("application/json"));
        // An MQTT 5 broker subtracts the time a message waited there, so the value may be a little
        // under 3600; the check leaves about 100 seconds of slack.
        QVERIFY(properties->shownValue("dialog.messageexpiryinterval").toInt() > 3500); // counts down
        QVERIFY(!dialog->getMPData().getProperties()); // shown, not handed back for publishing
        dialog->close();
        QTRY_VERIFY(!dialog);
    }
};

TOLVEX_TEST_MAIN_GUI(MessageEditDialogBrokerTest)
#include "MessageEditDialogBrokerTest.moc"
