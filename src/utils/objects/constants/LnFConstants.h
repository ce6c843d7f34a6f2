#pragma once

#include <array>

// Look-and-feel tables shared by the font choices.
class LnFConstants {
public:
    LnFConstants() = delete;

    static constexpr std::array<const char*, 16> FONT_SIZES = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                               "20", "22", "24", "26", "28", "36", "48", "72"};
};
