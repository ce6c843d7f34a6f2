#pragma once

#include "db/BackupFileDB.h"
#include "utils/handlers/Logger.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

// What the benchmark programs share: their output line, the numbered payloads and the timing of a
// peer program.
namespace bench {

// The program's own output, kept apart from what the libraries print (keepConsole sets it).
inline int console = STDOUT_FILENO;

// The log (logDir/bench.log) takes over the standard streams; console keeps a copy of stdout first.
inline void keepConsole(const QString& logDir) {
    console = ::dup(STDOUT_FILENO);
    Logger::setupLogFile(QStringLiteral("bench.log"), logDir, false, nullptr);
}

inline bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline void say(const QString& text) {
    const QByteArray line = text.toUtf8() + '\n';
    (void)!::write(console, line.constData(), size_t(line.size()));
}

// Payload number i: eight digits, then x up to size bytes.
inline QByteArray payload(int i, int size) {
    QByteArray p = QByteArray::number(i).rightJustified(8, '0');
    p += QByteArray(size - p.size(), 'x');
    return p;
}

inline void compare(const char* what, double ours, const char* tool, double theirs) {
    say(QStringLiteral("%1: %2 per s; %3: %4 per s; ratio %5")
            .arg(QLatin1String(what))
            .arg(ours, 0, 'f', 0)
            .arg(QLatin1String(tool))
            .arg(theirs, 0, 'f', 0)
            .arg(ours / theirs, 0, 'f', 2));
}

// Nanoseconds the program ran, or -1 when it failed or did not end in time.
inline qint64 timeProcess(const QString& program, const QStringList& args, const QString& input,
                          int timeoutMs = 600000) {
    QProcess p;
    if (!input.isEmpty())
        p.setStandardInputFile(input);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitCode() != 0) {
        say(program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError()));
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    return t.nsecsElapsed();
}

// sqlite3 inserting count backup rows in one transaction into a new file in dir: nanoseconds, or -1.
inline qint64 timeSqliteInserts(const QString& dir, int count, int size) {
    const QString script = QDir(dir).filePath(QStringLiteral("rows.sql"));
    {
        QFile sql(script);
        if (!sql.open(QIODevice::WriteOnly))
            return -1;
        sql.write(QByteArray(BackupFileDB::CREATE_TABLE) + "\nBEGIN;\n");
        for (int i = 0; i < count; ++i)
            sql.write("INSERT INTO MQTT_MESSAGES VALUES (0,1,1,NULL,X'" + payload(i, size).toHex() + "');\n");
        sql.write("COMMIT;\n");
    }
    return timeProcess(QStringLiteral("sqlite3"), {QDir(dir).filePath(QStringLiteral("cli.db")), ".read " + script},
                       QString());
}

// The numbered payloads as lines of dir/first.txt and dir/second.txt, half in each: mosquitto_pub's
// message ids wrap at 65,535 and it then stops early, so it is run once per half.
inline void writeLineHalves(const QString& dir, int count, int size) {
    QFile first(QDir(dir).filePath(QStringLiteral("first.txt")));
    QFile second(QDir(dir).filePath(QStringLiteral("second.txt")));
    first.open(QIODevice::WriteOnly);
    second.open(QIODevice::WriteOnly);
    for (int i = 0; i < count; ++i)
        (i < count / 2 ? first : second).write(payload(i, size) + '\n');
}

// mosquitto_pub publishing both halves of writeLineHalves on topic, one run each: nanoseconds, or -1.
inline qint64 publishLineHalves(const QString& dir, quint16 port, const QString& topic, int version, int qos,
                                int timeoutMs = 600000) {
    qint64 total = 0;
    for (const char* half : {"first.txt", "second.txt"}) {
        const qint64 ns =
            timeProcess(QStringLiteral("mosquitto_pub"),
                        {"-h", "127.0.0.1", "-p", QString::number(port), "-V", version == 5 ? "mqttv5" : "mqttv311",
                         "-q", QString::number(qos), "-t", topic, "-l"},
                        QDir(dir).filePath(QLatin1String(half)), timeoutMs);
        if (ns < 0)
            return -1;
        total += ns;
    }
    return total;
}

} // namespace bench
