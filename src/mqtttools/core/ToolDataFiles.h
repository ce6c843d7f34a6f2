#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The per-topic CSV files a counting tool writes once a minute: <settings>/Tolvex/<tool code>/<profile>/
// <topic>.csv. Profile and topic each become one safe file-name component (see fileNameComponent), so no
// name can reach outside the tool's folder. Files are UTF-8, every field quoted only where CSV needs it,
// and a file gets the header line whenever it is started empty. Used from one thread (the window's
// minute tick); the rows come from a complete snapshot.
class ToolDataFiles {
public:
    struct Row {
        QString topic;
        QStringList values;
    };
    struct WriteResult {
        bool ok = true;
        // Set at the first failing write of a run only, so the window shows it once.
        QString firstFailure;
    };

    // header: the column titles, already in the user's language (the bundle may hold them in quotes).
    ToolDataFiles(const QString& settingsDirectory, const QString& toolCode, const QString& profileName,
                  const QStringList& header);

    QString directory() const { return directory_; }
    // Creates the folder when missing; with write on and append off, deletes the tool's own *.csv files in
    // it first. False when the folder cannot be made or a file cannot be deleted; errorString() then names
    // that folder or file, for the window's own text.
    bool prepare(bool write, bool append);
    QString errorString() const { return error_; }

    // One row per entry: time, then the entry's values. Files that fail are skipped; the rest are written.
    WriteResult writeMinute(const QString& time, const QList<Row>& rows);
    QString pathOf(const QString& topic) const;

    // The name as one file-name component of at most 200 characters and maxBytes bytes of UTF-8 (".csv" still
    // fits in 255): separators, "%", ":" runs,
    // white-space runs, control characters and characters other systems refuse become "_", ".." cannot
    // remain, and a name that had to be changed ends in "~" and a hash of the original, so "a/b" and "a_b"
    // never share a file.
    static QString fileNameComponent(const QString& name, int maxBytes = 240);

private:
    static QString csvLine(const QStringList& fields);
    static QString csvField(QString field);

    QString directory_;
    QStringList header_;
    QString error_;
    bool failureReported_ = false;
    QHash<QString, QString> paths_;
};
