#pragma once

#include "utils/handlers/copybook/CobolItem.h"
#include "utils/handlers/copybook/CopybookEntry.h"

#include <QStringList>

#include <memory>
#include <vector>

// Lays out parsed entries: the bytes each item takes by its picture and usage (binary items 2, 4 or 8
// bytes by their digits, as mainframe compilers store them), the offsets of groups, repeats and
// redefinitions, and the items at their positions in the record, repeats once per occurrence.
class CopybookLayout {
public:
    // More items than this (repeats inside repeats) is refused rather than built.
    static constexpr int MAX_ITEMS = 100000;

    static std::vector<CobolItem> layOut(std::vector<std::unique_ptr<CopybookEntry>>& roots);

private:
    struct Inherited {
        std::optional<CobolItem::Usage> usage;
        std::optional<bool> signLeading;
        bool signSeparate = false;
    };
    using Entries = std::vector<std::unique_ptr<CopybookEntry>>;

    static void measure(CopybookEntry& entry, const Inherited& inherited);
    static int elementarySize(const CopybookEntry& entry);
    static void place(Entries& entries, bool recordsAtStart);
    static CobolItem describe(const CopybookEntry& entry);
    static void emitItems(const CopybookEntry& entry, int start, const QStringList& subscripts,
                          std::vector<CobolItem>& into, int& count);
};
