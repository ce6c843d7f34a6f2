#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Finds a byte string in bytes. Without case, only the ASCII letters fold (one byte to one byte), so an
// offset found is the offset of the bytes matched and no length changes.
class ByteSearch {
public:
    ByteSearch() = delete;

    // The offset of the first match at or after from, or -1.
    static qint64 indexOf(QByteArrayView bytes, QByteArrayView needle, qint64 from, bool caseSensitive);
};
