#pragma once

#include "utils/objects/HexByteArray.h"

#include <QFile>

#include <memory>

// A file's bytes for the hex editor, read once: the file is mapped privately, so the pages are read as
// they are shown or searched and an overtyped byte changes only this process's copy of its page (the file
// itself changes only when the bytes are saved). The data is never copied as a whole. Files above
// MAX_BYTES are refused. Not locked: one thread per object.
class HexFileByteArray : public HexByteArray {
public:
    // Rows of the table stay within what a view can lay out.
    static constexpr qint64 MAX_BYTES = qint64(1) << 30;

    // Throws IOException (the file's own error text, or the size refusal) when the file cannot be held.
    static std::shared_ptr<HexFileByteArray> open(const QString& path);

    void setByte(qint64 row, int column, char value) override;

    static bool fits(qint64 size) { return size <= MAX_BYTES; }

private:
    HexFileByteArray(QByteArray data, const QString& path, const QString& name, std::unique_ptr<QFile> file,
                     uchar* map);

    std::unique_ptr<QFile> file_;
    uchar* map_ = nullptr;
};
