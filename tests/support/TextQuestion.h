#pragma once

#include "support/OpenBoxes.h"
#include "utils/gui/dialogs/OptionPaneDialog.h"

#include <QLineEdit>
#include <QTest>

namespace tolvex::test {

// The newest open box once it asks for text (it has a text field), or null when none did in time.
inline OptionPaneDialog* waitForTextQuestion(int timeoutMs = 5000) {
    auto asksForText = [] {
        OptionPaneDialog* box = OpenBoxes::newest();
        return box && box->findChild<QLineEdit*>(OptionPaneDialog::TEXT_NAME) ? box : nullptr;
    };
    OptionPaneDialog* box = nullptr;
    return QTest::qWaitFor([&] { return (box = asksForText()) != nullptr; }, timeoutMs) ? box : nullptr;
}

} // namespace tolvex::test
