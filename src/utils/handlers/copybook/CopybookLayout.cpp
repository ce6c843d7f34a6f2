#include "utils/handlers/copybook/CopybookLayout.h"

#include "utils/handlers/copybook/CobolPicture.h"
#include "utils/handlers/copybook/CopybookError.h"

using Usage = CobolItem::Usage;

namespace {
bool needsPicture(Usage usage) {
    return usage != Usage::FLOAT_SHORT && usage != Usage::FLOAT_LONG && usage != Usage::INDEX &&
           usage != Usage::POINTER;
}

int binarySize(const CopybookEntry& entry, const CobolPicture& picture) {
    if (picture.numericClass != CobolItem::NumericClass::NUMERIC_IN_COBOL)
        throw CopybookError::make(entry.line, "copybook.error.picture", {entry.picture});
    if (picture.digits > 18)
        throw CopybookError::make(entry.line, "copybook.error.binarydigits", {entry.name});
    return picture.digits <= 4 ? 2 : picture.digits <= 9 ? 4 : 8;
}
} // namespace

std::vector<CobolItem> CopybookLayout::layOut(Entries& roots) {
    for (auto& root : roots)
        measure(*root, {});
    place(roots, true);
    std::vector<CobolItem> items;
    int count = 0;
    for (const auto& root : roots)
        emitItems(*root, 1 + root->offset, {}, items, count);
    return items;
}

// Resolves the usage and sign that groups hand down, then sizes the entry (one occurrence).
void CopybookLayout::measure(CopybookEntry& entry, const Inherited& inherited) {
    if (!entry.usage)
        entry.usage = inherited.usage;
    if (!entry.signLeading) {
        entry.signLeading = inherited.signLeading;
        entry.signSeparate = entry.signSeparate || inherited.signSeparate;
    }
    if (entry.children.empty()) {
        entry.size = elementarySize(entry);
        return;
    }
    if (!entry.picture.isEmpty())
        throw CopybookError::make(entry.line, "copybook.error.pictureandgroup", {entry.name});
    const Inherited down{entry.usage, entry.signLeading, entry.signSeparate};
    for (auto& child : entry.children)
        measure(*child, down);
    place(entry.children, false);
    int end = 0;
    for (const auto& child : entry.children)
        end = std::max(end, child->offset + child->size * std::max(1, child->occurs));
    entry.size = end;
}

int CopybookLayout::elementarySize(const CopybookEntry& entry) {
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
    const CobolPicture picture = CobolPicture::parse(entry.picture, entry.line);
    switch (usage) {
    case Usage::BINARY:
    case Usage::NATIVE_BINARY:
        return binarySize(entry, picture);
    case Usage::PACKED_DECIMAL:
        return picture.digits / 2 + 1;
    case Usage::UNSIGNED_PACKED:
        return (picture.digits + 1) / 2;
    case Usage::NATIONAL:
        return picture.displayLength * 2;
    default:
        break;
    }
    if (picture.national)
        return picture.displayLength * 2;
    const bool separateSign = picture.isSigned && entry.signSeparate;
    return picture.displayLength + (separateSign ? 1 : 0);
}

// Offsets within one group: each item follows the one before, a redefinition starts where the item it
// redefines starts, and what follows starts after the larger of the two. Records (01, 77) all start at 0.
void CopybookLayout::place(Entries& entries, bool recordsAtStart) {
    int cursor = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        CopybookEntry& entry = *entries[i];
        const int extent = entry.size * std::max(1, entry.occurs);
        if (recordsAtStart && (entry.level == 1 || entry.level == 77)) {
            entry.offset = 0;
            continue;
        }
        if (entry.redefines.isEmpty()) {
            entry.offset = cursor;
            cursor += extent;
            continue;
        }
        const CopybookEntry* target = nullptr;
        for (size_t j = 0; j < i && !target; ++j)
            if (entries[j]->name == entry.redefines)
                target = entries[j].get();
        if (!target)
            throw CopybookError::make(entry.line, "copybook.error.redefines", {entry.name, entry.redefines});
        entry.offset = target->offset;
        cursor = std::max(cursor, entry.offset + extent);
    }
}

CobolItem CopybookLayout::describe(const CopybookEntry& entry) {
    CobolItem item;
    item.level = entry.level;
    item.picture = entry.fixedSize > 0 ? QString() : entry.picture;
    item.storageLength = entry.size;
    item.usage = entry.usage.value_or(Usage::DISPLAY);
    item.lineNumber = entry.line;
    item.signLeading = entry.signLeading.value_or(false);
    if (!entry.children.empty())
        return item;
    if (!entry.picture.isEmpty()) {
        const CobolPicture picture = CobolPicture::parse(entry.picture, entry.line);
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

void CopybookLayout::emitItems(const CopybookEntry& entry, int start, const QStringList& subscripts,
                               std::vector<CobolItem>& into, int& count) {
    const int occurrences = std::max(1, entry.occurs);
    for (int k = 1; k <= occurrences; ++k) {
        if (++count > MAX_ITEMS)
            throw CopybookError::make(entry.line, "copybook.error.toomanyitems", {QString::number(MAX_ITEMS)});
        QStringList mine = subscripts;
        if (entry.occurs > 0)
            mine << QString::number(k);
        CobolItem item = describe(entry);
        item.fieldName = mine.isEmpty() ? entry.name : entry.name + u'(' + mine.join(u',') + u')';
        item.startPosition = start + (k - 1) * entry.size;
        for (const auto& child : entry.children)
            emitItems(*child, item.startPosition + child->offset, mine, item.childItems, count);
        into.push_back(std::move(item));
    }
}
