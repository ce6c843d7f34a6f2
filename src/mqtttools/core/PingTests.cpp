/*
 * Supplies the fixed parts of a ping run: the table of message counts, the topic for each count,
 * the filler payload and the text of a measured time. The table links a count to its suffix, and
 * topicFor appends that suffix as a last topic level, so 100 messages on ping use ping/hundred. A
 * count outside the table falls back to the suffix one.
 */
#include "mqtttools/core/PingTests.h"

#include <QLocale>

#include <cmath>

namespace {
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Leaves out the terminating zero, which must not get into payloads.
constexpr int ALPHABET_LENGTH = int(sizeof(ALPHABET)) - 1;
} // namespace

const std::array<PingTests::Test, PingTests::COUNT>& PingTests::all() {
    static const std::array<Test, COUNT> tests{{
        {1, "one", "OneMsgTime"},
        {10, "ten", "TenMsgsTime"},
        {100, "hundred", "HundredMsgsTime"},
        {1000, "thousand", "ThousandMsgsTime"},
        {10000, "tenthousand", "TenThousandMsgsTime"},
        {100000, "hundredthousand", "HundredThousandMsgsTime"},
    }};
    return tests;
}

QString PingTests::suffixFor(int count) {
    for (const Test& test : all())
        if (test.count == count)
            return QLatin1String(test.suffix);
    return QStringLiteral("one");
}

QString PingTests::topicFor(const QString& topic, int count) {
    return topic + QLatin1Char('/') + suffixFor(count);
}

QByteArray PingTests::payload(int size) {
    QByteArray bytes;
    if (size <= 0)
        return bytes;
    bytes.reserve(size);
    while (bytes.size() + ALPHABET_LENGTH <= size)
        bytes.append(ALPHABET, ALPHABET_LENGTH);
    // Fills the remainder: size 130 takes two full rounds of 62 and then ABCDEF.
    bytes.append(ALPHABET, size - int(bytes.size()));
    return bytes;
}

QString PingTests::formatSeconds(double seconds) {
    if (!std::isfinite(seconds))
        return QString();
    QString digits = QString::number(std::abs(seconds), 'f', 9);
    // The point stops this loop, so 10.000000000 becomes 10 and keeps its own zero.
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    if (digits.startsWith(QLatin1String("0")))
        digits.remove(0, 1); // "0.25" -> ".25", "0" -> ""
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    // The locale's sign goes in last because the trimming above looks for a plain point.
    digits.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return (seconds < 0 ? QStringLiteral("-") : QString()) + digits;
}
