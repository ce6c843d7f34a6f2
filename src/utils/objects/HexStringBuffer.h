#pragma once

#include <QByteArray>
#include <QString>

#include "utils/objects/HexRowGeometry.h"

// A text buffer seen as hex rows of 16, one byte per character (its low 8 bits). The buffer is held,
// not copied (implicitly shared until the first setByte); its length is fixed when the object is made.
// Rows and columns outside the buffer throw std::out_of_range. One thread per object.
class HexStringBuffer {
public:
    static constexpr int ROW_SIZE = HexRowGeometry::ROW_SIZE;

    explicit HexStringBuffer(QString buffer) : size(buffer.size()), sbData(std::move(buffer)) {}
    virtual ~HexStringBuffer() = default;

    virtual char getByte(qint64 row, int column) const;
    virtual int getColumnCount() const { return ROW_SIZE; }
    virtual int getLastRowSize() const { return HexRowGeometry::lastRowSize(size); }
    // The row's bytes for the character part; bytes below 0x20 or above 0x7F become blanks.
    virtual QByteArray getRow(qint64 row) const;
    virtual qint64 getRowCount() const { return HexRowGeometry::rowCount(size); }
    // The character at that position becomes the byte's value (0-255).
    virtual void setByte(qint64 row, int column, char value);

    // The buffer with every edit made through setByte.
    const QString& getStringBuffer() const { return sbData; }

protected:
    // The low 8 bits of the row's characters.
    QByteArray rawRow(qint64 row) const;

    qint64 size = 0;
    QString sbData;
};
