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
    // The topic's file, fixed at its first use in this folder: its plain file name, or, when another topic
    // of the folder has that name already, the suffixed one.
    QString pathOf(const QString& topic);

    // A topic's file name: "/", "%", "\", control characters and characters other systems refuse become "_",
    // every run of white space (any script's) and every run of ":" one "_", ".." cannot remain, cut to 200
    // characters and to 255 bytes of UTF-8 with ".csv".
    static QString plainFileName(const QString& topic);
    // The same name ended by "~" and a hash of the topic; a plain name never holds "~", so the two never meet.
    static QString suffixedFileName(const QString& topic);

    // A folder name: as a topic's file name, but a name that had to be changed always ends in "~" and a
    // hash, so the profiles "a/b" and "a_b" never share a folder.
    static QString fileNameComponent(const QString& name, int maxBytes = 240);

private:
    static QString csvLine(const QStringList& fields);
    static QString csvField(QString field);

    QString directory_;
    QStringList header_;
    QString error_;
    bool failureReported_ = false;
    QHash<QString, QString> paths_;
    // File name (case-folded where the file system ignores case) to the topic that owns it.
    QHash<QString, QString> owners_;
};
