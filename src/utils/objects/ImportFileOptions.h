#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// How chosen files become messages: each file, every line, or each piece between delimiter bytes.
// Filled by the import dialog, read by the import workers.
class ImportFileOptions {
public:
    static constexpr char16_t EACH_FILE = u'F';
    static constexpr char16_t EVERY_LINE = u'L';
    static constexpr char16_t DELIMITED_FILE = u'D';

    ImportFileOptions() = default;
    explicit ImportFileOptions(QChar fileHandling) : _fileHandling(fileHandling) {}
    ImportFileOptions(QChar fileHandling, bool delimiterAscii, QString delimiterValue, bool includeDelimiter)
        : _fileHandling(fileHandling), _delimiterAscii(delimiterAscii), _includeDelimiter(includeDelimiter),
          _delimiterValue(std::move(delimiterValue)) {}

    // The text itself in the local 8-bit encoding, or the bytes its hexadecimal digit pairs spell.
    QByteArray getDelimiter() const;
    QChar getFileHandling() const { return _fileHandling; }
    bool isDelimiterAscii() const { return _delimiterAscii; }
    bool isIncludeDelimiter() const { return _includeDelimiter; }

    void setFileHandling(QChar fileHandling) { _fileHandling = fileHandling; }
    void setDelimiterAscii(bool delimiterAscii) { _delimiterAscii = delimiterAscii; }
    void setDelimiterValue(const QString& delimiterValue) { _delimiterValue = delimiterValue; }
    void setIncludeDelimiter(bool includeDelimiter) { _includeDelimiter = includeDelimiter; }

private:
    QChar _fileHandling = QChar(EACH_FILE);
    bool _delimiterAscii = true;
    bool _includeDelimiter = false;
    QString _delimiterValue;
};
