/*
 * Builds the dump row by row in one string whose full size is reserved beforehand; empty input
 * gives an empty string.
 */
#include "utils/handlers/HexDumpText.h"

namespace {

constexpr int ROW = 16;
// Sixteen bytes take 32 digits, and a blank after each group of four adds 4, which makes 36.
constexpr int HEX_COLUMNS = 36;
constexpr char HEX[] = "0123456789ABCDEF";

} // namespace

QString HexDumpText::of(QByteArrayView bytes) {
    // Rounds up, so 17 bytes give (17 + 15) / 16 = 2 rows.
    const qsizetype rows = (bytes.size() + ROW - 1) / ROW;
    QString out;
    out.reserve(rows * (2 + 8 + 2 + HEX_COLUMNS + 2 + ROW + 2));
    for (qsizetype r = 0; r < rows; ++r) {
        const qsizetype start = r * ROW;
        const qsizetype length = qMin<qsizetype>(ROW, bytes.size() - start);
        out += QLatin1String("  ");
        const quint32 address = quint32(start);
        for (int shift = 28; shift >= 0; shift -= 4)
            out += QLatin1Char(HEX[(address >> shift) & 0xF]);
        out += QLatin1String("  ");
        for (qsizetype i = 0; i < length; ++i) {
            const auto v = static_cast<unsigned char>(bytes[start + i]);
            out += QLatin1Char(HEX[v >> 4]);
            out += QLatin1Char(HEX[v & 0xF]);
            if (i % 4 == 3)
                out += u' ';
        }
        // A short last row is filled up to the full width: 5 bytes took 10 digits and 1 blank, so
        // 25 blanks follow.
        out += QString(HEX_COLUMNS - (length * 2 + length / 4), u' ');
        out += QLatin1String(" '");
        for (qsizetype i = 0; i < length; ++i) {
            const auto v = static_cast<unsigned char>(bytes[start + i]);
            out += (v <= 0x20 || v >= 0x7F) ? QChar(u' ') : QChar(char16_t(v));
        }
        out += QString(ROW - length, u' ');
        out += QLatin1String("'\n");
    }
    return out;
}
