#pragma once

#include "utils/models/payloadtables/PayloadTableLoader.h"
#include "utils/objects/format/FixedWidthColumnObject.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// Cuts a payload into records, at a separator byte or, without one, into slices as long as the end of the
// furthest field, and each record into its fields, decoded by display type and byte order. A field the
// record does not wholly hold is an empty cell.
class FixedWidthTableLoader : public PayloadTableLoader {
public:
    FixedWidthTableLoader(QByteArray payload, qint8 recordSeparator, bool removeFirstRow,
                          QList<FixedWidthColumnObject> fields);

    // The bytes a record without separator takes: the largest start + length - 1 of the fields.
    static int recordLengthOf(const QList<FixedWidthColumnObject>& fields);
    // One field's cell; invalid when the record does not hold it or its length does not fit its type. Text
    // fields follow the payload text rule: UTF-8 when the payload (utf8) or else the field is valid UTF-8.
    static QVariant decodeField(QByteArrayView record, const FixedWidthColumnObject& field,
                                std::optional<bool> utf8 = std::nullopt);

    QString getNote() const override;

protected:
    void begin(UserFormatTableModel& model) override;
    bool nextRow(QList<QVariant>& cells) override;

private:
    bool nextRecord(QByteArrayView& record);

    QByteArray payload;
    qint8 separator_;
    bool removeFirstRow;
    QList<FixedWidthColumnObject> fields_;
    int recordLength_ = 0;
    qsizetype pos_ = 0;
    bool more_ = true;
    qsizetype shortRecords_ = 0;
    bool utf8_ = true;
};
