#include "utils/gui/handlers/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A window manager's usual frame (title bar and borders) while no window has shown its own.
const QMargins GUESSED_FRAME(4, 30, 4, 4);
// The design's size of a window opened with WindowFit::open, until its first show.
const char* const DESIGN_SIZE = "tolvexDesignSize";

QRect availableFor(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool isHeldWindow(const QWidget* widget) {
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
}

// Holds each window as it is shown, and once more when its frame is known.
class OnScreenKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!isHeldWindow(widget))
            return false;
        WindowFit::keepOnScreen(widget);
        QTimer::singleShot(0, widget, [guarded = QPointer<QWidget>(widget)] {
            if (!guarded || !guarded->isVisible())
                return;
            // Shown and laid out, the content's sizes are known (hidden parts answer with stale ones before).
            const QVariant design = guarded->property(DESIGN_SIZE);
            if (design.isValid()) {
                guarded->setProperty(DESIGN_SIZE, QVariant());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                // Parts hidden behind others (a page of a stack) kept the sizes of before they were filled.
                for (QWidget* part : guarded->findChildren<QWidget*>())
                    part->updateGeometry();
                guarded->resize(WindowFit::openingSize(guarded, design.toSize()).expandedTo(guarded->size()));
            }
            WindowFit::keepOnScreen(guarded);
        });
        return false;
    }
};

} // namespace

QMargins WindowFit::frameOf(const QWidget* window) {
    if (window->windowHandle() && window->isVisible() && window->testAttribute(Qt::WA_Mapped))
        return window->windowHandle()->frameMargins();
    // A window not yet shown gets the frame another window of the session has.
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->windowHandle() && other->testAttribute(Qt::WA_Mapped) &&
            !other->isMaximized() && isHeldWindow(other))
            return other->windowHandle()->frameMargins();
    return GUESSED_FRAME;
}

QSize WindowFit::room(const QWidget* window) {
    const QRect area = availableFor(window);
    if (area.isEmpty())
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins frame = frameOf(window);
    return {std::max(1, area.width() - frame.left() - frame.right()),
            std::max(1, area.height() - frame.top() - frame.bottom())};
}

QSize WindowFit::bounded(const QSize& size, const QWidget* window) {
    return size.boundedTo(room(window));
}

QSize WindowFit::openingSize(const QWidget* window, const QSize& design) {
    const QSize wanted = design.isValid() ? design.expandedTo(window->sizeHint()) : window->sizeHint();
    return bounded(wanted, window);
}

void WindowFit::open(QWidget* window, const QSize& design, const QSize& least) {
    if (least.isValid())
        window->setMinimumSize(bounded(least, window));
    window->resize(openingSize(window, design));
    window->setProperty(DESIGN_SIZE, design);
}

void WindowFit::keepOnScreen(QWidget* window) {
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QRect area = availableFor(window);
    if (area.isEmpty())
        return;
    const QSize room = WindowFit::room(window);
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    const QMargins frame = frameOf(window);
    const QRect outer(window->pos(), window->size().grownBy(frame));
    const int x = std::clamp(outer.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    const int y = std::clamp(outer.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    if (x != outer.x() || y != outer.y())
        window->move(x, y);
}

void WindowFit::keepWindowsOnScreen() {
    // One keeper per application object (tests make several in turn).
    static QPointer<QObject> installed;
    // Windows exist only under a QApplication; a console test's QCoreApplication has none to keep.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app && !installed) {
        installed = new OnScreenKeeper(app);
        app->installEventFilter(installed);
    }
}
