/*
 * Finds the visible, unanswered option boxes and reads their message text.
 */
#pragma once

#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QApplication>
#include <QLabel>
#include <QList>

namespace tolvex::test {

// The standard boxes on screen now, for answering them or reading their text.
inline QList<OptionPaneDialog*> visibleBoxes() {
    QList<OptionPaneDialog*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<OptionPaneDialog*>(w); box && box->isVisible() && !box->isAnswered())
            boxes.append(box);
    // The second pass adds boxes that are not top-level windows; the contains() test keeps those
    // already found from being listed twice.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<OptionPaneDialog*>(w);
            box && box->isVisible() && !box->isAnswered() && !boxes.contains(box))
            boxes.append(box);
    return boxes;
}

// A null box or one without a label gives an empty string.
inline QString boxText(OptionPaneDialog* box) {
    return box && box->messageLabel() ? box->messageLabel()->text() : QString();
}

} // namespace tolvex::test
