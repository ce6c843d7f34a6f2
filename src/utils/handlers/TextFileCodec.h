#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How the file tools turn a text file into characters and back, so that bytes a user did not edit are
// written exactly as they were read.
//
//   Decoded d = TextFileCodec::read(path);        // or decode(bytes); read throws IOException
//   d.text                                        // every line end as '\n'; a final '\n' when the file had one
//   d.encoding, d.bom                             // UTF-16/32 after its byte order mark, UTF-8 when the
//                                                 // bytes are valid UTF-8, else Latin-1
//   auto bytes = TextFileCodec::encode(d, text);  // nullopt: text holds a character Latin-1 cannot write
//   TextFileCodec::save(path, *bytes);            // SafeSave: a failed save leaves the old file whole
//   QStringList l = TextFileCodec::readLines(path); // or splitLines(bytes): lines without their ends
//
// Line ends (LF, CR LF, CR, mixed) are remembered per line. On encode, the lines before and after the edited
// span keep their own ends, edited lines take the ends of the lines they replace in order, and lines beyond
// those take the file's most common end (LF for a file without any).
class TextFileCodec {
public:
    TextFileCodec() = delete;

    enum class LineEnd : char { Lf = 0, CrLf = 1, Cr = 2 };
    // UTF-16 and UTF-32 only behind their byte order marks, and only when the bytes make whole valid
    // units: else Latin-1, which writes any bytes back as they were.
    enum class Encoding : char { Utf8, Latin1, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

    struct Decoded {
        QString text;
        Encoding encoding = Encoding::Utf8;
        bool bom = false;
        // The end written for a line without one of its own (a new line): the most common end.
        LineEnd commonEnd = LineEnd::Lf;
        // Only for a file whose lines end in more than one way: each line's end, and a hash of each line
        // (the line after the last end included) to find the unedited lines again.
        QByteArray ends;
        QList<size_t> lineHashes;

        bool mixedEnds() const { return !ends.isEmpty(); }
    };

    static Decoded decode(const QByteArray& bytes);
    static Decoded read(const QString& path);
    static std::optional<QByteArray> encode(const Decoded& original, const QString& text);
    static void save(const QString& path, const QByteArray& bytes);

    static QStringList splitLines(const QByteArray& bytes);
    static QStringList readLines(const QString& path);

    static QByteArray endBytes(LineEnd end);
};
