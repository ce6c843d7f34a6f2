#include "mqtttools/core/ToolDataFiles.h"

#include "utils/handlers/StringUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
#ifdef Q_OS_WIN
const char* const LINE_END = "\r\n";
#else
const char* const LINE_END = "\n";
#endif

// Characters that are not safe in a file name on some system, beyond what qNameToFileName replaces.
bool refused(QChar c) {
    return QStringLiteral("<>\"|?*~").contains(c);
}

QString cutToBytes(QString text, int maxBytes) {
    while (text.toUtf8().size() > maxBytes) {
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}
} // namespace

ToolDataFiles::ToolDataFiles(const QString& settingsDirectory, const QString& toolCode, const QString& profileName,
                             const QStringList& header)
    : directory_(QDir(settingsDirectory)
                     .filePath(QStringLiteral("Tolvex/") + fileNameComponent(toolCode) + QLatin1Char('/') +
                               fileNameComponent(profileName))),
      header_(header) {}

QString ToolDataFiles::fileNameComponent(const QString& name, int maxBytes) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression colons(QStringLiteral(":+"));
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    constexpr int MAX_CHARACTERS = 200;
    constexpr int HASH_BYTES = 9; // "~" + 8 hex digits
    QString out = StringUtils::qNameToFileName(name);
    out.replace(blanks, QStringLiteral("_"));
    out.replace(colons, QStringLiteral("_"));
    for (QChar& c : out)
        if (refused(c))
            c = u'_';
    out.replace(dots, QStringLiteral("_"));
    if (out.startsWith(QLatin1Char('.')))
        out[0] = u'_';
    if (out == name && out.size() <= MAX_CHARACTERS && out.toUtf8().size() <= maxBytes)
        return out;
    const QByteArray hash =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(HASH_BYTES - 1);
    return cutToBytes(out.left(MAX_CHARACTERS), maxBytes - HASH_BYTES) + QLatin1Char('~') + QString::fromLatin1(hash);
}

bool ToolDataFiles::prepare(bool write, bool append) {
    error_.clear();
    QDir dir(directory_);
    if (!dir.mkpath(QStringLiteral("."))) {
        error_ = QDir::toNativeSeparators(directory_);
        return false;
    }
    if (!write || append)
        return true;
    const QStringList files = dir.entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (!dir.remove(file)) {
            error_ = QDir::toNativeSeparators(dir.filePath(file));
            return false;
        }
    }
    return true;
}

QString ToolDataFiles::pathOf(const QString& topic) const {
    return QDir(directory_).filePath(fileNameComponent(topic) + QStringLiteral(".csv"));
}

ToolDataFiles::WriteResult ToolDataFiles::writeMinute(const QString& time, const QList<Row>& rows) {
    WriteResult result;
    for (const Row& row : rows) {
        auto cached = paths_.constFind(row.topic);
        const QString path = cached != paths_.cend() ? *cached : *paths_.insert(row.topic, pathOf(row.topic));
        QFile file(path);
        bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append);
        QByteArray bytes;
        if (ok && file.size() == 0)
            bytes += csvLine(header_).toUtf8();
        bytes += csvLine(QStringList{time} + row.values).toUtf8();
        ok = ok && file.write(bytes) == bytes.size() && file.flush();
        if (ok)
            continue;
        result.ok = false;
        if (!failureReported_) {
            failureReported_ = true;
            result.firstFailure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        }
    }
    return result;
}

QString ToolDataFiles::csvLine(const QStringList& fields) {
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << csvField(f);
    return out.join(QLatin1Char(',')) + QLatin1String(LINE_END);
}

// Bundle texts may come in quotes already; the quotes of CSV are ours to write.
QString ToolDataFiles::csvField(QString field) {
    if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        field = field.mid(1, field.size() - 2);
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression timeOfDay(QStringLiteral("^[0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    if (plainNumber.match(field).hasMatch() || timeOfDay.match(field).hasMatch())
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}
