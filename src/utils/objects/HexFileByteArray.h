#pragma once

#include "utils/objects/HexByteArray.h"

#include <memory>

// A file's bytes for the hex editor, copied whole when the file is opened: whatever another program does to
// the file afterwards (truncates it, rewrites it, puts another file in its place), the tab keeps showing
// and saving the bytes it read, with the user's edits. Files above MAX_BYTES are refused.
class HexFileByteArray : public HexByteArray {
public:
    // Rows of the table stay within what a view can lay out, and the copy within memory.
    static constexpr qint64 MAX_BYTES = qint64(1) << 30;

    // Throws IOException (the file's own error text, not a regular file, or the size refusal).
    static std::shared_ptr<HexFileByteArray> open(const QString& path);

    static bool fits(qint64 size) { return size <= MAX_BYTES; }

private:
    HexFileByteArray(QByteArray data, const QString& path, const QString& name)
        : HexByteArray(std::move(data), path, name) {}
};
