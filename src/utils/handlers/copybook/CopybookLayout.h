#pragma once

#include "utils/handlers/copybook/CobolItem.h"
#include "utils/handlers/copybook/CopybookEntry.h"

#include <QStringList>

#include <limits>
#include <memory>
#include <vector>

// Lays out parsed entries: the bytes each item takes by its picture and usage (binary items 2, 4 or 8
// bytes by their digits, as mainframe compilers store them), the offsets of groups, repeats and
// redefinitions, the slack bytes SYNC asks for, and the items at their positions in the record, repeats
// once per occurrence.
class CopybookLayout {
public:
    // More items than this (repeats inside repeats) is refused rather than built.
    static constexpr int MAX_ITEMS = 100000;
    // Fixed-width fields keep positions and lengths in an int: a larger record cannot be described.
    static constexpr qint64 MAX_RECORD_BYTES = std::numeric_limits<int>::max();

    static std::vector<CobolItem> layOut(std::vector<std::unique_ptr<CopybookEntry>>& roots);

private:
    struct Inherited {
        std::optional<CobolItem::Usage> usage;
        std::optional<bool> signLeading;
        bool signSeparate = false;
    };
    using Entries = std::vector<std::unique_ptr<CopybookEntry>>;

    static qint64 place(Entries& entries, qint64 base, const Inherited& inherited, bool recordsAtStart);
    static void inherit(CopybookEntry& entry, const Inherited& inherited);
    static void measure(CopybookEntry& entry, qint64 start);
    static qint64 elementarySize(CopybookEntry& entry);
    static int syncAlignment(const CopybookEntry& entry);
    static void checkFits(const CopybookEntry& entry, qint64 start);
    static CobolItem describe(const CopybookEntry& entry);
    static void emitItems(const CopybookEntry& entry, qint64 start, const QStringList& subscripts,
                          std::vector<CobolItem>& into, int& count);
};
