#pragma once

#include "models/MHModel.h"
#include "models/MPModel.h"
#include "models/StatusModel.h"
#include "utils/lang/LanguageBundle.h"

namespace tolvex::test {

// The side docks' models a topic view is lent by its window: header, properties and status.
struct TopicViewDocks {
    explicit TopicViewDocks(const LanguageBundle::Ptr& labels) : mhm(labels), mpm(labels), sm(labels) {}
    MHModel mhm;
    MPModel mpm;
    StatusModel sm;
};

} // namespace tolvex::test
