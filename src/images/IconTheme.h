#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

// The installed icon theme, read straight from its folders: name -> files by pixel size. Reading the
// files ourselves keeps the result the same under every platform plugin and desktop. Only the folders
// are listed up front; a name's files are looked up when it is first asked for, then kept.
class IconTheme {
public:
    static constexpr const char* THEME = "oxygen";

    // The shared index of the installed theme (built once, on first use, from any thread).
    static const IconTheme& instance();

    // An index over explicit theme folders (each holding "<N>x<N>/<context>/<name>.png" or "base/..."),
    // for tests and tools.
    explicit IconTheme(const QStringList& roots);

    bool contains(const QString& name) const { return !filesOf(name).isEmpty(); }
    // The pixel sizes the theme has for the name, smallest first.
    QList<int> sizes(const QString& name) const;
    // The file of the name whose size is nearest to size (the larger on a tie); empty when unknown.
    QString file(const QString& name, int size) const;
    // The icon at exactly size x size: the nearest file, scaled when needed; null when unknown.
    QImage image(const QString& name, int size) const;

    // Folders where an installed theme may live.
    static QStringList defaultRoots();

private:
    struct Folder {
        int size;
        QString path;
        QByteArray nativePath; // path as the file system takes it, for the lookups
    };

    bool addIndexedFolders(const QString& root);
    void addFolders(const QString& sizeDir, int size);
    void addFolder(int size, const QString& path);
    QHash<int, QString> filesOf(const QString& name) const;
    QHash<int, QString> lookUp(const QString& name) const;

    // Every folder that may hold icons, in lookup order: earlier roots first.
    QList<Folder> folders_;
    mutable QMutex mutex_;
    mutable QHash<QString, QHash<int, QString>> files_;
};
