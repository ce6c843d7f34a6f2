#pragma once

#include "utils/handlers/copybook/CobolItem.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One data description entry as written, before it is laid out: its clauses and its subordinate entries.
struct CopybookEntry {
    int level = 0;
    QString name;
    QString picture;
    std::optional<CobolItem::Usage> usage;
    std::optional<bool> signLeading; // SIGN clause; inherited by subordinate items
    bool signSeparate = false;
    int fixedSize = 0; // BINARY-CHAR ...: bytes whatever the digits
    int occurs = 0;    // 0: not repeated
    QString redefines;
    int line = 0;
    std::vector<std::unique_ptr<CopybookEntry>> children;

    // Filled by the layout.
    int size = 0;   // bytes of one occurrence
    int offset = 0; // from the start of the parent's occurrence
};
