#pragma once

#include <QLabel>

class QTextLayout;

// A word-wrapped plain-text label whose lines stand inside it in either reading direction. QLabel draws
// wrapped plain text with QPainter::drawText, which under a right-to-left text moves each wrapped line
// towards the left edge by the width of the spaces it broke at, so a line with several spaces there (a
// padded status line) loses its first characters at the left. This label lays its lines out itself, as
// QLabel breaks them; rich text, pictures and unwrapped text are drawn by QLabel.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawsItself() const;
    QRect textRect(Qt::Alignment visual) const;
    // Breaks the text into lines of the rectangle's width, placed as QLabel places them; returns their height.
    qreal layOutLines(QTextLayout& layout, int width) const;
};
