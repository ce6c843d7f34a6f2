#pragma once

#include "utils/gui/dockingframes/DockColorBridge.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

// The colour hooks of one docking controller, by colour kind ("tab") and priority; the hook of the highest
// priority decides, and with none the look's proposed colour stands.
class DockColorManager {
public:
    enum class Priority { Default = 0, Theme = 1, Client = 2 };
    static constexpr const char* KIND_TAB = "tab";

    void publish(Priority priority, const QString& kind, std::shared_ptr<DockColorBridge> bridge);
    void unpublish(Priority priority, const QString& kind);
    DockColorBridge* getBridge(const QString& kind) const;

    // The colour a tab of the dock shows for the key.
    QColor resolve(const QString& kind, const QString& key, const QColor& proposed, Dockable* dockable) const;

private:
    struct Entry {
        Priority priority;
        QString kind;
        std::shared_ptr<DockColorBridge> bridge;
    };
    QList<Entry> entries_;
};
