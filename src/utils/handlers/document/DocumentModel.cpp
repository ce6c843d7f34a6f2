/*
 * Turns a DocFont into a family name and a QFont, whose style hint lets Qt choose a similar face
 * when the family is not installed.
 */
#include "utils/handlers/document/DocumentModel.h"

QString DocFont::familyName() const {
    switch (face) {
    case Helvetica:
        return QStringLiteral("Helvetica");
    case Courier:
        return QStringLiteral("Courier");
    case TimesRoman:
        break;
    }
    // TimesRoman ends here, and so would a value outside the enum.
    return QStringLiteral("Times");
}

QFont DocFont::toQFont() const {
    QFont font(familyName());
    switch (face) {
    case Helvetica:
        font.setStyleHint(QFont::SansSerif);
        break;
    case Courier:
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        break;
    case TimesRoman:
        font.setStyleHint(QFont::Serif);
        break;
    }
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
