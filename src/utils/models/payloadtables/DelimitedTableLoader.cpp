/*
 * Feeds delimited text through a single reader into table rows, converting fields by column type.
 * begin must run before nextRow: it takes a heading or unwanted first record off the reader and
 * sets up the model, and nextRow carries on from that position. Both copy the reader's record
 * count into records_.
 */
#include "utils/models/payloadtables/DelimitedTableLoader.h"

#include "utils/handlers/StringUtils.h"
#include "utils/lang/LanguageBundle.h"
#include "utils/objects/constants/FormatColumnConstants.h"

#include <QLocale>

namespace {
constexpr QStringView ALPHABET = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
} // namespace

// Members are initialised in their declared order, so reader_ must stay declared after text and
// settings_, which it is built from.
DelimitedTableLoader::DelimitedTableLoader(QString payloadText, Settings readerSettings)
    : text(std::move(payloadText)), settings_(std::move(readerSettings)),
      reader_(text, settings_.delimiter, settings_.recordDelimiter, settings_.kind) {}

DelimitedTableLoader::Settings DelimitedTableLoader::settingsFor(qint8 fieldDelimiter, qint8 recordSeparator) {
    Settings s;
    // The cast to uchar stops sign extension: byte -89 becomes U+00A7.
    s.delimiter = QChar(uchar(fieldDelimiter));
    if (recordSeparator != 0x0A)
        s.recordDelimiter = QChar(uchar(recordSeparator));
    return s;
}

QString DelimitedTableLoader::madeUpName(int index) {
    // Base 26, the leading digit counted from 1: 26 is "AA", 676 "AAA"; "ZA" ... "ZZ" never occur.
    QString name;
    // 675 yields Z and leaves 25, whose leading letter is ALPHABET[24], hence "YZ"; index must not
    // be negative.
    int rest = index;
    do {
        name.prepend(ALPHABET[rest % 26]);
        rest /= 26;
    } while (rest >= 26);
    if (rest > 0)
        name.prepend(ALPHABET[rest - 1]);
    return name;
}

QVariant DelimitedTableLoader::convertField(const QString& field, int displayType) {
    if (!UserFormatTableModel::isNumericType(displayType))
        return field;
    const QStringView v = StringUtils::trimControl(field);
    // The C locale keeps the decimal sign a point whatever the user's locale is.
    const QLocale c = QLocale::c();
    bool ok = false;
    QVariant number;
    switch (displayType) {
    case FormatColumnConstants::DISPLAY_TYPE_DOUBLE:
        number = c.toDouble(v, &ok);
        break;
    case FormatColumnConstants::DISPLAY_TYPE_FLOAT:
        number = c.toFloat(v, &ok);
        break;
    case FormatColumnConstants::DISPLAY_TYPE_INTEGER:
        number = v.toInt(&ok, 10);
        break;
    case FormatColumnConstants::DISPLAY_TYPE_LONG:
        number = qlonglong(v.toLongLong(&ok, 10));
        break;
    default:
        number = QVariant::fromValue(v.toShort(&ok, 10));
        break;
    }
    // Overflow counts as failure too: 40000 in a short column stays text, untrimmed.
    return ok ? number : QVariant(field);
}

void DelimitedTableLoader::begin(UserFormatTableModel& model) {
    QList<QString> first;
    if (settings_.firstRowAsNames || settings_.dropFirstRow) {
        reader_.readRecord(first);
        records_ = reader_.getRecordCount();
    }
    // Given names win, yet with firstRowAsNames set the first record has already been consumed and
    // does not appear as data.
    if (settings_.names)
        model.reset(*settings_.names, settings_.displayTypes, nullptr);
    else if (settings_.firstRowAsNames)
        model.reset(first, settings_.displayTypes, nullptr);
    else
        model.reset({}, settings_.displayTypes, &DelimitedTableLoader::madeUpName);
}

bool DelimitedTableLoader::nextRow(QList<QVariant>& cells) {
    if (!reader_.readRecord(fields_))
        return false;
    records_ = reader_.getRecordCount();
    const qsizetype typed = settings_.displayTypes.size();
    // Fields beyond the last display type stay text, so a record longer than the format is still
    // shown whole.
    for (qsizetype c = 0; c < fields_.size(); ++c)
        cells.append(c < typed ? convertField(fields_[c], settings_.displayTypes[c]) : QVariant(std::move(fields_[c])));
    return true;
}

QString DelimitedTableLoader::describe(const std::exception& error) const {
    // Only this error carries a record number and limit for a translated message; others use the
    // base class text.
    if (const auto* tooLong = dynamic_cast<const DelimitedTextReader::FieldTooLong*>(&error))
        return LanguageBundle::load(QLatin1String(LanguageBundle::UTILS))
            ->format(QStringLiteral("viewer.fieldtoolong"),
                     {QString::number(tooLong->record), QString::number(tooLong->limit)});
    return PayloadTableLoader::describe(error);
}
