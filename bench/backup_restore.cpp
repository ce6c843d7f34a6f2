// Backup and restore of 100,000 messages of 100 bytes, each next to what the standard tools do with
// the same rows and messages on the same machine: sqlite3 inserting the rows in one transaction, and
// mosquitto_pub publishing the messages at the same QoS to the same broker.
#include "mqttcmn/MQTTBackupTopic.h"
#include "mqttv3/MQTTv3RestoreTopic.h"
#include "mqttv5/MQTTv5RestoreTopic.h"
#include "support/MosquittoFixture.h"
#include "support/RecordingListener.h"
#include "support/TestProfiles.h"
#include "utils/handlers/Logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr int MESSAGES = 100000;
constexpr int PAYLOAD = 100;
int console = STDOUT_FILENO;

void say(const QString& text) {
    const QByteArray line = text.toUtf8() + '\n';
    (void)!::write(console, line.constData(), size_t(line.size()));
}

QByteArray payload(int i) {
    QByteArray p = QByteArray::number(i).rightJustified(8, '0');
    p += QByteArray(PAYLOAD - p.size(), 'x');
    return p;
}

double perSecond(qint64 nanos) {
    return MESSAGES * 1e9 / double(nanos);
}

LanguageBundle::Ptr labels() {
    return LanguageBundle::load(QString::fromLatin1(LanguageBundle::MAIN), QLocale(QLocale::English));
}

void compare(const char* what, double ours, const char* tool, double theirs) {
    say(QStringLiteral("%1: %2 per s; %3: %4 per s; ratio %5")
            .arg(QLatin1String(what))
            .arg(ours, 0, 'f', 0)
            .arg(QLatin1String(tool))
            .arg(theirs, 0, 'f', 0)
            .arg(ours / theirs, 0, 'f', 2));
}

qint64 timeProcess(const QString& program, const QStringList& args, const QString& input) {
    QProcess p;
    if (!input.isEmpty())
        p.setStandardInputFile(input);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        say(program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError()));
        return -1;
    }
    return t.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    console = ::dup(STDOUT_FILENO);
    Logger::setupLogFile(QStringLiteral("bench.log"), dir.path(), false, nullptr);

    tolvex::test::MosquittoFixture broker(tolvex::test::MosquittoFixture::Options{false});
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
    {
        QFile sql(dir.filePath("rows.sql"));
        sql.open(QIODevice::WriteOnly);
        sql.write(QByteArray(BackupFileDB::CREATE_TABLE) + "\nBEGIN;\n");
        for (int i = 0; i < MESSAGES; ++i)
            sql.write("INSERT INTO MQTT_MESSAGES VALUES (0,1,1,NULL,X'" + payload(i).toHex() + "');\n");
        sql.write("COMMIT;\n");
    }
    const qint64 sqliteNs =
        timeProcess("sqlite3", {dir.filePath("cli.db"), ".read " + dir.filePath("rows.sql")}, QString());
    if (sqliteNs < 0)
        return 1;
    compare("backup rows", perSecond(backupNs), "sqlite3 one transaction", perSecond(sqliteNs));

    // Restore against mosquitto_pub, at each QoS.
    {
        QFile lines(dir.filePath("lines.txt"));
        lines.open(QIODevice::WriteOnly);
        for (int i = 0; i < MESSAGES; ++i)
            lines.write(payload(i) + '\n');
    }
    for (int qos : {0, 1, 2}) {
        const QString q = QString::number(qos);
        // Rows of the backup carry QoS 1; a copy of the file at the QoS of this round.
        const QString atQos = dir.filePath("qos" + q + ".vovuri");
        QFile::copy(file, atQos);
        timeProcess("sqlite3", {atQos, "UPDATE MQTT_MESSAGES SET QoS=" + q}, QString());
        for (int version : {5, 4}) {
            tolvex::test::RecordingListener done;
            auto profile = tolvex::test::testProfile(broker.plainPort(), version, "bench_restore" + q);
            const OpenTopicAttributes ota("bench/restore", "P", 1, qos, false);
            std::unique_ptr<QThread> restore;
            t.restart();
            if (version == 5)
                restore = std::make_unique<MQTTv5RestoreTopic>(profile, ota, atQos, labels(), nullptr, &done);
            else
                restore = std::make_unique<MQTTv3RestoreTopic>(profile, ota, atQos, labels(), nullptr, &done);
            restore->start();
            restore->wait();
            const qint64 restoreNs = t.nsecsElapsed();
            const qint64 pubNs = timeProcess("mosquitto_pub",
                                             {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-V",
                                              version == 5 ? "mqttv5" : "mqttv311", "-q", q, "-t", "bench/pub", "-l"},
                                             dir.filePath("lines.txt"));
            if (pubNs < 0 || done.commands.size() != 1)
                return 1;
            const QString what =
                QStringLiteral("restore msgs QoS %1 MQTT %2").arg(qos).arg(version == 5 ? "5" : "3.1.1");
            compare(qPrintable(what), perSecond(restoreNs), "mosquitto_pub", perSecond(pubNs));
        }
    }
    return 0;
}
