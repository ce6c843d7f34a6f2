#include "utils/handlers/XmlSourceBytes.h"

#include "utils/handlers/PayloadText.h"
#include "utils/handlers/XmlDeclaration.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// UTF-16 or UTF-32 by the mark or the first "<", as the XML reader finds them.
std::optional<QStringConverter::Encoding> wideEncodingOf(const QByteArray& bytes) {
    const auto found = QStringConverter::encodingForData(bytes, u'<');
    if (!found || *found == QStringConverter::Utf8 || *found == QStringConverter::Latin1 ||
        *found == QStringConverter::System)
        return std::nullopt;
    return found;
}

qsizetype unitOf(QStringConverter::Encoding encoding) {
    return encoding == QStringConverter::Utf16 || encoding == QStringConverter::Utf16LE ||
                   encoding == QStringConverter::Utf16BE
               ? 2
               : 4;
}

} // namespace

XmlSourceBytes::XmlSourceBytes(QByteArray bytes) : bytes_(std::move(bytes)), wide_(wideEncodingOf(*bytes_)) {
    if (wide_) {
        QStringDecoder decoder(*wide_, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder.decode(*bytes_);
        if (!decoder.hasError() && bytes_->size() % unitOf(*wide_) == 0) {
            mark_ = text.startsWith(QChar(0xFEFF));
            text_ = mark_ ? text.mid(1) : text;
            return;
        }
        wide_.reset(); // not whole: read by the payload rule, so the reader says what is wrong
    }
    utf8_ = PayloadText::isUtf8(*bytes_);
    text_ = PayloadText::toText(*bytes_, utf8_);
}

XmlSourceBytes XmlSourceBytes::ofText(const QString& text) {
    XmlSourceBytes source;
    source.text_ = text;
    return source;
}

QByteArray XmlSourceBytes::bytesFor(const QString& serialized) const {
    if (bytes_ && unchanged(serialized))
        return *bytes_;
    const QString declared = XmlDeclaration::encodingOf(text_);
    if (!wide_)
        return PayloadText::toBytes(XmlDeclaration::agreeing(serialized, utf8_, declared), utf8_);
    // The source's own name for its encoding where it gave a Unicode one, else the plain name.
    QString name = declared;
    if (!XmlDeclaration::isUnicode(declared) || declared.startsWith(QLatin1String("UTF-8"), Qt::CaseInsensitive))
        name = unitOf(*wide_) == 2 ? QStringLiteral("UTF-16") : QStringLiteral("UTF-32");
    QStringEncoder encoder(*wide_, mark_ ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder.encode(XmlDeclaration::naming(serialized, name));
}
