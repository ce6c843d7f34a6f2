/*
 * Stores each entry's number as item data beside its caption, so selecting and reading go by
 * number and not by list position.
 */
#include "panels/preferences/PrefChoiceBox.h"

#include <QLocale>

PrefChoiceBox::PrefChoiceBox(ActionListener* listener, QSize size, QWidget* parent)
    : MyJComboBox(QStringList(), listener, 0, size, parent) {}

void PrefChoiceBox::addEntry(const QString& text, int value) {
    addItem(text, value);
    // Wide enough for its longest caption, so no entry is cut off.
    const QSize wanted = sizeHint();
    // A 100-pixel caption needs 136; the width is raised only when the size hint is narrower.
    const int needed = fontMetrics().horizontalAdvance(text) + 36;
    if (needed > wanted.width())
        setPreferredSize(QSize(needed, wanted.height()));
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    setItemData(count() - 1, int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), Qt::TextAlignmentRole);
}

void PrefChoiceBox::setValue(int value, const QString& extraText) {
    if (indexOfValue(value) < 0)
        addEntry(extraText, value);
    setCurrentIndex(indexOfValue(value));
}

int PrefChoiceBox::value() const {
    // An entry whose own number is -1 could not be told apart from no selection.
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

int PrefChoiceBox::indexOfValue(int value) const {
    return findData(value);
}
