#pragma once

#include <array>

// Codes of user-layout columns: byte orders, display types and where each type stands in the column
// dialogs' type list.
class FormatColumnConstants {
public:
    FormatColumnConstants() = delete;

    // The C library defines LITTLE_ENDIAN and BIG_ENDIAN as macros, so the byte orders carry a suffix.
    static constexpr int LITTLE_ENDIAN_ORDER = 0;
    static constexpr int BIG_ENDIAN_ORDER = 1;

    static constexpr int DISPLAY_TYPE_DOUBLE = 3;
    static constexpr int DISPLAY_TYPE_FLOAT = 4;
    static constexpr int DISPLAY_TYPE_INTEGER = 5;
    static constexpr int DISPLAY_TYPE_LONG = 6;
    static constexpr int DISPLAY_TYPE_SHORT = 7;
    static constexpr int DISPLAY_TYPE_STRING = 8;

    // Indexed by type code 0 to 8; the old codes 0, 1 and 2 select the String entry.
    static constexpr std::array<int, 9> TYPE_COMBOBOX_SELECTION = {5, 5, 5, 0, 1, 2, 3, 4, 5};

    // The list position of a stored code; a code outside 0 to 8 (a store edited by hand) selects String.
    static constexpr int typeComboBoxSelection(int code) {
        return code >= 0 && code < int(TYPE_COMBOBOX_SELECTION.size()) ? TYPE_COMBOBOX_SELECTION[code]
                                                                       : TYPE_COMBOBOX_SELECTION[DISPLAY_TYPE_STRING];
    }
};
