#pragma once

#include "utils/objects/ActionEvent.h"

// The one entry point of a window, dialog or callback object: it dispatches on the event's command.
class ActionListener {
public:
    virtual ~ActionListener() = default;
    virtual void actionPerformed(const ActionEvent& event) = 0;
};
