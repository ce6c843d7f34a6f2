#pragma once

#include <QString>

#include <vector>

// One data item of a copybook as laid out in its record: a group (with child items) or an elementary item.
// Repeated items (OCCURS) are reported once per occurrence, their names subscripted: "AMOUNT(2)".
class CobolItem {
public:
    enum class NumericClass { NON_NUMERIC, NUMERIC_EDITED, NUMERIC_IN_COBOL };
    enum class Usage {
        DISPLAY,
        BINARY,        // COMP, COMP-4, BINARY: big endian
        NATIVE_BINARY, // COMP-5, BINARY-CHAR ...: this machine's byte order
        PACKED_DECIMAL,
        UNSIGNED_PACKED, // COMP-6
        FLOAT_SHORT,
        FLOAT_LONG,
        INDEX,
        POINTER,
        NATIONAL
    };

    int level = 0;
    QString fieldName;
    QString picture;       // as written, empty when the item has none
    int startPosition = 1; // in the record, counted from 1
    int storageLength = 0; // bytes
    NumericClass numericClass = NumericClass::NON_NUMERIC;
    Usage usage = Usage::DISPLAY;
    bool isSigned = false;
    bool signSeparate = false;
    bool signLeading = false;
    int digits = 0; // numeric items: digit positions
    int scale = 0;  // numeric items: digits after the implied decimal point
    int lineNumber = 0;
    std::vector<CobolItem> childItems;

    const QString& getFieldName() const { return fieldName; }
    bool hasPicture() const { return !picture.isEmpty(); }
    const QString& getPicture() const { return picture; }
    int getPosition() const { return startPosition; }
    int getStorageLength() const { return storageLength; }
    NumericClass getNumericClass() const { return numericClass; }
    const std::vector<CobolItem>& getChildItems() const { return childItems; }
    // An item that holds data itself: no children (COMP-1, COMP-2, INDEX and POINTER items need no picture).
    bool isElementary() const { return childItems.empty(); }
};
