#pragma once

#include <QList>
#include <QStringList>

class OptionPaneDialog;

namespace tolvex::test {

// The standard boxes now on screen and not yet answered (in no particular order).
QList<OptionPaneDialog*> visibleBoxes();
// Their message texts.
QStringList visibleBoxTexts();
// Closes every one of them with the close control, so the next check starts with none.
void closeVisibleBoxes();

} // namespace tolvex::test
