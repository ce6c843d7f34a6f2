#include "utils/handlers/XmlPrettyPrinter.h"

#include "utils/handlers/IndentingWriter.h"
#include "utils/handlers/Logger.h"
#include "utils/handlers/SafeXmlStream.h"
#include "utils/handlers/Utf8PrettyPrinter.h"
#include "utils/handlers/XMLRoutines.h"

#include <algorithm>
#include <vector>

namespace {

bool isBlank(QStringView text) {
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// Gives the tokens of the full reader to the writer.
void writeFromReader(SafeXmlStream& stream, IndentingWriter<QString>& writer) {
    const QXmlStreamReader& reader = stream.reader();
    std::vector<IndentingWriter<QString>::Attribute> attributes;
    while (!stream.atEnd()) {
        const QXmlStreamReader::TokenType token = stream.readNext();
        // After the root nothing is written, but the rest must still be read: it may be malformed.
        if (writer.rootDone())
            continue;
        if (token == QXmlStreamReader::StartElement) {
            attributes.clear();
            for (const QXmlStreamAttribute& a : reader.attributes())
                attributes.push_back({a.qualifiedName(), a.value()});
            writer.startElement(reader.qualifiedName(), attributes);
        } else if (!writer.inRoot()) {
            continue; // what stands before the root is not written
        } else if (token == QXmlStreamReader::EndElement) {
            writer.endElement(reader.qualifiedName());
        } else if (token == QXmlStreamReader::Characters) {
            writer.characters(reader.text(), reader.isCDATA(), reader.isCDATA() || !isBlank(reader.text()));
        } else if (token == QXmlStreamReader::Comment) {
            writer.comment(reader.text());
        } else if (token == QXmlStreamReader::ProcessingInstruction) {
            // In an entity's text the reader takes a line end after the target for part of it; no name holds
            // white space, so what follows is data, as a reader of the written text finds it.
            QStringView target = reader.processingInstructionTarget();
            QStringView data = reader.processingInstructionData();
            const qsizetype blank =
                std::find_if(target.begin(), target.end(), [](QChar c) { return c.isSpace(); }) - target.begin();
            if (blank < target.size() && data.isEmpty()) {
                data = target.sliced(blank).trimmed();
                target = target.first(blank);
            }
            writer.instruction(target, data);
        }
    }
}

} // namespace

XmlPrettyPrinter::XmlPrettyPrinter() {
    Logger::log(MY_NAME, "<init>", QString());
}

QString XmlPrettyPrinter::prettyPrint(const QString& text) const {
    Logger::log(MY_NAME, "prettyPrint", QString());
    const bool declaration = text.startsWith(QStringLiteral("<?xml"));
    // The byte road reads UTF-8 only; a lone surrogate would not come back from it as it went in.
    if (QStringView(text).isValidUtf16())
        if (const auto fast = Utf8PrettyPrinter::format(text.toUtf8(), declaration))
            return QString::fromUtf8(*fast);
    SafeXmlStream stream(text);
    return format(stream, declaration, text.size());
}

QString XmlPrettyPrinter::prettyPrint(const QByteArray& data) const {
    Logger::log(MY_NAME, "prettyPrint", QString());
    const bool declaration = data.startsWith("<?xml");
    if (const auto fast = Utf8PrettyPrinter::format(data, declaration))
        return QString::fromUtf8(*fast);
    return prettyPrintWithReader(data);
}

QString XmlPrettyPrinter::prettyPrintWithReader(const QByteArray& data) {
    SafeXmlStream stream(data);
    return format(stream, data.startsWith("<?xml"), data.size());
}

QString XmlPrettyPrinter::format(SafeXmlStream& stream, bool declaration, qsizetype sizeHint) {
    QString out;
    if (declaration)
        out = QLatin1String(IndentingWriter<QString>::DECLARATION);
    IndentingWriter<QString> writer(out);
    writer.reserve(sizeHint);
    writeFromReader(stream, writer);
    if (!writer.rootDone())
        throw XmlParseError(QStringLiteral("The document has no root element."));
    out.chop(1); // the last line break
    return out;
}
