/*
 * Flattens the item tree into a list of columns by recursion, appending to one list that is passed
 * down by reference. A group adds no column of its own and only lends its name to its direct
 * children. Positions and lengths are taken over as the layout computed them, while the type and
 * byte order come from the usage and, for integers, the storage length.
 */
#include "utils/handlers/copybook/CopybookColumns.h"

#include <QSysInfo>

using Usage = CobolItem::Usage;
using FC = FormatColumnConstants;

namespace {
// The order of the machine that runs this code, so native items get a different order value on a
// different kind of machine.
int nativeOrder() {
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? FC::LITTLE_ENDIAN_ORDER : FC::BIG_ENDIAN_ORDER;
}

// Lengths without a matching integer type fall back to text, for example the single byte of a
// BINARY-CHAR.
int integerTypeOfLength(int length) {
    switch (length) {
    case 2:
        return FC::DISPLAY_TYPE_SHORT;
    case 4:
        return FC::DISPLAY_TYPE_INTEGER;
    case 8:
        return FC::DISPLAY_TYPE_LONG;
    default:
        return FC::DISPLAY_TYPE_STRING;
    }
}

// The type that decodes the item's bytes, and their byte order. Items in display form are text.
std::pair<int, int> typeOf(const CobolItem& item) {
    switch (item.usage) {
    case Usage::BINARY:
        return {integerTypeOfLength(item.getStorageLength()), FC::BIG_ENDIAN_ORDER};
    case Usage::NATIVE_BINARY:
    case Usage::INDEX:
    case Usage::POINTER:
        return {integerTypeOfLength(item.getStorageLength()), nativeOrder()};
    case Usage::FLOAT_SHORT:
        return {FC::DISPLAY_TYPE_FLOAT, nativeOrder()};
    case Usage::FLOAT_LONG:
        return {FC::DISPLAY_TYPE_DOUBLE, nativeOrder()};
    default:
        return {FC::DISPLAY_TYPE_STRING, FC::BIG_ENDIAN_ORDER};
    }
}
} // namespace

QList<FixedWidthColumnObject> CopybookColumns::fromItems(const std::vector<CobolItem>& items, int formatId,
                                                         const QString& prefixJoiner) {
    QList<FixedWidthColumnObject> fields;
    for (const CobolItem& item : items)
        loopThruCopybookItems(item, QString(), formatId, prefixJoiner, fields);
    return fields;
}

void CopybookColumns::loopThruCopybookItems(const CobolItem& item, const QString& prefix, int formatId,
                                            const QString& joiner, QList<FixedWidthColumnObject>& into) {
    if (item.isElementary())
        into.append(getFixedWidthColumnObject(item, prefix, joiner, formatId));
    // Only the name of the immediate parent is handed down, not the whole path: C inside B inside
    // A becomes "B-C" with the joiner "-". The parent's name includes its subscript when it
    // repeats.
    for (const CobolItem& child : item.getChildItems())
        loopThruCopybookItems(child, item.getFieldName(), formatId, joiner, into);
}

FixedWidthColumnObject CopybookColumns::getFixedWidthColumnObject(const CobolItem& item, const QString& prefix,
                                                                  const QString& joiner, int formatId) {
    const QString name = joiner.isEmpty() ? item.getFieldName() : prefix + joiner + item.getFieldName();
    const auto [type, order] = typeOf(item);
    return FixedWidthColumnObject(-1, formatId, name, type, order, item.getPosition(), item.getStorageLength(), type);
}
