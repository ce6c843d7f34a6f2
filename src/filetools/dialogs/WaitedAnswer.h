#pragma once

#include <functional>

class ActionListener;
class ShowOptionDialog;

// Waits for the answer of a window-modal option box (a local event loop), for the questions a file tool's
// closing or saving goes on with; then releases the box.
class WaitedAnswer {
public:
    WaitedAnswer() = delete;

    // make builds the box with the given callback. The box's answer; OptionPaneDialog::CLOSED_OPTION when
    // it went away unanswered.
    static int of(const std::function<ShowOptionDialog*(ActionListener*)>& make);
};
