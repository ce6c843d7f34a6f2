#pragma once

#include <QScrollArea>

// Holds a window's content and scrolls it where the window is smaller than the content asks for (a
// laptop's screen, a user's smaller window); it asks for the content's whole size, so where the screen
// has room nothing scrolls, and its least size is small, so the window can be made smaller.
class ContentScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit ContentScrollArea(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
