#include "images/IconTheme.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>

const IconTheme& IconTheme::instance() {
    static const IconTheme theme(defaultRoots());
    return theme;
}

QStringList IconTheme::defaultRoots() {
    const QString relative = QStringLiteral("icons/") + QLatin1String(THEME);
    QStringList roots =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, relative, QStandardPaths::LocateDirectory);
    const QString system = QStringLiteral("/usr/share/") + relative;
    if (!roots.contains(system) && QFileInfo(system).isDir())
        roots << system;
    return roots;
}

IconTheme::IconTheme(const QStringList& roots) {
    static const QRegularExpression sizeDir(QStringLiteral("^(\\d+)x\\1$"));
    for (const QString& root : roots) {
        for (const QString& base : {root, root + QStringLiteral("/base")}) {
            const QDir dir(base);
            for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const auto match = sizeDir.match(entry);
                if (match.hasMatch())
                    scan(dir.filePath(entry), match.captured(1).toInt());
            }
        }
    }
}

void IconTheme::scan(const QString& sizeDir, int size) {
    QDirIterator it(sizeDir, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        auto& bySize = files_[info.completeBaseName()];
        // The first root wins, so a user's copy of the theme overrides the system one.
        if (!bySize.contains(size))
            bySize.insert(size, info.filePath());
    }
}

QList<int> IconTheme::sizes(const QString& name) const {
    QList<int> list = files_.value(name).keys();
    std::sort(list.begin(), list.end());
    return list;
}

QString IconTheme::file(const QString& name, int size) const {
    const auto bySize = files_.value(name);
    int best = -1;
    for (auto it = bySize.constBegin(); it != bySize.constEnd(); ++it) {
        const int distance = std::abs(it.key() - size);
        const int bestDistance = std::abs(best - size);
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
