/*
 * Builds the chain of changes with the last change first: the walk goes forward through both files
 * and puts each new change in front of those already found.
 */
#include "utils/handlers/diff/ReverseScript.h"

namespace {
bool flagged(const std::vector<char>& changed, int line) {
    const int index = 1 + line;
    return index >= 0 && index < int(changed.size()) && changed[size_t(index)];
}
} // namespace

std::unique_ptr<Change> ReverseScript::build_script(const std::vector<char>& changed0, int len0,
                                                    const std::vector<char>& changed1, int len1) const {
    std::unique_ptr<Change> script;
    int i0 = 0;
    int i1 = 0;
    while (i0 < len0 || i1 < len1) {
        if (flagged(changed0, i0) || flagged(changed1, i1)) {
            const int line0 = i0;
            const int line1 = i1;
            while (flagged(changed0, i0))
                ++i0;
            while (flagged(changed1, i1))
                ++i1;
            script = std::make_unique<Change>(line0, line1, i0 - line0, i1 - line1, std::move(script));
        }
        ++i0;
        ++i1;
    }
    return script;
}
