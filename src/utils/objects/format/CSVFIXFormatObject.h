#pragma once

#include <QString>
#include <QtGlobal>

// One CSV or FIX user format (which of the two follows from the table it came from): the name, the field
// delimiter and record separator bytes, the topic patterns it is meant for and whether the first record
// is dropped.
class CSVFIXFormatObject {
public:
    CSVFIXFormatObject() = default;
    CSVFIXFormatObject(int id, QString formatName, qint8 recordSeparator, qint8 fieldDelimiter, QString targetObjects,
                       bool removeFirstRow)
        : id_(id), formatName_(std::move(formatName)), fieldDelimiter_(fieldDelimiter),
          recordSeparator_(recordSeparator), targetObjects_(std::move(targetObjects)), removeFirstRow_(removeFirstRow) {
    }

    QString toString() const { return formatName_; }

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    const QString& getFormatName() const { return formatName_; }
    void setFormatName(const QString& name) { formatName_ = name; }
    qint8 getFieldDelimiter() const { return fieldDelimiter_; }
    void setFieldDelimiter(qint8 delimiter) { fieldDelimiter_ = delimiter; }
    qint8 getRecordSeparator() const { return recordSeparator_; }
    void setRecordSeparator(qint8 separator) { recordSeparator_ = separator; }
    const QString& getTargetObjects() const { return targetObjects_; }
    void setTargetObjects(const QString& targets) { targetObjects_ = targets; }
    bool isRemoveFirstRow() const { return removeFirstRow_; }
    void setRemoveFirstRow(bool remove) { removeFirstRow_ = remove; }

private:
    int id_ = -1;
    QString formatName_;
    qint8 fieldDelimiter_ = 0x2C;
    qint8 recordSeparator_ = 0x0A;
    QString targetObjects_;
    bool removeFirstRow_ = false;
};
