#pragma once

#include "preferences/PreferenceNode.h"

#include <QStringList>

// Short lists in a preference node: the child named after the list holds the count under the list's
// count key, and entry i is the child "list/i" holding the entry's fields. Writing stores the entries
// without gaps from index 0; entries beyond the new count stay in the store but are no longer read.
class PreferenceList {
public:
    static constexpr int MAX = 10;

    // The stored count, within 0..MAX.
    static int readCount(const PreferenceNode& owner, const QString& list, const QString& countKey);
    static void writeCount(const PreferenceNode& owner, const QString& list, const QString& countKey, int count);
    static PreferenceNode entry(const PreferenceNode& owner, const QString& list, int index);

    // The fixed first entry (when not null) followed by the stored names that are neither empty nor the
    // fixed entry, in stored order; the result has one place per stored entry (plus the fixed one), and
    // places not filled are null.
    static QStringList readNames(const PreferenceNode& owner, const QString& list, const QString& countKey,
                                 const QString& field, const QString& fixed = QString());
    // Stores the names that are neither empty nor the fixed entry, at most MAX; returns how many.
    static int writeNames(const PreferenceNode& owner, const QString& list, const QString& countKey,
                          const QString& field, const QStringList& names, const QString& fixed = QString());
};
