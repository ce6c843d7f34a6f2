/*
 * Searches all widgets of the application for open, unanswered option boxes, whichever window owns
 * them; the text and close helpers build on that list.
 */
#include "VisibleBoxes.h"

#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QApplication>
#include <QLabel>

namespace tolvex::test {

QList<OptionPaneDialog*> visibleBoxes() {
    QList<OptionPaneDialog*> boxes;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<OptionPaneDialog*>(widget);
        if (box && box->isVisible() && !box->isAnswered())
            boxes << box;
    }
    return boxes;
}

QStringList visibleBoxTexts() {
    QStringList texts;
    // A box without a message label adds an empty string, keeping one text per box.
    for (OptionPaneDialog* box : visibleBoxes())
        texts << (box->messageLabel() ? box->messageLabel()->text() : QString());
    return texts;
}

void closeVisibleBoxes() {
    // The loop walks a finished list, so boxes closing meanwhile do not disturb it.
    for (OptionPaneDialog* box : visibleBoxes())
        box->close();
}

} // namespace tolvex::test
