#pragma once

#include "utils/handlers/copybook/CobolItem.h"
#include "utils/objects/format/FixedWidthColumnObject.h"

#include <QList>
#include <vector>

// Turns a copybook's item tree into fixed-width fields: one per elementary item, depth first in source
// order, with the type that decodes the item's bytes by its usage.
class CopybookColumns {
public:
    // prefixJoiner: when not empty, each name is its parent's name, the joiner and its own name.
    static QList<FixedWidthColumnObject> fromItems(const std::vector<CobolItem>& items, int formatId,
                                                   const QString& prefixJoiner);
    static FixedWidthColumnObject getFixedWidthColumnObject(const CobolItem& item, const QString& prefix,
                                                            const QString& joiner, int formatId);

private:
    static void loopThruCopybookItems(const CobolItem& item, const QString& prefix, int formatId, const QString& joiner,
                                      QList<FixedWidthColumnObject>& into);
};
