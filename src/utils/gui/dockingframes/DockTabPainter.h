#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QString>

class QFontMetrics;

class DockController;
class Dockable;
class QPainter;

// Paints one tab of a dock (a working-area tab or a side dock's title): a top-to-bottom gradient, a
// one-pixel border, the 16-pixel icon and the title. The colours come from the look and pass the
// controller's tab-colour hook under the keys "stack.tab.top|bottom|border|text" + state suffix.
class DockTabPainter {
public:
    struct Colors {
        QColor top;
        QColor bottom;
        QColor border;
        QColor text;
    };

    // "" idle, ".selected", ".selected.focused".
    static QString stateSuffix(bool selected, bool focused);
    // What the look ("eclipse") proposes before the hook is asked.
    static Colors themeColors(bool selected, bool focused, const QPalette& palette);
    static Colors colorsFor(const DockController* control, Dockable* dock, bool selected, bool focused,
                            const QPalette& palette);
    // reserve: pixels kept free at the trailing end (a close button). Where text does not fit and a
    // shortText is given, that is shown instead, elided in the middle.
    static void paint(QPainter& painter, const QRect& rect, const Colors& colors, const QIcon& icon,
                      const QString& text, Qt::LayoutDirection direction, int reserve = 0,
                      const QString& shortText = QString());
    // Where paint puts the text, and what it shows there.
    static QRect textRect(const QRect& rect, bool hasIcon, Qt::LayoutDirection direction, int reserve);
    static QString fittedText(const QFontMetrics& metrics, const QString& text, const QString& shortText, int width);
};
