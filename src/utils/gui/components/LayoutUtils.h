#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// Titled separator rows that divide the preference and profile pages: a title and a line filling the rest
// of a row of its own. The panel's grid layout (or vertical box layout) gets the row at its end.
class LayoutUtils {
public:
    static inline const QColor LABEL_COLOR{0, 70, 213};

    static void addSeparator(QWidget* panel, const QString& text);
    static void addSeparator(QWidget* panel, const QString& text, const QColor& color);
    // The label is recoloured to LABEL_COLOR.
    static void addSeparator(QWidget* panel, QLabel* label);
    // The component keeps its colour.
    static void addSeparator(QWidget* panel, QWidget* component);

    static void setLabelColor(QLabel* label, const QColor& color);

private:
    static void addRow(QWidget* panel, QWidget* title);
};
