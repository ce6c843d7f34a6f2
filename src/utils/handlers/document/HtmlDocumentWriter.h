#pragma once

#include "utils/handlers/document/DocumentWriter.h"

// HTML in UTF-8, well-formed enough for an XML reader; payload and topic text is escaped, and
// characters HTML does not allow show as the replacement character.
class HtmlDocumentWriter : public DocumentWriter {
public:
    using DocumentWriter::DocumentWriter;

    void open(const DocMetadata& metadata) override;
    void write(const DocElement& element) override;
    void write(const DocChapter& chapter) override;
    void close() override;

    static QString escaped(const QString& text);
    // A name usable as an element id: blanks become "_".
    static QString anchorId(const QString& name);

private:
    static QString style(const DocParagraph& paragraph);
    QString paragraph(const DocParagraph& paragraph, const QString& tag = QStringLiteral("p")) const;
    QString table(const DocTable& table) const;

    bool opened_ = false;
};
