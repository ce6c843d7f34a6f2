#pragma once

#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "support/NamedChild.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"

#include <QWidget>

namespace tolvex::test {

// The text the payload is edited in, in an edit or insert dialog.
inline MyJTextArea* payloadTextOf(const QWidget* dialog) {
    return onlyChild<PlainTextPanel>(dialog)->getMyJPanelForJTA()->getMyJTA();
}

inline MessageHeaderPanel* headerPanelOf(const QWidget* dialog) {
    return onlyChild<MessageHeaderPanel>(dialog);
}

// "Publish to Topic" of an insert, XML or hex edit dialog.
inline MyCButton* publishButtonOf(const QWidget* dialog) {
    return namedChild<MyCButton>(dialog, QStringLiteral("SaveQ"));
}

} // namespace tolvex::test
