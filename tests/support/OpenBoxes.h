#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class OptionPaneDialog;

namespace tolvex::test {

// The standard boxes that are shown and not answered yet, oldest first: for GUI tests that read a box's
// message and answer it as the user would.
class OpenBoxes {
public:
    static QList<OptionPaneDialog*> all();
    // The newest open box, or nullptr.
    static OptionPaneDialog* newest();
    static QStringList texts();
    // One box's message text, empty when it has none.
    static QString text(OptionPaneDialog* box);
    // Waits up to a second for a box to be shown.
    static OptionPaneDialog* waitFor();
    // Answers every open box with the value (0 OK or Yes, 1 No, 2 Cancel).
    static void answerAll(int value);
    // Closes every open box with its close control, so the next check starts with none.
    static void closeAll();
    // Hides every open box without an answer: for the end of a test, when no callback may run any more.
    static void closeAllQuietly();
};

} // namespace tolvex::test
