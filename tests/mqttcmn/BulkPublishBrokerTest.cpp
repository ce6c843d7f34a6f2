/*
 * Runs the backup, restore, import, duplicate and forward workers against a running Mosquitto
 * broker and compares what a separate subscriber receives with what went in. A test subscribes its
 * receiver first, starts the worker thread, waits for its end and then lets the event loop deliver
 * the listener's command and the message boxes. Large runs use backup files of numbered payloads,
 * so a lost, doubled or misplaced message shows by its position. The fixture, the folder of backup
 * files and the counter for client ids are shared by the tests, and topics are named per case to
 * keep their messages apart.
 */
#include "support/SqliteCli.h"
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
#include "support/TimeLimit.h"
#include "utils/handlers/IO.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace tolvex::test;

namespace {

// The language is fixed to English because several tests compare the text of message boxes.
LanguageBundle::Ptr labels() {
    return LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
}

// Covers a number, strings, binary data and a user property name that occurs twice. The index
// makes sets differ: set 1 has the content type "text/plain;n=1" and set 0 has "n=0", so swapped
// sets are noticed.
MqttProperties sampleProperties(int i) {
    MqttProperties p;
    p.addNumber(MqttProperties::PayloadFormatIndicator, 1);
    p.addString(MqttProperties::ContentType, QStringLiteral("text/plain;n=%1").arg(i));
    p.addString(MqttProperties::ResponseTopic, QStringLiteral("reply/%1").arg(i));
    // The length is explicit because the first byte is a NUL, at which a plain literal would end.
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

// numbered(7) is "00000007" followed by 40 x, 48 bytes in all, so a payload tells its own
// position.
QByteArray numbered(int i) {
    return QByteArray::number(i).rightJustified(8, '0') + QByteArray(40, 'x');
}

// The first position where the payloads differ from numbered(0), numbered(1) ...; -1 when none does.
int firstOutOfOrder(const QList<MyMqttMessage>& messages) {
    // If message 3 is lost, position 3 holds numbered(4) and the result is 3. Messages missing at
    // the end do not show, and an empty list gives -1, so callers also check how many arrived.
    for (int i = 0; i < messages.size(); ++i)
        if (messages[i].getPayload() != numbered(i))
            return i;
    return -1;
}

// Any version other than 5 gets the MQTT 3.1.1 worker. The listener is passed as a bare pointer;
// callers declare it before the worker, so that it is destroyed after it.
std::unique_ptr<QThread> makeRestore(int version, std::shared_ptr<BrokerProfileObject> bpo,
                                     const OpenTopicAttributes& ota, const QString& file, ActionListener* done) {
    if (version == 5)
        return std::make_unique<MQTTv5RestoreTopic>(std::move(bpo), ota, file, labels(), nullptr, done);
    return std::make_unique<MQTTv3RestoreTopic>(std::move(bpo), ota, file, labels(), nullptr, done);
}

// The casts are unchecked: the version has to be the one the worker was made with in
// makeRestore().
BulkPublishWindow::Counts countsOf(int version, QThread& restore) {
    return version == 5 ? static_cast<MQTTv5RestoreTopic&>(restore).getCounts()
                        : static_cast<MQTTv3RestoreTopic&>(restore).getCounts();
}

} // namespace

// The bulk workers against the real broker of the fixture: what they publish is what a subscriber
// of its own receives.
class BulkPublishBrokerTest : public QObject {
    Q_OBJECT

    MosquittoFixture broker;
    // Holds the backup files that several tests share; the folder is removed together with the
    // test object.
    QTemporaryDir dir_;
    // Numbers both the workers' and the receivers' client ids. A broker drops an existing
    // connection when a second client arrives with the same id, so an id must not be used twice.
    int clients_ = 0;

    // Points at the listener without TLS or login; the tests for those replace the port
    // afterwards.
    std::shared_ptr<BrokerProfileObject> profile(int version) {
        return testProfile(broker.plainPort(), version, QStringLiteral("bulk%1").arg(++clients_));
    }
    OpenTopicAttributes topic(const QString& name, int qos = 1, bool retained = false) {
        return OpenTopicAttributes(name, QStringLiteral("P"), 1, qos, retained);
    }
    QString newId() { return QStringLiteral("recv%1").arg(++clients_); }

    // Subscribes the target to dst, restores the file there and waits for the worker's end; none
    // when the subscription failed or the worker did not end.
    std::unique_ptr<QThread> restoreTo(PahoReceiver& target, const QString& dst, int version,
                                       std::shared_ptr<BrokerProfileObject> bpo, int qos, const QString& file,
                                       RecordingListener& done) {
        // The subscription has to stand before the worker starts, as the broker does not hand
        // messages that are not retained to a later subscriber.
        if (!target.subscribe(dst))
            return nullptr;
        auto restore = makeRestore(version, std::move(bpo), topic(dst, qos), file, &done);
        restore->start();
        // The worker is handed back after its end so that the caller can still read its counts and
        // window.
        return restore->wait(60000) ? std::move(restore) : nullptr;
    }

    // A backup file of `count` numbered rows at the QoS, made once per QoS and count. Its success box
    // goes to boxes of its own: call it before a test makes its RecordingBoxes.
    QString numberedBackup(int qos, int count) {
        // QoS and count are part of the name, so files for different cases do not mix. The 20000
        // rows at QoS 2, for instance, serve both the large restore and the test with the stopped
        // broker.
        const QString file = dir_.filePath(QStringLiteral("numbered-q%1-%2.vovuri").arg(qos).arg(count));
        if (QFile::exists(file))
            return file;
        MQTTBackupTopic::Messages messages;
        // The rows are neither retained nor do they have properties, so a restore of this file
        // leaves nothing on the broker for later subscribers.
        for (int i = 0; i < count; ++i)
            messages.append(std::make_shared<MyMqttMessage>("n", numbered(i), qos, false, 0, false, "UTC",
                                                            QDateTime::currentDateTimeUtc()));
        RecordingBoxes boxes;
        MQTTBackupTopic backup(profile(5), messages, file, false, labels(), nullptr);
        backup.start();
        // The backup runs on its own thread, and the file is complete once that thread has ended.
        backup.wait();
        return file;
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, which would all fail without a
    // broker.
    void initTestCase() { QVERIFY2(broker.start(), qPrintable(broker.error())); }

    void backupRoundTrip_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("MQTT 5") << 5;
        QTest::newRow("MQTT 3.1.1") << 4;
    }
    // Follows three messages through the whole chain: published, received, backed up, read
    // straight from the database, restored and received again. What the first receiver got is the
    // reference for the rows and for the restored messages.
    void backupRoundTrip() {
        QFETCH(int, version);
        RecordingBoxes boxes;
        const QString src = QStringLiteral("src/%1").arg(version);
        // A retained message first, so the broker hands it over with its retained flag.
        PahoReceiver sender(broker.plainPort(), newId());
        QVERIFY(sender.publish(src + "/r", "retained one", 2, true, sampleProperties(0)));
        PahoReceiver source(broker.plainPort(), newId());
        QVERIFY(source.subscribe(src + "/#"));
        // Waiting here puts the retained message first in the list, which the checks of row 0
        // further down rely on.
        QVERIFY(source.waitFor(1));
        QVERIFY(sender.publish(src + "/a", "qos one", 1, false, sampleProperties(1)));
        // The counterpart to the other two: QoS 0, no properties, and a payload with a NUL, whose
        // explicit length of 5 keeps the last two bytes.
        QVERIFY(sender.publish(src + "/a", QByteArray("bin\x00\x01", 5), 0, false, MqttProperties()));
        QVERIFY(source.waitFor(3));
        const QList<MyMqttMessage> received = source.messages();

        MQTTBackupTopic::Messages selected;
        for (const auto& m : received)
            selected.append(std::make_shared<MyMqttMessage>(m));
        const QString file = dir_.filePath(QStringLiteral("round%1.vovuri").arg(version));
        MQTTBackupTopic backup(profile(version), selected, file, false, labels(), nullptr);
        backup.start();
        QVERIFY(backup.wait(10000));
        QCOMPARE(boxes.texts(), QStringList{"Messages successfully backed up to " + file});
        // Three messages and one more step at the end make 4; the worker without any messages
        // further down ends at 1.
        QCOMPARE(backup.getProgressMonitor().getCurrent(), 4);

        {
            // The probe lives in its own block, so it is gone before the restore opens the same
            // file.
            SqliteProbe probe(file);
            // The column is spelled Propertes in the table. Ordering by rowid gives the order of
            // insertion, which lets row i be compared with received message i.
            const auto rows = probe.rows("SELECT Retained, QoS, Propertes, Data FROM MQTT_MESSAGES ORDER BY rowid");
            QCOMPARE(rows.size(), 3);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(rows[i]["Data"].toByteArray(), received[i].getPayload());
                QCOMPARE(rows[i]["QoS"].toInt(), received[i].getQoS());
                QCOMPARE(rows[i]["Retained"].toInt(), received[i].isRetained() ? 1 : 0);
                // A message without properties must leave a NULL in the column, not an encoded
                // empty set.
                QCOMPARE(rows[i]["Propertes"].isNull(), !received[i].getProperties());
                if (received[i].getProperties()) {
                    // Decoded before the comparison, so the test asks for the same properties and
                    // not for certain bytes.
                    const auto decoded = MqttPropertyCodec::decode(rows[i]["Propertes"].toByteArray());
                    QVERIFY(decoded);
                    QCOMPARE(decoded->properties, *received[i].getProperties());
                }
            }
            // The loop compares with whatever was received. These two checks make sure that the
            // retained flag and QoS 2 really were among it.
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
        // The count is available before the thread starts. The dynamic_cast goes from QThread to
        // the base that both restore workers share.
        QCOMPARE(dynamic_cast<MQTTRestoreTopic&>(*restore).getMsgCount(), 3);
        restore->start();
        QVERIFY(restore->wait(10000));
        // wait() has blocked this thread. QTRY_COMPARE runs the event loop, so a call queued for
        // the GUI thread can arrive now.
        QTRY_COMPARE(done.commands, QStringList{"WMQActionRestoreQueueDone"});
        QVERIFY(done.allOnGuiThread());
        QVERIFY(target.waitFor(3));
        const QList<MyMqttMessage> restored = target.messages();
        QCOMPARE(restored.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The source messages had two different topics; all of them go to the one topic given
            // to the restore.
            QCOMPARE(restored[i].getTopicString(), dst);
            QCOMPARE(restored[i].getPayload(), received[i].getPayload());
            // The topic was given QoS 1 while the messages have 2, 1 and 0, so the QoS must come
            // from the file.
            QCOMPARE(restored[i].getQoS(), received[i].getQoS());
            QCOMPARE(restored[i].isRetained(), received[i].isRetained());
            if (version == 5) {
                // Presence is compared first, so that the pointers are followed only where both
                // sides have properties.
                QCOMPARE(bool(restored[i].getProperties()), bool(received[i].getProperties()));
                if (received[i].getProperties())
                    QCOMPARE(*restored[i].getProperties(), *received[i].getProperties());
            } else {
                // MQTT 3.1.1 cannot carry properties, so those in the file are left out.
                QVERIFY(!restored[i].getProperties());
            }
        }
        // Still the one box of the backup: a restore that succeeds shows none.
        QCOMPARE(boxes.messages().size(), 1);
        // The retained copy stays on the broker: clear it for the other rows of the table.
        QVERIFY(sender.publish(dst, QByteArray(), 0, true, MqttProperties()));
        QVERIFY(sender.publish(src + "/r", QByteArray(), 0, true, MqttProperties()));
    }

    // Neither file has anything to restore, and in both cases the worker must still end and report
    // to its listener.
    void restoreOfAnEmptyOrForeignFile() {
        RecordingBoxes boxes;
        const QString empty = dir_.filePath("empty.vovuri");
        {
            // The block destroys the database object before the restore opens the file.
            BackupFileDB db(empty, "UTC", labels(), nullptr);
            db.createBackupFile();
        }
        const QString missing = dir_.filePath("missing.vovuri");
        for (const QString& file : {empty, missing}) {
            RecordingListener done;
            MQTTv5RestoreTopic restore(profile(5), topic("dst/none"), file, labels(), nullptr, &done);
            // The count is 0 for the missing file too; what tells the two cases apart is the
            // message box.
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

    // The mode is F for whole files, L for lines and D for a delimiter, which is read as text or,
    // with ascii false, as hex digits. The last column is the progress made, which goes by files
    // and not by messages.
    void importModes_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("ascii");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QList<QByteArray>>("contents");
        QTest::addColumn<QList<QByteArray>>("published");
        QTest::addColumn<int>("advanced");
        using L = QList<QByteArray>;
        // An empty file is still a message in this mode, and the line break inside the first file
        // stays.
        QTest::newRow("whole files") << 5 << "F" << true << "" << L{"first\nfile", "", "third"}
                                     << L{"first\nfile", "", "third"} << 3;
        // The blank line becomes an empty message, but the line break at the end adds none, and CR
        // LF counts as one break. Five messages come from two files, so progress is 2.
        QTest::newRow("lines") << 4 << "L" << true << "" << L{"one\n\ntwo\n", "x\r\ny"} << L{"one", "", "two", "x", "y"}
                               << 2;
        // Empty pieces are dropped, in contrast to blank lines. A file without the delimiter is
        // one message; an empty file gives none but still counts for the progress.
        QTest::newRow("comma") << 5 << "D" << true << "," << L{",a,,b,", "no delimiter", ""}
                               << L{"a", "b", "no delimiter"} << 3;
        // The search goes from left to right: the first two X are the delimiter and the third
        // belongs to the next piece.
        QTest::newRow("two bytes") << 4 << "D" << true << "XX" << L{"aXXXb"} << L{"a", "Xb"} << 1;
        // 0D0A stands for the two bytes CR and LF. The doubled break between r2 and r3 leaves an
        // empty piece, which is dropped.
        QTest::newRow("hex CR LF") << 5 << "D" << false << "0D0A" << L{"r1\r\nr2\r\n\r\nr3"} << L{"r1", "r2", "r3"}
                                   << 1;
        // The delimiter is one character but two bytes in UTF-8, and both have to go.
        QTest::newRow("multi-byte character")
            << 5 << "D" << true << QString::fromUtf8("§") << L{"p§q§§r"} << L{"p", "q", "r"} << 1;
        // With nothing to split at, nothing is published, yet the file counts as done and no box
        // appears.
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
        // The row's tag makes a topic of its own, for example import/hex_CR_LF, so messages of one
        // row cannot reach the receiver of another.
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
        // The row with the empty delimiter expects no message, so there is nothing to wait for.
        if (!published.isEmpty())
            QVERIFY(target.waitFor(int(published.size())));
        // Time for surplus messages to arrive; the wait above ends as soon as the expected number
        // is there.
        QTest::qWait(100);
        QCOMPARE(payloadsOf(target.messages()), published);
        // Files have no QoS of their own: the messages get the 2 of the topic.
        for (const auto& m : target.messages())
            QCOMPARE(m.getQoS(), 2);
        QVERIFY(boxes.messages().isEmpty());
        const int current = version == 5
                                ? static_cast<MQTTv5ImportFilesforTopic&>(*import).getProgressMonitor().getCurrent()
                                : static_cast<MQTTv3ImportFilesforTopic&>(*import).getProgressMonitor().getCurrent();
        // One step more than the files, as with the backup.
        QCOMPARE(current, advanced + 1);
    }

    // The missing file stands between two good ones, so the test shows both that the first is kept
    // and that the run continues. One box reports the failure.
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
    // A duplicate goes back to the topic the messages came from, a forward to another one. In both
    // cases payload, order, QoS and retained flag must survive, while the duplicate flag must not.
    void duplicateAndForward() {
        QFETCH(int, version);
        QFETCH(bool, forward);
        RecordingBoxes boxes;
        const QString own = QStringLiteral("own/%1/%2").arg(version).arg(forward);
        const QString other = QStringLiteral("x/y/%1/%2").arg(version).arg(forward);
        PahoReceiver target(broker.plainPort(), newId());
        QVERIFY(target.subscribe(forward ? other : own));
        // This list type serves all four workers below, whatever their protocol version.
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
            // A forward is given just a topic name and sets QoS 1 for it. The messages still go
            // out with their own QoS, as the loop below checks.
            QCOMPARE(w->getTopic().getQoS(), 1);
            // Set before start(), so the listener is known by the time the thread ends.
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
        // The command tells the listener which of the two operations has ended.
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
        // m1 was retained, so the broker still holds it. An empty retained payload removes it.
        QVERIFY(cleaner.publish(forward ? other : own, QByteArray(), 0, true, MqttProperties()));
    }

    // Both the listener and the messages are missing: the worker must end by itself and still make
    // its one closing step.
    void workerWithoutListener() {
        MQTTv5DuplicateTopicMessages worker(profile(5), topic("own/nolistener"), {}, labels(), nullptr);
        worker.start();
        QVERIFY(worker.wait(10000));
        QCOMPARE(worker.getProgressMonitor().getCurrent(), 1);
    }

    // Three reasons to send nothing. A cancelled prompt is the user's own choice and brings no
    // box, while a topic with a wildcard cannot be published to and is reported once.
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
        // The filter covers the topic of the first row and anything else below t, so a message
        // sent in spite of the problem would be seen.
        QVERIFY(target.subscribe("t/#"));
        auto bpo = profile(5);
        bpo->promptForPassword = prompt;
        // profile() has just raised the counter, so each row gets a profile name of its own.
        bpo->brkrProfileName = QStringLiteral("Prompting %1").arg(clients_);
        CopyTopicMessagesBase<MQTTv5Handler, MQTTForwardTopicMessages>::Messages items{
            std::make_shared<MyMqttMessage>("a", "never", 1, false, 0, false, "UTC", QDateTime::currentDateTimeUtc())};
        RecordingListener done;
        MQTTv5ForwardTopicMessages forward(bpo, topicName, items, labels(), nullptr);
        forward.setCallBackListener(&done);
        forward.start();
        QVERIFY(forward.wait(10000));
        // No answer is prepared for the prompt here, unlike in restoreWithLogin().
        QCOMPARE(boxes.prompts().size(), prompt ? 1 : 0);
        QCOMPARE(boxes.messages().size(), boxCount);
        // The worker still ends properly: the view learns of it and drops its reference.
        QTRY_COMPARE(done.commands, QStringList{"MQForwardMessages"});
        QVERIFY(done.allOnGuiThread());
        // Nothing can be waited for when no message is expected, so a late one gets a fixed time
        // to show up.
        QTest::qWait(200);
        QVERIFY(target.messages().isEmpty());
    }
    // Every message of a large restore reaches a QoS 2 subscriber, in order, at every QoS and with
    // both protocols; the window never exceeds what the broker takes (its Receive Maximum, 20).
    void largeRestoreDeliversEverythingInOrder_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("qos");
        for (int version : {5, 4})
            for (int qos : {0, 1, 2})
                QTest::addRow("MQTT %s QoS %d", version == 5 ? "5" : "3.1.1", qos) << version << qos;
    }
    void largeRestoreDeliversEverythingInOrder() {
        QFETCH(int, version);
        QFETCH(int, qos);
        constexpr int COUNT = 20000;
        const QString file = numberedBackup(qos, COUNT);
        RecordingBoxes boxes;
        const QString dst = QStringLiteral("large/%1/%2").arg(version).arg(qos);
        PahoReceiver target(broker.plainPort(), newId());
        RecordingListener done;
        QElapsedTimer t;
        t.start();
        const auto restore = restoreTo(target, dst, version, profile(version), qos, file, done);
        QVERIFY(restore);
        const qint64 publishMs = t.elapsed();
        QTRY_COMPARE(done.commands, QStringList{"WMQActionRestoreQueueDone"});
        QVERIFY(done.allOnGuiThread());
        const BulkPublishWindow::Counts counts = countsOf(version, *restore);
        // A message counts as delivered once it is confirmed, so this and the next line leave no
        // row of the file unaccounted for.
        QCOMPARE(counts.delivered, COUNT);
        QCOMPARE(counts.failed + counts.unconfirmed, 0);
        QVERIFY(boxes.messages().isEmpty());
        const int window = version == 5 ? static_cast<MQTTv5RestoreTopic&>(*restore).getWindow()
                                        : static_cast<MQTTv3RestoreTopic&>(*restore).getWindow();
        // The same window is expected for both versions, although MQTT 3.1.1 has no Receive
        // Maximum to learn it from.
        QCOMPARE(window, 20);
        // The publishing side being done does not mean that the subscriber has everything yet. On
        // a timeout the failure shows how many did arrive.
        QVERIFY2(target.waitFor(COUNT, 30000), qPrintable(QString::number(target.messages().size())));
        // Leaves a moment for doubled messages, which the exact count below would then reveal.
        QTest::qWait(50);
        const QList<MyMqttMessage> got = target.messages();
        QCOMPARE(got.size(), COUNT);
        QCOMPARE(firstOutOfOrder(got), -1);
        QCOMPARE(got.last().getQoS(), qos);
        qInfo("%d messages subscribed to and published in %lld ms", COUNT, publishMs);
    }

    // The restore goes through the TLS set-up of the connection layer: the chain and the host name
    // are checked, every kind of material is used, and the private PEM folder is gone afterwards.
    void restoreOverTls_data() {
        // The kind goes into typeOfSSL and selects the material named in the row. The last row
        // repeats kind 1 and changes just the server's port, so the host name is the sole reason
        // for its failure.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("clientCertificate");
        QTest::addColumn<bool>("wrongHost");
        QTest::newRow("CA file, MQTT 5") << 1 << 5 << false << false;
        QTest::newRow("trust store, MQTT 3.1.1") << 2 << 4 << false << false;
        QTest::newRow("client certificate and key files") << 3 << 5 << true << false;
        QTest::newRow("key store, MQTT 3.1.1") << 4 << 4 << true << false;
        QTest::newRow("certificate for another host") << 1 << 5 << false << true;
    }
    void restoreOverTls() {
        QFETCH(int, kind);
        QFETCH(int, version);
        QFETCH(bool, clientCertificate);
        QFETCH(bool, wrongHost);
        const QString file = numberedBackup(1, 50);
        // A temporary folder for this row alone, so that the search for leftovers does not meet
        // those of other programs. It is declared before the scope guard, so TMPDIR is put back
        // before the folder is deleted.
        QTemporaryDir ownTemp;
        const QByteArray oldTmp = qgetenv("TMPDIR");
        // Qt takes its temporary path from TMPDIR on Unix.
        qputenv("TMPDIR", ownTemp.path().toLocal8Bit());
        // A failed QVERIFY leaves the function early; the guard puts the variable back on that way
        // too.
        auto restoreTmp = qScopeGuard([&] { qputenv("TMPDIR", oldTmp); });
        auto bpo = profile(version);
        bpo->enableSSL = true;
        bpo->protocol = QStringLiteral("TLSv1.2");
        bpo->typeOfSSL = kind;
        // The wrong host comes first in the choice; the other two ports depend on whether the row
        // presents a client certificate.
        bpo->portNumber = wrongHost           ? broker.wrongHostPort()
                          : clientCertificate ? broker.clientCertPort()
                                              : broker.tlsPort();
        bpo->caCertificateFile = broker.caCert();
        bpo->trustedCertStore = broker.trustStore();
        bpo->trustedCertStorePwd = broker.storePassword();
        bpo->personalCertificateFile = broker.clientCert();
        // The field holds a key store for kind 4 and the private key file for the other kinds, and
        // the password goes with the store.
        bpo->personalCertStore = kind == 4 ? broker.keyStore() : broker.clientKey();
        bpo->personalCertStorePwd = kind == 4 ? broker.storePassword() : QString();
        bpo->pemFormatted = true;
        RecordingBoxes boxes;
        const QString dst = QStringLiteral("tls/%1").arg(QTest::currentDataTag()).replace(u' ', u'_');
        // The receiver uses the plain port of the same broker, so a TLS failure can be due to the
        // worker alone.
        PahoReceiver target(broker.plainPort(), newId());
        RecordingListener done;
        // Passes for the wrong host as well, since it asks just that the worker ended. The
        // returned worker is a temporary and is destroyed with this statement, before the folder
        // is searched for leftovers.
        QVERIFY(restoreTo(target, dst, version, bpo, 1, file, done));
        QTRY_COMPARE(done.commands, QStringList{"WMQActionRestoreQueueDone"});
        QVERIFY(done.allOnGuiThread());
        QVERIFY(QDir(ownTemp.path()).entryList({"tolvex-tls-*"}, QDir::Dirs).isEmpty());
        if (wrongHost) {
            QTRY_COMPARE(boxes.messages().size(), 1);
            // The words come from OpenSSL, when a certificate does not cover the address that was
            // connected to.
            QVERIFY2(boxes.texts()[0].contains("IP address mismatch"), qPrintable(boxes.texts()[0]));
            QTest::qWait(100);
            QVERIFY(target.messages().isEmpty());
            return;
        }
        QVERIFY2(boxes.messages().isEmpty(), qPrintable(boxes.texts().join('\n')));
        QVERIFY(target.waitFor(50));
        QCOMPARE(firstOutOfOrder(target.messages()), -1);
    }

    // The password listener: a refused login is one box naming the refusal and nothing is sent; a
    // prompted login connects and publishes.
    void restoreWithLogin_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // One text for both protocol versions, although their refusals have different codes on the
        // wire.
        const QString notAllowed = "the broker does not allow this client to connect";
        QTest::newRow("MQTT 5, wrong password") << 5 << false << notAllowed;
        QTest::newRow("MQTT 3.1.1, wrong password") << 4 << false << notAllowed;
        QTest::newRow("MQTT 3.1.1, prompted") << 4 << true << "";
    }
    void restoreWithLogin() {
        QFETCH(int, version);
        QFETCH(bool, prompt);
        QFETCH(QString, refusal);
        const QString file = numberedBackup(1, 50);
        RecordingBoxes boxes;
        auto bpo = profile(version);
        bpo->portNumber = broker.passwordPort();
        bpo->userID = broker.userName();
        // Wrong in all three rows, so the prompted row can pass only if the answer to the prompt
        // takes its place.
        bpo->password = QStringLiteral("not-it");
        bpo->promptForPassword = prompt;
        bpo->brkrProfileName = QStringLiteral("Login %1").arg(clients_);
        // The answer has to be in place before the worker starts, as the prompt comes up during
        // its run.
        if (prompt)
            boxes.answerPrompt({1, broker.userName(), broker.userPassword()});
        const QString dst = QStringLiteral("login/%1/%2").arg(version).arg(prompt);
        // The receiver needs no login on the plain port, so it can watch for messages even where
        // the worker is refused.
        PahoReceiver target(broker.plainPort(), newId());
        RecordingListener done;
        QVERIFY(restoreTo(target, dst, version, bpo, 1, file, done));
        QTRY_COMPARE(done.commands, QStringList{"WMQActionRestoreQueueDone"});
        QVERIFY(done.allOnGuiThread());
        QCOMPARE(boxes.prompts().size(), prompt ? 1 : 0);
        if (refusal.isEmpty()) {
            QVERIFY2(boxes.messages().isEmpty(), qPrintable(boxes.texts().join('\n')));
            QVERIFY(target.waitFor(50));
            QCOMPARE(firstOutOfOrder(target.messages()), -1);
            return;
        }
        // The box may be shown after the thread has ended, so the check gives it time.
        QTRY_COMPARE(boxes.messages().size(), 1);
        QVERIFY2(boxes.texts()[0].contains(refusal), qPrintable(boxes.texts()[0]));
        QTest::qWait(100);
        QVERIFY(target.messages().isEmpty());
    }

    // A broker that goes away in the middle of a restore ends the run at once (no wait without a
    // limit) with one box that counts what was delivered; the counts add up to the file's rows.
    void brokerGoneDuringRestore_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("MQTT 5") << 5;
        QTest::newRow("MQTT 3.1.1") << 4;
    }
    void brokerGoneDuringRestore() {
        QFETCH(int, version);
        constexpr int COUNT = 20000;
        const QString file = numberedBackup(2, COUNT); // before the boxes: it records its own
        // The expected text below is worked out from COUNT, so the file must really hold that many
        // rows.
        QCOMPARE(sqliteCli(file, "select count(*) from MQTT_MESSAGES;"), QString::number(COUNT));
        RecordingBoxes boxes;
        const QString dst = QStringLiteral("gone/%1").arg(version);
        RecordingListener done;
        auto restore = makeRestore(version, profile(version), topic(dst, 2), file, &done);
        {
            PahoReceiver target(broker.plainPort(), newId());
            QVERIFY(target.subscribe(dst));
            restore->start();
            // 500 received messages prove that publishing is under way, and with 20000 rows much
            // is still to come when the broker stops.
            QVERIFY(target.waitFor(500));
            broker.stop();
        }
        // Started after the stop, so it measures just how long the worker needs to notice the loss
        // and end.
        QElapsedTimer t;
        t.start();
        QVERIFY(restore->wait(10000));
        QVERIFY(t.elapsed() < tolvex::test::timeLimitMs(5000));
        // Brought back before the results are checked, because the next row needs the broker
        // again.
        QVERIFY2(broker.restart(), qPrintable(broker.error()));
        QTRY_COMPARE(done.commands, QStringList{"WMQActionRestoreQueueDone"});
        QVERIFY(done.allOnGuiThread());
        const BulkPublishWindow::Counts counts = countsOf(version, *restore);
        // The subscriber's 500 may include the messages of one window whose confirmation never came back.
        QVERIFY2(counts.delivered >= 500 - 100, qPrintable(QString::number(counts.delivered)));
        // Shows that the broker really went away in the middle; a finished run would make the test
        // say nothing.
        QVERIFY(counts.delivered < COUNT);
        // A message cut off by the lost connection was not refused, so it counts as unconfirmed
        // and not as failed.
        QCOMPARE(counts.failed, 0);
        QTRY_COMPARE(boxes.messages().size(), 1);
        // With 1200 delivered the box must say 1200 of 20000 and 18800 not confirmed or not sent,
        // so messages that were still waiting to be sent are included.
        const QString expected = QStringLiteral("The connection to the MQTT Broker was lost. %1 of %2 messages were "
                                                "delivered: 0 were refused, %3 were not confirmed or not sent.")
                                     .arg(counts.delivered)
                                     .arg(COUNT)
                                     .arg(COUNT - counts.delivered);
        QCOMPARE(boxes.texts()[0], expected);
    }
};

TOLVEX_TEST_MAIN_CORE(BulkPublishBrokerTest)
#include "BulkPublishBrokerTest.moc"
