/*
 * Fixes the kind of DelimitedFormatPanel to FIX and passes the other constructor arguments on; the
 * list and its operations come from the base class.
 */
#pragma once

#include "utils/gui/dialogs/format/DelimitedFormatPanel.h"

// The manager's page of FIX formats.
class FIXFormatPanel : public DelimitedFormatPanel {
public:
    static constexpr const char* MY_NAME = "FIXFormatPanel";
    FIXFormatPanel(UserFormatsDB* ufDB, const GuiPreferences& gP, QWidget* manager, ActionListener* managerListener,
                   LanguageBundle::Ptr labels)
        : DelimitedFormatPanel(Kind::FIX, ufDB, gP, manager, managerListener, std::move(labels)) {}
};
