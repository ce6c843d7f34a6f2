#include "panels/msgdata/JSONViewerPanel.h"

JSONViewerPanel::JSONViewerPanel(NotifyDirty notifyDirty, LanguageBundle::Ptr labels, QWidget* parent)
    : MsgPanelAbstract(std::move(notifyDirty), std::move(labels), parent) {
    // Logged under the same name as the text panel, as the two share their commands.
    createTextArea(false, false, QStringLiteral("PlainTextPanel"));
}
