/*
 * Appends separator rows, a title followed by a horizontal line, to a panel. The public overloads
 * differ only in how the title widget is made or coloured; each ends in addRow(), which builds the
 * row and picks the call that suits the panel's layout.
 */
#include "utils/gui/components/LayoutUtils.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

void LayoutUtils::setLabelColor(QLabel* label, const QColor& color) {
    // Changing a copy of the label's palette keeps its other colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void LayoutUtils::addSeparator(QWidget* panel, const QString& text) {
    addSeparator(panel, text, LABEL_COLOR);
}

void LayoutUtils::addSeparator(QWidget* panel, const QString& text, const QColor& color) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    setLabelColor(label, color);
    addRow(panel, label);
}

void LayoutUtils::addSeparator(QWidget* panel, QLabel* label) {
    setLabelColor(label, LABEL_COLOR);
    addRow(panel, label);
}

void LayoutUtils::addSeparator(QWidget* panel, QWidget* component) {
    addRow(panel, component);
}

void LayoutUtils::addRow(QWidget* panel, QWidget* title) {
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 1);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rowLayout->addWidget(title, 0, Qt::AlignVCenter);
    rowLayout->addWidget(line, 1, Qt::AlignVCenter);

    QLayout* layout = panel->layout();
    // A panel without a layout is given a grid, which the panel then owns.
    if (!layout)
        layout = new QGridLayout(panel);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const int columns = qMax(1, grid->columnCount());
        // An empty grid still reports one row, hence the test for 0. With rows 0 to 2 in use,
        // rowCount() is 3 and the separator goes to row 3. It spans the columns present now, not
        // ones added later.
        grid->addWidget(row, grid->count() == 0 ? 0 : grid->rowCount(), 0, 1, columns);
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
        box->addWidget(row);
    } else {
        layout->addWidget(row);
    }
}
