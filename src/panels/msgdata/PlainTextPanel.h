#pragma once

#include "panels/msgdata/MsgPanelAbstract.h"

// The editable payload text of the edit and insert dialogs: line numbers as the user chose, popup menu.
class PlainTextPanel : public MsgPanelAbstract {
    Q_OBJECT
public:
    PlainTextPanel(NotifyDirty notifyDirty, LanguageBundle::Ptr labels, QWidget* parent = nullptr);
};
