#pragma once

#include "utils/handlers/document/DocumentWriter.h"

// RTF 1.x with the three standard faces; text outside ASCII is written as Unicode escapes, so the
// file itself is plain ASCII whatever the payloads hold.
class RtfDocumentWriter : public DocumentWriter {
public:
    using DocumentWriter::DocumentWriter;

    void open(const DocMetadata& metadata) override;
    void write(const DocElement& element) override;
    void write(const DocChapter& chapter) override;
    void close() override;

    // The text with RTF's special characters, line breaks and non-ASCII characters escaped.
    static QByteArray escaped(const QString& text);

private:
    static QByteArray fontCodes(const DocFont& font);
    QByteArray paragraph(const DocParagraph& paragraph, const QByteArray& extra = {}) const;
    QByteArray table(const DocTable& table) const;

    bool opened_ = false;
};
