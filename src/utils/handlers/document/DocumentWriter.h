#pragma once

#include "utils/handlers/document/DocumentModel.h"

#include <QFile>
#include <QString>

// Writes one document into a file as the pieces arrive. The file is created by the constructor
// (DocumentFileNotFound when it cannot be); the other calls throw DocumentException.
class DocumentWriter {
public:
    explicit DocumentWriter(const QString& path);
    virtual ~DocumentWriter() = default;
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;

    virtual void open(const DocMetadata& metadata) = 0;
    virtual void write(const DocElement& element) = 0;
    virtual void write(const DocChapter& chapter) = 0;
    virtual void close() = 0;

    // "n.k. title" for section k of chapter n.
    static QString sectionHeading(const DocChapter& chapter, int index);
    static QString chapterHeading(const DocChapter& chapter);

protected:
    void writeBytes(const QByteArray& bytes);
    void finishFile();

    QFile file;
};
