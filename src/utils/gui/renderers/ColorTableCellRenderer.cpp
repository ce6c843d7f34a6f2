/*
 * Stripes the table by row parity: rows 0 and 2 get the fixed light grey, row 1 the palette's base
 * colour, while text follows the palette.
 */
#include "utils/gui/renderers/ColorTableCellRenderer.h"

#include <QPalette>

ColorTableCellRenderer::ColorTableCellRenderer(const QString& fontName, int fontSize, QObject* parent)
    : ColorTableCellRendererAbstract(parent), currentFontInItalic(fontName, fontSize) {
    currentFontInItalic.setItalic(true);
}

QColor ColorTableCellRenderer::backgroundFor(int row, const QPalette& table) const {
    return row % 2 == 0 ? LightLightGray : table.color(QPalette::Base);
}

QColor ColorTableCellRenderer::foregroundFor(int, const QPalette& table) const {
    return table.color(QPalette::Text);
}
