/*
 * Lists the theme's size folders once, then finds a name by probing those folders for its file.
 * Only the constructor fills folders_, so lookups read it without changing it; the results per
 * name grow in files_ under the mutex. A request for a picture passes from image() through file()
 * to filesOf(), and on the first request for a name on to lookUp(). The order of folders_ decides
 * which of several files of one size is used.
 */
#include "images/IconTheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

const IconTheme& IconTheme::instance() {
    static const IconTheme theme(defaultRoots());
    return theme;
}

QStringList IconTheme::defaultRoots() {
    const QString relative = QStringLiteral("icons/") + QLatin1String(THEME);
    QStringList roots =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, relative, QStandardPaths::LocateDirectory);
    // Covers a session whose data directories leave out /usr/share. It goes last, so copies found
    // in other places take precedence.
    const QString system = QStringLiteral("/usr/share/") + relative;
    if (!roots.contains(system) && QFileInfo(system).isDir())
        roots << system;
    return roots;
}

IconTheme::IconTheme(const QStringList& roots) {
    // The back-reference accepts square sizes only: "16x16" matches with size 16, "16x32" does
    // not.
    static const QRegularExpression sizeDir(QStringLiteral("^(\\d+)x\\1$"));
    for (const QString& root : roots) {
        // A root with a folder list in its index is not walked, even if none of the listed folders
        // has a usable size.
        if (addIndexedFolders(root))
            continue;
        for (const QString& base : {root, root + QStringLiteral("/base")}) {
            const QDir dir(base);
            for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const auto match = sizeDir.match(entry);
                if (match.hasMatch())
                    addFolders(dir.filePath(entry), match.captured(1).toInt());
            }
        }
    }
}

bool IconTheme::addIndexedFolders(const QString& root) {
    // The theme's own list of its folders: walking them instead lists thousands of files at start-up.
    QFile index(root + QStringLiteral("/index.theme"));
    if (!index.open(QIODevice::ReadOnly))
        return false;
    // The size may stand at any level: "22x22/actions" and "base/22x22/actions" both give 22.
    // "22x22@2/actions" does not match, because the size must fill its whole path segment.
    static const QRegularExpression sizeSegment(QStringLiteral("(?:^|/)(\\d+)x\\1(?:/|$)"));
    while (!index.atEnd()) {
        const QByteArray line = index.readLine().trimmed();
        if (!line.startsWith("Directories="))
            continue;
        QStringList dirs = QString::fromUtf8(line.mid(12)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Sorted, as the walk is: one name in two contexts of one size resolves the same everywhere.
        std::sort(dirs.begin(), dirs.end());
        for (const QString& dir : dirs) {
            const auto match = sizeSegment.match(dir);
            // A ".." could lead out of the root, so such an entry is left out.
            if (match.hasMatch() && !dir.contains(QStringLiteral("..")))
                addFolder(match.captured(1).toInt(), root + QLatin1Char('/') + dir.trimmed());
        }
        return true;
    }
    return false;
}

void IconTheme::addFolders(const QString& sizeDir, int size) {
    namespace fs = std::filesystem;
    QStringList paths{sizeDir};
    std::error_code error;
    // The entry types come with the listing, so the theme's thousands of files cost no lookup each.
    fs::recursive_directory_iterator it(QFile::encodeName(sizeDir).toStdString(),
                                        fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const bool hidden = it->path().filename().string().front() == '.';
        // is_directory follows links, so a link to a folder would pass it; is_symlink is therefore
        // asked first. The iterator does not descend into links by itself, but it would enter a
        // hidden folder unless told not to.
        if (it->is_symlink(error) || !it->is_directory(error) || hidden) {
            if (hidden)
                it.disable_recursion_pending();
            continue;
        }
        paths << QFile::decodeName(it->path().string().c_str());
    }
    // Sorted, so a name found in two contexts of one size resolves the same on every machine.
    std::sort(paths.begin() + 1, paths.end());
    for (const QString& path : paths)
        addFolder(size, path);
}

void IconTheme::addFolder(int size, const QString& path) {
    folders_.append({size, path, QFile::encodeName(path)});
}

QHash<int, QString> IconTheme::lookUp(const QString& name) const {
    QHash<int, QString> bySize;
    // A slash would let the name reach into some other folder than the one being probed.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return bySize;
    const QByteArray fileName = QFile::encodeName(name) + ".png";
    QByteArray path;
    for (const Folder& folder : folders_) {
        // The first folder wins, so a user's copy of the theme overrides the system one.
        if (bySize.contains(folder.size))
            continue;
        // One plain stat per folder: a name is looked for in every folder of the theme.
        path = folder.nativePath;
        path += '/';
        path += fileName;
        struct stat info {};
        // stat follows links, so an icon that is a link to a regular file counts, while a folder
        // named like an icon does not.
        if (::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            bySize.insert(folder.size, QFile::decodeName(path));
    }
    return bySize;
}

// The lock is held during the lookup, so a second thread asking for the same name waits instead of
// probing the folders again. An empty result is kept too, which makes repeated requests for an
// unknown name cheap. The result is returned by value, as a reference into files_ could dangle
// once another insert rehashes it.
QHash<int, QString> IconTheme::filesOf(const QString& name) const {
    QMutexLocker lock(&mutex_);
    auto it = files_.constFind(name);
    if (it == files_.constEnd())
        it = files_.insert(name, lookUp(name));
    return *it;
}

QList<int> IconTheme::sizes(const QString& name) const {
    QList<int> list = filesOf(name).keys();
    std::sort(list.begin(), list.end());
    return list;
}

QString IconTheme::file(const QString& name, int size) const {
    const auto bySize = filesOf(name);
    int best = -1;
    for (auto it = bySize.constBegin(); it != bySize.constEnd(); ++it) {
        const int distance = std::abs(it.key() - size);
        const int bestDistance = std::abs(best - size);
        // For size 24 among 16, 22 and 32 the distances are 8, 2 and 8, so 22 is taken; among 16
        // and 32 alone the tie goes to 32. Settling ties by size also keeps the result independent
        // of the hash's iteration order.
        if (best < 0 || distance < bestDistance || (distance == bestDistance && it.key() > best))
            best = it.key();
    }
    return best < 0 ? QString() : bySize.value(best);
}
QImage IconTheme::image(const QString& name, int size) const {
    const QString path = file(name, size);
    if (path.isEmpty())
        return {};
    QImage loaded(path);
    if (loaded.isNull())
        return {};
    loaded = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (loaded.width() == size && loaded.height() == size)
        return loaded;
    // A 22-pixel file in a box of 24 is placed at offset 1, its pixels unchanged. A 16-pixel file
    // is 8 short, so it is scaled below.
    if (loaded.width() < size && size - loaded.width() <= 2) {
        // 22 in a 24 box: pad rather than blur.
        QImage padded(size, size, QImage::Format_ARGB32_Premultiplied);
        padded.fill(Qt::transparent);
        const int offset = (size - loaded.width()) / 2;
        for (int y = 0; y < loaded.height(); ++y)
            for (int x = 0; x < loaded.width(); ++x)
                padded.setPixel(x + offset, y + offset, loaded.pixel(x, y));
        return padded;
    }
    return loaded.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
