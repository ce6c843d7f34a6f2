#pragma once

#include "utils/handlers/document/PageEventHelper.h"
#include "utils/lang/LanguageBundle.h"

// The footer of report pages from page 2 on: the company name on the left, "Page n" on the right,
// just below the text area. The title page has none.
class MyPdfPageEventHelper : public PageEventHelper {
public:
    static constexpr const char* MY_NAME = "MyPdfPageEventHelper";
    static constexpr const char* COMPANY = "Brantwick Inc.";

    MyPdfPageEventHelper();

    // Takes the texts of the current locale again.
    void setMyLang();
    void onEndPage(PdfDocumentWriter& writer) override;

private:
    LanguageBundle::Ptr labels;
};
