#include "utils/handlers/TextFileCodec.h"

#include "utils/handlers/IO.h"
#include "utils/handlers/IOException.h"
#include "utils/handlers/SafeSave.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

constexpr QByteArrayView Bom("\xEF\xBB\xBF", 3);
constexpr QByteArrayView Utf16LeBom("\xFF\xFE", 2);
constexpr QByteArrayView Utf16BeBom("\xFE\xFF", 2);
constexpr QByteArrayView Utf32LeBom("\xFF\xFE\0\0", 4);
constexpr QByteArrayView Utf32BeBom("\0\0\xFE\xFF", 4);
using LineEnd = TextFileCodec::LineEnd;
using Encoding = TextFileCodec::Encoding;

QStringConverter::Encoding converterOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::Latin1:
        return QStringConverter::Latin1;
    case Encoding::Utf16Le:
        return QStringConverter::Utf16LE;
    case Encoding::Utf16Be:
        return QStringConverter::Utf16BE;
    case Encoding::Utf32Le:
        return QStringConverter::Utf32LE;
    case Encoding::Utf32Be:
        return QStringConverter::Utf32BE;
    case Encoding::Utf8:
        break;
    }
    return QStringConverter::Utf8;
}

QByteArrayView markOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf16Le:
        return Utf16LeBom;
    case Encoding::Utf16Be:
        return Utf16BeBom;
    case Encoding::Utf32Le:
        return Utf32LeBom;
    case Encoding::Utf32Be:
        return Utf32BeBom;
    case Encoding::Latin1:
        return {};
    case Encoding::Utf8:
        break;
    }
    return Bom;
}

// UTF-16 or UTF-32 by a byte order mark, the longer marks first (UTF-32 LE begins like UTF-16 LE); else UTF-8.
Encoding encodingByMark(QByteArrayView bytes) {
    for (const Encoding e : {Encoding::Utf32Le, Encoding::Utf32Be, Encoding::Utf16Le, Encoding::Utf16Be})
        if (bytes.startsWith(markOf(e)))
            return e;
    return Encoding::Utf8;
}

qsizetype unitOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return 2;
    case Encoding::Utf32Le:
    case Encoding::Utf32Be:
        return 4;
    case Encoding::Utf8:
    case Encoding::Latin1:
        break;
    }
    return 1;
}

// The bytes as text of the encoding, after its mark when they have one; false when they are not.
bool decodeAs(const QByteArray& bytes, Encoding encoding, TextFileCodec::Decoded& decoded) {
    const QByteArrayView mark = markOf(encoding);
    const bool bom = bytes.startsWith(mark);
    const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(mark.size()) : QByteArrayView(bytes);
    // A second mark right after the first is text, not a mark to drop.
    QStringDecoder decoder(converterOf(encoding),
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    decoded.text = decoder.decode(body);
    // A last unit cut short is dropped without an error.
    if (decoder.hasError() || body.size() % unitOf(encoding) != 0)
        return false;
    decoded.encoding = encoding;
    decoded.bom = bom;
    return true;
}

// Folds CR LF and CR into LF in place and notes each line's end in order.
std::array<qsizetype, 3> foldLineEnds(QString& text, QByteArray& ends) {
    std::array<qsizetype, 3> counts{};
    QChar* data = text.data();
    const qsizetype size = text.size();
    qsizetype out = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = data[i];
        if (c == u'\r') {
            const bool crlf = i + 1 < size && data[i + 1] == u'\n';
            const LineEnd end = crlf ? LineEnd::CrLf : LineEnd::Cr;
            i += crlf ? 1 : 0;
            ends.append(char(end));
            ++counts[size_t(end)];
            data[out++] = u'\n';
            continue;
        }
        if (c == u'\n') {
            ends.append(char(LineEnd::Lf));
            ++counts[size_t(LineEnd::Lf)];
        }
        data[out++] = c;
    }
    text.truncate(out);
    return counts;
}

void noteLineEnds(TextFileCodec::Decoded& decoded) {
    if (!decoded.text.contains(u'\r'))
        return; // LF only, or a single line
    QByteArray ends;
    const auto counts = foldLineEnds(decoded.text, ends);
    const auto most = std::max_element(counts.begin(), counts.end());
    decoded.commonEnd = LineEnd(most - counts.begin());
    if (*most == ends.size())
        return; // one kind of end throughout
    decoded.ends = ends;
    decoded.lineHashes.reserve(ends.size() + 1);
    for (const QStringView line : QStringView(decoded.text).split(u'\n'))
        decoded.lineHashes.append(qHash(line));
}

QString withUniformEnds(const QString& text, LineEnd end) {
    switch (end) {
    case LineEnd::CrLf:
        return QString(text).replace(u'\n', QStringLiteral("\r\n"));
    case LineEnd::Cr:
        return QString(text).replace(u'\n', u'\r');
    case LineEnd::Lf:
        break;
    }
    return text;
}

// Unedited lines are found by matching hashes from the start and from the end; the span between is
// what the user edited.
QString withMixedEnds(const TextFileCodec::Decoded& original, const QString& text) {
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    const QList<size_t>& hashes = original.lineHashes;
    const qsizetype newCount = lines.size();
    const qsizetype oldCount = hashes.size();
    qsizetype prefix = 0;
    while (prefix < newCount && prefix < oldCount && qHash(lines[prefix]) == hashes[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < newCount - prefix && suffix < oldCount - prefix &&
           qHash(lines[newCount - 1 - suffix]) == hashes[oldCount - 1 - suffix])
        ++suffix;

    QString out;
    out.reserve(text.size() + newCount);
    for (qsizetype j = 0; j < newCount; ++j) {
        out += lines[j];
        if (j == newCount - 1)
            break;
        qsizetype old = -1;
        if (j >= newCount - suffix)
            old = oldCount - newCount + j;
        else if (j < oldCount - suffix)
            old = j;
        const LineEnd end =
            old >= 0 && old < original.ends.size() ? LineEnd(original.ends.at(old)) : original.commonEnd;
        out += QLatin1StringView(TextFileCodec::endBytes(end));
    }
    return out;
}

} // namespace

QByteArray TextFileCodec::endBytes(LineEnd end) {
    switch (end) {
    case LineEnd::CrLf:
        return QByteArrayLiteral("\r\n");
    case LineEnd::Cr:
        return QByteArrayLiteral("\r");
    case LineEnd::Lf:
        break;
    }
    return QByteArrayLiteral("\n");
}

TextFileCodec::Decoded TextFileCodec::decode(const QByteArray& bytes) {
    Decoded decoded;
    // A UTF-16 LE mark followed by U+0000 reads like the UTF-32 LE mark: then the one the bytes fit.
    const Encoding byMark = encodingByMark(bytes);
    if (!decodeAs(bytes, byMark, decoded) &&
        !(byMark == Encoding::Utf32Le && decodeAs(bytes, Encoding::Utf16Le, decoded))) {
        decoded.encoding = Encoding::Latin1;
        decoded.bom = false;
        decoded.text = QString::fromLatin1(bytes);
    }
    noteLineEnds(decoded);
    return decoded;
}

TextFileCodec::Decoded TextFileCodec::read(const QString& path) {
    return decode(IO::readFile(path));
}

std::optional<QByteArray> TextFileCodec::encode(const Decoded& original, const QString& text) {
    const QString withEnds =
        original.mixedEnds() ? withMixedEnds(original, text) : withUniformEnds(text, original.commonEnd);
    QStringEncoder encoder(converterOf(original.encoding));
    QByteArray body = encoder.encode(withEnds);
    if (encoder.hasError())
        return std::nullopt;
    if (original.bom)
        body.prepend(markOf(original.encoding));
    return body;
}

void TextFileCodec::save(const QString& path, const QByteArray& bytes) {
    SafeSave::save(path, bytes);
}

QStringList TextFileCodec::splitLines(const QByteArray& bytes) {
    QStringList lines = decode(bytes).text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast(); // the end of the last line starts no line of its own
    return lines;
}

QStringList TextFileCodec::readLines(const QString& path) {
    return splitLines(IO::readFile(path));
}
