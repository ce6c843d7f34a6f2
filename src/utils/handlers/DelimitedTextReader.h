#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>

// Reads records of fields from delimited text (CSV, FIX): a one-character field delimiter and either one
// record-delimiter character or, without one, CR, LF and CR LF each ending a record. A field may be
// enclosed in double quotes, inside which delimiters and record ends are data and two quotes stand for
// one; fields outside quotes lose their leading and trailing white space (U+0000 to U+0020). Records
// without any character are skipped. The text is not copied: it must outlive the reader.
//
// In CSV the delimiter separates fields, so "a,b," holds three. In FIX it ends each field, the last one
// included (Ending): a delimiter at the end of a record ends the last field and starts none.
class DelimitedTextReader {
public:
    // The longest field, in characters; a longer one fails the read.
    static constexpr qsizetype MAX_FIELD_LENGTH = 1'000'000;

    // A field beyond MAX_FIELD_LENGTH; record is the number, from 1, of the record it stands in.
    class FieldTooLong : public std::runtime_error {
    public:
        FieldTooLong(qsizetype record, qsizetype limit);
        qsizetype record;
        qsizetype limit;
    };

    enum class Delimiter { Separating, Ending };

    DelimitedTextReader(QStringView text, QChar delimiter, std::optional<QChar> recordDelimiter = std::nullopt,
                        Delimiter kind = Delimiter::Separating);

    // The next record into fields (cleared first); false at the end of the text. Throws FieldTooLong.
    bool readRecord(QList<QString>& fields);
    // The number of records read so far.
    qsizetype getRecordCount() const { return records_; }
    // How far the reading has come, in characters of the text.
    qsizetype position() const { return pos_; }
    bool atEnd() const { return pos_ >= text.size(); }

private:
    bool isRecordEnd(QChar c) const { return recordDelimiter_ ? c == *recordDelimiter_ : (c == u'\r' || c == u'\n'); }
    bool isWhite(QChar c) const { return c.unicode() <= 0x20 && c != delimiter && !isRecordEnd(c); }
    // Reads one field from pos into field; true when it was enclosed in quotes.
    bool readField(QString& field);
    void readQuoted(QString& field);
    // Passes over the record end at pos (CR LF counts once).
    void skipRecordEnd();
    // Whether only white space stands between pos and the end of the record (or text).
    bool atRecordEnd() const;
    void checkLength(qsizetype length) const;

    QStringView text;
    QChar delimiter;
    std::optional<QChar> recordDelimiter_;
    Delimiter kind_;
    qsizetype pos_ = 0;
    qsizetype records_ = 0;
};
