#include "utils/gui/dockingframes/DockTabPainter.h"

#include "utils/gui/dockingframes/DockColorManager.h"
#include "utils/gui/dockingframes/DockController.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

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
    const QColor idle = palette.color(QPalette::Window).darker(106);
    return {idle, idle, palette.color(QPalette::Mid), palette.color(QPalette::WindowText)};
}

DockTabPainter::Colors DockTabPainter::colorsFor(const DockController* control, Dockable* dock, bool selected,
                                                 bool focused, const QPalette& palette) {
    Colors c = themeColors(selected, focused, palette);
    if (!control)
        return c;
    const QString suffix = stateSuffix(selected, focused);
    const DockColorManager& colors = control->getColors();
    const QString kind = DockColorManager::KIND_TAB;
    c.top = colors.resolve(kind, "stack.tab.top" + suffix, c.top, dock);
    c.bottom = colors.resolve(kind, "stack.tab.bottom" + suffix, c.bottom, dock);
    c.border = colors.resolve(kind, "stack.tab.border" + suffix, c.border, dock);
    c.text = colors.resolve(kind, "stack.tab.text" + suffix, c.text, dock);
    return c;
}

void DockTabPainter::paint(QPainter& painter, const QRect& rect, const Colors& colors, const QIcon& icon,
                           const QString& text, Qt::LayoutDirection direction, int reserve) {
    painter.save();
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, colors.top);
    gradient.setColorAt(1.0, colors.bottom);
    painter.fillRect(rect, gradient);
    painter.setPen(colors.border);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));

    const bool rtl = direction == Qt::RightToLeft;
    QRect inner = rect.adjusted(6, 0, -6, 0);
    if (rtl)
        inner.setLeft(inner.left() + reserve);
    else
        inner.setRight(inner.right() - reserve);
    if (!icon.isNull()) {
        const QRect iconRect(rtl ? inner.right() - 15 : inner.left(), rect.center().y() - 7, 16, 16);
        icon.paint(&painter, iconRect);
        if (rtl)
            inner.setRight(iconRect.left() - 5);
        else
            inner.setLeft(iconRect.right() + 5);
    }
    painter.setPen(colors.text);
    const QFontMetrics fm(painter.font());
    const QString shown = fm.elidedText(text, Qt::ElideRight, inner.width());
    painter.drawText(inner, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine, shown);
    painter.restore();
}
