/*
 * Builds the payload editor with its popup menu, reading the line-number setting once, when the
 * panel is made.
 */
#include "panels/msgdata/PlainTextPanel.h"

#include "preferences/UserPreferences.h"

PlainTextPanel::PlainTextPanel(NotifyDirty notifyDirty, LanguageBundle::Ptr labels, QWidget* parent)
    : MsgPanelAbstract(std::move(notifyDirty), std::move(labels), parent) {
    createTextArea(UserPreferences().isShowGutterInMsgEdit(), true, QStringLiteral("PlainTextPanel"));
}
