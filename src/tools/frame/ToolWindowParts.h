#pragma once

#include "utils/lang/LanguageBundle.h"

class QLabel;
class QLineEdit;
class QToolBar;

// Tool-bar parts that several tool windows share.
struct ToolWindowParts {
    // "Last Refreshed" and the read-only field for the time of the last refresh.
    static QLineEdit* addLastRefreshed(QToolBar* bar, const LanguageBundle::Ptr& labels);
    // A line for what the window has to tell about the run (data file failures, topics left off).
    static QLabel* addNotice(QToolBar* bar);
};
