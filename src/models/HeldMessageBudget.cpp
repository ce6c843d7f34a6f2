#include "models/HeldMessageBudget.h"

#include "preferences/UserPreferences.h"
#include "utils/handlers/ProcessMemoryLimits.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeldMessageBudget& HeldMessageBudget::instance() {
    static HeldMessageBudget budget;
    return budget;
}

HeldMessageBudget::HeldMessageBudget() : limit_(defaultLimit()) {
#if defined(__GLIBC__)
    // A table's row list is one block that grows by reallocation. From this size on a block lives in
    // pages of its own: it grows without being copied, and what it grew out of goes back to the system.
    // Set once, the size stays: glibc would otherwise raise it after such a block is freed, and bring
    // the next tables' lists into the heap, where the pages they leave stay with the process.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

qint64 HeldMessageBudget::defaultLimit() {
    return limitFrom(ProcessMemoryLimits::physicalMemory(), ProcessMemoryLimits::cgroupLimit(),
                     ProcessMemoryLimits::addressSpaceLimit(), ProcessMemoryLimits::dataLimit(),
                     UserPreferences().getHeldMessagesBudgetMB());
}

qint64 HeldMessageBudget::limitFrom(qint64 physical, std::optional<qint64> cgroup, std::optional<qint64> addressSpace,
                                    std::optional<qint64> data, qint64 configuredMegabytes) {
    qint64 limit = physical > 0 ? physical / 4 : qint64(1) << 30;
    // Half of a system limit leaves the rest to the program itself and to the copies a command makes.
    for (const std::optional<qint64>& system : {cgroup, addressSpace, data})
        if (system && *system > 0)
            limit = std::min(limit, *system / 2);
    // The setting may only lower the limit (checked in megabytes, so the product cannot overflow).
    if (configuredMegabytes > 0 && configuredMegabytes <= limit / (1024 * 1024))
        limit = configuredMegabytes * 1024 * 1024;
    return limit;
}

void HeldMessageBudget::setLimit(qint64 bytes) {
    const bool before = isReached();
    limit_ = bytes;
    if (!before && isReached())
        emit reached();
}

void HeldMessageBudget::hold(qint64 bytes) {
    const bool before = isReached();
    held_ += bytes;
    if (!before && isReached())
        emit reached();
}

void HeldMessageBudget::release(qint64 bytes) {
    held_ = std::max<qint64>(0, held_ - bytes);
}

bool HeldMessageBudget::takeFirstNotice() {
    if (noticed_)
        return false;
    noticed_ = true;
    return true;
}
