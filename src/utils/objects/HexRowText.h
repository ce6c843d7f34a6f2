#pragma once

#include <QByteArray>

// What the character part of a hex row shows for plain (ASCII) data.
struct HexRowText {
    // Bytes below 0x20 or above 0x7F become blanks.
    static QByteArray printable(QByteArray bytes) {
        for (char& b : bytes) {
            const auto value = static_cast<unsigned char>(b);
            if (value < 0x20 || value > 0x7F) {
                b = ' ';
            }
        }
        return bytes;
    }
};
