#include "utils/handlers/SafeXmlStream.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr qint64 OVER = SafeXmlStream::MAX_ENTITY_EXPANSION + 1;

// Fully expanded length of every internal entity, worked out from the declarations alone so that a
// bomb is recognised before anything is expanded. Lengths are capped at OVER; a cycle counts as 0 (the
// stream reader refuses self-reference itself).
class EntitySizes {
public:
    explicit EntitySizes(const QXmlStreamEntityDeclarations& declarations) {
        for (const auto& d : declarations)
            if (d.systemId().isEmpty() && d.publicId().isEmpty() && !values_.contains(d.name().toString()))
                values_.insert(d.name().toString(), d.value().toString());
    }

    bool isEmpty() const { return values_.isEmpty(); }
    bool contains(const QString& name) const { return values_.contains(name); }

    qint64 sizeOf(const QString& name) {
        if (auto it = sizes_.constFind(name); it != sizes_.constEnd())
            return *it;
        if (visiting_.contains(name))
            return 0;
        visiting_.insert(name);
        const QString value = values_.value(name);
        qint64 size = 0;
        forEachReference(value, [&](qsizetype, const QString& ref, qsizetype refLength) {
            size += values_.contains(ref) ? sizeOf(ref) - refLength : 0;
        });
        size = std::min(OVER, size + value.size());
        visiting_.remove(name);
        sizes_.insert(name, size);
        return size;
    }

    // Calls f(position, name, length of "&name;") for every general entity reference in the text.
    template <typename Text, typename F> static void forEachReference(const Text& text, F&& f) {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (text[i] != '&' || i + 1 >= n || text[i + 1] == '#')
                continue;
            qsizetype end = i + 1;
            while (end < n && end - i < 256 && text[end] != ';' && text[end] != '&' && text[end] != '<' &&
                   text[end] != ' ')
                ++end;
            if (end < n && text[end] == ';') {
                f(i, nameOf(text, i + 1, end), end - i + 1);
                i = end;
            }
        }
    }

private:
    static QString nameOf(const QString& text, qsizetype from, qsizetype to) { return text.mid(from, to - from); }
    static QString nameOf(const QByteArray& text, qsizetype from, qsizetype to) {
        return QString::fromUtf8(text.mid(from, to - from));
    }

    QHash<QString, QString> values_;
    QHash<QString, qint64> sizes_;
    QSet<QString> visiting_;
};

// Worst case of what the references of the whole input would add, counted on the raw input so that
// nothing has been expanded yet when the answer is "too much".
template <typename Text> qint64 expansionOf(const Text& input, EntitySizes& sizes) {
    qint64 total = 0;
    EntitySizes::forEachReference(input, [&](qsizetype, const QString& name, qsizetype) {
        if (total <= SafeXmlStream::MAX_ENTITY_EXPANSION && sizes.contains(name))
            total += sizes.sizeOf(name);
    });
    return total;
}

} // namespace

SafeXmlStream::SafeXmlStream(const QByteArray& data) {
    // The entity check scans the input for "&name;", which needs one byte for each ASCII character.
    if (const auto encoding = QStringConverter::encodingForData(data, u'<');
        encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        decoded_ = decoder.decode(data);
        if (decoder.hasError())
            throw XmlParseError(QStringLiteral("The document is not valid %1 text.")
                                    .arg(QString::fromLatin1(QStringConverter::nameForEncoding(*encoding))));
        reader_.addData(decoded_);
        text_ = &decoded_;
    } else {
        reader_.addData(data);
        bytes_ = &data;
    }
    outputLeft_ = data.size() + MAX_ENTITY_EXPANSION;
    configure();
}

SafeXmlStream::SafeXmlStream(const QString& text) : reader_(text), text_(&text) {
    outputLeft_ = text.size() + MAX_ENTITY_EXPANSION;
    configure();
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
    EntitySizes sizes(reader_.entityDeclarations());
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
