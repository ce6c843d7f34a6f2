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
using LineEnd = TextFileCodec::LineEnd;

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
    const bool bom = bytes.startsWith(Bom);
    const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(Bom.size()) : QByteArrayView(bytes);
    // A second mark right after the first is text, not a mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    decoded.text = utf8.decode(body);
    if (utf8.hasError()) {
        decoded.utf8 = false;
        decoded.text = QString::fromLatin1(bytes);
    } else {
        decoded.bom = bom;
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
    QByteArray body;
    if (original.utf8) {
        body = withEnds.toUtf8();
    } else {
        QStringEncoder latin1(QStringEncoder::Latin1);
        body = latin1.encode(withEnds);
        if (latin1.hasError())
            return std::nullopt;
    }
    if (original.bom)
        body.prepend(Bom);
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
