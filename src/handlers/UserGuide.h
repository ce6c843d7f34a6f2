#pragma once

#include "utils/lang/LanguageBundle.h"

// Opens the user guide named by the system property "Brantwick.User.Guide" with the desktop. Throws
// std::runtime_error with the bundle's text when the file is missing or no viewer took it, so a
// window's dispatcher shows it in its error box.
class UserGuide {
public:
    static void open(const LanguageBundle::Ptr& labels);
};
