#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One node of the per-user preference store: a group path of the store ("Tolvex", "Tolvex/RecentFiles/0").
// Every call reads or writes the store directly; the node keeps nothing but its path.
class PreferenceNode {
public:
    // The node of a class: its qualified name with "." and "::" turned into "/" ("Tolvex", "a.b.Tool" -> "a/b/Tool").
    static PreferenceNode forClass(const QString& qualifiedClassName);
    // A name from user data made into exactly one path component: "%", "/" and "\" are percent-encoded, and a
    // name that is empty or equals one of the reserved names (ignoring case) gets the prefix "%_". Names
    // without those characters that are not reserved stay as they are; distinct names stay distinct.
    static QString escapeName(const QString& name, const QStringList& reserved = {});

    explicit PreferenceNode(QString absolutePath);

    const QString& absolutePath() const { return path_; }
    // The node below this one; relativePath may hold "/" between its components.
    PreferenceNode node(const QString& relativePath) const;

    QString get(const QString& key, const QString& def) const;
    int getInt(const QString& key, int def) const;
    qint64 getLong(const QString& key, qint64 def) const;
    bool getBoolean(const QString& key, bool def) const;
    QByteArray getByteArray(const QString& key, const QByteArray& def) const;

    void put(const QString& key, const QString& value) const;
    void putInt(const QString& key, int value) const;
    void putLong(const QString& key, qint64 value) const;
    void putBoolean(const QString& key, bool value) const;
    void putByteArray(const QString& key, const QByteArray& value) const;

    bool contains(const QString& key) const;
    void remove(const QString& key) const;
    QStringList keys() const;
    QStringList childrenNames() const;
    // Removes the keys of this node; its children stay.
    void clear() const;
    // Removes this node with all its children. A value stored under the node's own path in the parent
    // (a key of the parent with the same name) stays.
    void removeNode() const;
    void flush() const;

private:
    QString keyPath(const QString& key) const;

    QString path_;
};
