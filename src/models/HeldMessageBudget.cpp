#include "models/HeldMessageBudget.h"

#include <algorithm>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <unistd.h>
#endif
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
    qint64 physical = 0;
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status))
        physical = qint64(status.ullTotalPhys);
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        physical = qint64(pages) * qint64(pageSize);
#endif
    return physical > 0 ? physical / 4 : qint64(1) << 30;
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
