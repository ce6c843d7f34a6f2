#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// Our own pictures for names the icon theme has nothing fitting for. Everything is drawn from the name,
// so the same name always gives the same picture. Drawing text needs a GUI application object.
class ImageDrawing {
public:
    // A stable colour for a name (the same in every run and on every machine).
    static QColor colorFor(const QString& name);
    // One or two letters for a name: "a1_aa_mosquitto" -> "MO", "traffic-light-red" -> "TL".
    static QString initials(const QString& name);

    // Rounded badge of size x size with label (initials of name when label is empty).
    static QImage badge(const QString& name, const QString& label, int size);
    // The program's logo mark, size x size.
    static QImage logo(int size);
    // A large picture of width x (width * 3 / 4): a soft card in the name's colour with its initials.
    static QImage picture(const QString& name, int width);
    // The logo mark with the program's name beside it, on a transparent ground: brandSize(width).
    static QImage brand(const QString& name, int width);
    static QSize brandSize(int width);
    static QImage blank(int size);

    // The largest whole pixel size of font, from startPixels down to 5, at which text fits box (its width,
    // and 1.25 times its height for a line); 4 when none does.
    static int fittedPixels(const QFont& font, const QString& text, const QSizeF& box, qreal startPixels);
};
