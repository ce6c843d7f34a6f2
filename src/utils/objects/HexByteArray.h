#pragma once

#include "utils/objects/HexByteArrayAbstract.h"

// Hex rows whose character part shows the bytes as ASCII.
class HexByteArray : public HexByteArrayAbstract {
public:
    HexByteArray() = default;
    explicit HexByteArray(QByteArray data) : HexByteArrayAbstract(std::move(data)) {}
    HexByteArray(QByteArray data, const QString& completeFileName, const QString& name)
        : HexByteArrayAbstract(std::move(data), completeFileName, name) {}

    QByteArray getRow(qint64 row) const override { return rawRow(row); }
    // Bytes below 0x20 or above 0x7F become blanks.
    QByteArray getRowWithOutLowValues(qint64 row) const override;
};
