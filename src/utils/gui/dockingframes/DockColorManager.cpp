/*
 * Keeps a list of colour bridges and asks the best one for a tab's colour. publish holds at most
 * one entry for a priority and kind, getBridge picks among them, and resolve collects the answer
 * through a short-lived observer.
 */
#include "utils/gui/dockingframes/DockColorManager.h"

void DockColorManager::publish(Priority priority, const QString& kind, std::shared_ptr<DockColorBridge> bridge) {
    // Removing first keeps the pair unique; a null bridge therefore just withdraws the old one.
    unpublish(priority, kind);
    if (bridge)
        entries_.append({priority, kind, std::move(bridge)});
}

void DockColorManager::unpublish(Priority priority, const QString& kind) {
    entries_.removeIf([&](const Entry& e) { return e.priority == priority && e.kind == kind; });
}

DockColorBridge* DockColorManager::getBridge(const QString& kind) const {
    const Entry* best = nullptr;
    for (const Entry& e : entries_)
        if (e.kind == kind && (!best || e.priority > best->priority))
            best = &e;
    return best ? best->bridge.get() : nullptr;
}

namespace {
class ResultObserver : public DockTabColorObserver {
public:
    ResultObserver(Dockable* dockable, QColor initial) : dockable_(dockable), color_(initial) {}
    Dockable* getDockable() const override { return dockable_; }
    void set(const QColor& color) override { color_ = color; }
    QColor color() const { return color_; }

private:
    Dockable* dockable_;
    QColor color_;
};
} // namespace

QColor DockColorManager::resolve(const QString& kind, const QString& key, const QColor& proposed,
                                 Dockable* dockable) const {
    DockColorBridge* bridge = getBridge(kind);
    if (!bridge)
        return proposed;
    ResultObserver observer(dockable, proposed);
    bridge->set(key, proposed, observer);
    // The observer starts with the proposed colour, so a bridge that sets nothing leaves it
    // standing, as does one that sets an invalid colour.
    return observer.color().isValid() ? observer.color() : proposed;
}
