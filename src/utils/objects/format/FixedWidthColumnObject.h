#pragma once

#include "utils/objects/constants/FormatColumnConstants.h"

#include <QString>

// One field of a fixed-width user format: where its bytes lie in a record (start counted from 1), the type
// the bytes hold with their byte order, and the type the viewer decodes and sorts the field by.
class FixedWidthColumnObject {
public:
    FixedWidthColumnObject() = default;
    FixedWidthColumnObject(int id, int formatId, QString columnName, int type, int endianness, int startPos, int length,
                           int displayType)
        : id_(id), formatId_(formatId), columnName_(std::move(columnName)), type_(type), endianness_(endianness),
          startPos_(startPos), length_(length), displayType_(displayType) {}

    const QString& getColumnName() const { return columnName_; }
    void setColumnName(const QString& name) { columnName_ = name; }
    int getDisplayType() const { return displayType_; }
    void setDisplayType(int displayType) { displayType_ = displayType; }
    int getEndianness() const { return endianness_; }
    void setEndianness(int endianness) { endianness_ = endianness; }
    int getFormatId() const { return formatId_; }
    void setFormatId(int formatId) { formatId_ = formatId; }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int getLength() const { return length_; }
    void setLength(int length) { length_ = length; }
    int getStartPos() const { return startPos_; }
    void setStartPos(int startPos) { startPos_ = startPos; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }

private:
    int id_ = -1;
    int formatId_ = -1;
    QString columnName_;
    int type_ = FormatColumnConstants::DISPLAY_TYPE_STRING;
    int endianness_ = FormatColumnConstants::LITTLE_ENDIAN_ORDER;
    int startPos_ = 1;
    int length_ = 0;
    int displayType_ = FormatColumnConstants::DISPLAY_TYPE_STRING;
};
