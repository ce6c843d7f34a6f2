#include "utils/handlers/SafeXmlStream.h"

#include "utils/handlers/EntitySizes.h"
#include "utils/handlers/InternalSubsetScan.h"

#include <QStringDecoder>

namespace {

constexpr qint64 OVER = SafeXmlStream::MAX_ENTITY_EXPANSION + 1;

// Worst case of what the references of the whole input would add, counted on the raw input so that
// nothing has been expanded yet when the answer is "too much".
template <typename Text> qint64 expansionOf(const Text& input, EntitySizes& sizes) {
    qint64 total = 0;
    EntitySizes::forEachReference(input, '&', [&](const QString& name, qsizetype) {
        if (total <= SafeXmlStream::MAX_ENTITY_EXPANSION && sizes.contains(name))
            total += sizes.sizeOf(name);
    });
    return total;
}

// What the parameter entity references of the internal subset make of the type definition at most:
// the reader expands them (two spaces around each) while it reads the definition, before any check
// after it could run.
template <typename Text> qint64 parameterExpansionOf(const Text& input) {
    const InternalSubsetScan scan = InternalSubsetScan::of(input);
    if (scan.references.isEmpty())
        return 0;
    EntitySizes sizes('%', 2, OVER);
    for (const auto& [name, value] : scan.parameterEntities)
        sizes.declare(name, value);
    qint64 total = 0;
    for (const QString& name : scan.references) {
        total += sizes.expansionOf(name);
        if (total > SafeXmlStream::MAX_ENTITY_EXPANSION)
            break;
    }
    return total;
}

// The encoding the reader would decode the bytes with, when it is not UTF-8: UTF-16 or UTF-32 by a
// byte-order mark or the form of the first '<', else what the declaration names (the reader follows it).
QByteArray foreignEncoding(const QByteArray& data) {
    if (const auto found = QStringConverter::encodingForData(data, u'<'); found && *found != QStringConverter::Utf8)
        return QStringConverter::nameForEncoding(*found);
    QByteArrayView head(data);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    if (!head.startsWith("<?xml"))
        return {};
    QXmlStreamReader declaration(data);
    if (declaration.readNext() != QXmlStreamReader::StartDocument)
        return {};
    const QByteArray name = declaration.documentEncoding().toLatin1();
    if (name.isEmpty() || QStringConverter::encodingForName(name.constData()) == QStringConverter::Utf8)
        return {};
    return name;
}

} // namespace

// The entity check scans the input for "&name;" and needs one byte for each ASCII character: any other
// encoding is decoded first and the check (and the reader) then work on the decoded text.
SafeXmlStream::SafeXmlStream(const QByteArray& data) {
    if (const QByteArray encoding = foreignEncoding(data); !encoding.isEmpty()) {
        QStringDecoder decoder(encoding.constData());
        if (!decoder.isValid())
            throw XmlParseError(QStringLiteral("The document's encoding %1 is not supported; the document is refused.")
                                    .arg(QString::fromLatin1(encoding)));
        decoded_ = decoder.decode(data);
        if (decoder.hasError())
            throw XmlParseError(
                QStringLiteral("The document is not valid %1 text.").arg(QString::fromLatin1(encoding)));
        reader_.addData(decoded_);
        text_ = &decoded_;
    } else {
        reader_.addData(data);
        bytes_ = &data;
    }
    outputLeft_ = data.size() + MAX_ENTITY_EXPANSION;
    configure();
    checkParameterEntities();
}

SafeXmlStream::SafeXmlStream(const QString& text) : reader_(text), text_(&text) {
    outputLeft_ = text.size() + MAX_ENTITY_EXPANSION;
    configure();
    checkParameterEntities();
}

void SafeXmlStream::checkParameterEntities() const {
    if ((bytes_ ? parameterExpansionOf(*bytes_) : parameterExpansionOf(*text_)) > MAX_ENTITY_EXPANSION)
        fail(QStringLiteral("The document's parameter entities expand to more than %1 characters; the document is "
                            "refused.")
                 .arg(MAX_ENTITY_EXPANSION));
}

void SafeXmlStream::spend(qint64 characters) {
    outputLeft_ -= characters;
    if (outputLeft_ < 0)
        fail(QStringLiteral("The document expands to more than %1 characters beyond its own size; the document "
                            "is refused.")
                 .arg(MAX_ENTITY_EXPANSION));
}

void SafeXmlStream::configure() {
    reader_.setNamespaceProcessing(false);
    reader_.setEntityExpansionLimit(int(MAX_ENTITY_SIZE));
}

QXmlStreamReader::TokenType SafeXmlStream::readNext() {
    const QXmlStreamReader::TokenType token = reader_.readNext();
    switch (token) {
    case QXmlStreamReader::Invalid:
        fail(reader_.errorString());
    case QXmlStreamReader::DTD:
        checkEntities();
        break;
    case QXmlStreamReader::StartElement:
        if (++depth_ > MAX_DEPTH)
            fail(QStringLiteral("Elements are nested more than %1 levels deep; the document is refused.")
                     .arg(MAX_DEPTH));
        for (const auto& a : reader_.attributes())
            spend(a.value().size());
        break;
    case QXmlStreamReader::Characters:
        spend(reader_.text().size());
        break;
    case QXmlStreamReader::EndElement:
        --depth_;
        break;
    default:
        break;
    }
    return token;
}

void SafeXmlStream::fail(const QString& message) const {
    throw XmlParseError(message, reader_.lineNumber(), reader_.columnNumber());
}

void SafeXmlStream::checkEntities() const {
    // The reader lists parameter entities among these too: one of the same name as a general entity
    // only makes the bound larger.
    EntitySizes sizes('&', 0, OVER);
    for (const auto& d : reader_.entityDeclarations())
        if (d.systemId().isEmpty() && d.publicId().isEmpty())
            sizes.declare(d.name().toString(), d.value().toString());
    if (sizes.isEmpty())
        return;
    for (const auto& d : reader_.entityDeclarations())
        if (sizes.contains(d.name().toString()) && sizes.sizeOf(d.name().toString()) > MAX_ENTITY_SIZE)
            fail(QStringLiteral("Entity '%1' expands to more than %2 characters; the document is refused.")
                     .arg(d.name().toString())
                     .arg(MAX_ENTITY_SIZE));
    const qint64 total = bytes_ ? expansionOf(*bytes_, sizes) : expansionOf(*text_, sizes);
    if (total > MAX_ENTITY_EXPANSION)
        fail(QStringLiteral("The document's entities expand to more than %1 characters; the document is refused.")
                 .arg(MAX_ENTITY_EXPANSION));
}
