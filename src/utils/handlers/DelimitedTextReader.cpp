#include "utils/handlers/DelimitedTextReader.h"

#include "utils/handlers/StringUtils.h"

DelimitedTextReader::FieldTooLong::FieldTooLong(qsizetype record, qsizetype limit)
    : std::runtime_error("Record " + std::to_string(record) + " holds a field longer than " + std::to_string(limit) +
                         " characters."),
      record(record), limit(limit) {}

DelimitedTextReader::DelimitedTextReader(QStringView text, QChar delimiter, std::optional<QChar> recordDelimiter,
                                         Delimiter kind)
    : text(text), delimiter(delimiter), recordDelimiter(recordDelimiter), kind(kind) {}

bool DelimitedTextReader::readRecord(QList<QString>& fields) {
    fields.clear();
    const qsizetype n = text.size();
    while (pos < n) {
        // A record end right at the start of a record is an empty record: skipped.
        if (isRecordEnd(text[pos])) {
            skipRecordEnd();
            continue;
        }
        ++records;
        for (;;) {
            QString field;
            readField(field);
            fields.append(std::move(field));
            if (pos >= n)
                return true;
            if (text[pos] == delimiter) {
                ++pos;
                if (kind == Delimiter::Ending && atRecordEnd()) {
                    while (pos < n && isWhite(text[pos]))
                        ++pos;
                    if (pos < n)
                        skipRecordEnd();
                    return true;
                }
                if (pos >= n) {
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
    while (pos < n && isWhite(text[pos]))
        ++pos;
    if (pos < n && text[pos] == u'"') {
        readQuoted(field);
        return true;
    }
    const qsizetype start = pos;
    while (pos < n && text[pos] != delimiter && !isRecordEnd(text[pos]))
        ++pos;
    qsizetype end = pos;
    while (end > start && text[end - 1].unicode() <= 0x20)
        --end;
    checkLength(end - start);
    field = text.sliced(start, end - start).toString();
    return false;
}

void DelimitedTextReader::readQuoted(QString& field) {
    const qsizetype n = text.size();
    ++pos; // the opening quote
    for (;;) {
        const qsizetype quote = text.indexOf(u'"', pos);
        const qsizetype chunkEnd = quote < 0 ? n : quote;
        checkLength(field.size() + (chunkEnd - pos));
        field.append(text.sliced(pos, chunkEnd - pos));
        if (quote < 0) { // no closing quote: the field runs to the end of the text
            pos = n;
            return;
        }
        pos = quote + 1;
        if (pos < n && text[pos] == u'"') {
            field.append(u'"');
            ++pos;
            continue;
        }
        break;
    }
    // Characters between the closing quote and the next delimiter belong to the field, white space aside.
    const qsizetype start = pos;
    while (pos < n && text[pos] != delimiter && !isRecordEnd(text[pos]))
        ++pos;
    const QStringView rest = StringUtils::trimControl(text.sliced(start, pos - start));
    checkLength(field.size() + rest.size());
    field.append(rest);
}

void DelimitedTextReader::skipRecordEnd() {
    if (!recordDelimiter && text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
        pos += 2;
    else
        ++pos;
}

bool DelimitedTextReader::atRecordEnd() const {
    qsizetype k = pos;
    while (k < text.size() && isWhite(text[k]))
        ++k;
    return k >= text.size() || isRecordEnd(text[k]);
}

void DelimitedTextReader::checkLength(qsizetype length) const {
    if (length > MAX_FIELD_LENGTH)
        throw FieldTooLong(records, MAX_FIELD_LENGTH);
}
