#pragma once

#include "utils/gui/models/HexByteTableModel.h"

class HexStringBuffer;

// The hex dump of a text buffer, one byte per character: the same table as the byte model, its text
// column as the buffer's rows give it.
class HexTableModel : public HexByteTableModel {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "HexTableModel";

    explicit HexTableModel(std::shared_ptr<HexStringBuffer> data, QObject* parent = nullptr);

    std::shared_ptr<HexStringBuffer> getHexStringBuffer() const { return buffer; }

protected:
    qint64 rowCount64() const override;
    int lastRowSize() const override;
    char byteAt(qint64 row, int column) const override;
    void storeByte(qint64 row, int column, char value) override;
    QByteArray textOfRow(qint64 row) const override;

private:
    std::shared_ptr<HexStringBuffer> buffer;
};
