#pragma once

#include "preferences/PreferenceNode.h"

// The base of the preference classes that sit on one node: the generic accessors through which a
// caller reads and writes its own keys in that node.
class NodePreferences {
public:
    int getHandler(const QString& key, int def) const { return prefs.getInt(key, def); }
    qint64 getHandler(const QString& key, qint64 def) const { return prefs.getLong(key, def); }
    QString getHandler(const QString& key, const QString& def) const { return prefs.get(key, def); }
    void setHandler(const QString& key, int value) const { prefs.putInt(key, value); }
    void setHandler(const QString& key, qint64 value) const { prefs.putLong(key, value); }
    void setHandler(const QString& key, const QString& value) const { prefs.put(key, value); }
    void remove(const QString& key) const { prefs.remove(key); }

protected:
    explicit NodePreferences(PreferenceNode node) : prefs(std::move(node)) {}

    PreferenceNode prefs;
};
