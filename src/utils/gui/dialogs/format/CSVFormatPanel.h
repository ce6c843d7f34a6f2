/*
 * Fixes the kind of DelimitedFormatPanel to CSV and passes the other constructor arguments on; the
 * list and its operations come from the base class.
 */
#pragma once

#include "utils/gui/dialogs/format/DelimitedFormatPanel.h"

// The manager's page of CSV formats.
class CSVFormatPanel : public DelimitedFormatPanel {
public:
    static constexpr const char* MY_NAME = "CSVFormatPanel";
    CSVFormatPanel(UserFormatsDB* ufDB, const GuiPreferences& gP, QWidget* manager, ActionListener* managerListener,
                   LanguageBundle::Ptr labels)
        : DelimitedFormatPanel(Kind::CSV, ufDB, gP, manager, managerListener, std::move(labels)) {}
};
