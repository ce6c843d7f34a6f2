#pragma once

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace tolvex::test {

// The option a view's delegate paints a cell with. Both steps are the protected ones the view and a
// styled delegate use, reached through member pointers so any delegate subclass is asked itself.
inline QStyleOptionViewItem paintedOption(QAbstractItemView* view, const QModelIndex& index) {
    struct View : QAbstractItemView {
        using QAbstractItemView::initViewItemOption;
    };
    struct Delegate : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    QStyleOptionViewItem option;
    (view->*&View::initViewItemOption)(&option);
    option.rect = view->visualRect(index);
    if (auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
        (delegate->*&Delegate::initStyleOption)(&option, index);
    return option;
}

// The caret x before each character and after the last, as the style lays the cell's text out (its
// direction and alignment). Rising throughout: the text reads on screen in the order it was typed.
inline QList<qreal> caretXs(const QStyleOptionViewItem& option) {
    QTextOption text;
    text.setTextDirection(option.direction);
    text.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(text);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(qMax(option.rect.width(), 2000));
    layout.endLayout();
    QList<qreal> out;
    for (int i = 0; i <= option.text.size(); ++i)
        out << line.cursorToX(i);
    return out;
}

inline bool readsInTypedOrder(const QStyleOptionViewItem& option) {
    const QList<qreal> xs = caretXs(option);
    for (int i = 1; i < xs.size(); ++i)
        if (xs[i] <= xs[i - 1])
            return false;
    return true;
}

} // namespace tolvex::test
