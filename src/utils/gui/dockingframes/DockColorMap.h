#pragma once

#include <QColor>
#include <QHash>
#include <QString>

// The colours one dock supplies for its own tab, by key ("myTop", "myBottom"); a colour bridge reads them.
class DockColorMap {
public:
    void setColor(const QString& key, const QColor& color) { colors_.insert(key, color); }
    void removeColor(const QString& key) { colors_.remove(key); }
    bool contains(const QString& key) const { return colors_.contains(key); }
    // An invalid colour when the key holds none.
    QColor getColor(const QString& key) const { return colors_.value(key); }

private:
    QHash<QString, QColor> colors_;
};
