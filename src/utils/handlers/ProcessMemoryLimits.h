#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The memory the system lets this process use, beside the machine's own: the memory limit of the
// process's cgroup (v2 "memory.max", v1 "memory.limit_in_bytes"), and the address-space and data
// rlimits. Every reader answers nothing where no limit is set or none can be read. No widgets.
class ProcessMemoryLimits {
public:
    // The bytes of a limit file's text; nothing for "max", an empty or broken text, or zero.
    static std::optional<qint64> parseLimit(const QByteArray& text);
    // The process's own cgroup from the text of /proc/self/cgroup: the unified (v2) one, and the one of
    // the v1 memory controller; empty where the text has none.
    static QString unifiedCgroup(const QByteArray& procSelfCgroup);
    static QString memoryCgroup(const QByteArray& procSelfCgroup);
    // The smallest limit on the way from the process's cgroup up to the top of each hierarchy mounted
    // below root ("/sys/fs/cgroup": v2 there or in "unified", v1 in "memory"). Missing files are skipped:
    // a cgroup namespace shows the process's own cgroup as the top.
    static std::optional<qint64> cgroupLimit(const QByteArray& procSelfCgroup, const QString& root);
    // The same for this process, from /proc/self/cgroup and /sys/fs/cgroup.
    static std::optional<qint64> cgroupLimit();
    // The soft limits RLIMIT_AS and RLIMIT_DATA, in bytes.
    static std::optional<qint64> addressSpaceLimit();
    static std::optional<qint64> dataLimit();
    // The machine's physical memory; 0 where it cannot be read.
    static qint64 physicalMemory();

private:
    static std::optional<qint64> smallestOnTheWayUp(const QString& top, const QString& cgroup, const char* file);
};
