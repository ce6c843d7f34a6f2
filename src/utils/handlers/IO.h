#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file reads and writes. Each call opens, works and closes; failures throw IOException.
class IO {
public:
    // A path that is not a regular file (a pipe, a device, a folder) is refused, never opened.
    static QByteArray readFile(const QString& path);
    // The file's lines, each followed by LF (CR, LF and CR LF end a line); each byte is one character.
    static QString readFile2(const QString& path);
    // The lines in the local 8-bit encoding, without terminators.
    static QStringList readFileAsStringArray(const QString& path);
    // Appends, or replaces the whole content (a longer old content is cut off).
    static void writeFile(const QString& path, const QByteArray& bytes, bool append);
    static void writeFileWithTrailer(const QString& path, const QByteArray& bytes, const QString& trailer, bool append);
    // Deletes a file, or a directory with everything below it; a symbolic link is removed itself, never
    // followed. Stops at the first entry that cannot be deleted. True when everything was deleted.
    static bool deleteDir(const QString& directory);
    // Deletes the directory with its content and creates it again (with missing parents) in any case.
    static void cleanAndRebuildDirectory(const QString& path);
    static bool determineReadFile(const QString& path);
    static bool determineWriteFile(const QString& path);
};
