#pragma once

#include <array>
#include <cstddef>

// Byte choices for the delimiters and separators of user layouts and payload views, in the order the
// choice lists show them, and the preference keys of the default CSV and FIX view settings.
class UserFormatsConstants {
public:
    UserFormatsConstants() = delete;

    static constexpr char FIXED_WIDTH_RECORD_SEPARATOR_NONE = 0x00;

    static constexpr std::array<char, 7> FIXED_WIDTH_RECORD_SEPARATORS = {
        0x0A, 0x2C, 0x09, 0x7C, 0x3B, 0x5E, FIXED_WIDTH_RECORD_SEPARATOR_NONE};
    static constexpr std::array<char, 5> CSV_FIELD_DELIMITERS = {0x2C, 0x09, 0x7C, 0x3B, 0x5E};
    static constexpr std::array<char, 6> FIX_FIELD_DELIMITERS = {0x01, 0x2C, 0x09, 0x7C, 0x3B, 0x5E};
    static constexpr std::array<char, 6> CSV_RECORD_SEPARATORS = {0x0A, 0x2C, 0x09, 0x7C, 0x3B, 0x5E};
    static constexpr std::array<char, 6> FIX_RECORD_SEPARATORS = {0x0A, 0x2C, 0x09, 0x7C, 0x3B, 0x5E};

    // Label keys of the utilities bundle, one per byte of the table of the same name.
    static constexpr std::array<const char*, 7> FIXED_WIDTH_RECORD_SEPARATOR_LABELS = {
        "dialog.newline",        "cb.delimier.comma", "cb.delimier.tab", "cb.delimier.bar",
        "cb.delimier.semicolon", "cb.delimier.caret", "cb.none"};
    static constexpr std::array<const char*, 5> CSV_FIELD_DELIMITER_LABELS = {
        "cb.delimier.comma", "cb.delimier.tab", "cb.delimier.bar", "cb.delimier.semicolon", "cb.delimier.caret"};
    static constexpr std::array<const char*, 6> FIX_FIELD_DELIMITER_LABELS = {
        "cb.delimier.soh", "cb.delimier.comma",     "cb.delimier.tab",
        "cb.delimier.bar", "cb.delimier.semicolon", "cb.delimier.caret"};
    static constexpr std::array<const char*, 6> CSV_RECORD_SEPARATOR_LABELS = {
        "dialog.newline",  "cb.delimier.comma",     "cb.delimier.tab",
        "cb.delimier.bar", "cb.delimier.semicolon", "cb.delimier.caret"};
    static constexpr std::array<const char*, 6> FIX_RECORD_SEPARATOR_LABELS = CSV_RECORD_SEPARATOR_LABELS;

    // The position of a byte in one of the tables, searched from the start; -1 when it is not there.
    template <std::size_t N> static constexpr int indexOf(const std::array<char, N>& table, char value) {
        for (std::size_t i = 0; i < N; ++i)
            if (table[i] == value)
                return int(i);
        return -1;
    }

    static constexpr const char* KEY_CSV_USE_FIRST_ROW = "CSVUseFirstRow";
    static constexpr const char* KEY_CSV_FIELD_DELIMITER = "CSVFieldDelimiter";
    static constexpr const char* KEY_CSV_RECORD_SEPARATOR = "CSVRecordSeparator";
    static constexpr const char* KEY_FIX_USE_FIRST_ROW = "FIXUseFirstRow";
    static constexpr const char* KEY_FIX_FIELD_DELIMITER = "FIXFieldDelimiter";
    static constexpr const char* KEY_FIX_RECORD_SEPARATOR = "FIXRecordSeparator";
};
