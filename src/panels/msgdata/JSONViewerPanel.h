#pragma once

#include "panels/msgdata/MsgPanelAbstract.h"

// The payload text of the edit dialog's JSON view: no line numbers, no popup menu.
class JSONViewerPanel : public MsgPanelAbstract {
    Q_OBJECT
public:
    JSONViewerPanel(NotifyDirty notifyDirty, LanguageBundle::Ptr labels, QWidget* parent = nullptr);
};
