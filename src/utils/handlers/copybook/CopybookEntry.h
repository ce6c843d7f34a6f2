#pragma once

#include "utils/handlers/copybook/CobolItem.h"
#include "utils/handlers/copybook/CobolPicture.h"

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
    bool synchronized = false;
    QString redefines;
    int line = 0;
    std::vector<std::unique_ptr<CopybookEntry>> children;

    // Filled by the layout; 64 bits, so that a record too large to hold is seen rather than wrapped.
    std::optional<CobolPicture> parsedPicture; // parsed once, whatever the occurrences
    qint64 size = 0;                           // bytes of one occurrence, slack bytes included
    qint64 offset = 0;                         // from the start of the parent's occurrence
    int alignment = 1;                         // the largest alignment a SYNC item inside needs
};
