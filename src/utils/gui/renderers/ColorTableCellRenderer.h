#pragma once

#include "utils/gui/renderers/ColorTableCellRendererAbstract.h"

#include <QColor>
#include <QFont>

// Striped rows in the fixed-width font: even rows light light grey, odd rows the table's background.
class ColorTableCellRenderer : public ColorTableCellRendererAbstract {
    Q_OBJECT

public:
    static constexpr const char* MY_NAME = "ColorTableCellRenderer";
    static inline const QColor LightLightGray{247, 247, 247};

    ColorTableCellRenderer(const QString& fontName, int fontSize, QObject* parent = nullptr);

    QColor backgroundFor(int row, const QPalette& table) const override;
    QColor foregroundFor(int row, const QPalette& table) const override;
    const QFont& getItalicFont() const { return currentFontInItalic; }

private:
    QFont currentFontInItalic;
};
