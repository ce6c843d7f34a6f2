#include "support/TestMain.h"

#include "db/BackupFileDB.h"
#include "mqtt/hdrs/MqttPropertyCodec.h"
#include "mqttcmn/MQTTBackupTopic.h"
#include "mqttv3/MQTTv3DuplicateTopicMessages.h"
#include "mqttv3/MQTTv3ForwardTopicMessages.h"
#include "mqttv3/MQTTv3ImportFilesforTopic.h"
#include "mqttv3/MQTTv3RestoreTopic.h"
#include "mqttv5/MQTTv5DuplicateTopicMessages.h"
#include "mqttv5/MQTTv5ForwardTopicMessages.h"
#include "mqttv5/MQTTv5ImportFilesforTopic.h"
#include "mqttv5/MQTTv5RestoreTopic.h"
#include "support/MosquittoFixture.h"
#include "support/PahoReceiver.h"
#include "support/RecordingBoxes.h"
#include "support/RecordingListener.h"
#include "support/SqliteProbe.h"
#include "support/TestProfiles.h"
#include "utils/handlers/IO.h"

#include <QTemporaryDir>

using namespace tolvex::test;

namespace {

LanguageBundle::Ptr labels() {
    return LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
}

MqttProperties sampleProperties(int i) {
    MqttProperties p;
    p.addNumber(MqttProperties::PayloadFormatIndicator, 1);
    p.addString(MqttProperties::ContentType, QStringLiteral("text/plain;n=%1").arg(i));
    p.addString(MqttProperties::ResponseTopic, QStringLiteral("reply/%1").arg(i));
    p.addBinary(MqttProperties::CorrelationData, QByteArray("\x00\x01\xFF", 3) + QByteArray::number(i));
    p.addUserProperty(QStringLiteral("name"), QStringLiteral("välue %1").arg(i));
    p.addUserProperty(QStringLiteral("name"), QStringLiteral("second"));
    return p;
}

QList<QByteArray> payloadsOf(const QList<MyMqttMessage>& messages) {
    QList<QByteArray> out;
    for (const auto& m : messages)
        out.append(m.getPayload());
    return out;
}

} // namespace

// The bulk workers against the real broker of the fixture: what they publish is what a subscriber
// of its own receives.
class BulkPublishBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    QTemporaryDir dir;
    int clients = 0;

    std::shared_ptr<BrokerProfileObject> profile(int version) {
        return testProfile(broker.plainPort(), version, QStringLiteral("bulk%1").arg(++clients));
    }
    OpenTopicAttributes topic(const QString& name, int qos = 1, bool retained = false) {
        return OpenTopicAttributes(name, QStringLiteral("P"), 1, qos, retained);
    }
    QString newId() { return QStringLiteral("recv%1").arg(++clients); }

private slots:
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void backupRoundTrip_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("MQTT 5") << 5;
        QTest::newRow("MQTT 3.1.1") << 4;
    }
    void backupRoundTrip() {
        QFETCH(int, version);
        RecordingBoxes boxes;
        const QString src = QStringLiteral("src/%1").arg(version);
        // A retained message first, so the broker hands it over with its retained flag.
        PahoReceiver sender(broker.plainPort(), newId());
        QVERIFY(sender.publish(src + "/r", "retained one", 2, true, sampleProperties(0)));
        PahoReceiver source(broker.plainPort(), newId());
        QVERIFY(source.subscribe(src + "/#"));
        QVERIFY(source.waitFor(1));
        QVERIFY(sender.publish(src + "/a", "qos one", 1, false, sampleProperties(1)));
        QVERIFY(sender.publish(src + "/a", QByteArray("bin\x00\x01", 5), 0, false, MqttProperties()));
        QVERIFY(source.waitFor(3));
        const QList<MyMqttMessage> received = source.messages();

        MQTTBackupTopic::Messages selected;
        for (const auto& m : received)
            selected.append(std::make_shared<MyMqttMessage>(m));
        const QString file = dir.filePath(QStringLiteral("round%1.vovuri").arg(version));
        MQTTBackupTopic backup(profile(version), selected, file, false, labels(), nullptr);
        backup.start();
        QVERIFY(backup.wait(10000));
        QCOMPARE(boxes.texts(), QStringList{"Messages successfully backed up to " + file});
        QCOMPARE(backup.getProgressMonitor().getCurrent(), 4);

        {
            SqliteProbe probe(file);
            const auto rows = probe.rows("SELECT Retained, QoS, Propertes, Data FROM MQTT_MESSAGES ORDER BY rowid");
            QCOMPARE(rows.size(), 3);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(rows[i]["Data"].toByteArray(), received[i].getPayload());
                QCOMPARE(rows[i]["QoS"].toInt(), received[i].getQoS());
                QCOMPARE(rows[i]["Retained"].toInt(), received[i].isRetained() ? 1 : 0);
                QCOMPARE(rows[i]["Propertes"].isNull(), !received[i].getProperties());
                if (received[i].getProperties()) {
                    const auto decoded = MqttPropertyCodec::decode(rows[i]["Propertes"].toByteArray());
                    QVERIFY(decoded);
                    QCOMPARE(decoded->properties, *received[i].getProperties());
                }
            }
            QCOMPARE(rows[0]["Retained"].toInt(), 1);
            QCOMPARE(rows[0]["QoS"].toInt(), 2);
        }

        const QString dst = QStringLiteral("dst/%1").arg(version);
        PahoReceiver target(broker.plainPort(), newId());
        QVERIFY(target.subscribe(dst));
        RecordingListener done;
        std::unique_ptr<QThread> restore;
        if (version == 5)
            restore = std::make_unique<MQTTv5RestoreTopic>(profile(5), topic(dst), file, labels(), nullptr, &done);
        else
            restore = std::make_unique<MQTTv3RestoreTopic>(profile(4), topic(dst), file, labels(), nullptr, &done);
        QCOMPARE(dynamic_cast<MQTTRestoreTopic&>(*restore).getMsgCount(), 3);
        restore->start();
        QVERIFY(restore->wait(10000));
        QTRY_COMPARE(done.commands, QStringList{"WMQActionRestoreQueueDone"});
        QVERIFY(done.allOnGuiThread());
        QVERIFY(target.waitFor(3));
        const QList<MyMqttMessage> restored = target.messages();
        QCOMPARE(restored.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(restored[i].getTopicString(), dst);
            QCOMPARE(restored[i].getPayload(), received[i].getPayload());
            QCOMPARE(restored[i].getQoS(), received[i].getQoS());
            QCOMPARE(restored[i].isRetained(), received[i].isRetained());
            if (version == 5) {
                QCOMPARE(bool(restored[i].getProperties()), bool(received[i].getProperties()));
                if (received[i].getProperties())
                    QCOMPARE(*restored[i].getProperties(), *received[i].getProperties());
            } else {
                QVERIFY(!restored[i].getProperties());
            }
        }
        QCOMPARE(boxes.messages().size(), 1);
        // The retained copy stays on the broker: clear it for the other rows of the table.
        QVERIFY(sender.publish(dst, QByteArray(), 0, true, MqttProperties()));
        QVERIFY(sender.publish(src + "/r", QByteArray(), 0, true, MqttProperties()));
    }

    void restoreOfAnEmptyOrForeignFile() {
        RecordingBoxes boxes;
        const QString empty = dir.filePath("empty.vovuri");
        {
            BackupFileDB db(empty, "UTC", labels(), nullptr);
            db.createBackupFile();
        }
        const QString missing = dir.filePath("missing.vovuri");
        for (const QString& file : {empty, missing}) {
            RecordingListener done;
            MQTTv5RestoreTopic restore(profile(5), topic("dst/none"), file, labels(), nullptr, &done);
            QCOMPARE(restore.getMsgCount(), 0);
            restore.start();
            QVERIFY(restore.wait(10000));
            QTRY_COMPARE(done.commands, QStringList{"WMQActionRestoreQueueDone"});
            QVERIFY(done.allOnGuiThread());
        }
        // Only the missing file is reported, and it was not created by looking at it.
        QCOMPARE(boxes.messages().size(), 1);
        QVERIFY(!QFile::exists(missing));
    }

    void importModes_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QList<QByteArray>>("contents");
        QTest::addColumn<QList<QByteArray>>("published");
        QTest::addColumn<int>("advanced");
        using L = QList<QByteArray>;
        QTest::newRow("whole files") << 5 << "F" << true << "" << L{"first\nfile", "", "third"}
                                     << L{"first\nfile", "", "third"} << 3;
        QTest::newRow("lines") << 4 << "L" << true << "" << L{"one\n\ntwo\n", "x\r\ny"} << L{"one", "", "two", "x", "y"}
                               << 2;
        QTest::newRow("comma") << 5 << "D" << true << "," << L{",a,,b,", "no delimiter", ""}
                               << L{"a", "b", "no delimiter"} << 3;
        QTest::newRow("two bytes") << 4 << "D" << true << "XX" << L{"aXXXb"} << L{"a", "Xb"} << 1;
        QTest::newRow("hex CR LF") << 5 << "D" << false << "0D0A" << L{"r1\r\nr2\r\n\r\nr3"} << L{"r1", "r2", "r3"}
                                   << 1;
        QTest::newRow("multi-byte character")
            << 5 << "D" << true << QString::fromUtf8("§") << L{"p§q§§r"} << L{"p", "q", "r"} << 1;
        QTest::newRow("empty delimiter") << 5 << "D" << true << "" << L{"abc"} << L{} << 1;
    }
    void importModes() {
        QFETCH(int, version);
        QFETCH(QString, mode);
        QFETCH(bool, ascii);
        QFETCH(QString, delimiter);
        QFETCH(QList<QByteArray>, contents);
        QFETCH(QList<QByteArray>, published);
        QFETCH(int, advanced);
        RecordingBoxes boxes;
        QTemporaryDir files;
        QStringList paths;
        for (int i = 0; i < contents.size(); ++i) {
            paths.append(files.filePath(QStringLiteral("in%1.txt").arg(i)));
            IO::writeFile(paths.last(), contents[i], false);
        }
        const QString name = QStringLiteral("import/%1").arg(QTest::currentDataTag()).replace(u' ', u'_');
        PahoReceiver target(broker.plainPort(), newId());
        QVERIFY(target.subscribe(name));
        RecordingListener done;
        const ImportFileOptions ifo(mode[0], ascii, delimiter, false);
        std::unique_ptr<QThread> import;
        if (version == 5)
            import = std::make_unique<MQTTv5ImportFilesforTopic>(profile(5), topic(name, 2), paths, ifo, labels(),
                                                                 nullptr, &done);
        else
            import = std::make_unique<MQTTv3ImportFilesforTopic>(profile(4), topic(name, 2), paths, ifo, labels(),
                                                                 nullptr, &done);
        import->start();
        QVERIFY(import->wait(10000));
        QTRY_COMPARE(done.commands, QStringList{"WMQActionImportMessagesDone"});
        QVERIFY(done.allOnGuiThread());
        if (!published.isEmpty())
            QVERIFY(target.waitFor(int(published.size())));
        QTest::qWait(100);
        QCOMPARE(payloadsOf(target.messages()), published);
        for (const auto& m : target.messages())
            QCOMPARE(m.getQoS(), 2);
        QVERIFY(boxes.messages().isEmpty());
        const int current = version == 5
                                ? static_cast<MQTTv5ImportFilesforTopic&>(*import).getProgressMonitor().getCurrent()
                                : static_cast<MQTTv3ImportFilesforTopic&>(*import).getProgressMonitor().getCurrent();
        QCOMPARE(current, advanced + 1);
    }

    void importGoesOnAfterAnUnreadableFile() {
        RecordingBoxes boxes;
        QTemporaryDir files;
        const QStringList paths{files.filePath("1"), files.filePath("missing"), files.filePath("3")};
        IO::writeFile(paths[0], "file one", false);
        IO::writeFile(paths[2], "file three", false);
        PahoReceiver target(broker.plainPort(), newId());
        QVERIFY(target.subscribe("import/unreadable"));
        RecordingListener done;
        MQTTv5ImportFilesforTopic import(profile(5), topic("import/unreadable"), paths,
                                         ImportFileOptions(QChar(ImportFileOptions::EACH_FILE)), labels(), nullptr,
                                         &done);
        import.start();
        QVERIFY(import.wait(10000));
        QVERIFY(target.waitFor(2));
        QCOMPARE(payloadsOf(target.messages()), (QList<QByteArray>{"file one", "file three"}));
        QCOMPARE(boxes.messages().size(), 1);
        QVERIFY(boxes.texts()[0].startsWith("IOException: Error: "));
        QTRY_COMPARE(done.commands, QStringList{"WMQActionImportMessagesDone"});
        QVERIFY(done.allOnGuiThread());
    }

    void duplicateAndForward_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("forward");
        QTest::newRow("duplicate 5") << 5 << false;
        QTest::newRow("duplicate 3") << 4 << false;
        QTest::newRow("forward 5") << 5 << true;
        QTest::newRow("forward 3") << 4 << true;
    }
    void duplicateAndForward() {
        QFETCH(int, version);
        QFETCH(bool, forward);
        RecordingBoxes boxes;
        const QString own = QStringLiteral("own/%1/%2").arg(version).arg(forward);
        const QString other = QStringLiteral("x/y/%1/%2").arg(version).arg(forward);
        PahoReceiver target(broker.plainPort(), newId());
        QVERIFY(target.subscribe(forward ? other : own));
        CopyTopicMessagesBase<MQTTv5Handler, MQTTDuplicateTopicMessages>::Messages items;
        // Copies of messages that arrived as resends: the copies are new messages.
        items.append(
            std::make_shared<MyMqttMessage>(own, "m1", 1, true, 17, true, "UTC", QDateTime::currentDateTimeUtc()));
        items.append(
            std::make_shared<MyMqttMessage>(own, "m2", 2, false, 18, true, "UTC", QDateTime::currentDateTimeUtc()));
        items.append(
            std::make_shared<MyMqttMessage>(own, "m3", 0, false, 0, false, "UTC", QDateTime::currentDateTimeUtc()));
        RecordingListener done;
        std::unique_ptr<QThread> worker;
        if (forward && version == 5) {
            auto w = std::make_unique<MQTTv5ForwardTopicMessages>(profile(5), other, items, labels(), nullptr);
            QCOMPARE(w->getTopic().getQoS(), 1);
            w->setCallBackListener(&done);
            worker = std::move(w);
        } else if (forward) {
            auto w = std::make_unique<MQTTv3ForwardTopicMessages>(profile(4), other, items, labels(), nullptr);
            w->setCallBackListener(&done);
            worker = std::move(w);
        } else if (version == 5) {
            auto w = std::make_unique<MQTTv5DuplicateTopicMessages>(profile(5), topic(own), items, labels(), nullptr);
            w->setCallBackListener(&done);
            worker = std::move(w);
        } else {
            auto w = std::make_unique<MQTTv3DuplicateTopicMessages>(profile(4), topic(own), items, labels(), nullptr);
            w->setCallBackListener(&done);
            worker = std::move(w);
        }
        worker->start();
        QVERIFY(worker->wait(10000));
        QTRY_COMPARE(done.commands, QStringList{forward ? "MQForwardMessages" : "MQDuplicateMessages"});
        QVERIFY(done.allOnGuiThread());
        QVERIFY(target.waitFor(3));
        const auto got = target.messages();
        QCOMPARE(payloadsOf(got), (QList<QByteArray>{"m1", "m2", "m3"}));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(got[i].getQoS(), items[i]->getQoS());
            QCOMPARE(got[i].isRetained(), items[i]->isRetained());
            QVERIFY(!got[i].isDuplicate());
        }
        QVERIFY(boxes.messages().isEmpty());
        PahoReceiver cleaner(broker.plainPort(), newId());
        QVERIFY(cleaner.publish(forward ? other : own, QByteArray(), 0, true, MqttProperties()));
    }

    void workerWithoutListener() {
        MQTTv5DuplicateTopicMessages worker(profile(5), topic("own/nolistener"), {}, labels(), nullptr);
        worker.start();
        QVERIFY(worker.wait(10000));
        QCOMPARE(worker.getProgressMonitor().getCurrent(), 1);
    }

    void cancelledPromptAndTopicFilters_data() {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("topicName");
        QTest::addColumn<int>("boxCount");
        QTest::newRow("prompt cancelled") << true << "t/cancel" << 0;
        QTest::newRow("plus wildcard") << false << "t/+/x" << 1;
        QTest::newRow("hash wildcard") << false << "t/#" << 1;
    }
    void cancelledPromptAndTopicFilters() {
        QFETCH(bool, prompt);
        QFETCH(QString, topicName);
        QFETCH(int, boxCount);
        RecordingBoxes boxes;
        PahoReceiver target(broker.plainPort(), newId());
        QVERIFY(target.subscribe("t/#"));
        auto bpo = profile(5);
        bpo->promptForPassword = prompt;
        bpo->brkrProfileName = QStringLiteral("Prompting %1").arg(clients);
        CopyTopicMessagesBase<MQTTv5Handler, MQTTForwardTopicMessages>::Messages items{
            std::make_shared<MyMqttMessage>("a", "never", 1, false, 0, false, "UTC", QDateTime::currentDateTimeUtc())};
        RecordingListener done;
        MQTTv5ForwardTopicMessages forward(bpo, topicName, items, labels(), nullptr);
        forward.setCallBackListener(&done);
        forward.start();
        QVERIFY(forward.wait(10000));
        QCOMPARE(boxes.prompts().size(), prompt ? 1 : 0);
        QCOMPARE(boxes.messages().size(), boxCount);
        // The worker still ends properly: the view learns of it and drops its reference.
        QTRY_COMPARE(done.commands, QStringList{"MQForwardMessages"});
        QVERIFY(done.allOnGuiThread());
        QTest::qWait(200);
        QVERIFY(target.messages().isEmpty());
    }
};

TOLVEX_TEST_MAIN_CORE(BulkPublishBrokerTest)
#include "BulkPublishBrokerTest.moc"
