#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The root of the program's images: every window names an image by its path ("images/16/find.gif",
// "images/brkrs16/a1_aa_brkr.png") and gets it here, from the icon theme or from our own drawings.
// A path is "images/" [ "16/" | "24/" | "brkrs16/" ] stem ".png" or ".gif"; the folder gives the size
// (16, 24, 16, and 32 pixels without one). A name the program does not know gives a null picture.
class Anchor {
public:
    enum class Source { None, Theme, Drawing };

    static QIcon getIcon(const QString& path);
    static QPixmap getPixmap(const QString& path);
    // Safe from any thread (pixmaps and icons belong to the GUI thread).
    static QImage getImage(const QString& path);
    // Starts drawing the picture of a path on a pool thread, so a window that needs it soon finds it
    // drawn (a getImage meanwhile waits for that drawing instead of drawing it twice).
    static void prefetch(const QString& path);
    // True when the path resolves to a picture that is not empty.
    static bool canResolve(const QString& path);
    // Where the picture of a path comes from; None when it resolves to nothing.
    static Source sourceOf(const QString& path);
    // The nominal pixel size of a path's picture; an empty size for an unknown path.
    static QSize sizeOf(const QString& path);
    // Every path the image table serves, in each folder its stems are used in.
    static QStringList tablePaths();
};
