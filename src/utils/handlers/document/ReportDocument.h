#pragma once

#include "utils/handlers/document/DocumentWriter.h"

#include <memory>

// A document with metadata, written by the writer it was made with. Metadata is set before open;
// pieces are added between open and close. Every call throws DocumentException on failure.
class ReportDocument {
public:
    explicit ReportDocument(std::unique_ptr<DocumentWriter> writer) : writer(std::move(writer)) {}

    DocMetadata& metadata() { return meta_; }
    void open();
    void add(const DocElement& element);
    void add(const DocChapter& chapter);
    void newPage() { add(DocPageBreak{}); }
    // Finishes the file; later calls do nothing.
    void close();
    bool isOpen() const { return opened_ && !closed; }

private:
    std::unique_ptr<DocumentWriter> writer;
    DocMetadata meta_;
    bool opened_ = false;
    bool closed = false;
};
