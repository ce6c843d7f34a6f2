#pragma once

#include "utils/handlers/DelimitedTextReader.h"
#include "utils/models/payloadtables/PayloadTableLoader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reads CSV or FIX text into a viewer's table: one row per record, one column per field position. The
// first record can be set aside (as the names, or dropped); the names otherwise come from a user format or
// are made up spreadsheet style (A, B ... Z, AA ...). A typed column converts its fields to numbers where
// they are numbers and keeps the text where not.
class DelimitedTableLoader : public PayloadTableLoader {
public:
    struct Settings {
        QChar delimiter = u',';
        // None: CR, LF and CR LF each end a record.
        std::optional<QChar> recordDelimiter;
        // FIX ends every field with the delimiter; CSV separates fields with it.
        DelimitedTextReader::Delimiter kind = DelimitedTextReader::Delimiter::Separating;
        bool firstRowAsNames = false;
        bool dropFirstRow = false;
        // The user format's names, or the ones an earlier build worked out.
        std::optional<QStringList> names;
        QList<int> displayTypes;
    };

    DelimitedTableLoader(QString text, Settings settings);

    // The reader settings of a delimiter and separator byte: a separator of LF keeps the reader's own
    // record ends.
    static Settings settingsFor(qint8 fieldDelimiter, qint8 recordSeparator);
    // Name i of the made-up names: "A" ... "Z", "AA" ... "YZ", "AAA" ... and on in the same way.
    static QString madeUpName(int index);
    // The field as a number of the display type when it reads as one (white space around it aside); the
    // field text otherwise.
    static QVariant convertField(const QString& field, int displayType);

protected:
    void begin(UserFormatTableModel& model) override;
    bool nextRow(QList<QVariant>& cells) override;
    QString describe(const std::exception& error) const override;

private:
    QString text;
    Settings settings_;
    DelimitedTextReader reader_;
    QList<QString> fields_;
};
