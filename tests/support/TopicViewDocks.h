#pragma once

#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"

namespace tolvex::test {

// The three side-dock models a topic view fills, for tests that build views without a main window.
struct TopicViewDocks {
    explicit TopicViewDocks(const LanguageBundle::Ptr& labels) : mhm(labels), mpm(labels), sm(labels) {}
    MHModel mhm;
    MPModel mpm;
    StatusModel sm;
};

} // namespace tolvex::test
