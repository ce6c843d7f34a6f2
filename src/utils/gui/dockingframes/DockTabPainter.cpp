/*
 * Chooses the colours of a tab and draws it. colorsFor starts from the palette and lets the
 * controller's colour manager override each part for the given dock and state. paint then lays out
 * icon and text through textRect and fittedText, which the tab bar also calls to learn what is
 * shown, so a change to either affects both.
 */
#include "utils/gui/dockingframes/DockTabPainter.h"

#include "utils/gui/dockingframes/DockColorManager.h"
#include "utils/gui/dockingframes/DockController.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

// Focus counts only on a selected tab. The suffix completes the colour keys, as in
// "stack.tab.top.selected.focused".
QString DockTabPainter::stateSuffix(bool selected, bool focused) {
    if (!selected)
        return {};
    return focused ? QStringLiteral(".selected.focused") : QStringLiteral(".selected");
}

DockTabPainter::Colors DockTabPainter::themeColors(bool selected, bool focused, const QPalette& palette) {
    if (selected && focused) {
        const QColor hl = palette.color(QPalette::Highlight);
        return {hl.lighter(150), hl, hl.darker(130), palette.color(QPalette::HighlightedText)};
    }
    if (selected)
        return {palette.color(QPalette::Base), palette.color(QPalette::Window), palette.color(QPalette::Mid),
                palette.color(QPalette::WindowText)};
    // Top and bottom are equal, so an unselected tab is flat unless a colour is overridden.
    const QColor idle = palette.color(QPalette::Window).darker(106);
    return {idle, idle, palette.color(QPalette::Mid), palette.color(QPalette::WindowText)};
}

DockTabPainter::Colors DockTabPainter::colorsFor(const DockController* control, Dockable* dock, bool selected,
                                                 bool focused, const QPalette& palette) {
    const Colors theme = themeColors(selected, focused, palette);
    Colors c = theme;
    if (!control)
        return c;
    const QString suffix = stateSuffix(selected, focused);
    const DockColorManager& colors = control->getColors();
    const QString kind = DockColorManager::KIND_TAB;
    c.top = colors.resolve(kind, "stack.tab.top" + suffix, c.top, dock);
    c.bottom = colors.resolve(kind, "stack.tab.bottom" + suffix, c.bottom, dock);
    c.border = colors.resolve(kind, "stack.tab.border" + suffix, c.border, dock);
    // A dock's own tab colours get a text that reads on them (the look's text suits only its own).
    if (c.top != theme.top || c.bottom != theme.bottom) {
        // Lightness runs from 0 to 255. Ends of 200 and 100 average 150 and take the window text
        // colour; 120 and 100 average 110 and take the highlighted text colour.
        const int lightness = (c.top.lightness() + c.bottom.lightness()) / 2;
        c.text = lightness > 140 ? palette.color(QPalette::WindowText) : palette.color(QPalette::HighlightedText);
    }
    // Resolved last, so a text colour set explicitly wins over the one just derived.
    c.text = colors.resolve(kind, "stack.tab.text" + suffix, c.text, dock);
    return c;
}

void DockTabPainter::paint(QPainter& painter, const QRect& rect, const Colors& colors, const QIcon& icon,
                           const QString& text, Qt::LayoutDirection direction, int reserve, const QString& shortText) {
    // Saving and restoring keeps the pen set here from leaking into the next tab, as the bar
    // paints its tabs with one painter.
    painter.save();
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, colors.top);
    gradient.setColorAt(1.0, colors.bottom);
    painter.fillRect(rect, gradient);
    painter.setPen(colors.border);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so it is
    // shrunk to stay inside the tab.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));

    const bool rtl = direction == Qt::RightToLeft;
    const QRect inner = textRect(rect, !icon.isNull(), direction, reserve);
    // The icon sits in the space textRect left free: 6 pixels in from the left edge, or mirrored
    // at the right edge for right-to-left.
    if (!icon.isNull())
        icon.paint(&painter, QRect(rtl ? inner.right() + 5 : inner.left() - 20, rect.center().y() - 7, 16, 16));
    painter.setPen(colors.text);
    const QString shown = fittedText(QFontMetrics(painter.font()), text, shortText, inner.width());
    painter.drawText(inner, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine, shown);
    painter.restore();
}

// The reserve for the close button comes off the trailing end, which is the left one in
// right-to-left. A tab 120 wide with an icon and a reserve of 20 leaves 120 - 12 - 20 - 20 = 68
// for text.
QRect DockTabPainter::textRect(const QRect& rect, bool hasIcon, Qt::LayoutDirection direction, int reserve) {
    const bool rtl = direction == Qt::RightToLeft;
    QRect inner = rect.adjusted(6, 0, -6, 0);
    if (rtl)
        inner.setLeft(inner.left() + reserve);
    else
        inner.setRight(inner.right() - reserve);
    // A 16-pixel icon and a gap of 5 at the leading end.
    if (hasIcon && rtl)
        inner.setRight(inner.right() - 20);
    else if (hasIcon)
        inner.setLeft(inner.left() + 20);
    return inner;
}

QString DockTabPainter::fittedText(const QFontMetrics& metrics, const QString& text, const QString& shortText,
                                   int width) {
    // A title that fits comes back unchanged. Without a short text, a long one is cut at its end;
    // with one, the short text is used and cut in the middle if needed, keeping both its ends
    // readable.
    if (shortText.isNull() || metrics.horizontalAdvance(text) <= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return metrics.elidedText(shortText, Qt::ElideMiddle, width);
}
