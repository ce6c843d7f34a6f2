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

    // The choice list of types, in list order: the code and the label key of the utilities bundle.
    static constexpr std::array<int, 6> TYPE_CHOICE_CODES = {3, 4, 5, 6, 7, 8};
    static constexpr std::array<const char*, 6> TYPE_CHOICE_LABELS = {"cb.double", "cb.float", "cb.int",
                                                                      "cb.long",   "cb.short", "cb.string"};
    // Labels of the byte-order choice; the position is the stored code.
    static constexpr std::array<const char*, 2> ENDIANNESS_LABELS = {"dialog.little", "dialog.big"};

    // The byte count a numeric type fixes for a fixed-width field; 0 for String (its length is typed).
    static constexpr int byteLengthOfType(int code) {
        switch (code) {
        case DISPLAY_TYPE_DOUBLE:
        case DISPLAY_TYPE_LONG:
            return 8;
        case DISPLAY_TYPE_FLOAT:
        case DISPLAY_TYPE_INTEGER:
            return 4;
        case DISPLAY_TYPE_SHORT:
            return 2;
        default:
            return 0;
        }
    }

    // Indexed by type code 0 to 8; the old codes 0, 1 and 2 select the String entry.
    static constexpr std::array<int, 9> TYPE_COMBOBOX_SELECTION = {5, 5, 5, 0, 1, 2, 3, 4, 5};

    // The list position of a stored code; a code outside 0 to 8 (a store edited by hand) selects String.
    static constexpr int typeComboBoxSelection(int code) {
        return code >= 0 && code < int(TYPE_COMBOBOX_SELECTION.size()) ? TYPE_COMBOBOX_SELECTION[code]
                                                                       : TYPE_COMBOBOX_SELECTION[DISPLAY_TYPE_STRING];
    }
};
