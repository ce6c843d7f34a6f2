/*
 * Fixes the kind of CSVFIXColumnDialog to CSV and passes the other constructor arguments on, so
 * the table, the choices and the store calls come from the base class.
 */
#pragma once

#include "utils/gui/dialogs/format/CSVFIXColumnDialog.h"

// The column editor of a CSV format.
class CSVColumnDialog : public CSVFIXColumnDialog {
public:
    static constexpr const char* MY_NAME = "CSVColumnDialog";
    CSVColumnDialog(bool newFormat, const CSVFIXFormatObject& cffo, UserFormatsDB* ufDB, const GuiPreferences& gP,
                    QWidget* parent, const QString& title, LanguageBundle::Ptr labels)
        : CSVFIXColumnDialog(Kind::CSV, newFormat, cffo, ufDB, gP, parent, title, std::move(labels)) {}
};
