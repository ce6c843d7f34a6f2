#pragma once

#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QList>
#include <QTest>
#include <QWidget>

namespace tolvex::test {

// The standard boxes the window of shower shows and that are not answered yet: a question a widget asks
// belongs to its window.
inline QList<OptionPaneDialog*> openBoxesOf(const QWidget* shower) {
    QList<OptionPaneDialog*> open;
    if (!shower)
        return open;
    for (OptionPaneDialog* box : shower->window()->findChildren<OptionPaneDialog*>())
        if (box->isVisible() && !box->isAnswered())
            open.append(box);
    return open;
}

// Waits for exactly one such box; nullptr when none came in time or several are open.
inline OptionPaneDialog* waitForBoxOf(const QWidget* shower, int timeoutMs = 2000) {
    if (!QTest::qWaitFor([shower] { return !openBoxesOf(shower).isEmpty(); }, timeoutMs))
        return nullptr;
    const QList<OptionPaneDialog*> open = openBoxesOf(shower);
    return open.size() == 1 ? open.first() : nullptr;
}

} // namespace tolvex::test
