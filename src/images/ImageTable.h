#pragma once

#include <QList>
#include <QString>

// What stands behind one image name of the program: an icon of the installed theme or one of our own
// drawings. Names are looked up by their stem, so "images/16/copy.gif" and "images/24/copy.png" share a
// row and differ only in size.
struct ImageEntry {
    enum class Kind {
        Theme,   // icon of the theme, by its freedesktop name
        Badge,   // rounded badge with a short label in a colour derived from the stem
        Logo,    // the program's logo mark
        Picture, // a large picture (window backgrounds, tool logos) of the given width
        Brand,   // the logo mark with the program's name (label) beside it, of the given width
        Blank,   // fully transparent
    };

    QString stem;
    Kind kind = Kind::Badge;
    QString themeName; // Theme only
    QString label;     // Badge: the text shown, empty for initials of the stem; Brand: the name
    int width = 0;     // Picture and Brand only
};

class ImageTable {
public:
    // The row of a stem ("copy", "broker_status_monitor"), or nullptr for a name the program does not know.
    static const ImageEntry* find(const QString& stem);
    static const QList<ImageEntry>& entries();
};
