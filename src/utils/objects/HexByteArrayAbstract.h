#pragma once

#include <QByteArray>
#include <QString>

#include "utils/objects/HexRowGeometry.h"

// Bytes seen as rows of 16 for the hex views: row r, column c is byte 16 * r + c. The data is held,
// not copied (implicitly shared with the caller until the first setByte); its size is fixed when the
// model is made. Every access is O(1) in the size of the data. Not locked: one thread per object.
// Rows and columns outside the data throw std::out_of_range.
class HexByteArrayAbstract {
public:
    static constexpr int ROW_SIZE = HexRowGeometry::ROW_SIZE;

    virtual ~HexByteArrayAbstract() = default;

    // The data byte itself, never translated.
    virtual char getByte(qint64 row, int column) const;
    virtual int getColumnCount() const { return ROW_SIZE; }
    virtual QString getCompleteFileName() const { return _completeFileName; }
    // The data with every edit made through setByte.
    virtual const QByteArray& getHexByteArray() const { return byteData; }
    // 1 to 16; 16 for no data.
    virtual int getLastRowSize() const { return HexRowGeometry::lastRowSize(size); }
    virtual QString getName() const { return _name; }
    // The bytes of the row as the character part shows them: 16, or getLastRowSize() for the last row.
    virtual QByteArray getRow(qint64 row) const = 0;
    virtual qint64 getRowCount() const { return HexRowGeometry::rowCount(size); }
    virtual QByteArray getRowWithOutLowValues(qint64 row) const = 0;
    virtual bool isDirty() const { return _dirty; }
    virtual bool isSaveAble() const { return _saveAble; }
    virtual void setByte(qint64 row, int column, char value);
    // Keeps the path, makes the model saveable and takes the name from the part after the last separator.
    virtual void setCompleteFileName(const QString& path);

protected:
    HexByteArrayAbstract() = default;
    explicit HexByteArrayAbstract(QByteArray data);
    HexByteArrayAbstract(QByteArray data, const QString& completeFileName, const QString& name);

    // The row's bytes as they are.
    QByteArray rawRow(qint64 row) const;

    qint64 size = 0;
    QByteArray byteData;
    QString _completeFileName;
    QString _name;
    bool _dirty = false;
    bool _saveAble = false;
};
