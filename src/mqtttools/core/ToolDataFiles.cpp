/*
 * Maps topics to CSV file names and appends one line per topic to those files at each call of
 * writeMinute(). A name is first mapped to permitted characters, then cut by characters and by
 * UTF-8 bytes, and gets a hash when another topic already owns the result. paths_ and owners_ hold
 * these choices for the life of the object, so a topic keeps its file. prepare() has to succeed
 * before the first write, since writing does not create the folder.
 */
#include "mqtttools/core/ToolDataFiles.h"

#include "utils/handlers/StringUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
#ifdef Q_OS_WIN
// The files are opened without QIODevice::Text, so Qt translates no line ends and the platform's
// own must be written.
const char* const LINE_END = "\r\n";
#else
const char* const LINE_END = "\n";
#endif

// Characters that are not safe in a file name on some system, beyond what qNameToFileName replaces.
bool refused(QChar c) {
    return QStringLiteral("<>\"|?*~").contains(c);
}

// Counted in UTF-16 units, as QString::size() does, so a character outside the basic plane counts
// as two.
constexpr int MAX_CHARACTERS = 200;
constexpr int MAX_NAME_BYTES = 255;
constexpr int HASH_BYTES = 9; // "~" + 8 hex digits
const QLatin1String CSV(".csv");
constexpr int CSV_BYTES = 4;

// Drops units from the end until the UTF-8 form fits, never leaving half a surrogate pair. With
// 251 bytes allowed, 200 characters of three bytes each are cut to 83 (249 bytes). maxBytes must
// not be negative, as even an empty text would not fit.
QString cutToBytes(QString text, int maxBytes) {
    while (text.toUtf8().size() > maxBytes) {
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

QString cutToCharacters(QString text) {
    if (text.size() <= MAX_CHARACTERS)
        return text;
    text.truncate(MAX_CHARACTERS);
    if (text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

// Runs of white space (QChar::isSpace knows every script's blanks) and runs of ":" each become one "_".
QString joinRuns(const QString& text) {
    QString out;
    out.reserve(text.size());
    enum { None, Space, Colon } run = None;
    for (QChar c : text) {
        const auto kind = c.isSpace() ? Space : c == u':' ? Colon : None;
        // A change of kind starts a new run: a blank, a tab and two colons between "a" and "b"
        // give "a__b".
        if (kind == None || kind != run)
            out.append(kind == None ? c : QChar(u'_'));
        run = kind;
    }
    return out;
}

// The mapping both names share, before any cut.
QString mapped(const QString& name) {
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    // Runs first, so a run of tabs is one "_" before control characters are replaced one by one.
    QString out = StringUtils::qNameToFileName(joinRuns(name));
    for (QChar& c : out)
        if (refused(c))
            c = u'_';
    out.replace(dots, QStringLiteral("_"));
    // Only a single leading dot can be left here; replacing it avoids hidden files and the name
    // ".".
    if (out.startsWith(QLatin1Char('.')))
        out[0] = u'_';
    return out;
}

// Hashes the original name, not the mapped one, since names that map alike must still differ here.
QString hashOf(const QString& name) {
    return QLatin1Char('~') +
           QString::fromLatin1(
               QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(HASH_BYTES - 1));
}

// "Temp.csv" and "temp.csv" are usually one file on Windows and macOS, so both must give the same
// key.
QString ownerKey(const QString& fileName) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return fileName.toCaseFolded();
#else
    return fileName;
#endif
}
} // namespace

ToolDataFiles::ToolDataFiles(const QString& settingsDirectory, const QString& toolCode, const QString& profileName,
                             const QStringList& header)
    : directory_(QDir(settingsDirectory)
                     .filePath(QStringLiteral("Tolvex/") + fileNameComponent(toolCode) + QLatin1Char('/') +
                               fileNameComponent(profileName))),
      header_(header) {}

QString ToolDataFiles::plainFileName(const QString& topic) {
    return cutToBytes(cutToCharacters(mapped(topic)), MAX_NAME_BYTES - CSV_BYTES) + CSV;
}

// Leaves 255 - 4 - 9 = 242 bytes for the mapped text.
QString ToolDataFiles::suffixedFileName(const QString& topic) {
    return cutToBytes(cutToCharacters(mapped(topic)), MAX_NAME_BYTES - CSV_BYTES - HASH_BYTES) + hashOf(topic) + CSV;
}

// maxBytes must be at least HASH_BYTES, because the hash is taken out of it: the default 240
// leaves 231 bytes for the text.
QString ToolDataFiles::fileNameComponent(const QString& name, int maxBytes) {
    const QString out = mapped(name);
    if (out == name && out.size() <= MAX_CHARACTERS && out.toUtf8().size() <= maxBytes)
        return out;
    return cutToBytes(cutToCharacters(out), maxBytes - HASH_BYTES) + hashOf(name);
}

bool ToolDataFiles::prepare(bool write, bool append) {
    error_.clear();
    QDir dir(directory_);
    if (!dir.mkpath(QStringLiteral("."))) {
        error_ = QDir::toNativeSeparators(directory_);
        return false;
    }
    // With writing off the folder is still created, but existing files stay.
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

// The first caller gets the plain name: if "a/b" comes first it takes "a_b.csv", and "a_b" then
// gets the suffixed name.
QString ToolDataFiles::pathOf(const QString& topic) {
    auto known = paths_.constFind(topic);
    if (known != paths_.cend())
        return *known;
    QString name = plainFileName(topic);
    if (owners_.contains(ownerKey(name)))
        name = suffixedFileName(topic);
    owners_.insert(ownerKey(name), topic);
    return *paths_.insert(topic, QDir(directory_).filePath(name));
}

ToolDataFiles::WriteResult ToolDataFiles::writeMinute(const QString& time, const QList<Row>& rows) {
    // A topic that is its own file name takes it before another topic of the same minute maps onto it.
    for (const Row& row : rows)
        if (!paths_.contains(row.topic) && plainFileName(row.topic) == row.topic + CSV)
            pathOf(row.topic);
    WriteResult result;
    for (const Row& row : rows) {
        const QString path = pathOf(row.topic);
        QFile file(path);
        bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append);
        QByteArray bytes;
        // Header and first row go out in one write, which also covers a file emptied between two
        // minutes.
        if (ok && file.size() == 0)
            bytes += csvLine(header_).toUtf8();
        bytes += csvLine(QStringList{time} + row.values).toUtf8();
        // The flush brings a failure of the buffered write to light here, while it can still be
        // reported.
        ok = ok && file.write(bytes) == bytes.size() && file.flush();
        if (ok)
            continue;
        result.ok = false;
        // The flag outlives the call: later failures still set ok to false but carry no text.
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
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        field = field.mid(1, field.size() - 2);
    // Whole numbers and times such as 08:15:00 stay bare; all else is quoted, including 1.5 and an
    // empty field.
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression timeOfDay(QStringLiteral("^[0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    if (plainNumber.match(field).hasMatch() || timeOfDay.match(field).hasMatch())
        return field;
    // Doubling comes before the outer quotes are added: say "hi" becomes "say ""hi""".
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}
