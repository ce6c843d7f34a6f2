#pragma once

#include "utils/handlers/diff/ScriptBuilder.h"

// Builds the chain in ascending line order.
class ForwardScript : public ScriptBuilder {
public:
    std::unique_ptr<Change> build_script(const std::vector<char>& changed0, int len0, const std::vector<char>& changed1,
                                         int len1) const override;
};
