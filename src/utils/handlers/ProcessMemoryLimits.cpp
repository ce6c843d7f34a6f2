/*
 * Reads the memory limits that apply to this process from cgroup files and rlimits, and the
 * machine's physical memory from the system. For cgroups, the text of /proc/self/cgroup gives the
 * process's path in each hierarchy, smallestOnTheWayUp() walks from there to the top, and
 * smaller() merges the results. An absent optional means no known limit and never wins over a
 * number.
 */
#include "utils/handlers/ProcessMemoryLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

std::optional<qint64> smaller(std::optional<qint64> a, std::optional<qint64> b) {
    if (a && b)
        return std::min(*a, *b);
    return a ? a : b;
}

// The path after "hierarchy:controllers:" on the first line whose controllers match.
QString cgroupOf(const QByteArray& procSelfCgroup, bool unified) {
    for (const QByteArray& line : procSelfCgroup.split('\n')) {
        // Only the first two colons separate fields, so a path containing a colon stays whole.
        const qsizetype first = line.indexOf(':');
        const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0)
            continue;
        const QByteArray controllers = line.mid(first + 1, second - first - 1);
        // The unified line looks like "0::/a", with an empty controller field. A v1 line may list
        // several controllers, as in "4:cpu,memory:/a", so the names are compared one by one.
        const bool match = unified ? line.left(first) == "0" && controllers.isEmpty()
                                   : controllers.split(',').contains(QByteArrayLiteral("memory"));
        if (match)
            return QString::fromUtf8(line.mid(second + 1).trimmed());
    }
    return QString();
}

#if !defined(Q_OS_WIN)
std::optional<qint64> softLimit(int resource) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    // Clamped before the cast, since a larger unsigned value would turn negative.
    return qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())));
}
#endif

} // namespace

std::optional<qint64> ProcessMemoryLimits::parseLimit(const QByteArray& text) {
    bool ok = false;
    const qint64 bytes = text.trimmed().toLongLong(&ok);
    if (!ok || bytes <= 0)
        return std::nullopt;
    return bytes;
}

QString ProcessMemoryLimits::unifiedCgroup(const QByteArray& procSelfCgroup) {
    return cgroupOf(procSelfCgroup, true);
}

QString ProcessMemoryLimits::memoryCgroup(const QByteArray& procSelfCgroup) {
    return cgroupOf(procSelfCgroup, false);
}

std::optional<qint64> ProcessMemoryLimits::smallestOnTheWayUp(const QString& top, const QString& cgroup,
                                                              const char* file) {
    if (cgroup.isEmpty() || !QFileInfo::exists(top))
        return std::nullopt;
    std::optional<qint64> smallest;
    // The leading slash is what lets the loop end: "/a/b" leads to "/a" and then "/", whereas a
    // relative path would shrink to "." and never get there.
    QString path = QDir::cleanPath(QLatin1Char('/') + cgroup);
    while (true) {
        QFile limit(QDir::cleanPath(top + path) + QLatin1Char('/') + QLatin1String(file));
        // 64 bytes are ample for a decimal qint64, which has at most 19 digits.
        if (limit.open(QIODevice::ReadOnly))
            smallest = smaller(smallest, parseLimit(limit.read(64)));
        // Tested after reading, so the limit at the top counts too.
        if (path == QLatin1String("/"))
            return smallest;
        path = QFileInfo(path).path();
    }
}

std::optional<qint64> ProcessMemoryLimits::cgroupLimit(const QByteArray& procSelfCgroup, const QString& root) {
    const QString unified = unifiedCgroup(procSelfCgroup);
    std::optional<qint64> limit = smallestOnTheWayUp(root, unified, "memory.max");
    // An unmounted hierarchy has no such folder and adds nothing, so each place can be tried
    // without first finding out which layout is in use.
    limit = smaller(limit, smallestOnTheWayUp(root + QStringLiteral("/unified"), unified, "memory.max"));
    return smaller(limit, smallestOnTheWayUp(root + QStringLiteral("/memory"), memoryCgroup(procSelfCgroup),
                                             "memory.limit_in_bytes"));
}

std::optional<qint64> ProcessMemoryLimits::cgroupLimit() {
    QFile self(QStringLiteral("/proc/self/cgroup"));
    if (!self.open(QIODevice::ReadOnly))
        return std::nullopt;
    return cgroupLimit(self.readAll(), QStringLiteral("/sys/fs/cgroup"));
}

std::optional<qint64> ProcessMemoryLimits::addressSpaceLimit() {
#if defined(Q_OS_WIN)
    return std::nullopt;
#else
    return softLimit(RLIMIT_AS);
#endif
}

std::optional<qint64> ProcessMemoryLimits::dataLimit() {
#if defined(Q_OS_WIN) || !defined(RLIMIT_DATA)
    return std::nullopt;
#else
    return softLimit(RLIMIT_DATA);
#endif
}

qint64 ProcessMemoryLimits::physicalMemory() {
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status{};
    // The call fails unless the structure's size is filled in first.
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) ? qint64(status.ullTotalPhys) : 0;
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Widened before multiplying, because long may have 32 bits: 2,000,000 pages of 4096 bytes
    // already exceed that. A failed sysconf returns -1 and ends as 0.
    return pages > 0 && pageSize > 0 ? qint64(pages) * qint64(pageSize) : 0;
#endif
}
