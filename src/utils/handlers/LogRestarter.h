#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>

// Keeps the log file within its limit while the program runs. Every record adds its length; once the
// file is longer than the limit, a thread of its own moves it to the one backup (its name + ".1",
// replacing the older one) and puts a new file on standard output and standard error. Renaming and
// creating files can take milliseconds on a journalling file system: none of it is done by the
// thread that writes the record. Records written meanwhile still go, whole, into the file that becomes
// the backup.
class LogRestarter {
public:
    static constexpr qint64 MAX_LOG_LENGTH = 1048576;

    // From now on fd, the log file at path, is watched; the restarter owns it.
    static void watch(int fd, const QByteArray& path);

    static void count(qint64 bytes) {
        if (watching.load(std::memory_order_relaxed) &&
            written.fetch_add(bytes, std::memory_order_relaxed) > MAX_LOG_LENGTH &&
            !due.exchange(true, std::memory_order_relaxed))
            wake();
    }

    static QByteArray backupPathOf(const QByteArray& path) { return path + ".1"; }

private:
    static void wake();
    static void restart();

    static inline std::atomic<bool> watching{false};
    static inline std::atomic<qint64> written{0};
    static inline std::atomic<bool> due{false};
};
