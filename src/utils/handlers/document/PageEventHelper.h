#pragma once

class PdfDocumentWriter;

// Told by the PDF writer when a page is finished, before the next one starts (and for the last page
// when the document closes), so it can draw on the page.
class PageEventHelper {
public:
    virtual ~PageEventHelper() = default;
    virtual void onEndPage(PdfDocumentWriter& writer) = 0;
};
