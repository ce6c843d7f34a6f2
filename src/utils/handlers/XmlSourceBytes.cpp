#include "utils/handlers/XmlSourceBytes.h"

#include "utils/handlers/PayloadText.h"
#include "utils/handlers/XmlDeclaration.h"

XmlSourceBytes::XmlSourceBytes(QByteArray bytes)
    : bytes_(std::move(bytes)), utf8_(PayloadText::isUtf8(*bytes_)), text_(PayloadText::toText(*bytes_, utf8_)) {}

XmlSourceBytes XmlSourceBytes::ofText(const QString& text) {
    XmlSourceBytes source;
    source.text_ = text;
    return source;
}

QByteArray XmlSourceBytes::bytesFor(const QString& serialized) const {
    if (bytes_ && unchanged(serialized))
        return *bytes_;
    const QString declared = XmlDeclaration::encodingOf(text_);
    return PayloadText::toBytes(XmlDeclaration::agreeing(serialized, utf8_, declared), utf8_);
}
