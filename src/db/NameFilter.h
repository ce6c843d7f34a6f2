#pragma once

#include <QString>
#include <QStringList>

// Matches names (topic strings) against a ";"-separated list of simple masks: a prefix, a suffix, or
// a prefix and a suffix joined by one "*". The whole list "*" accepts everything.
class NameFilter {
public:
    explicit NameFilter(const QString& masks);

    bool accept(const QString& name) const;

    int count() const { return _count; }
    bool isAcceptAll() const { return acceptAll; }

private:
    // Parallel lists, one entry per mask; a null entry means "not set".
    QStringList prefix;
    QStringList suffix;
    bool acceptAll = false;
    int _count = 1;
};
