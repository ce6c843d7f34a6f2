#pragma once

#include "utils/lang/LanguageBundle.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <optional>

class HexByteArrayAbstract;

// The hex dump of a block of bytes, 16 a row: column 0 the address, 1 to 16 the bytes "0" to "F" (edited
// as hexadecimal text), 17 the row as characters. Cells are computed when a view asks for them, so a block
// of tens of megabytes shows at once; addresses are 64-bit. An edit that is not a hexadecimal number
// changes nothing and is reported by editRefused with the error box's text; the view shows the box.
class HexByteTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "HexByteTableModel";
    static constexpr const char* HEX = "0123456789ABCDEF";
    static constexpr int ADDRESS_COLUMN = 0;
    static constexpr int TEXT_COLUMN = 17;
    static constexpr int COLUMN_COUNT = 18;

    explicit HexByteTableModel(std::shared_ptr<HexByteArrayAbstract> data, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    QString getColumnName(int column) const { return names.value(column); }
    QString getValueAt(int row, int column) const;
    bool isCellEditable(int row, int column) const;
    // Reports the edited cell and the row's text cell to the views.
    void fireModelChangeEvent(int row, int column);

    static QString byteToHex(int value);
    static QString intToHex(int value);
    static QString intToHex32(qint64 value);
    // The low eight bits of a base-16 integer (optional sign, digits only, signed 32-bit range).
    static std::optional<char> parseHexByte(const QString& text);

    std::shared_ptr<HexByteArrayAbstract> getHexByteArray() const { return hexRows_; }
    void setMyLang(const QLocale& locale);

signals:
    // A typed value that is not a hexadecimal number: the error box's text and title.
    void editRefused(const QString& message, const QString& title);

protected:
    // How the text-buffer twin reaches its rows.
    virtual qint64 rowCount64() const;
    virtual int lastRowSize() const;
    virtual char byteAt(qint64 row, int column) const;
    virtual void storeByte(qint64 row, int column, char value);
    virtual QByteArray textOfRow(qint64 row) const;

    void showInvalidHexNumber();

    QStringList names;
    std::shared_ptr<HexByteArrayAbstract> hexRows_;
    LanguageBundle::Ptr labels;
};
