/*
 * Types over one byte through the table's cell editor, found by its keyboard focus.
 */
#include "support/HexTyping.h"

#include "utils/gui/components/HexTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tolvex::test {

void overtypeHexByte(HexTable* table, int offset, const QString& digits) {
    // Sixteen bytes make a row, and column 0 is never a byte's: offset 35 is row 2, column 4.
    const QModelIndex cell = table->model()->index(offset / 16, offset % 16 + 1);
    table->setCurrentIndex(cell);
    table->edit(cell);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    editor->selectAll();
    QTest::keyClicks(editor, digits);
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace tolvex::test
