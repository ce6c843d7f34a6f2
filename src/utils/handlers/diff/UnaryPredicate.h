#pragma once

#include <QString>

// A test on one line, for instance whether a changed line may be ignored.
class UnaryPredicate {
public:
    virtual ~UnaryPredicate() = default;
    virtual bool execute(const QString& line) const = 0;
};
