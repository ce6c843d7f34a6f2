#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Opens a path for reading only when it names a regular file. The kind is looked at before the open and
// again on the opened descriptor (opened without blocking), so a pipe, a device, a socket or a folder in
// its place never stalls the caller or is read. Failures throw IOException with a text the user can read.
class RegularFile {
public:
    RegularFile() = delete;

    static void open(QFile& file, const QString& path);
    // The whole file, read to its end rather than to the size it had when opened. A file that holds (or
    // grows to) more than maxBytes is refused; maxBytes < 0: no bound.
    static QByteArray readAll(const QString& path, qint64 maxBytes = -1);
    // The refusal of a path that exists but is not a regular file.
    static QString notRegularText(const QString& path);
};
