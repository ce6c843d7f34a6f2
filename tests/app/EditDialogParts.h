#pragma once

#include "dialogs/msgedit/MessageHeaderPanel.h"
#include "panels/msgdata/PlainTextPanel.h"
#include "support/NamedChild.h"
#include "support/OnlyChild.h"
#include "utils/gui/components/MyJTextArea.h"
#include "utils/gui/dockingframes/MyCButton.h"
#include "utils/gui/panels/editors/MyJPanelForJTA.h"

#include <QWidget>

namespace tolvex::test {

// The one shown window of the type that belongs to owner's window (a view's edit dialog, a dialog's
// file chooser); nullptr while there is none, or when there are several. A closed one waiting to be
// deleted is hidden and does not count.
template <class T> T* shownWindowOf(const QWidget* owner) {
    QList<T*> shown;
    for (T* window : owner->window()->template findChildren<T*>())
        if (window->isVisible())
            shown << window;
    return shown.size() == 1 ? shown.first() : nullptr;
}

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
