/*
 * Collects what a separate mosquitto_sub receives: the constructor starts it, ready() must succeed
 * before the test publishes, and lines() waits for its end.
 */
#include "support/LiveSubscriber.h"

#include "support/MosquittoFixture.h"

namespace tolvex::test {

LiveSubscriber::LiveSubscriber(MosquittoFixture& broker, const QString& filter, int count, const QString& id, int stale)
    : broker_(broker), id_(id), stale_(stale) {
    // With count 3 and stale 2 the process ends after 5 messages, and lines() drops the first 2.
    process_.start(QStringLiteral("mosquitto_sub"),
                   {"-h", "127.0.0.1", "-p", QString::number(broker.plainPort()), "-i", id, "-t", filter, "-q", "2",
                    "-V", "mqttv5", "--retain-as-published", "-C", QString::number(count + stale), "-W", "20", "-F",
                    "%t %q %r %x"});
}

LiveSubscriber::~LiveSubscriber() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

// The broker logs SUBSCRIBE packets as debug messages, so the fixture needs verboseLog here.
bool LiveSubscriber::ready() {
    return process_.waitForStarted() && broker_.waitForLog(QStringLiteral("Received SUBSCRIBE from ") + id_);
}

QStringList LiveSubscriber::lines() {
    process_.waitForFinished(20000);
    return QString::fromUtf8(process_.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).mid(stale_);
}

// Topic "a/b", QoS 1, retained, payload "Hi" gives "a/b 1 1 4869".
QString LiveSubscriber::line(const QString& topic, int qos, bool retained, const QByteArray& payload) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(topic)
        .arg(qos)
        .arg(retained ? 1 : 0)
        .arg(QString::fromLatin1(payload.toHex()));
}

} // namespace tolvex::test
