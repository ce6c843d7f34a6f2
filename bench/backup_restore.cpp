// Backup and restore of 100,000 messages of 100 bytes, each next to what the standard tools do with
// the same rows and messages on the same machine: sqlite3 inserting the rows in one transaction; for
// the restore, the C and C++ asynchronous forms of the client library publishing bare (its ceiling)
// with the restore's window, and mosquitto_pub, at the same QoS to the same broker. Every publishing
// figure counts what a subscriber received; each is the best of three rounds, every round delivering
// every message.
#include "BarePublishers.h"
#include "BenchReport.h"
#include "CountingSubscriber.h"
#include "mqtt/PahoGlobalState.h"
#include "mqttcmn/BulkPublishWindow.h"
#include "mqttcmn/MQTTBackupTopic.h"
#include "mqttv3/MQTTv3RestoreTopic.h"
#include "mqttv5/MQTTv5RestoreTopic.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingListener.h"
#include "support/TestProfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int MESSAGES = 100000;
constexpr int PAYLOAD = 100;
// Rounds of each publishing measurement; the best counts.
constexpr int ROUNDS = 3;

using bench::compare;
using bench::say;
using bench::timeProcess;

QByteArray payload(int i) {
    return bench::payload(i, PAYLOAD);
}

double perSecond(qint64 nanos) {
    return MESSAGES * 1e9 / double(nanos);
}

LanguageBundle::Ptr labels() {
    return LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
}

} // namespace

int main(int argc, char** argv) {
    // As the program does: the library's global state lives from the start to the exit.
    const PahoGlobalState paho;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    bench::keepConsole(dir.path());

    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false, {}});
    if (!broker.start()) {
        say(QStringLiteral("broker: ") + broker.error());
        return 1;
    }
    auto bpo = tolvex::test::testProfile(broker.plainPort(), 5, QStringLiteral("bench"));

    MQTTBackupTopic::Messages messages;
    for (int i = 0; i < MESSAGES; ++i)
        messages.append(std::make_shared<MyMqttMessage>("bench/src", payload(i), 1, false, 0, false, "UTC",
                                                        QDateTime::currentDateTimeUtc()));

    // Backup against sqlite3 with the same rows in one transaction.
    const QString file = dir.filePath("bench.vovuri");
    QElapsedTimer t;
    t.start();
    MQTTBackupTopic backup(bpo, messages, file, false, labels(), nullptr);
    backup.start();
    backup.wait();
    const qint64 backupNs = t.nsecsElapsed();
    // What counts is what the file holds.
    BackupFileDB written(file, "UTC", labels(), nullptr);
    written.openDBReadOnly();
    const int rows = written.rowCount();
    written.closeDB();
    if (rows != MESSAGES) {
        say(QStringLiteral("backup: %1 of %2 rows in the file").arg(rows).arg(MESSAGES));
        return 1;
    }
    const qint64 sqliteNs = bench::timeSqliteInserts(dir.path(), MESSAGES, PAYLOAD);
    if (sqliteNs < 0)
        return 1;
    compare("backup rows", perSecond(backupNs), "sqlite3 one transaction", perSecond(sqliteNs));
    // "backup" as the argument: the backup alone.
    if (app.arguments().value(1) == QLatin1String("backup"))
        return 0;

    // Restore against the bare publishers and mosquitto_pub, at each QoS and protocol.
    bench::writeLineHalves(dir.path(), MESSAGES, PAYLOAD);
    bool allDelivered = true;
    int round = 0;
    // Arguments narrow the restore rounds: a QoS (0, 1, 2) and a protocol (5, 4).
    const QStringList only = app.arguments().mid(1);
    for (int qos : {0, 1, 2}) {
        if (only.size() > 0 && only[0].toInt() != qos)
            continue;
        const QString q = QString::number(qos);
        // Rows of the backup carry QoS 1; a copy of the file at the QoS of this round.
        const QString atQos = dir.filePath("qos" + q + ".vovuri");
        QFile::copy(file, atQos);
        timeProcess("sqlite3", {atQos, "UPDATE MQTT_MESSAGES SET QoS=" + q}, QString());
        for (int version : {5, 4}) {
            if (only.size() > 1 && only[1].toInt() != version)
                continue;
            const QString protocol = version == 5 ? "5" : "3.1.1";
            // Runs one publisher against a fresh subscriber of its own topic, ROUNDS times (the
            // machine is shared: the best round counts): messages per second that the subscriber
            // received, or -1 when a round did not deliver every message.
            const auto measure = [&](const QString& who, const std::function<qint64(const QString&)>& publish,
                                     bool ordered = true) {
                double best = 0;
                for (int r = 0; r < ROUNDS; ++r) {
                    const QString topic = QStringLiteral("bench/%1").arg(++round);
                    // mosquitto_sub 2.0.11 stalls on QoS 2 with MQTT 5: the counting side speaks 3.1.1.
                    CountingSubscriber subscriber(broker.plainPort(), topic, qos, MESSAGES, 4,
                                                  dir.filePath(QStringLiteral("received%1.txt").arg(round)));
                    if (!subscriber.waitReady()) {
                        say(who + QStringLiteral(": the subscriber did not start"));
                        return -1.0;
                    }
                    const qint64 ns = publish(topic);
                    const int got = subscriber.waitForAll();
                    const bool inOrder = !ordered || subscriber.inOrder();
                    if (ns < 0 || got != MESSAGES || !inOrder) {
                        allDelivered = false;
                        say(QStringLiteral("  %1 QoS %2 MQTT %3: %4 of %5 delivered%6")
                                .arg(who, q, protocol)
                                .arg(got)
                                .arg(MESSAGES)
                                .arg(inOrder ? "" : ", out of order"));
                        return -1.0;
                    }
                    best = qMax(best, got * 1e9 / double(ns));
                    QFile::remove(dir.filePath(QStringLiteral("received%1.txt").arg(round)));
                }
                return best;
            };
            const auto numbered = [](int i) { return payload(i); };
            // The restore's window: the broker's Receive Maximum (20, as the MQTT 3.x window), and at
            // QoS 0 the window that bounds the client's queue.
            const int window = qos == 0 ? BulkPublishWindow::QOS0_WINDOW : 20;
            const double restoreRate = measure("restore", [&](const QString& topic) -> qint64 {
                tolvex::test::RecordingListener done;
                auto profile = tolvex::test::testProfile(broker.plainPort(), version, "bench_restore" + q);
                const OpenTopicAttributes ota(topic, "P", 1, qos, false);
                std::unique_ptr<QThread> restore;
                if (version == 5)
                    restore = std::make_unique<MQTTv5RestoreTopic>(profile, ota, atQos, labels(), nullptr, &done);
                else
                    restore = std::make_unique<MQTTv3RestoreTopic>(profile, ota, atQos, labels(), nullptr, &done);
                QElapsedTimer t;
                t.start();
                restore->start();
                restore->wait();
                const qint64 ns = t.nsecsElapsed();
                // The end event is delivered on this thread.
                QCoreApplication::processEvents();
                return done.commands.size() == 1 ? ns : -1;
            });
            const double cppRate = measure("bare C++ async", [&](const QString& topic) {
                return bare::cppAsync(broker.plainPort(), topic.toStdString(), version, qos, MESSAGES, window,
                                      numbered);
            });
            const double cAsyncRate = measure("bare C async", [&](const QString& topic) {
                return bare::CAsync::run(broker.plainPort(), topic.toStdString(), version, qos, MESSAGES, window,
                                         numbered);
            });
            // mosquitto_pub's message ids wrap at 65,535 and it then stops early with success:
            // two runs of half the lines each deliver every message. The broker may interleave the
            // end of the first connection with the start of the second, so only the count is checked.
            // It sometimes hangs at the end of its input at QoS 0: a run is given a minute.
            const double pubRate = measure(
                "mosquitto_pub",
                [&](const QString& topic) {
                    return bench::publishLineHalves(dir.path(), broker.plainPort(), topic, version, qos, 60000);
                },
                false);
            const double ceiling = qMax(cppRate, cAsyncRate);
            say(QStringLiteral("restore msgs QoS %1 MQTT %2: %3 delivered per s; bare Paho C++ async %4, C async %5; "
                               "mosquitto_pub %6; ratio to the faster bare Paho %7, to mosquitto_pub %8")
                    .arg(q, protocol)
                    .arg(restoreRate, 0, 'f', 0)
                    .arg(cppRate, 0, 'f', 0)
                    .arg(cAsyncRate, 0, 'f', 0)
                    .arg(pubRate, 0, 'f', 0)
                    .arg(restoreRate / ceiling, 0, 'f', 2)
                    .arg(restoreRate / pubRate, 0, 'f', 2));
        }
    }
    if (!allDelivered)
        return 1;
    return 0;
}
