#pragma once

#include <QByteArray>

namespace tolvex::test {

// Every byte value once, in order: a payload that is no valid text in any encoding but one byte per
// character, with a line feed at 10 and a carriage return at 13.
inline QByteArray allByteValues() {
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return bytes;
}

} // namespace tolvex::test
