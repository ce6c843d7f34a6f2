#pragma once

#include <QColor>

class QLabel;
class QPlainTextEdit;
class QWidget;

// The layout of a file tool's tab content: the text area with its line-number gutter, the status line
// under it.
class FileToolPanel {
public:
    static QLabel* statusLine(const QColor& textColor);
    // Lays out the panel; it takes the area and the status line, and the area gets the focus once shown.
    static void layOut(QWidget* panel, QPlainTextEdit* area, QLabel* statusLine);
};
