/*
 * Shows a byte array as a table of sixteen bytes per row, with the address in front and the row's
 * text behind. Column 0 is the address, columns 1 to 16 hold the bytes at offsets 0 to 15, and
 * column 17 is the text. Reads go from data through getValueAt to the array; edits go through
 * setData, which parses the text, stores the byte and signals the change. Row numbers are kept in
 * 64 bits towards the array and cut to int towards the view.
 */
#include "utils/gui/models/HexByteTableModel.h"

#include "utils/handlers/Logger.h"
#include "utils/objects/HexByteArrayAbstract.h"

#include <cctype>
#include <limits>

// The names list must have its full length before setMyLang runs, since that replaces the first
// and last names by index.
HexByteTableModel::HexByteTableModel(std::shared_ptr<HexByteArrayAbstract> data, QObject* parent)
    : QAbstractTableModel(parent), hexRows_(std::move(data)) {
    names << QStringLiteral("Address");
    for (int i = 0; i < 16; ++i)
        names << QString(QChar::fromLatin1(HEX[i]));
    names << QStringLiteral("Text");
    setMyLang(QLocale());
}

void HexByteTableModel::setMyLang(const QLocale& locale) {
    labels = LanguageBundle::load(LanguageBundle::UTILS, locale);
    names[ADDRESS_COLUMN] = labels->getString("tbl.address");
    names[TEXT_COLUMN] = labels->getString("tbl.text");
}

// Without data there are no rows, so no valid index leads to the byte accessors below, which use
// the array unchecked.
qint64 HexByteTableModel::rowCount64() const {
    return hexRows_ ? hexRows_->getRowCount() : 0;
}

int HexByteTableModel::lastRowSize() const {
    return hexRows_ ? hexRows_->getLastRowSize() : 16;
}

// The column here is the byte's offset in the row, 0 to 15, one less than the table column.
char HexByteTableModel::byteAt(qint64 row, int column) const {
    return hexRows_->getByte(row, column);
}

void HexByteTableModel::storeByte(qint64 row, int column, char value) {
    hexRows_->setByte(row, column, value);
}

QByteArray HexByteTableModel::textOfRow(qint64 row) const {
    return hexRows_->getRowWithOutLowValues(row);
}

int HexByteTableModel::rowCount(const QModelIndex& parentIndex) const {
    if (parentIndex.isValid())
        return 0;
    // A view counts rows in int: that is 32 GB of data, far beyond what is ever shown.
    return int(std::min<qint64>(rowCount64(), std::numeric_limits<int>::max()));
}

int HexByteTableModel::columnCount(const QModelIndex& parentIndex) const {
    return parentIndex.isValid() ? 0 : COLUMN_COUNT;
}

QVariant HexByteTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < COLUMN_COUNT)
        return names[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool HexByteTableModel::isCellEditable(int row, int column) const {
    if (column < 1 || column > 16 || row < 0 || row >= rowCount())
        return false;
    // The last row may be short: with 5 bytes in it, only columns 1 to 5 can be edited there,
    // while earlier rows allow all sixteen.
    return row < rowCount64() - 1 || column <= lastRowSize();
}

Qt::ItemFlags HexByteTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && isCellEditable(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QString HexByteTableModel::getValueAt(int row, int column) const {
    // The row is widened before the multiplication, as an int would overflow from row 134217728
    // on. Row 3 gives address 48, shown as 00000030.
    if (column == ADDRESS_COLUMN)
        return intToHex32(qint64(row) * 16);
    // Must come before the check for a short last row, which would otherwise blank the text column
    // too.
    if (column == TEXT_COLUMN)
        return QString::fromLatin1(textOfRow(row));
    if (row == rowCount64() - 1 && column > lastRowSize())
        return QString();
    return byteToHex(byteAt(row, column - 1));
}

QVariant HexByteTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return getValueAt(index.row(), index.column());
}

// Accepts an optional sign and hex digits, requires the value to fit a signed 32-bit integer and
// keeps its lowest byte. So 130 gives the byte 0x30 and -1 gives 0xFF, while a lone sign or
// 80000000 is refused.
std::optional<char> HexByteTableModel::parseHexByte(const QString& text) {
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-'))
        ++i;
    if (i >= text.size())
        return std::nullopt;
    // The digits are checked by hand because toLongLong would also take a 0x prefix or surrounding
    // spaces. Characters outside ASCII are replaced by g, which is no hex digit, since isxdigit is
    // not defined for such large values.
    for (qsizetype k = i; k < text.size(); ++k)
        if (!isxdigit(text[k].unicode() < 128 ? int(text[k].unicode()) : 'g'))
            return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 16);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return char(value & 0xFF);
}

bool HexByteTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !isCellEditable(index.row(), index.column()))
        return false;
    const std::optional<char> byte = parseHexByte(value.toString());
    if (!byte) {
        // A refused edit leaves the stored byte as it was.
        showInvalidHexNumber();
        return false;
    }
    storeByte(index.row(), index.column() - 1, *byte);
    fireModelChangeEvent(index.row(), index.column());
    return true;
}

// One byte appears in two places, its own cell and the row's text, so both are reported as
// changed.
void HexByteTableModel::fireModelChangeEvent(int row, int column) {
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole, Qt::EditRole});
    emit dataChanged(index(row, TEXT_COLUMN), index(row, TEXT_COLUMN), {Qt::DisplayRole, Qt::EditRole});
}

// Only the low eight bits count, so a negative char works as well: -128 gives 80.
QString HexByteTableModel::byteToHex(int value) {
    const QChar digits[2] = {QChar::fromLatin1(HEX[(value >> 4) & 0x0F]), QChar::fromLatin1(HEX[value & 0x0F])};
    return QString(digits, 2);
}

// Four digits from the low sixteen bits, the higher byte first.
QString HexByteTableModel::intToHex(int value) {
    return byteToHex(value >> 8) + byteToHex(value);
}

// An offset of 4294967296 or more gets sixteen digits: that one gives 0000000100000000.
QString HexByteTableModel::intToHex32(qint64 value) {
    QString text;
    // Eight digits, more only for offsets past 4 GB.
    for (int shift = (value >> 32) ? 56 : 24; shift >= 0; shift -= 8)
        text += byteToHex(int(value >> shift));
    return text;
}

// The model opens no dialog itself; the message and its title go out with the signal.
void HexByteTableModel::showInvalidHexNumber() {
    Logger::log(MY_NAME, "setValueAt", "Error: " + labels->getString("popup.invalidhexnumber"));
    emit editRefused(labels->getString("popup.invalidhexnumber") + u'\n' + labels->getString("popup.validhexnumbers"),
                     labels->getString("popup.error"));
}
