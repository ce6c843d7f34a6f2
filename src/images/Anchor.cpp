/*
 * Resolves an image path in steps: a regular expression splits it, the image table or the broker
 * icon list tells its kind, and a theme lookup or a drawing makes the pixels. Images, icons and
 * drawings in progress share one cache under one mutex, which is released while pixels are made,
 * so slow work does not hold up other threads. Icons of small pictures take a longer way: they
 * carry a callback that renders a size when it is asked for.
 */
#include "images/Anchor.h"

#include "images/BrokerIcons.h"
#include "images/IconTheme.h"
#include "images/ImageDrawing.h"
#include "images/ImageTable.h"
#include "images/LazyIconEngine.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThreadPool>

#include <future>
#include <memory>
#include <optional>

namespace {

constexpr int PLAIN_SIZE = 32;
constexpr int LOGO_SIZE = 64;

// The parts of a valid path: "images/16/find.gif" gives folder "16", stem "find" and fileName
// "find.gif". Table rows are found by stem, so "find.png" shows the same picture, although each
// path is cached on its own.
struct ParsedPath {
    QString folder; // "", "16", "24" or "brkrs16"
    QString stem;
    QString fileName;
};

std::optional<ParsedPath> parse(const QString& path) {
    static const QRegularExpression grammar(
        QStringLiteral("^/?images/(?:(16|24|brkrs16)/)?(([A-Za-z0-9_.-]+)\\.(?:png|gif))$"));
    const auto match = grammar.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return ParsedPath{match.captured(1), match.captured(3), match.captured(2)};
}

int sizeOfFolder(const QString& folder) {
    if (folder == QLatin1String("16") || folder == QLatin1String("brkrs16"))
        return 16;
    if (folder == QLatin1String("24"))
        return 24;
    return PLAIN_SIZE;
}

// Compares the whole file name, extension included, unlike the table lookup by stem.
bool isBrokerIcon(const ParsedPath& p) {
    return p.folder == QLatin1String("brkrs16") && BrokerIcons::icons.contains(p.fileName);
}

bool isLarge(const ImageEntry& entry) {
    return entry.kind == ImageEntry::Kind::Picture || entry.kind == ImageEntry::Kind::Brand;
}

// The row of a path, or nullptr; broker icons have no row of their own.
const ImageEntry* entryOf(const ParsedPath& p) {
    if (p.folder == QLatin1String("brkrs16"))
        return nullptr;
    const ImageEntry* entry = ImageTable::find(p.stem);
    // Large pictures exist at their own size only.
    if (entry && isLarge(*entry) && !p.folder.isEmpty())
        return nullptr;
    return entry;
}

// The logo is larger only without a folder: there it is 64 pixels, while under "images/16/" it is
// 16 like other icons. A null entry, as broker icons have, falls through to the size of the
// folder.
int nominalSize(const ParsedPath& p, const ImageEntry* entry) {
    if (entry && entry->kind == ImageEntry::Kind::Logo && p.folder.isEmpty())
        return LOGO_SIZE;
    return sizeOfFolder(p.folder);
}

// The picture of a path at a square size (ignored for large pictures); null when unknown.
QImage render(const ParsedPath& p, int size) {
    if (isBrokerIcon(p))
        return ImageDrawing::badge(p.fileName, {}, size);
    const ImageEntry* entry = entryOf(p);
    if (!entry)
        return {};
    switch (entry->kind) {
    case ImageEntry::Kind::Theme: {
        QImage image = IconTheme::instance().image(entry->themeName, size);
        // Without the theme installed the program still shows something sensible.
        return image.isNull() ? ImageDrawing::badge(entry->stem, {}, size) : image;
    }
    case ImageEntry::Kind::Badge:
        return ImageDrawing::badge(entry->stem, entry->label, size);
    case ImageEntry::Kind::Logo:
        return ImageDrawing::logo(size);
    case ImageEntry::Kind::Picture:
        return ImageDrawing::picture(entry->stem, entry->width);
    case ImageEntry::Kind::Brand:
        return ImageDrawing::brand(entry->label, entry->width);
    case ImageEntry::Kind::Blank:
        return ImageDrawing::blank(size);
    }
    return {};
}

// The mutex guards the three hashes. A prefetched picture stays in drawing, finished or not, until
// a getImage moves it to images under a single lock, so no caller can find it missing from both
// and draw it again.
struct Cache {
    QMutex mutex;
    QHash<QString, QImage> images;
    QHash<QString, QIcon> icons;
    // Pictures being drawn by prefetch.
    QHash<QString, std::shared_future<QImage>> drawing;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

QImage draw(const QString& path) {
    const auto parsed = parse(path);
    return parsed ? render(*parsed, nominalSize(*parsed, entryOf(*parsed))) : QImage();
}

} // namespace

QImage Anchor::getImage(const QString& path) {
    Cache& c = cache();
    std::shared_future<QImage> pending;
    {
        // The future is copied out under the lock but waited for outside it; waiting inside would
        // block requests for other paths until this drawing is done.
        QMutexLocker lock(&c.mutex);
        const auto it = c.images.constFind(path);
        if (it != c.images.constEnd())
            return *it;
        pending = c.drawing.value(path);
    }
    // Two threads that both miss the cache without a prefetch each draw the picture; the later
    // insert replaces an equal image, which costs time but changes nothing.
    QImage image = pending.valid() ? pending.get() : draw(path);
    QMutexLocker lock(&c.mutex);
    // A null image is kept as well, so an unknown path is parsed and looked up only once here.
    c.images.insert(path, image);
    c.drawing.remove(path);
    return image;
}

void Anchor::prefetch(const QString& path) {
    Cache& c = cache();
    // Held by a shared_ptr because a packaged_task can only be moved, while the pool takes a
    // std::function, whose content must be copyable.
    auto task = std::make_shared<std::packaged_task<QImage()>>([path] { return draw(path); });
    {
        QMutexLocker lock(&c.mutex);
        if (c.images.contains(path) || c.drawing.contains(path))
            return;
        // Registered before the task is started, so a getImage right after prefetch returns finds
        // the future and waits for it.
        c.drawing.insert(path, task->get_future().share());
    }
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

QPixmap Anchor::getPixmap(const QString& path) {
    return QPixmap::fromImage(getImage(path));
}

QIcon Anchor::getIcon(const QString& path) {
    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto it = c.icons.constFind(path);
        if (it != c.icons.constEnd())
            return *it;
    }
    QIcon icon;
    const auto parsed = parse(path);
    const ImageEntry* entry = parsed ? entryOf(*parsed) : nullptr;
    if (entry && isLarge(*entry)) {
        icon.addPixmap(getPixmap(path));
    } else if (entry || (parsed && isBrokerIcon(*parsed))) {
        // Every size, the nominal one too, is drawn only when first shown: most icons sit in menus
        // that are not open at start. Extra sizes keep the icon sharp in toolbars, on high-density
        // screens and as a window icon.
        const int nominal = nominalSize(*parsed, entry);
        icon = QIcon(new LazyIconEngine(nominal, {16, 22, 24, 32, 48, 64, 128}, [path, p = *parsed, nominal](int size) {
            // The nominal size goes through getImage and so profits from the cache and from a
            // prefetch. Other sizes are rendered directly and are not put in this cache.
            return size == nominal ? getImage(path) : render(p, size);
        }));
    }
    QMutexLocker lock(&c.mutex);
    c.icons.insert(path, icon);
    return icon;
}

bool Anchor::canResolve(const QString& path) {
    const QImage image = getImage(path);
    return !image.isNull() && image.width() > 0 && image.height() > 0;
}

Anchor::Source Anchor::sourceOf(const QString& path) {
    const auto parsed = parse(path);
    if (!parsed)
        return Source::None;
    if (isBrokerIcon(*parsed))
        return Source::Drawing;
    const ImageEntry* entry = entryOf(*parsed);
    if (!entry)
        return Source::None;
    // Follows the fallback in render(): a theme row whose name the theme lacks is drawn as a
    // badge, so its source is Drawing.
    if (entry->kind == ImageEntry::Kind::Theme)
        return IconTheme::instance().contains(entry->themeName) ? Source::Theme : Source::Drawing;
    return Source::Drawing;
}

QSize Anchor::sizeOf(const QString& path) {
    const auto parsed = parse(path);
    if (!parsed || (!isBrokerIcon(*parsed) && !entryOf(*parsed)))
        return {};
    const ImageEntry* entry = entryOf(*parsed);
    // Must match the integer arithmetic of ImageDrawing::picture, since nothing is drawn here: a
    // width of 400 gives 400 x 300.
    if (entry && entry->kind == ImageEntry::Kind::Picture)
        return {entry->width, entry->width * 3 / 4};
    if (entry && entry->kind == ImageEntry::Kind::Brand)
        return ImageDrawing::brandSize(entry->width);
    const int size = nominalSize(*parsed, entry);
    return {size, size};
}

QStringList Anchor::tablePaths() {
    QStringList paths;
    for (const ImageEntry& entry : ImageTable::entries()) {
        paths << QStringLiteral("images/") + entry.stem + QStringLiteral(".png");
        // Large pictures are listed without a folder only, because entryOf() refuses them under
        // "16/" and "24/".
        if (!isLarge(entry)) {
            paths << QStringLiteral("images/16/") + entry.stem + QStringLiteral(".png");
            paths << QStringLiteral("images/24/") + entry.stem + QStringLiteral(".png");
        }
    }
    for (const QString& icon : BrokerIcons::icons)
        paths << BrokerIcons::imagePath(icon);
    return paths;
}
