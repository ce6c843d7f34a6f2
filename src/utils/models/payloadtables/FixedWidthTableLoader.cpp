/*
 * Walks a byte payload with one cursor, pos_, which nextRecord moves both for the first row
 * skipped in begin and for each nextRow. begin must come first, because it settles the text
 * encoding, the record length and whether there is anything to read. Records are views into
 * payload, so payload must stay unchanged while rows are read. Short records are counted on the
 * way for getNote.
 */
#include "utils/models/payloadtables/FixedWidthTableLoader.h"

#include "utils/handlers/PayloadText.h"
#include "utils/handlers/StringUtils.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/constants/FormatColumnConstants.h"
#include "utils/objects/constants/UserFormatsConstants.h"

#include <bit>
#include <cstdint>

namespace {

// The first width bytes as one unsigned number in the field's byte order (1 big endian, else little).
std::uint64_t unsignedOf(QByteArrayView bytes, int width, int endianness) {
    // Bytes 01 02 give 258 in big endian order and 513 otherwise. The caller must supply at least
    // width bytes, and width may not exceed 8.
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
        const int at = endianness == FormatColumnConstants::BIG_ENDIAN_ORDER ? i : width - 1 - i;
        value = (value << 8) | std::uint8_t(bytes[at]);
    }
    return value;
}

QString textOf(QByteArrayView bytes, std::optional<bool> utf8) {
    // Using the payload's verdict keeps a field that cuts through a multibyte character from being
    // decoded differently from its neighbours.
    const bool valid = utf8 ? *utf8 : PayloadText::isUtf8(bytes.toByteArray());
    return StringUtils::trimControl(PayloadText::toText(bytes, valid)).toString();
}

} // namespace

FixedWidthTableLoader::FixedWidthTableLoader(QByteArray payload, qint8 recordSeparator, bool removeFirstRow,
                                             QList<FixedWidthColumnObject> fields)
    : payload(std::move(payload)), separator_(recordSeparator), removeFirstRow(removeFirstRow),
      fields_(std::move(fields)) {}

int FixedWidthTableLoader::recordLengthOf(const QList<FixedWidthColumnObject>& fields) {
    int end = 0;
    // Gaps count and order does not matter: fields at 1 with length 10 and at 21 with length 5
    // give 25. No fields give 0.
    for (const FixedWidthColumnObject& f : fields)
        end = std::max(end, f.getStartPos() + f.getLength() - 1);
    return end;
}

QVariant FixedWidthTableLoader::decodeField(QByteArrayView record, const FixedWidthColumnObject& field,
                                            std::optional<bool> utf8) {
    const qsizetype start = qsizetype(field.getStartPos()) - 1;
    const qsizetype length = field.getLength();
    // Must come before sliced, which requires a range inside the record. Start 5 with length 4
    // becomes offset 4 and needs a record of 8 bytes.
    if (start < 0 || length <= 0 || start + length > record.size())
        return {};
    const QByteArrayView bytes = record.sliced(start, length);
    const int type = field.getDisplayType();
    const int width = FormatColumnConstants::byteLengthOfType(type);
    if (!UserFormatTableModel::isNumericType(type))
        return textOf(bytes, utf8);
    // A numeric field must hold exactly its type's bytes: fewer would make a value up.
    if (length != width)
        return {};
    const std::uint64_t u = unsignedOf(bytes, width, field.getEndianness());
    switch (type) {
    case FormatColumnConstants::DISPLAY_TYPE_DOUBLE:
        return std::bit_cast<double>(u);
    case FormatColumnConstants::DISPLAY_TYPE_FLOAT:
        // Keeps the bit pattern: 0x3F800000 becomes 1.0, where a numeric conversion would give
        // 1065353216.
        return std::bit_cast<float>(std::uint32_t(u));
    case FormatColumnConstants::DISPLAY_TYPE_INTEGER:
        // Narrowing before turning signed makes FF FF FF FF read as -1.
        return int(std::int32_t(std::uint32_t(u)));
    case FormatColumnConstants::DISPLAY_TYPE_LONG:
        return qlonglong(std::int64_t(u));
    default:
        return QVariant::fromValue(short(std::int16_t(std::uint16_t(u))));
    }
}

void FixedWidthTableLoader::begin(UserFormatTableModel& model) {
    QStringList names;
    QList<int> types;
    for (const FixedWidthColumnObject& f : fields_) {
        names << f.getColumnName();
        types << f.getDisplayType();
    }
    model.reset(names, types, nullptr);
    utf8_ = PayloadText::isUtf8(payload);
    recordLength_ = recordLengthOf(fields_);
    // Without a separator an empty payload, or a layout without bytes, has no records.
    if (separator_ == UserFormatsConstants::FIXED_WIDTH_RECORD_SEPARATOR_NONE)
        more_ = recordLength_ > 0 && !payload.isEmpty();
    QByteArrayView first;
    // Skipped through nextRecord, so it is counted in records_ but never as a short record.
    if (removeFirstRow)
        nextRecord(first);
}

bool FixedWidthTableLoader::nextRecord(QByteArrayView& record) {
    if (!more_)
        return false;
    const QByteArrayView all(payload);
    if (separator_ != UserFormatsConstants::FIXED_WIDTH_RECORD_SEPARATOR_NONE) {
        const qsizetype at = all.indexOf(char(separator_), pos_);
        record = all.sliced(pos_, (at < 0 ? all.size() : at) - pos_);
        pos_ = at < 0 ? all.size() : at + 1;
        // A separator announces another record even as the last byte, so the payload then ends
        // with an empty record.
        more_ = at >= 0;
    } else {
        // The last slice may be shorter: 25 bytes at length 10 give 10, 10 and 5. begin has ruled
        // out length 0, which would never advance.
        record = all.sliced(pos_, std::min<qsizetype>(recordLength_, all.size() - pos_));
        pos_ += record.size();
        more_ = pos_ < all.size();
    }
    ++records_;
    return true;
}

bool FixedWidthTableLoader::nextRow(QList<QVariant>& cells) {
    QByteArrayView record;
    if (!nextRecord(record))
        return false;
    // Empty records, such as the one after a final separator, are not reported as short.
    if (!record.isEmpty() && record.size() < recordLength_)
        ++shortRecords_;
    // Fields that cannot be decoded still add an invalid cell, which keeps later cells under their
    // own columns.
    for (const FixedWidthColumnObject& f : fields_)
        cells.append(decodeField(record, f, utf8_));
    return true;
}

QString FixedWidthTableLoader::getNote() const {
    if (shortRecords_ == 0)
        return {};
    return LanguageBundle::load(QLatin1String(LanguageBundle::UTILS))
        ->format(QStringLiteral("viewer.shortrecords"),
                 {QString::number(shortRecords_), QString::number(recordLength_)});
}
