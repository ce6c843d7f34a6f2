#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The root of the program's images: every window names an image by its path ("images/16/find.gif",
// "images/brkrs16/a1_aa_brkr.png") and gets it here, from the icon theme or from our own drawings.
class Anchor {
public:
    static QIcon getIcon(const QString& path);
    static QPixmap getPixmap(const QString& path);
    static QImage getImage(const QString& path);
    // True when the path resolves to a picture that is not empty.
    static bool canResolve(const QString& path);
};
