#include "models/HeldMessageBudget.h"

#include <algorithm>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <unistd.h>
#endif

HeldMessageBudget& HeldMessageBudget::instance() {
    static HeldMessageBudget budget;
    return budget;
}

HeldMessageBudget::HeldMessageBudget() : limit_(defaultLimit()) {}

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
