#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Tells when the file at a path is no longer the one the program last read or wrote there: rewritten,
// shortened, removed, or another file put in its place. Told once per change: the state then seen becomes
// the base for the next one. Events are let settle for a moment, so one rewrite is one notice. GUI thread.
class FileChangeWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int SETTLE_MS = 150;

    FileChangeWatch(const QString& path, QObject* parent);

    // The program itself has just written the file (under this path, which may be new): no notice for it.
    void rebase(const QString& path);
    const QString& path() const { return path_; }

signals:
    void changedOnDisk(const QString& path);

private:
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);
    void watch();
    void check();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString path_;
    Stamp base_;
};
