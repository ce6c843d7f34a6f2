#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

// The gutter beside a text area that shows the number of each logical line at the top of its first row;
// it follows edits, wrapping, scrolling, font and size by itself. Its width fits the largest line number.
class LineNumberView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* MY_NAME = "LineNumberView";
    static inline const QColor BORDER_COLOR{128, 128, 128};
    static constexpr int MARGIN = 5;

    // Throws std::invalid_argument("Textarea cannot be null") without an area.
    explicit LineNumberView(QPlainTextEdit* text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void setFont(const QFont& font);

    // Width of the widest number plus both margins.
    int getComponentWidth() const { return componentWidth_; }
    // The line numbers shown now with their baselines, in the gutter's coordinates.
    QList<QPair<int, int>> visibleNumbers() const;
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateCachedMetrics();
    void updateGlobalFields();
    int viewportOffsetY() const;

    QPointer<QPlainTextEdit> text_;
    int maxNumberWidth_ = 0;
    int componentWidth_ = 0;
    bool ownFont_ = false;
    bool adjusting_ = false;
};
