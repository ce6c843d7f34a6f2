#pragma once

#include "mqtt/hdrs/MyMqttMessage.h"

#include <QList>

// Frees the rows a table lets go of on a thread of its own, so that closing a tab, clearing it or
// leaving the program never waits for a million frees. A table hands its rows over whole (its count
// against the held-message budget is released at once); nothing else may touch them afterwards.
// Rows still waiting when the process ends are left to the system with the rest of its memory.
class HeldRowsDisposal {
public:
    HeldRowsDisposal() = delete;

    static void dispose(QList<MyMqttMessage>&& rows);
    // Returns once every row handed over so far is freed.
    static void waitUntilFreed();
};
