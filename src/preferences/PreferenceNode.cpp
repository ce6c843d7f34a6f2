/*
 * Turns a path and a key into a full key of the calling thread's QSettings and reads or writes it
 * there. Single values go through keyPath, while the listing methods enter the node's path as a
 * group for the length of one call. Paths are normalized on construction, so joining them needs no
 * further slash handling. QSettings lets a key and a group share one path and removes them
 * together, which is why clear and removeNode save one side and write it back.
 */
#include "preferences/PreferenceNode.h"

#include "preferences/PreferenceStore.h"

#include <QVariant>

namespace {

// Keeps beginGroup/endGroup paired on the thread's store.
class GroupScope {
public:
    GroupScope(QSettings& s, const QString& group) : s_(s) { s_.beginGroup(group); }
    ~GroupScope() { s_.endGroup(); }
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    QSettings& s_;
};

// Puts a slash only between two non-empty parts, so a key of the root node, whose path is empty,
// stays "k" and does not become "/k".
QString joined(const QString& a, const QString& b) {
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + '/' + b;
}

} // namespace

PreferenceNode PreferenceNode::forClass(const QString& qualifiedClassName) {
    QString path = qualifiedClassName;
    path.replace(QStringLiteral("::"), QStringLiteral("/"));
    path.replace('.', '/');
    return PreferenceNode(path);
}

QString PreferenceNode::escapeName(const QString& name, const QStringList& reserved) {
    QString out;
    out.reserve(name.size());
    // The name is encoded in a single pass, so the "%" of an inserted code is not encoded again:
    // "a/b%" becomes "a%2Fb%25".
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '%':
            out += QStringLiteral("%25");
            break;
        case '/':
            out += QStringLiteral("%2F");
            break;
        case '\\':
            out += QStringLiteral("%5C");
            break;
        default:
            out += c;
            break;
        }
    }
    // After the encoding every "%" is followed by two hex digits, so "%_" cannot come from a name.
    if (out.isEmpty() || reserved.contains(out, Qt::CaseInsensitive))
        out.prepend(QStringLiteral("%_"));
    return out;
}

PreferenceNode::PreferenceNode(QString absolutePath) : path_(std::move(absolutePath)) {
    // Strips slashes at both ends, however many: "//a/b/" becomes "a/b", and "/" becomes the empty
    // path of the root node. Slashes in the middle are left alone.
    while (path_.startsWith('/'))
        path_.remove(0, 1);
    while (path_.endsWith('/'))
        path_.chop(1);
}

PreferenceNode PreferenceNode::node(const QString& relativePath) const {
    return PreferenceNode(joined(path_, relativePath));
}

QString PreferenceNode::keyPath(const QString& key) const {
    return joined(path_, key);
}

QString PreferenceNode::get(const QString& key, const QString& def) const {
    const QVariant v = PreferenceStore::settings().value(keyPath(key));
    // The test is on validity, not on emptiness: a stored empty string is returned as it is, and
    // the default is for a missing key.
    return v.isValid() ? v.toString() : def;
}

int PreferenceNode::getInt(const QString& key, int def) const {
    bool ok = false;
    // An INI file gives its values back as text, so the number is parsed here. A missing key, text
    // such as "12x" or a number beyond int leaves ok false and yields the default.
    const int value = PreferenceStore::settings().value(keyPath(key)).toInt(&ok);
    return ok ? value : def;
}

qint64 PreferenceNode::getLong(const QString& key, qint64 def) const {
    bool ok = false;
    const qint64 value = PreferenceStore::settings().value(keyPath(key)).toLongLong(&ok);
    return ok ? value : def;
}

bool PreferenceNode::getBoolean(const QString& key, bool def) const {
    const QVariant v = PreferenceStore::settings().value(keyPath(key));
    // A value set in this process can still be a real bool, while one loaded from the INI file is
    // text; both forms have to be understood. A stored 1 or 0 is neither and gives the default.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Only the two words count; anything else stored under the key reads as the default.
    const QString text = v.toString().trimmed();
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    return def;
}

QByteArray PreferenceNode::getByteArray(const QString& key, const QByteArray& def) const {
    const QVariant v = PreferenceStore::settings().value(keyPath(key));
    return v.isValid() ? v.toByteArray() : def;
}

void PreferenceNode::put(const QString& key, const QString& value) const {
    PreferenceStore::settings().setValue(keyPath(key), value);
}

void PreferenceNode::putInt(const QString& key, int value) const {
    PreferenceStore::settings().setValue(keyPath(key), value);
}

void PreferenceNode::putLong(const QString& key, qint64 value) const {
    PreferenceStore::settings().setValue(keyPath(key), value);
}

void PreferenceNode::putBoolean(const QString& key, bool value) const {
    PreferenceStore::settings().setValue(keyPath(key), value);
}

void PreferenceNode::putByteArray(const QString& key, const QByteArray& value) const {
    PreferenceStore::settings().setValue(keyPath(key), value);
}

bool PreferenceNode::contains(const QString& key) const {
    return PreferenceStore::settings().contains(keyPath(key));
}

void PreferenceNode::remove(const QString& key) const {
    if (!key.isEmpty()) // an empty key would name the whole node
        PreferenceStore::settings().remove(keyPath(key));
}

QStringList PreferenceNode::keys() const {
    QSettings& s = PreferenceStore::settings();
    // Inside the group, childKeys returns names relative to this node and leaves out keys of
    // deeper nodes. The group is closed again on return, since an open one would shift the full
    // paths that the other methods use.
    GroupScope scope(s, path_);
    return s.childKeys();
}

QStringList PreferenceNode::childrenNames() const {
    QSettings& s = PreferenceStore::settings();
    GroupScope scope(s, path_);
    return s.childGroups();
}

void PreferenceNode::clear() const {
    QSettings& s = PreferenceStore::settings();
    const QStringList children = childrenNames();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb the
    // iteration.
    for (const QString& key : keys()) {
        const QString full = keyPath(key);
        if (!children.contains(key)) {
            s.remove(full);
            continue;
        }
        // QSettings removes a child of the same name with the key: put the child back.
        QList<std::pair<QString, QVariant>> kept;
        {
            // The scope has to end before the remove and setValue calls below, because they take
            // full paths. For node T with a key A and a child value A/x, kept holds T/A/x;
            // removing T/A deletes both, and T/A/x is then written back.
            GroupScope scope(s, full);
            for (const QString& sub : s.allKeys())
                kept.append({joined(full, sub), s.value(sub)});
        }
        s.remove(full);
        for (const auto& [k, v] : kept)
            s.setValue(k, v);
    }
}

void PreferenceNode::removeNode() const {
    if (path_.isEmpty())
        return; // never the whole store
    QSettings& s = PreferenceStore::settings();
    // QSettings removes the key of the same path together with the group: put it back.
    const QVariant own = s.value(path_);
    s.remove(path_);
    if (own.isValid())
        s.setValue(path_, own);
}

void PreferenceNode::flush() const {
    PreferenceStore::flush();
}
