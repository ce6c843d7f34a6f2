#include "utils/handlers/PayloadText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
// The toolkit's UTF-8 decoding drops a leading byte order mark unless told to keep it.
constexpr auto KEEP_BOM = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

bool fitsLatin1(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
} // namespace

bool PayloadText::isUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, KEEP_BOM);
    // The decoder is lazy: only the conversion to a string runs it.
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

QString PayloadText::toText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, KEEP_BOM);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString PayloadText::toText(QByteArrayView bytes, bool utf8) {
    if (!utf8)
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, KEEP_BOM);
    return decoder.decode(bytes);
}

bool PayloadText::encodesAsUtf8(const QString& text, bool utf8) {
    return utf8 || !fitsLatin1(text);
}

QByteArray PayloadText::toBytes(const QString& text, bool utf8) {
    if (!encodesAsUtf8(text, utf8))
        return text.toLatin1();
    return text.toUtf8();
}
