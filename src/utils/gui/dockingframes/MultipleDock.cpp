/*
 * Builds docks that start out closeable and removed on close, each under a fresh id, the first
 * being "multiple_1".
 */
#include "utils/gui/dockingframes/MultipleDock.h"

#include <atomic>

MultipleDock::MultipleDock(const QString& title, const QIcon& icon, QWidget* component)
    : Dockable(Kind::Multiple, nextId(), title, icon, component) {
    setCloseable(true);
    setRemoveOnClose(true);
}

QString MultipleDock::nextId() {
    static std::atomic<int> count{0};
    return QStringLiteral("multiple_%1").arg(++count);
}
