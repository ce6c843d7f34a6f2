#pragma once

#include <MQTTAsync.h>

// Holds one idle client of the client library for as long as it lives: made first in main(), before
// any worker can run, and destroyed last at exit. It never connects; it only exists.
class PahoGlobalState {
public:
    PahoGlobalState();
    ~PahoGlobalState();
    PahoGlobalState(const PahoGlobalState&) = delete;
    PahoGlobalState& operator=(const PahoGlobalState&) = delete;

private:
    MQTTAsync idle_ = nullptr;
};
