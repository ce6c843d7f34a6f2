#pragma once

#include "utils/objects/EbcdicDisplayTable.h"
#include "utils/objects/HexByteArrayAbstract.h"

// Hex rows of EBCDIC data: the character part shows each byte through the EBCDIC display table, while
// getByte and the hex part keep the data bytes.
class HexByteArrayEBCDIC : public HexByteArrayAbstract {
public:
    static constexpr std::array<std::uint8_t, 256> EBCDIC_ASCII_ARRAY = makeEbcdicDisplayTable();

    HexByteArrayEBCDIC() = default;
    explicit HexByteArrayEBCDIC(QByteArray data) : HexByteArrayAbstract(std::move(data)) {}
    HexByteArrayEBCDIC(QByteArray data, const QString& completeFileName, const QString& name)
        : HexByteArrayAbstract(std::move(data), completeFileName, name) {}

    QByteArray getRow(qint64 row) const override;
    QByteArray getRowWithOutLowValues(qint64 row) const override { return getRow(row); }
};
