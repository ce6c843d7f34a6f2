#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

// A mosquitto_sub of its own process (so it shares no lock with the publishers measured) that counts
// what the broker delivered on one topic: how many of the numbered payloads arrived, and whether in
// order. It writes into a file, so it never waits for this program to read. Ready once a probe
// published on the topic came back.
class CountingSubscriber {
public:
    CountingSubscriber(quint16 port, const QString& topic, int qos, int expected, int version, const QString& file)
        : port_(port), topic(topic), expected(expected), output_(file) {
        process.setStandardOutputFile(file);
        process.start("mosquitto_sub", {"-h", "127.0.0.1", "-p", QString::number(port), "-q", QString::number(qos),
                                        "-V", version == 5 ? "mqttv5" : "mqttv311", "-t", topic});
        process.waitForStarted();
        output_.open(QIODevice::ReadOnly);
    }
    ~CountingSubscriber() {
        process.kill();
        process.waitForFinished();
    }

    // Publishes probes until one arrived; false when none did within a few seconds.
    bool waitReady() {
        for (int i = 0; i < 100; ++i) {
            QProcess::execute("mosquitto_pub",
                              {"-h", "127.0.0.1", "-p", QString::number(port_), "-t", topic, "-m", "probe"});
            QThread::msleep(20);
            take();
            if (buffer.startsWith("probe\n"))
                return true;
        }
        return false;
    }

    // Waits until every expected message arrived or nothing came for the idle time; the count.
    int waitForAll(int idleMs = 3000) {
        QDeadlineTimer idle(idleMs);
        while (received() < expected && !idle.hasExpired()) {
            QThread::msleep(10);
            if (take())
                idle.setRemainingTime(idleMs);
        }
        return received();
    }

    // True when the numbered payloads arrived in order, without gaps or repeats.
    bool inOrder() const {
        qsizetype start = leadingProbeBytes();
        for (int i = 0; start < buffer.size(); ++i) {
            const qsizetype end = buffer.indexOf('\n', start);
            if (end < 0 || buffer.mid(start, 8).toInt() != i)
                return false;
            start = end + 1;
        }
        return true;
    }

private:
    bool take() {
        const QByteArray chunk = output_.readAll();
        buffer += chunk;
        lines_ += int(chunk.count('\n'));
        return !chunk.isEmpty();
    }
    qsizetype leadingProbeBytes() const {
        qsizetype at = 0;
        while (buffer.mid(at, 6) == "probe\n")
            at += 6;
        return at;
    }
    int received() const { return lines_ - int(leadingProbeBytes() / 6); }

    quint16 port_;
    QString topic;
    int expected;
    QProcess process;
    QFile output_;
    QByteArray buffer;
    int lines_ = 0;
};
