#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QTimer>

class QPainter;
class QPlainTextEdit;

// A block caret as wide as the character under it: a half disc at a line end, a rounded block reaching
// to the tab stop over a tab. It is drawn in exclusive-or against the background, so the character under
// it stays readable. The text area paints it after its text (paint()).
class FancyCaret : public QObject {
    Q_OBJECT
public:
    enum class Shape { None, Block, HalfDisc, RoundedTab };
    static inline const QColor CARET_COLOR{184, 180, 143};

    FancyCaret();

    // Takes over the caret of the text component: hides the toolkit's line caret and blinks its own.
    void install(QPlainTextEdit* text);

    // Asks for a repaint of the caret area at the rectangle's place.
    void damage(const QRect* rect);
    // Draws the caret (only in its visible blink phase); the shape and size are brought up to date in any case.
    void paint(QPainter* painter);

    // What the caret would look like now at the cursor position, in viewport coordinates.
    Shape shapeAt(QRect* outline) const;
    QRect getRect() const { return rect_; }
    Shape getShape() const { return shape_; }
    bool isBlinkVisible() const { return visible_; }

private:
    void restartBlink();

    QPlainTextEdit* component_ = nullptr;
    QRect rect_;
    Shape shape_ = Shape::None;
    bool visible_ = true;
    QTimer blink_;
};
