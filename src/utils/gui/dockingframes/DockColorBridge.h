#pragma once

#include <QColor>
#include <QString>

class Dockable;

// Receives the colour a bridge decided for one tab of one dock.
class DockTabColorObserver {
public:
    virtual ~DockTabColorObserver() = default;
    virtual Dockable* getDockable() const = 0;
    virtual void set(const QColor& color) = 0;
};

// A colour hook: the look proposes a colour for a key ("stack.tab.top.selected.focused" ...), the bridge
// hands the observer the colour to use. Observers are only passed through: the looks repaint on change.
class DockColorBridge {
public:
    virtual ~DockColorBridge() = default;
    virtual void add(const QString& key, DockTabColorObserver& observer) = 0;
    virtual void remove(const QString& key, DockTabColorObserver& observer) = 0;
    virtual void set(const QString& key, const QColor& proposed, DockTabColorObserver& observer) = 0;
};
