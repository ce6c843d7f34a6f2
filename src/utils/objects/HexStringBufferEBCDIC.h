#pragma once

#include "utils/objects/EbcdicDisplayTable.h"
#include "utils/objects/HexStringBuffer.h"

// A text buffer of EBCDIC bytes: the character part shows each byte through the EBCDIC display table.
class HexStringBufferEBCDIC : public HexStringBuffer {
public:
    static constexpr std::array<std::uint8_t, 256> EBCDIC_ASCII_ARRAY = makeEbcdicDisplayTable();

    explicit HexStringBufferEBCDIC(QString buffer) : HexStringBuffer(std::move(buffer)) {}

    QByteArray getRow(qint64 row) const override;
};
