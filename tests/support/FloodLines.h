#pragma once

#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace tolvex::test {

// The input of a mosquitto_pub -l flood: count lines of length random letters. False when the file
// could not be written.
inline bool writeFloodLines(const QString& path, int count, int length) {
    QFile lines(path);
    if (!lines.open(QIODevice::WriteOnly))
        return false;
    QByteArray line(length, 'x');
    for (int i = 0; i < count; ++i) {
        for (char& c : line)
            c = char('a' + QRandomGenerator::global()->bounded(26));
        lines.write(line + '\n');
    }
    return lines.flush();
}

} // namespace tolvex::test
