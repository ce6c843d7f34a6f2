#pragma once

#include <QByteArrayView>
#include <QString>

// The printed hex dump: one line a row of 16 bytes, "  " + 8-digit address + "  " + the bytes in groups of
// four (36 columns) + " '" + the row as characters (16 columns) + "'". Bytes up to 0x20 and from 0x80 on
// print as a blank, so that every printed character is a real one and all apostrophes line up.
class HexDumpText {
public:
    HexDumpText() = delete;

    static QString of(QByteArrayView bytes);
};
