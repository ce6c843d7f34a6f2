#include "utils/handlers/copybook/CopybookLayout.h"

#include "utils/handlers/copybook/CopybookError.h"

using Usage = CobolItem::Usage;

namespace {
bool needsPicture(Usage usage) {
    return usage != Usage::FLOAT_SHORT && usage != Usage::FLOAT_LONG && usage != Usage::INDEX &&
           usage != Usage::POINTER;
}

// Binary and packed usages hold numbers only: a text or edited picture cannot be stored in them.
void requireNumber(const CopybookEntry& entry, const CobolPicture& picture) {
    if (picture.numericClass != CobolItem::NumericClass::NUMERIC_IN_COBOL)
        throw CopybookError::make(entry.line, "copybook.error.picture", {entry.picture});
}

int binarySize(const CopybookEntry& entry, const CobolPicture& picture) {
    requireNumber(entry, picture);
    if (picture.digits > 18)
        throw CopybookError::make(entry.line, "copybook.error.binarydigits", {entry.name});
    return picture.digits <= 4 ? 2 : picture.digits <= 9 ? 4 : 8;
}

qint64 roundUp(qint64 value, int alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

qint64 extentOf(const CopybookEntry& entry) {
    return entry.size * std::max(1, entry.occurs);
}
} // namespace

std::vector<CobolItem> CopybookLayout::layOut(Entries& roots) {
    place(roots, 0, {}, true);
    std::vector<CobolItem> items;
    int count = 0;
    for (const auto& root : roots)
        emitItems(*root, 1 + root->offset, {}, items, count);
    return items;
}

// Offsets within one group, whose first byte lies at base in the record: each item follows the one
// before, after the slack bytes a SYNC item needs to start at a multiple of its size in the record; a
// redefinition starts where the item it redefines starts, and what follows starts after the larger of
// the two. Records (01, 77) all start at 0. Returns the bytes the entries take.
qint64 CopybookLayout::place(Entries& entries, qint64 base, const Inherited& inherited, bool recordsAtStart) {
    qint64 cursor = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        CopybookEntry& entry = *entries[i];
        inherit(entry, inherited);
        if (recordsAtStart && (entry.level == 1 || entry.level == 77)) {
            entry.offset = 0;
            measure(entry, 0);
            checkFits(entry, 0);
            continue;
        }
        if (entry.redefines.isEmpty()) {
            measure(entry, base + cursor);
            const int alignment = syncAlignment(entry);
            entry.offset = roundUp(base + cursor, alignment) - base;
            checkFits(entry, base);
            cursor = entry.offset + extentOf(entry);
            continue;
        }
        const CopybookEntry* target = nullptr;
        for (size_t j = 0; j < i && !target; ++j)
            if (entries[j]->name == entry.redefines)
                target = entries[j].get();
        if (!target)
            throw CopybookError::make(entry.line, "copybook.error.redefines", {entry.name, entry.redefines});
        entry.offset = target->offset;
        measure(entry, base + entry.offset);
        checkFits(entry, base);
        cursor = std::max(cursor, entry.offset + extentOf(entry));
    }
    return cursor;
}

// The usage and sign that groups hand down.
void CopybookLayout::inherit(CopybookEntry& entry, const Inherited& inherited) {
    if (!entry.usage)
        entry.usage = inherited.usage;
    if (!entry.signLeading) {
        entry.signLeading = inherited.signLeading;
        entry.signSeparate = entry.signSeparate || inherited.signSeparate;
    }
}

// Sizes one occurrence of the entry, which starts at start in the record. The occurrences of a table
// with SYNC items inside end in slack bytes, so that every occurrence keeps them aligned.
void CopybookLayout::measure(CopybookEntry& entry, qint64 start) {
    if (entry.children.empty()) {
        entry.size = elementarySize(entry);
        entry.alignment = syncAlignment(entry);
        return;
    }
    if (!entry.picture.isEmpty())
        throw CopybookError::make(entry.line, "copybook.error.pictureandgroup", {entry.name});
    const Inherited down{entry.usage, entry.signLeading, entry.signSeparate};
    entry.size = place(entry.children, start, down, false);
    entry.alignment = 1;
    for (const auto& child : entry.children)
        entry.alignment = std::max(entry.alignment, child->alignment);
    if (entry.occurs > 0)
        entry.size = roundUp(entry.size, entry.alignment);
}

qint64 CopybookLayout::elementarySize(CopybookEntry& entry) {
    const Usage usage = entry.usage.value_or(Usage::DISPLAY);
    if (entry.fixedSize > 0)
        return entry.fixedSize;
    switch (usage) {
    case Usage::FLOAT_SHORT:
    case Usage::INDEX:
        return 4;
    case Usage::FLOAT_LONG:
    case Usage::POINTER:
        return 8;
    default:
        break;
    }
    if (entry.picture.isEmpty())
        throw CopybookError::make(entry.line, "copybook.error.nopicture", {entry.name});
    entry.parsedPicture = CobolPicture::parse(entry.picture, entry.line);
    const CobolPicture& picture = *entry.parsedPicture;
    switch (usage) {
    case Usage::BINARY:
    case Usage::NATIVE_BINARY:
        return binarySize(entry, picture);
    case Usage::PACKED_DECIMAL:
        requireNumber(entry, picture);
        return picture.digits / 2 + 1;
    case Usage::UNSIGNED_PACKED:
        requireNumber(entry, picture);
        return (picture.digits + 1) / 2;
    case Usage::NATIONAL:
        return qint64(picture.displayLength) * 2;
    default:
        break;
    }
    if (picture.national)
        return qint64(picture.displayLength) * 2;
    const bool separateSign = picture.isSigned && entry.signSeparate;
    return picture.displayLength + (separateSign ? 1 : 0);
}

// SYNC aligns binary, floating-point, index and pointer items to their own size; text, display and
// packed items, groups and redefinitions keep their place (as GnuCOBOL lays them out).
int CopybookLayout::syncAlignment(const CopybookEntry& entry) {
    if (!entry.synchronized || !entry.children.empty() || !entry.redefines.isEmpty())
        return 1;
    switch (entry.usage.value_or(Usage::DISPLAY)) {
    case Usage::BINARY:
    case Usage::NATIVE_BINARY:
    case Usage::FLOAT_SHORT:
    case Usage::FLOAT_LONG:
    case Usage::INDEX:
    case Usage::POINTER:
        return int(entry.size);
    default:
        return 1;
    }
}

// Every byte of the entry must lie within what a fixed-width format can describe.
void CopybookLayout::checkFits(const CopybookEntry& entry, qint64 base) {
    if (entry.size > MAX_RECORD_BYTES || base + entry.offset + extentOf(entry) > MAX_RECORD_BYTES)
        throw CopybookError::make(entry.line, "copybook.error.toolarge", {QString::number(MAX_RECORD_BYTES)});
}

CobolItem CopybookLayout::describe(const CopybookEntry& entry) {
    CobolItem item;
    item.level = entry.level;
    item.picture = entry.fixedSize > 0 ? QString() : entry.picture;
    item.storageLength = int(entry.size);
    item.usage = entry.usage.value_or(Usage::DISPLAY);
    item.lineNumber = entry.line;
    item.signLeading = entry.signLeading.value_or(false);
    if (!entry.children.empty())
        return item;
    if (!entry.picture.isEmpty()) {
        const CobolPicture picture =
            entry.parsedPicture ? *entry.parsedPicture : CobolPicture::parse(entry.picture, entry.line);
        item.numericClass = picture.numericClass;
        item.isSigned = picture.isSigned;
        item.digits = picture.digits;
        item.scale = picture.scale;
        item.signSeparate = picture.isSigned && entry.signSeparate;
    } else if (!needsPicture(item.usage) && item.usage != Usage::POINTER) {
        item.numericClass = CobolItem::NumericClass::NUMERIC_IN_COBOL;
        item.isSigned = true;
    }
    return item;
}

void CopybookLayout::emitItems(const CopybookEntry& entry, qint64 start, const QStringList& subscripts,
                               std::vector<CobolItem>& into, int& count) {
    const int occurrences = std::max(1, entry.occurs);
    const CobolItem described = describe(entry);
    for (int k = 1; k <= occurrences; ++k) {
        if (++count > MAX_ITEMS)
            throw CopybookError::make(entry.line, "copybook.error.toomanyitems", {QString::number(MAX_ITEMS)});
        QStringList mine = subscripts;
        if (entry.occurs > 0)
            mine << QString::number(k);
        CobolItem item = described;
        item.fieldName = mine.isEmpty() ? entry.name : entry.name + u'(' + mine.join(u',') + u')';
        const qint64 position = start + (k - 1) * entry.size;
        item.startPosition = int(position);
        for (const auto& child : entry.children)
            emitItems(*child, position + child->offset, mine, item.childItems, count);
        into.push_back(std::move(item));
    }
}
