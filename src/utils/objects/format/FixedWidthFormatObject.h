#pragma once

#include <QString>
#include <QtGlobal>

// One fixed-width user format: the name, the byte that ends each record (0x00: none), the topic patterns
// it is meant for and whether the first record is dropped.
class FixedWidthFormatObject {
public:
    FixedWidthFormatObject() = default;
    FixedWidthFormatObject(int id, QString formatName, qint8 recordSeparator, QString targetObjects,
                           bool removeFirstRow)
        : id_(id), formatName_(std::move(formatName)), recordSeparator_(recordSeparator),
          targetObjects_(std::move(targetObjects)), removeFirstRow_(removeFirstRow) {}

    QString toString() const { return formatName_; }

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    const QString& getFormatName() const { return formatName_; }
    void setFormatName(const QString& name) { formatName_ = name; }
    qint8 getRecordSeparator() const { return recordSeparator_; }
    void setRecordSeparator(qint8 separator) { recordSeparator_ = separator; }
    const QString& getTargetObjects() const { return targetObjects_; }
    void setTargetObjects(const QString& targets) { targetObjects_ = targets; }
    bool isRemoveFirstRow() const { return removeFirstRow_; }
    void setRemoveFirstRow(bool remove) { removeFirstRow_ = remove; }

private:
    int id_ = -1;
    QString formatName_;
    qint8 recordSeparator_ = 0x0A;
    QString targetObjects_;
    bool removeFirstRow_ = false;
};
