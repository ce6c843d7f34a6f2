#include "utils/handlers/SafeXmlStream.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

constexpr qint64 OVER = SafeXmlStream::MAX_ENTITY_EXPANSION + 1;

// No character of a name can be one of these, so a scan for "&name;" may stop at any of them.
template <typename Char> bool endsName(Char c) {
    return c == ';' || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || c == ' ' || c == '\t' ||
           c == '\n' || c == '\r';
}

// Calls f(name, length of "&name;") for every general entity reference in the text, whatever the
// name's length, in one pass.
template <typename Text, typename F> void forEachReference(const Text& text, F&& f) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != '&' || (i + 1 < n && text[i + 1] == '#'))
            continue;
        qsizetype end = i + 1;
        while (end < n && !endsName(text[end]))
            ++end;
        if (end < n && text[end] == ';' && end > i + 1) {
            if constexpr (std::is_same_v<Text, QByteArray>)
                f(QString::fromUtf8(text.mid(i + 1, end - i - 1)), end - i + 1);
            else
                f(text.mid(i + 1, end - i - 1), end - i + 1);
        }
        i = end - 1; // nothing before `end` starts another reference
    }
}

// Fully expanded length of every internal entity, worked out from the declarations alone so that a
// bomb is recognised before anything is expanded. Lengths are capped at OVER; a cycle counts as 0 (the
// stream reader refuses self-reference itself). A name declared twice, or also as a parameter entity
// (the reader lists both alike), counts as the larger of its values with the references of all of them.
// The references are followed with a stack of our own: a chain of declarations may be very long.
class EntitySizes {
public:
    explicit EntitySizes(const QXmlStreamEntityDeclarations& declarations) {
        for (const auto& d : declarations) {
            if (!d.systemId().isEmpty() || !d.publicId().isEmpty())
                continue;
            Node& node = nodes_[d.name().toString()];
            node.ownLength = std::max(node.ownLength, qint64(d.value().size()));
            forEachReference(d.value().toString(),
                             [&](const QString& name, qsizetype length) { node.refs.append({name, length}); });
        }
    }

    bool isEmpty() const { return nodes_.isEmpty(); }
    bool contains(const QString& name) const { return nodes_.contains(name); }

    qint64 sizeOf(const QString& name) {
        if (auto known = sizes_.constFind(name); known != sizes_.constEnd())
            return *known;
        std::vector<Frame> stack;
        enter(stack, name);
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next < top.node->refs.size()) {
                const Ref& ref = top.node->refs[top.next++];
                if (auto known = sizes_.constFind(ref.name); known != sizes_.constEnd())
                    top.add(*known - ref.length);
                else if (contains(ref.name) && !visiting_.contains(ref.name)) {
                    top.pendingLength = ref.length;
                    enter(stack, ref.name);
                }
                continue;
            }
            const qint64 size = top.size;
            sizes_.insert(top.name, size);
            visiting_.remove(top.name);
            stack.pop_back();
            if (!stack.empty())
                stack.back().add(size - stack.back().pendingLength);
        }
        return sizes_.value(name);
    }

private:
    struct Ref {
        QString name;
        qsizetype length; // of "&name;"
    };
    struct Node {
        qint64 ownLength = 0;
        QList<Ref> refs;
    };
    struct Frame {
        QString name;
        const Node* node;
        qsizetype next = 0;
        qint64 size = 0;
        qsizetype pendingLength = 0; // of the reference being followed
        void add(qint64 grown) { size = std::min(OVER, size + std::max<qint64>(0, grown)); }
    };

    void enter(std::vector<Frame>& stack, const QString& name) {
        const Node* node = &*nodes_.constFind(name);
        visiting_.insert(name);
        stack.push_back({name, node, 0, std::min(OVER, node->ownLength), 0});
    }

    QHash<QString, Node> nodes_;
    QHash<QString, qint64> sizes_;
    QSet<QString> visiting_;
};

// Worst case of what the references of the whole input would add, counted on the raw input so that
// nothing has been expanded yet when the answer is "too much".
template <typename Text> qint64 expansionOf(const Text& input, EntitySizes& sizes) {
    qint64 total = 0;
    forEachReference(input, [&](const QString& name, qsizetype) {
        if (total <= SafeXmlStream::MAX_ENTITY_EXPANSION && sizes.contains(name))
            total += sizes.sizeOf(name);
    });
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
