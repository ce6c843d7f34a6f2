/*
 * Chooses the progress monitor for a bulk operation. A factory installed through setFactory is
 * kept in one mutex-guarded holder, and create asks it first. With no factory, or when it returns
 * null, the caller gets a counter without a window, so callers need no null check.
 */
#include "utils/handlers/BulkProgressMonitor.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {

// Counts like the window would, for runs without a GUI.
class CountingProgressMonitor : public BulkProgressMonitor {
public:
    explicit CountingProgressMonitor(int maxCount) : maxCount(maxCount) {}
    void start() override {}
    void updateTarget() override { ++current; }
    void setTarget(int total) override {
        maxCount = total;
        current = 1;
    }
    void setPreferredTarget(int total) override { setTarget(total); }
    void dummyUpdateTarget(int) override {}
    void setStop() override {}
    int getCurrent() const override { return current; }
    int getMaxCount() const override { return maxCount; }

private:
    // Starts at 1, the item in progress, so the first updateTarget moves it to 2.
    std::atomic<int> current{1};
    std::atomic<int> maxCount;
};

struct FactoryHolder {
    QMutex mutex;
    BulkProgressMonitor::Factory factory;
};

FactoryHolder& holder() {
    // Built on first use, which C++ makes thread-safe, so a factory can be installed during static
    // initialisation.
    static FactoryHolder instance;
    return instance;
}

} // namespace

void BulkProgressMonitor::setFactory(Factory factory) {
    QMutexLocker lock(&holder().mutex);
    holder().factory = std::move(factory);
}

std::unique_ptr<BulkProgressMonitor> BulkProgressMonitor::create(QObject* parent, const QString& title, int maxCount) {
    Factory factory;
    {
        QMutexLocker lock(&holder().mutex);
        // Copied under the lock but called after its release; the mutex is not recursive, so a
        // factory that itself called create or setFactory would otherwise deadlock.
        factory = holder().factory;
    }
    if (factory)
        if (auto monitor = factory(parent, title, maxCount))
            return monitor;
    return std::make_unique<CountingProgressMonitor>(maxCount);
}
