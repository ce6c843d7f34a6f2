#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Text measuring for dialog layout, the monospaced font families of the system, and the user's font
// size applied to the application's default fonts.
class FontUtils {
public:
    static constexpr const char* MY_NAME = "FontUtils";

    // Width in pixels of the text in the component's current font.
    static int getStringWidth(const QString& text, const QWidget* component);
    static int getStringWidth(const QWidget* component, const QString& text) { return getStringWidth(text, component); }
    // That width, and the height of the text's bounds in the font, cut to a whole number.
    static QSize getDimension(const QString& text, const QWidget* component);
    // The installed families whose letters and digits of the first 128 characters all have one width,
    // in the order the system lists them.
    static QStringList getAllMonospaceFonts();
    // Replaces the default font and every per-class font of the application with the plain system family
    // at size points (size - 1 for a key naming accelerators). Widgets built afterwards take it.
    static void handleAdjustFontRemoveBold(int size);
    // The family at points with weight when that exact family is installed; otherwise the application font
    // in bold at points, since the system's nearest match for a missing name may be a symbol font.
    static QFont familyOrApplicationBold(const QString& family, int points, QFont::Weight weight = QFont::Normal);
    // The per-class font keys the application's look uses.
    static const QStringList& fontKeys();
};
