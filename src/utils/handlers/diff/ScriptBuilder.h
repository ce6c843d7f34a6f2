#pragma once

#include "utils/handlers/diff/Change.h"

#include <memory>
#include <vector>

// Turns the changed flags of both files into an edit script. Flag 1 + i belongs to line i; flags 0 and
// n + 1 are false sentinels. Builders hold no state, so one instance serves every comparison.
class ScriptBuilder {
public:
    virtual ~ScriptBuilder() = default;
    // The first change of the chain, or none when no line is flagged.
    virtual std::unique_ptr<Change> build_script(const std::vector<char>& changed0, int len0,
                                                 const std::vector<char>& changed1, int len1) const = 0;
};
