#include "utils/handlers/PayloadText.h"

#include <QStringDecoder>
#include <QStringEncoder>

bool PayloadText::isUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder is lazy: only the conversion to a string runs it.
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

QString PayloadText::toText(const QByteArray& bytes) {
    return isUtf8(bytes) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

QByteArray PayloadText::toBytes(const QString& text, bool utf8) {
    if (!utf8) {
        QStringEncoder latin1(QStringEncoder::Latin1);
        const QByteArray bytes = latin1.encode(text);
        if (!latin1.hasError())
            return bytes;
    }
    return text.toUtf8();
}
