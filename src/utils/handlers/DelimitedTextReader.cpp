/*
 * Reads records by moving one position forward through the text. The field readers stop on the
 * delimiter or record end after a field, or at the end of the text, and readRecord looks at that
 * character to go on with the record or finish it. Field lengths are checked before text is
 * copied; a breach throws and leaves the position and the fields read so far as they stand.
 */
#include "utils/handlers/DelimitedTextReader.h"

#include "utils/handlers/StringUtils.h"

DelimitedTextReader::FieldTooLong::FieldTooLong(qsizetype record, qsizetype limit)
    : std::runtime_error("Record " + std::to_string(record) + " holds a field longer than " + std::to_string(limit) +
                         " characters."),
      record(record), limit(limit) {}

DelimitedTextReader::DelimitedTextReader(QStringView text, QChar delimiter, std::optional<QChar> recordDelimiter,
                                         Delimiter kind)
    : text(text), delimiter(delimiter), recordDelimiter_(recordDelimiter), kind_(kind) {}

bool DelimitedTextReader::readRecord(QList<QString>& fields) {
    fields.clear();
    const qsizetype n = text.size();
    while (pos_ < n) {
        // A record end right at the start of a record is an empty record: skipped.
        if (isRecordEnd(text[pos_])) {
            skipRecordEnd();
            continue;
        }
        // Counted before the fields are read, so a FieldTooLong thrown among them carries this
        // record's number. A line of white space without a delimiter counts too and gives one
        // empty field.
        ++records_;
        for (;;) {
            QString field;
            readField(field);
            fields.append(std::move(field));
            if (pos_ >= n)
                return true;
            if (text[pos_] == delimiter) {
                ++pos_;
                // With '|' as an Ending delimiter, "a|b| " gives two fields: the blank after the
                // last delimiter is passed over instead of becoming a third.
                if (kind_ == Delimiter::Ending && atRecordEnd()) {
                    while (pos_ < n && isWhite(text[pos_]))
                        ++pos_;
                    if (pos_ < n)
                        skipRecordEnd();
                    return true;
                }
                if (pos_ >= n) {
                    fields.append(QString());
                    return true;
                }
                continue;
            }
            skipRecordEnd();
            return true;
        }
    }
    return false;
}

bool DelimitedTextReader::readField(QString& field) {
    const qsizetype n = text.size();
    // isWhite excludes the delimiter, so with tabs between fields an empty field is kept and not
    // swallowed here.
    while (pos_ < n && isWhite(text[pos_]))
        ++pos_;
    if (pos_ < n && text[pos_] == u'"') {
        readQuoted(field);
        return true;
    }
    const qsizetype start = pos_;
    while (pos_ < n && text[pos_] != delimiter && !isRecordEnd(text[pos_]))
        ++pos_;
    qsizetype end = pos_;
    while (end > start && text[end - 1].unicode() <= 0x20)
        --end;
    checkLength(end - start);
    field = text.sliced(start, end - start).toString();
    return false;
}

void DelimitedTextReader::readQuoted(QString& field) {
    const qsizetype n = text.size();
    ++pos_; // the opening quote
    for (;;) {
        const qsizetype quote = text.indexOf(u'"', pos_);
        const qsizetype chunkEnd = quote < 0 ? n : quote;
        // Also covers a quote appended by the pass before, which is not checked there.
        checkLength(field.size() + (chunkEnd - pos_));
        field.append(text.sliced(pos_, chunkEnd - pos_));
        if (quote < 0) { // no closing quote: the field runs to the end of the text
            pos_ = n;
            return;
        }
        pos_ = quote + 1;
        if (pos_ < n && text[pos_] == u'"') {
            field.append(u'"');
            ++pos_;
            continue;
        }
        break;
    }
    // Characters between the closing quote and the next delimiter belong to the field, white space aside.
    const qsizetype start = pos_;
    while (pos_ < n && text[pos_] != delimiter && !isRecordEnd(text[pos_]))
        ++pos_;
    const QStringView rest = StringUtils::trimControl(text.sliced(start, pos_ - start));
    checkLength(field.size() + rest.size());
    field.append(rest);
}

// Needs pos_ to be inside the text. With a record delimiter set, CR LF gets no special treatment
// and one character is passed.
void DelimitedTextReader::skipRecordEnd() {
    if (!recordDelimiter_ && text[pos_] == u'\r' && pos_ + 1 < text.size() && text[pos_ + 1] == u'\n')
        pos_ += 2;
    else
        ++pos_;
}

// Looks ahead without moving pos_, so the caller can still read a field when the answer is false.
bool DelimitedTextReader::atRecordEnd() const {
    qsizetype k = pos_;
    while (k < text.size() && isWhite(text[k]))
        ++k;
    return k >= text.size() || isRecordEnd(text[k]);
}

void DelimitedTextReader::checkLength(qsizetype length) const {
    if (length > MAX_FIELD_LENGTH)
        throw FieldTooLong(records_, MAX_FIELD_LENGTH);
}
