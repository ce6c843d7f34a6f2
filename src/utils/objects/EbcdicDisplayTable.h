#pragma once

#include <array>
#include <cstdint>

// The character part of an EBCDIC hex row: each EBCDIC byte (code page 1047 positions) mapped to the
// ASCII byte shown for it; bytes without a printable counterpart show as '.'.
constexpr std::array<std::uint8_t, 256> makeEbcdicDisplayTable() {
    std::array<std::uint8_t, 256> table{};
    for (auto& b : table) {
        b = '.';
    }
    auto put = [&table](int from, const char* shown) {
        for (int i = 0; shown[i] != '\0'; ++i) {
            table[from + i] = std::uint8_t(shown[i]);
        }
    };
    put(0x40, " ");
    put(0x4A, "c");
    put(0x4C, "<(+|&");
    put(0x5A, "!$*);^-/");
    put(0x6A, "|,%_>?");
    put(0x79, "`:#@'=\"");
    put(0x81, "abcdefghi");
    put(0x91, "jklmnopqr");
    put(0xA2, "stuvwxyz");
    put(0xA1, "~");
    put(0xAD, "[");
    put(0xBD, "]");
    put(0xC0, "{");
    put(0xD0, "}");
    put(0xE0, "\\");
    put(0xC1, "ABCDEFGHI");
    put(0xD1, "JKLMNOPQR");
    put(0xE2, "STUVWXYZ");
    put(0xF0, "0123456789");
    table[0x15] = 0x0A;
    table[0xE1] = 0x00;
    return table;
}
