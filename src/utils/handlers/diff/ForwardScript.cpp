#include "utils/handlers/diff/ForwardScript.h"

namespace {
// Flags outside the arrays count as unchanged, so inconsistent flags end the walk instead of reading past it.
bool flagged(const std::vector<char>& changed, int index) {
    return index >= 0 && index < int(changed.size()) && changed[size_t(index)];
}
} // namespace

std::unique_ptr<Change> ForwardScript::build_script(const std::vector<char>& changed0, int len0,
                                                    const std::vector<char>& changed1, int len1) const {
    std::unique_ptr<Change> script;
    // Walking backwards while prepending gives the chain in ascending order.
    int i0 = len0;
    int i1 = len1;
    while (i0 >= 0 || i1 >= 0) {
        if (flagged(changed0, i0) || flagged(changed1, i1)) {
            const int line0 = i0;
            const int line1 = i1;
            while (flagged(changed0, i0))
                --i0;
            while (flagged(changed1, i1))
                --i1;
            script = std::make_unique<Change>(i0, i1, line0 - i0, line1 - i1, std::move(script));
        }
        --i0;
        --i1;
    }
    return script;
}
