#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// Keeps windows on the screen they open on (a 1366 x 768 laptop as well as a large monitor): a window
// opens at its design's size, grown to what its content asks for, but never larger than the screen's
// available area less the window's frame, and what does not fit scrolls (ContentScrollArea). Every
// window of the program is held to that as it is shown (keepWindowsOnScreen): its size and least size
// to the room, its frame inside the available area.
class WindowFit {
public:
    WindowFit() = delete;

    // The room a window's client area has on its screen (the primary one before it has a screen).
    static QSize room(const QWidget* window);
    // size, each side held to room.
    static QSize bounded(const QSize& size, const QWidget* window);
    // The design's size (may be empty: the content's), grown to the content's size hint, held to room.
    static QSize openingSize(const QWidget* window, const QSize& design);
    // Sets the least size (when given) and resizes the window to openingSize, now and again when it is
    // first shown (with keepWindowsOnScreen): only then do hidden parts report their sizes.
    static void open(QWidget* window, const QSize& design, const QSize& least = QSize());
    // Holds a shown window to its screen: size and least size to room, frame inside the available area.
    static void keepOnScreen(QWidget* window);
    // From now on every window of the application is held to its screen as it is shown (start-up).
    static void keepWindowsOnScreen();

private:
    static QMargins frameOf(const QWidget* window);
};
