/*
 * Sends messages composed in the insert dialog to a running Mosquitto broker and reads them back
 * with a separate client. The dialog only hands over a header and bytes; the listener's callback
 * passes them to the publisher for the row's protocol version. The broker is started once and
 * serves each row, so every row uses a topic of its own. All messages are published as retained,
 * because the client subscribes only after the publish.
 */
#include "support/TestMain.h"

#include "dialogs/msgedit/InsertMessageDialog.h"
#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "mqttv3/MQTTv3NewTopicMessage.h"
#include "mqttv5/MQTTv5NewTopicMessage.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "support/MosquittoFixture.h"
#include "support/NamedChild.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/TestProfiles.h"
#include "utils/gui/components/MyJComboBox.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/components/SimplePrintableJTextArea.h"
#include "utils/gui/dialogs/FindReplaceDialog.h"
#include "utils/gui/dialogs/ShowFileChooserDialog.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tolvex::test;

// A message composed in the dialog and published by the single-message publisher, as the topic view
// does it, arrives at the broker with exactly the bytes and flags the user chose (read with mosquitto_sub).
class InsertMessageDialogBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // Payload files stay here until the test object goes; each takes its name from the topic, so
    // rows do not overwrite each other.
    QTemporaryDir dir_;

    // "<qos> <retained> <payload as hex>" of the retained message of the topic.
    QString retainedHex(const QString& topic) {
        QByteArray out;
        // Subscribing with QoS 2 matters: a broker delivers at the lower of the published and the
        // subscribed QoS, so a smaller value would hide the one chosen. -W 1 ends the wait after a
        // second even if no message comes.
        broker.subscribe({"-t", topic, "-q", "2", "--retained-only", "-W", "1", "-F", "%q %r %x"}, &out, 5000);
        return QString::fromLatin1(out.split('\n').first()); // -W ends the output with "Timed out"
    }

private slots:
    // A failure here makes Qt Test skip the rows, which could not run without a broker.
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void composedMessageArrivesAsChosen_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<int>("qos");
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        QTest::addColumn<QByteArray>("payload");
        // The first number is the protocol level, where 4 means MQTT 3.1.1. A payload with every
        // byte value, zero included, shows that file content does not pass through a text
        // conversion.
        QTest::newRow("3.1.1, file of all byte values") << 4 << true << 1 << all;
        QTest::newRow("5.0, file of all byte values") << 5 << true << 2 << all;
        QTest::newRow("5.0, windows text file") << 5 << true << 0 << QByteArray("a\r\nb\r\n");
        QTest::newRow("3.1.1, typed text") << 4 << false << 2 << QString::fromUtf8("Grüße 21.5 °C").toUtf8();
    }
    void composedMessageArrivesAsChosen() {
        QFETCH(int, version);
        QFETCH(bool, fromFile);
        QFETCH(int, qos);
        QFETCH(QByteArray, payload);
        // The row's name becomes the last topic level with its spaces replaced, for example
        // insert/4/3.1.1,_typed_text.
        const QString topic =
            QStringLiteral("insert/%1/%2").arg(version).arg(QTest::currentDataTag()).replace(' ', '_');
        auto profile = testProfile(broker.plainPort(), version, QStringLiteral("insert-%1").arg(version));
        const auto labels = LanguageBundle::load(LanguageBundle::MAIN, QLocale::English);
        const OpenTopicAttributes ota(topic, profile->brkrProfileName, 0, 0, false);
        RecordingBoxes boxes;
        RecordingListener recorder;
        bool published = false;
        auto* dialog = new InsertMessageDialog(profile, labels, nullptr);
        dialog->setOTA(ota);
        dialog->setCallBackListener(&recorder);
        dialog->showFrame();
        dialog->addDocksToCWArea();
        dialog->setMPData(MessageHeaderAndPropertyOnly(profile->timeZone));
        // Runs inside the click on Publish, while the dialog can still be asked for its header and
        // bytes.
        recorder.onEvent = [&](const ActionEvent&) {
            std::unique_ptr<MQTTNewTopicMessage> pub;
            if (version == 5)
                pub = std::make_unique<MQTTv5NewTopicMessage>(profile, labels, nullptr);
            else
                pub = std::make_unique<MQTTv3NewTopicMessage>(profile, labels, nullptr);
            published = pub->insertMessage(ota, dialog->getMP(), dialog->getByteData());
        };

        MyJPanelForJTA* text = onlyChild<PlainTextPanel>(dialog)->getMyJPanelForJTA();
        MessageHeaderPanel* header = onlyChild<MessageHeaderPanel>(dialog);
        if (fromFile) {
            QFile file(dir_.filePath(topic.section('/', -1)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(payload) == payload.size());
            // Closing flushes the bytes to disk before the dialog reads the file.
            file.close();
            QVERIFY(text->loadFile(file.fileName()));
        } else {
            text->getMyJTA()->replaceSelection(QString::fromUtf8(payload));
        }
        header->qosBox()->setCurrentIndex(qos);
        // Index 0 means retained. The QoS box lists its values in order, so there the index is the
        // QoS itself.
        header->retainedBox()->setCurrentIndex(0);
        namedChild<MyCButton>(dialog, "SaveQ")->click();

        QCOMPARE(recorder.commands, QStringList{"EXPORTMESSAGEDIALOG"});
        QVERIFY(published);
        QVERIFY(boxes.texts().isEmpty());
        // For the Windows text row this is "0 1 610d0a620d0a": QoS 0, retained, and both carriage
        // returns kept.
        QCOMPARE(retainedHex(topic), QStringLiteral("%1 1 %2").arg(qos).arg(QString::fromLatin1(payload.toHex())));
        // Carries out the dialog's pending deletion while the recorder and the other locals it
        // refers to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TOLVEX_TEST_MAIN_GUI(InsertMessageDialogBrokerTest)
#include "InsertMessageDialogBrokerTest.moc"
