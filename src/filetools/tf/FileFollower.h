#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>

// Follows a file by its name, as "tail -F" does: what is appended is read; when the file shrinks it is
// read again from its start; when another file takes the name (rotation) the rest of the old one is read
// and then the new one from its start. Bytes are decoded as UTF-8 by one decoder that carries a character
// split between two reads over to the next. Only regular files are followed. Reads never block and take
// at most the budget per call. No widgets; the caller's thread only.
class FileFollower {
public:
    struct Chunk {
        QString text;
        bool truncated = false; // the file was read again from its start
        bool rotated = false;   // a new file at the name is read from its start
        bool more = false;      // bytes beyond the budget are waiting
    };

    explicit FileFollower(QString path);

    // Throws IOException for a missing, unreadable or not regular file.
    void open();
    // Skips to the start of a line at most tailBytes before the end (a large file's last part).
    void skipToLastBytes(qint64 tailBytes);
    // Throws IOException when the open file can no longer be read.
    Chunk poll(qint64 budget);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    qint64 position() const { return pos_; }
    const QString& path() const { return path_; }

    // True for a regular file (a FIFO, device or folder is not one).
    static bool isRegularFile(const QString& path);

private:
    bool nameHoldsAnotherFile() const;
    void reopen();

    QString path_;
    QFile file_;
    qint64 pos_ = 0;
    quint64 device_ = 0;
    quint64 inode_ = 0;
    QStringDecoder decoder_{QStringDecoder::Utf8};
};
