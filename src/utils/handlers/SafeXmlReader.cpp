#include "utils/handlers/SafeXmlReader.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

constexpr qint64 OVER = SafeXmlReader::MAX_ENTITY_EXPANSION + 1;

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
        if (total <= SafeXmlReader::MAX_ENTITY_EXPANSION && sizes.contains(name))
            total += sizes.sizeOf(name);
    });
    return total;
}

[[noreturn]] void fail(const QXmlStreamReader& reader, const QString& message) {
    throw XmlParseError(message, reader.lineNumber(), reader.columnNumber());
}

void checkEntities(const QXmlStreamReader& reader, const QByteArray* bytes, const QString* text) {
    EntitySizes sizes(reader.entityDeclarations());
    if (sizes.isEmpty())
        return;
    for (const auto& d : reader.entityDeclarations())
        if (sizes.contains(d.name().toString()) && sizes.sizeOf(d.name().toString()) > SafeXmlReader::MAX_ENTITY_SIZE)
            fail(reader, QStringLiteral("Entity '%1' expands to more than %2 characters; the document is refused.")
                             .arg(d.name().toString())
                             .arg(SafeXmlReader::MAX_ENTITY_SIZE));
    const qint64 total = bytes ? expansionOf(*bytes, sizes) : expansionOf(*text, sizes);
    if (total > SafeXmlReader::MAX_ENTITY_EXPANSION)
        fail(reader, QStringLiteral("The document's entities expand to more than %1 characters; the document is "
                                    "refused.")
                         .arg(SafeXmlReader::MAX_ENTITY_EXPANSION));
}

void appendText(QDomDocument& doc, QDomNode& parent, const QXmlStreamReader& reader) {
    if (reader.isCDATA()) {
        parent.appendChild(doc.createCDATASection(reader.text().toString()));
        return;
    }
    QDomNode last = parent.lastChild();
    if (last.isText() && !last.isCDATASection())
        last.toText().appendData(reader.text().toString());
    else
        parent.appendChild(doc.createTextNode(reader.text().toString()));
}

} // namespace

QDomDocument SafeXmlReader::build(QXmlStreamReader& reader, const QByteArray* bytes, const QString* text) {
    reader.setNamespaceProcessing(false);
    reader.setEntityExpansionLimit(int(MAX_ENTITY_SIZE));
    QDomDocument doc{QDomDocumentType()}; // a default-made document is null until first used
    QDomNode current = doc;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // The type declaration itself is not kept: internal entities are expanded in place and external
            // ones stand for nothing, so the tree needs no declaration to be written back.
            checkEntities(reader, bytes, text);
            break;
        case QXmlStreamReader::StartElement: {
            if (++depth > MAX_DEPTH)
                fail(reader, QStringLiteral("Elements are nested more than %1 levels deep; the document is refused.")
                                 .arg(MAX_DEPTH));
            QDomElement element = doc.createElement(reader.qualifiedName().toString());
            for (const auto& a : reader.attributes())
                element.setAttribute(a.qualifiedName().toString(), a.value().toString());
            current = current.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (depth > 0)
                appendText(doc, current, reader);
            break;
        case QXmlStreamReader::Comment:
            current.appendChild(doc.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current.appendChild(doc.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                reader.processingInstructionData().toString()));
            break;
        default:
            // EntityReference: an external or undeclared entity, answered with nothing (never fetched).
            break;
        }
    }
    if (reader.hasError())
        fail(reader, reader.errorString());
    if (doc.documentElement().isNull())
        throw XmlParseError(QStringLiteral("The document has no root element."));
    return doc;
}

QDomDocument SafeXmlReader::parse(const QByteArray& data) {
    QXmlStreamReader reader(data);
    return build(reader, &data, nullptr);
}

QDomDocument SafeXmlReader::parse(const QString& text) {
    QXmlStreamReader reader(text);
    return build(reader, nullptr, &text);
}

QDomDocument SafeXmlReader::parseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw XmlParseError(path + ": " + file.errorString());
    return parse(file.readAll());
}
