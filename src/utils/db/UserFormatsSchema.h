#pragma once

#include <array>

// The tables of the user-formats database, as created in a new file (in this order), and the columns later
// versions added to files of older ones.
namespace UserFormatsSchema {

struct Table {
    const char* name;
    const char* create;
};

inline constexpr std::array<Table, 6> TABLES = {{
    {"FixedWidth_Format",
     "CREATE TABLE 'FixedWidth_Format' (    'Id'               INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,"
     "   'FormatName'       TEXT NOT NULL UNIQUE,   'RecordSeparator'  BLOB,   'TargetObjects'    TEXT,"
     "   'Convert2ASCII'    BOOLEAN DEFAULT 0 CHECK (Convert2ASCII IN (0,1)),"
     "   'RemoveFirstRow'   BOOLEAN DEFAULT 0 CHECK (RemoveFirstRow IN (0,1)));"},
    {"FixedWidth_Column",
     "CREATE TABLE 'FixedWidth_Column' (    'Id'             INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,"
     "   'FormatId'       INTEGER NOT NULL,   'FieldName'      TEXT NOT NULL,   'Type'           INTEGER NOT NULL,"
     "   'Endianness'     INTEGER NOT NULL,   'Start'          INTEGER,   'Length'         INTEGER,"
     "   'DisplayType'    INTEGER DEFAULT 8);"},
    {"FIX_Format",
     "CREATE TABLE 'FIX_Format' (    'Id'               INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,"
     "   'FormatName'       TEXT NOT NULL UNIQUE,   'RecordSeparator'  BLOB,   'Delimiter'        BLOB,"
     "   'TargetObjects'    TEXT,   'Convert2ASCII'    BOOLEAN DEFAULT 0 CHECK (Convert2ASCII IN (0,1)),"
     "   'RemoveFirstRow'   BOOLEAN DEFAULT 0 CHECK (RemoveFirstRow IN (0,1)));"},
    {"FIX_Column", "CREATE TABLE 'FIX_Column' (    'Id'             INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,"
                   "   'FormatId'       INTEGER NOT NULL,   'ColumnName'     TEXT NOT NULL UNIQUE,"
                   "   'DisplayType'    INTEGER DEFAULT 8);"},
    {"CSV_Format",
     "CREATE TABLE 'CSV_Format' (    'Id'               INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,"
     "   'FormatName'       TEXT NOT NULL UNIQUE,   'RecordSeparator'  BLOB,   'Delimiter'        BLOB,"
     "   'TargetObjects'    TEXT,   'Convert2ASCII'    BOOLEAN DEFAULT 0 CHECK (Convert2ASCII IN (0,1)),"
     "   'RemoveFirstRow'   BOOLEAN DEFAULT 0 CHECK (RemoveFirstRow IN (0,1)));"},
    {"CSV_Column", "CREATE TABLE 'CSV_Column' (    'Id'             INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE,"
                   "   'FormatId'       INTEGER NOT NULL,   'ColumnName'     TEXT NOT NULL UNIQUE,"
                   "   'DisplayType'    INTEGER DEFAULT 8);"},
}};

inline constexpr std::array<const char*, 3> FORMAT_TABLES = {"FixedWidth_Format", "CSV_Format", "FIX_Format"};
inline constexpr std::array<const char*, 3> COLUMN_TABLES = {"FixedWidth_Column", "CSV_Column", "FIX_Column"};

// Added to each format table.
inline constexpr const char* CONVERT_TO_ASCII_COLUMN = "Convert2ASCII";
inline constexpr const char* ADD_CONVERT_TO_ASCII =
    " ADD Convert2ASCII BOOLEAN DEFAULT 0 CHECK (Convert2ASCII IN (0,1));";
inline constexpr const char* REMOVE_FIRST_ROW_COLUMN = "RemoveFirstRow";
inline constexpr const char* ADD_REMOVE_FIRST_ROW =
    " ADD RemoveFirstRow BOOLEAN DEFAULT 0 CHECK (RemoveFirstRow IN (0,1)) ;";
// Added to each column table; existing rows read as String.
inline constexpr const char* DISPLAY_TYPE_COLUMN = "DisplayType";
inline constexpr const char* ADD_DISPLAY_TYPE = " ADD DisplayType INTEGER DEFAULT 8 ;";

// Fixed-width type codes of files written before display types existed (0 Integer, 1 Long, 2 Short,
// 3 String) and their codes now, in the order they are rewritten: the new codes lie above the old ones,
// so no row is rewritten twice.
struct Renumbering {
    int from;
    int to;
};
inline constexpr std::array<Renumbering, 4> OLD_TYPE_CODES = {{{3, 8}, {2, 7}, {1, 6}, {0, 5}}};

} // namespace UserFormatsSchema
