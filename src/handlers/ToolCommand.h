#pragma once

#include "utils/objects/ActionEvent.h"

#include <QString>

#include <functional>

// One row of a window's command table: the command (the action command of its menu item, toolbar
// button and popup item, and their object name), its bundle text, icons, shortcut, whether it needs an
// open document (or follows the tool's selection), and what it does.
struct ToolCommand {
    using Handler = std::function<void(const ActionEvent&)>;

    QString name;
    const char* textKey = nullptr;
    const char* icon16 = nullptr; // menu and popup icon; nullptr: none
    const char* icon24 = nullptr; // toolbar icon
    int ctrlKey = 0;              // menu shortcut with the platform's menu modifier; 0: none
    bool needsDocument = false;   // enabled only while a document (tab) is open
    bool dots = false;            // the menu text ends in "..." (a dialog follows)
    Handler handler{};
    const char* buttonKey = nullptr; // the toolbar's text key where it differs from textKey
    bool checkable = false;          // a check item in the menu
    int plainKey = 0;                // a shortcut without modifier (F1)
    bool bySelection = false;        // disabled until the tool enables it for what is selected
};
