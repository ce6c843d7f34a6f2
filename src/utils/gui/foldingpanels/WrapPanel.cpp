/*
 * Stacks three things: border lines painted by the widget itself, the content in a layout inset by
 * the border, and a transparent overlay on top. Each animation step of the fold panel raises and
 * repaints the overlay, which reads the current value from the panel. The overlay is not part of
 * the layout, so resizeEvent() has to size it.
 */
#include "utils/gui/foldingpanels/WrapPanel.h"

#include "utils/gui/foldingpanels/FoldContainer.h"
#include "utils/gui/foldingpanels/FoldPanel.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
// Fills the area inside the wrap's insets with the container's background at 1 - animation.
class FadeOverlay : public QWidget {
public:
    explicit FadeOverlay(FoldPanel* panel, QWidget* parent) : QWidget(parent), panel_(panel) {
        // The overlay lies above the content for good, so mouse events must pass through it or the
        // content could not be clicked.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without a background of its own the overlay leaves the content visible wherever it
        // paints nothing.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const double a = panel_->getAnimation();
        FoldContainer* container = nullptr;
        for (QWidget* w = panel_->parentWidget(); w && !container; w = w->parentWidget())
            container = qobject_cast<FoldContainer*>(w);
        // At rest there is nothing to paint. In between, a value of 0.4 covers the content with
        // the background at opacity 0.6.
        if (!container || a <= 0.0 || a >= 1.0)
            return;
        QPainter painter(this);
        painter.setOpacity(1.0 - a);
        painter.fillRect(rect(), container->palette().color(container->backgroundRole()));
    }

private:
    FoldPanel* panel_;
};
} // namespace

WrapPanel::WrapPanel(FoldPanel* foldpanel) : QWidget(foldpanel), foldpanel_(foldpanel) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(border_.getBorderInsets());
    layout->setSpacing(0);
    fade_ = new FadeOverlay(foldpanel, this);
    connect(foldpanel, &FoldPanel::animationChanged, fade_, [this] {
        fade_->raise();
        fade_->update();
    });
}

// The old content is taken out, hidden and left without a parent, not deleted, so it belongs to
// the caller again. Null leaves the holder empty.
void WrapPanel::setContent(QWidget* component) {
    if (content_) {
        layout()->removeWidget(content_);
        content_->hide();
        content_->setParent(nullptr);
    }
    content_ = component;
    if (component) {
        layout()->addWidget(component);
        component->show();
    }
    // A newly added child lies above its older siblings, so the overlay must be raised over it.
    fade_->raise();
    updateGeometry();
}

void WrapPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fade_->setGeometry(rect().marginsRemoved(border_.getBorderInsets()));
}

void WrapPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    border_.paintBorder(painter, *this);
}
