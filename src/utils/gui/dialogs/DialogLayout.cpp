/*
 * Lays out items in pairs by index, with both the size hint and the placement built on
 * computedDivider, so the two agree on the label column. Items belong to the layout from addItem
 * until takeAt hands them to the caller.
 */
#include "utils/gui/dialogs/DialogLayout.h"

DialogLayout::~DialogLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void DialogLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

QLayoutItem* DialogLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size())
        return nullptr;
    return items_.takeAt(index);
}

void DialogLayout::setDivider(int divider) {
    if (divider > 0)
        m_divider = divider;
}

// Labels 60 and 80 wide with a gap of 20 give 100; a fixed divider is used as it is, without the
// gap.
int DialogLayout::computedDivider() const {
    if (m_divider > 0)
        return m_divider;
    int widest = 0;
    for (qsizetype k = 0; k < items_.size(); k += 2)
        widest = qMax(widest, items_[k]->sizeHint().width());
    return widest + m_hGap;
}

int DialogLayout::getDivider(const QRect&) const {
    return computedDivider();
}

// Only field heights count: two fields of 25 with a gap of 5 and margins of 8 above and below give
// 71.
QSize DialogLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    int fieldWidth = 0;
    int height = 0;
    int pairs = 0;
    for (qsizetype k = 1; k < items_.size(); k += 2) {
        const QSize field = items_[k]->sizeHint();
        fieldWidth = qMax(fieldWidth, field.width());
        height += field.height();
        ++pairs;
    }
    if (pairs > 1)
        height += m_vGap * (pairs - 1);
    return QSize(computedDivider() + fieldWidth + m.left() + m.right(), height + m.top() + m.bottom());
}

void DialogLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QMargins m = contentsMargins();
    const int divider = computedDivider();
    const int x = rect.x() + m.left();
    int y = rect.y() + m.top();
    const int fieldWidth = rect.width() - m.left() - m.right() - divider;
    // Starting at 1 means that a last label without a field is not placed.
    for (qsizetype k = 1; k < items_.size(); k += 2) {
        const int h = items_[k]->sizeHint().height();
        items_[k - 1]->setGeometry(QRect(x, y, divider, h));
        items_[k]->setGeometry(QRect(x + divider, y, fieldWidth, h));
        y += h + m_vGap;
    }
}

QString DialogLayout::toString() const {
    return QString("DialogLayout[hgap=%1,vgap=%2,divider=%3]").arg(m_hGap).arg(m_vGap).arg(m_divider);
}
