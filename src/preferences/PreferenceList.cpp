/*
 * Stores a short list as numbered child nodes plus a count, and the count alone decides how far a
 * read goes. Reading and writing both skip empty names and the fixed one, so the fixed entry comes
 * from the caller and takes no stored index.
 */
#include "preferences/PreferenceList.h"

#include <algorithm>

int PreferenceList::readCount(const PreferenceNode& owner, const QString& list, const QString& countKey) {
    return std::clamp(owner.node(list).getInt(countKey, 0), 0, MAX);
}

void PreferenceList::writeCount(const PreferenceNode& owner, const QString& list, const QString& countKey, int count) {
    owner.node(list).putInt(countKey, count);
}

PreferenceNode PreferenceList::entry(const PreferenceNode& owner, const QString& list, int index) {
    return owner.node(list + '/' + QString::number(index));
}

QStringList PreferenceList::readNames(const PreferenceNode& owner, const QString& list, const QString& countKey,
                                      const QString& field, const QString& fixed) {
    const int count = readCount(owner, list, countKey);
    QStringList out;
    if (!fixed.isNull())
        out << fixed;
    for (int i = 0; i < count; ++i) {
        const QString name = entry(owner, list, i).get(field, QString());
        if (!name.isEmpty() && name != fixed)
            out << name;
    }
    const int places = count + (fixed.isNull() ? 0 : 1);
    // With the fixed name A and three stored names B, A, C, places is 4: the result is A, B, C and
    // one null.
    while (out.size() < places)
        out << QString();
    return out;
}

int PreferenceList::writeNames(const PreferenceNode& owner, const QString& list, const QString& countKey,
                               const QString& field, const QStringList& names, const QString& fixed) {
    int stored = 0;
    for (const QString& name : names) {
        if (stored >= MAX)
            break;
        if (name.isEmpty() || (!fixed.isNull() && name == fixed))
            continue;
        // The index advances just for kept names: "", x, y stores x at 0 and y at 1, then a count
        // of 2.
        entry(owner, list, stored++).put(field, name);
    }
    writeCount(owner, list, countKey, stored);
    return stored;
}
