/*
 * Builds a frameless line edit with its own palette and returns it as a child of the given widget,
 * which deletes it with its other children.
 */
#include "utils/gui/renderers/HexTableCellEditor.h"

#include <QLineEdit>

QLineEdit* HexTableCellEditor::createEditor(QWidget* parent) const {
    auto* field = new QLineEdit(parent);
    field->setFrame(false);
    field->setAlignment(Qt::AlignCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColor(0, 0, 255));
    palette.setColor(QPalette::Text, QColor(255, 255, 255));
    field->setPalette(palette);
    field->setAutoFillBackground(true);
    return field;
}
